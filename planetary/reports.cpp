/*
 * Formats and writes the result blocks for one gear mesh at a time and for the closing masses,
 * costs and efficiency. The layouts are fixed texts whose F fields take their values strictly by
 * position, so each layout and the call that uses it must change together. The stage loop calls
 * stage_report twice per designed stage, first for the sun-satellite mesh and then for the
 * satellite-ring mesh, and the heading is chosen from STAGE and SIGN. Nothing is computed here
 * except two angle conversions, and the one outside state read is the running program's id, which
 * selects the mesh layout.
 */
#include "planetary/reports.h"

#include "gear/degrees.h"
#include "gear/program.h"
#include "gear/reports.h"
#include "textio/io.h"

namespace planetary {

namespace {

using textio::Layout;

// Adjacent literals join into one layout, so the comma that ends each piece is what separates its
// last item from the slash of the next.
constexpr Layout SLOW_STAGE_HEADING =
    R"L(/, 10X, "ТИХОХОДНАЯ СТУПЕНЬ:", )L"
    R"L(/, 2X, "передаточное ", "отношение UT=", F5.2, )L"
    R"L(/, 2X, "коэфф.ширины зубч.венца в долях", " к межосев.расстоянию PSIBAT=", F6.3)L";
// PSIBA prints as given. The stage loop derives the face width from it and then recomputes AW from
// the chosen module, so the printed width divided by the printed AW need not give this ratio back.
constexpr Layout FAST_STAGE_HEADING =
    R"L(/, 10X, "БЫСТРОХОДНАЯ СТУПЕНЬ:", )L"
    R"L(/, 2X, "передаточное", " отношение UБ=", F5.2, )L"
    R"L(/, 2X, "коэфф.ширины зубч.венца в долях", " к межосев.расстоянию PSIBAБ=", F6.3)L";
// The mesh headings' literals hold the quotes around A-G and G-B (doubled here).
constexpr Layout MESH_HEADING_AG = R"L(/, 5X, "ЗАЦЕПЛЕНИЕ ""A-G"":")L";
constexpr Layout MESH_HEADING_GB = R"L(/, 5X, "ЗАЦЕПЛЕНИЕ ""G-B"":")L";

// Takes ten values, from Z1 to SGFM1D. F6.0 shows no decimals, so stresses of 250.3 and 250.0 both
// print as 250 although the stage loop compares the unrounded values.
constexpr Layout GEAR1_BLOCK =
    R"L(/, 5X, "ШЕСТЕРНЯ:", )L"
    R"L(/, 2X, "число зубьев Z1=", F6.0, )L"
    R"L(/, 2X, "коэфф.смещн.исх.контура X1=", F6.2, )L"
    R"L(/, 2X, "диаметр нач.окруж. DW1=", F7.2, "мм", )L"
    R"L(/, 2X, "диаметр", "окруж.по выступам DA1=", F7.2, "мм", )L"
    R"L(/, 2X, "диаметр окруж.", "по впадинам DF1=", F7.2, "мм", )L"
    R"L(/, 2X, "ширина зубч.венца", "BW1=", F6.2, "мм", )L"
    R"L(/, 2X, "расч.усталостн.напряжение изгиба", " SGF1=", F6.0, "МПа", )L"
    R"L(/, 2X, "допускаем.усталостн.напряжение", " изгиба SGF1D=", F6.0, "МПа", )L"
    R"L(/, 2X, "расчетн.изгиба при ", "перегрузках SGFM1=", F6.0, "МПа", )L"
    R"L(/, 2X, "допуск.изгиба", "при кратковрем.перегрузках SGFM1D=", F6.0, "МПа")L";
// In the satellite-ring mesh these ten fields describe the ring, and BW2 is then the width the sun
// had in the mesh before.
constexpr Layout GEAR2_BLOCK =
    R"L(/, 5X, "КОЛЕСО:", )L"
    R"L(/, 2X, "число зубьев Z2=", F6.0, )L"
    R"L(/, 2X, "коэфф. смещения исход. контура X2=", F6.2, )L"
    R"L(/, 2X, "диаметр нач. окружности DW2=", F7.2, "мм", )L"
    R"L(/, 2X, "диаметр окружн. по выступам DA2=", F7.2, "мм", )L"
    R"L(/, 2X, "диаметр окружн. по впадинам DF2=", F7.2, "мм", )L"
    R"L(/, 2X, "ширина зубч. венца BW2=", F6.2, "мм", )L"
    R"L(/, 2X, "расчетн. усталостн. напряжение изгиба SGF2=", F6.0, "МПа", )L"
    R"L(/, 2X, "допуск. усталостн. напряжение изгиба SGF2D=", F6.0, "МПа", )L"
    R"L(/, 2X, "расчетн.напряжение изгиба при перегрузках", "SGFM2=", F6.0, "МПа", )L"
    R"L(/, 2X, "допуск. при перегруз.изгиба", "SGFM2D=", F6.0, "МПа")L";

// The mesh block; SOLK's copy begins with an empty record.  The helix
// angle's value stands at the beginning of its own record.
#define MESH_BLOCK_ITEMS                                                                                    \
    R"L(2X, "межосевое расстояние AW=", F6.2, "мм", )L"                                                      \
    R"L(/, 2X, "модуль зацепления M=", F6.2, "мм", )L"                                                       \
    R"L(/, 2X, "угол зацепления", " ALFW1=", F6.2, "град.", )L"                                             \
    R"L(/, 2X, "угол наклона зуба BET1=", /, F6.2, "град.", )L"                                             \
    R"L(/, 4X, "КОНТАКТНЫЕ НАПРЯЖЕНИЯ:", )L"                                                                 \
    R"L(/, 2X, "расчетное SGH=", F6.0, "МПа", )L"                                                            \
    R"L(/, 2X, "допуск.на усталостн.", "прочнонсть SGHD=", F6.0, "МПа", )L"                                  \
    R"L(/, 2X, "расчетн.при кратковрем.", "перегрузках SGHM=", F6.0, "МПа", )L"                             \
    R"L(/, 2X, "допуск.при кратковрем.", "перегрузках SGHMD=", F6.0, "МПа", )L"                             \
    R"L(/, 4X, "МОМЕНТЫ:", )L"                                                                               \
    R"L(/, 2X, "на ", "центр.зубч.колесе с внешн.зубьями TA=", F6.1, "H*м", )L"                              \
    R"L(/, 2X, "на водиле TH=", F6.1, "H*м", )L"                                                             \
    R"L(/, 2X, "на центр.зубч.колесе с", " внутр.зубьями TB=", F6.1, "H*м", )L"                              \
    R"L(/, 4X, "СИЛЫ В ЗАЦЕПЛЕНИИ:", )L"                                                                     \
    R"L(/, 2X, "окружная FT=", F6.0, "H", )L"                                                                \
    R"L(/, 2X, "осевая FA=", F6.0, "H", )L"                                                                  \
    R"L(/, 2X, "радиальная FR=", F6.0, "H")L"
// Takes fourteen values, AW to FR. It has no leading slash, unlike the gear blocks, so no empty
// record separates it from the wheel block.
constexpr Layout MESH_BLOCK = MESH_BLOCK_ITEMS;
// The added slash consumes no value, so both variants accept the same argument list.
constexpr Layout MESH_BLOCK_SOLK = "/, " MESH_BLOCK_ITEMS;
#undef MESH_BLOCK_ITEMS

constexpr Layout EFFICIENCY_LINE = R"L(2X, "К.П.Д. редуктора KPD=", F6.3)L";

}  // namespace

// All parameters share one type, so two swapped arguments still compile and merely print under the
// wrong labels. Index 1 is the sun in the first mesh and the satellite in the second; index 2 is
// the satellite, then the ring. Both ratios are passed each time, and at most one is printed.
void stage_report(const Real& UT, const Real& UB, const Real& AW, const Real& M, const Real& ALFTW,
                  const Real& BET, const Real& SGH, const Real& SGHD, const Real& SGHM, const Real& SGHMD,
                  const Real& TA, const Real& TH, const Real& TB, const Real& FT, const Real& FA, const Real& FR,
                  const Real& Z1, const Real& X1, const Real& DW1, const Real& DA1, const Real& DF1,
                  const Real& BW1, const Real& SGF1, const Real& SGF1D, const Real& SGFM1, const Real& SGFM1D,
                  const Real& Z2, const Real& X2, const Real& DW2, const Real& DA2, const Real& DF2,
                  const Real& BW2, const Real& SGF2, const Real& SGF2D, const Real& SGFM2, const Real& SGFM2D,
                  const Real& STAGE, const Real& /*U*/, const Real& PSIBA, const Real& SIGN) {
    // The slow stage's sun-satellite mesh opens with the stage heading alone,
    // the fast stage's with the mesh heading first; the file shows no
    // heading for the slow stage's satellite-ring mesh.
    if (STAGE > 1) {
        // The stage loop passes SIGN as exactly 1 or -1.
        if (SIGN >= 0)
            textio::write_both(SLOW_STAGE_HEADING, UT, PSIBA);
        else
            textio::screen_only(MESH_HEADING_GB);
    } else if (SIGN >= 0) {
        textio::write_both(MESH_HEADING_AG);
        textio::write_both(FAST_STAGE_HEADING, UB, PSIBA);
    } else {
        textio::write_both(MESH_HEADING_GB);
    }
    textio::write_both(GEAR1_BLOCK, Z1, X1, DW1, DA1, DF1, BW1, SGF1, SGF1D, SGFM1, SGFM1D);
    // Converted into locals because the caller's angles stay in radians for its cosines; 0.35 rad
    // prints as about 20.05.
    const Real ALFTW_DEGREES = ALFTW * gear::DEGREES_PER_RADIAN;
    const Real BET_DEGREES = BET * gear::DEGREES_PER_RADIAN;
    textio::write_both(GEAR2_BLOCK, Z2, X2, DW2, DA2, DF2, BW2, SGF2, SGF2D, SGFM2, SGFM2D);
    // The program id is asked for at each call, so it must be set before the first report.
    textio::write_both(gear::program() == gear::Program::SOLK ? MESH_BLOCK_SOLK : MESH_BLOCK, AW, M,
                       ALFTW_DEGREES, BET_DEGREES, SGH, SGHD, SGHM, SGHMD, TA, TH, TB, FT, FA, FR);
}

void mass_cost_report(const Real& MARE, const Real& MAKLS, const Real& CENRE, const Real& CENED,
                      const Real& CENEN, const Real& CENSU, const Real& KPD) {
    // The argument order differs from this function's own: MAKLS comes second here but last in the
    // call.
    gear::mass_cost_report(MARE, CENRE, CENED, CENEN, CENSU, MAKLS);
    textio::write_both(EFFICIENCY_LINE, KPD);
}

}  // namespace planetary
