// Report blocks of the planetary reducer programs: exact bytes on the console
// and in the results file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gear/program.h"
#include "planetary/reports.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"

namespace {

using gear::Program;
using gear::Real;
using testing_support::cp866;
using Records = std::vector<std::string>;

// The results file ends a record with CR LF and keeps its leading blank, so the expected bytes are
// the whole record in code page 866 followed by the line end.
std::string file_of(const Records& utf8) {
    std::string bytes;
    for (const std::string& r : utf8) bytes += cp866(r) + "\r\n";
    return bytes;
}
// On the screen the line break comes before the record, and the record's first character is not
// shown: "  FT" arrives as CR LF and " FT". Expected records must therefore start with a one-byte
// blank, since substr(1) cuts a byte of the UTF-8 text before cp866 converts it.
std::string console_of(const Records& utf8) {
    std::string bytes;
    // An empty record is passed through as it is, because substr(1) on an empty string throws
    // std::out_of_range; it still yields its CR LF.
    for (const std::string& r : utf8) bytes += "\r\n" + cp866(r.empty() ? r : r.substr(1));
    return bytes;
}

// One mesh, with values that show the number rules: a centre distance, a
// torque and a diameter beyond their fields, a negative shift and torque,
// a zero helix angle.
struct Mesh {
    // AW 1000 needs seven characters as 1000.00 but has a field of six, so asterisks are expected.
    // ALFTW is in radians: 0.4 * 180 / pi prints as 22.92 degrees.
    Real UT = 6.25f, UB = 4.5f, AW = 1000, M = 2.5f, ALFTW = 0.4f, BET = 0;
    Real SGH = 987.4f, SGHD = 1000.6f, SGHM = 1464.6f, SGHMD = 2800;
    // TA as 12345.6 is one character too long for its field of six, while TH 63.26 rounds to 63.3
    // and still fits.
    Real TA = 12345.6f, TH = 63.26f, TB = -50.5f, FT = 1234.4f, FA = 449.4f, FR = 449.2f;
    Real Z1 = 20, X1 = 0.3f, DW1 = 50.12f, DA1 = 56, DF1 = 44.75f, BW1 = 22;
    Real SGF1 = 210, SGF1D = 250.4f, SGFM1 = 462, SGFM1D = 1200;
    // DW2 overflows a field of seven (12345.60 takes eight), and X2 shows that a fraction prints
    // without its zero, as -.25.
    Real Z2 = 35, X2 = -0.25f, DW2 = 12345.6f, DA2 = 81.5f, DF2 = 69.25f, BW2 = 20;
    Real SGF2 = 190.2f, SGF2D = 240, SGFM2 = 418.4f, SGFM2D = 1100;
    // STAGE and SIGN choose the opening records; the defaults give the fast stage and the A-G
    // mesh. U appears in none of the expected records.
    Real STAGE = 1, U = 1.75f, PSIBA = 0.5f, SIGN = 1;

    void report() {
        // The arguments are matched by position alone and share one type, so two swapped values
        // would still compile and show up only as wrong numbers in the report.
        planetary::stage_report(UT, UB, AW, M, ALFTW, BET, SGH, SGHD, SGHM, SGHMD, TA, TH, TB, FT, FA, FR, Z1, X1,
                                DW1, DA1, DF1, BW1, SGF1, SGF1D, SGFM1, SGFM1D, Z2, X2, DW2, DA2, DF2, BW2, SGF2,
                                SGF2D, SGFM2, SGFM2D, STAGE, U, PSIBA, SIGN);
    }
};

const Records AG_HEADING = {"", "     ЗАЦЕПЛЕНИЕ \"A-G\":"};
const Records GB_HEADING = {"", "     ЗАЦЕПЛЕНИЕ \"G-B\":"};
const Records FAST_HEADING = {
    "", "          БЫСТРОХОДНАЯ СТУПЕНЬ:", "  передаточное отношение UБ= 4.50",
    "  коэфф.ширины зубч.венца в долях к межосев.расстоянию PSIBAБ=  .500"};
const Records SLOW_HEADING = {
    "", "          ТИХОХОДНАЯ СТУПЕНЬ:", "  передаточное отношение UT= 6.25",
    "  коэфф.ширины зубч.венца в долях к межосев.расстоянию PSIBAT=  .500"};

// Compared byte for byte, so the uneven blanks and abbreviations in the labels count as much as
// the numbers. The empty records that open the two gears belong to the block.
const Records GEARS = {
    "",
    "     ШЕСТЕРНЯ:",
    "  число зубьев Z1=   20.",
    "  коэфф.смещн.исх.контура X1=   .30",
    "  диаметр нач.окруж. DW1=  50.12мм",
    "  диаметрокруж.по выступам DA1=  56.00мм",
    "  диаметр окруж.по впадинам DF1=  44.75мм",
    "  ширина зубч.венцаBW1= 22.00мм",
    "  расч.усталостн.напряжение изгиба SGF1=  210.МПа",
    "  допускаем.усталостн.напряжение изгиба SGF1D=  250.МПа",
    "  расчетн.изгиба при перегрузках SGFM1=  462.МПа",
    "  допуск.изгибапри кратковрем.перегрузках SGFM1D= 1200.МПа",
    "",
    "     КОЛЕСО:",
    "  число зубьев Z2=   35.",
    "  коэфф. смещения исход. контура X2=  -.25",
    "  диаметр нач. окружности DW2=*******мм",
    "  диаметр окружн. по выступам DA2=  81.50мм",
    "  диаметр окружн. по впадинам DF2=  69.25мм",
    "  ширина зубч. венца BW2= 20.00мм",
    "  расчетн. усталостн. напряжение изгиба SGF2=  190.МПа",
    "  допуск. усталостн. напряжение изгиба SGF2D=  240.МПа",
    "  расчетн.напряжение изгиба при перегрузкахSGFM2=  418.МПа",
    "  допуск. при перегруз.изгибаSGFM2D= 1100.МПа",
};

// The helix angle's value stands in a record of its own, apart from its label.
const Records MESH_BLOCK = {
    "  межосевое расстояние AW=******мм",
    "  модуль зацепления M=  2.50мм",
    "  угол зацепления ALFW1= 22.92град.",
    "  угол наклона зуба BET1=",
    "   .00град.",
    "    КОНТАКТНЫЕ НАПРЯЖЕНИЯ:",
    "  расчетное SGH=  987.МПа",
    "  допуск.на усталостн.прочнонсть SGHD= 1001.МПа",
    "  расчетн.при кратковрем.перегрузках SGHM= 1465.МПа",
    "  допуск.при кратковрем.перегрузках SGHMD= 2800.МПа",
    "    МОМЕНТЫ:",
    "  на центр.зубч.колесе с внешн.зубьями TA=******H*м",
    "  на водиле TH=  63.3H*м",
    "  на центр.зубч.колесе с внутр.зубьями TB= -50.5H*м",
    "    СИЛЫ В ЗАЦЕПЛЕНИИ:",
    "  окружная FT= 1234.H",
    "  осевая FA=  449.H",
    "  радиальная FR=  449.H",
};

// An empty list adds nothing to the result, whereas {""} adds one empty record, that is a bare
// line end.
Records join(std::initializer_list<Records> parts) {
    Records all;
    for (const Records& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The current program is global state that the report depends on. The destructor sets MERDOK again
// so that a later test in the same process does not inherit TIRNOS or SOLK.
struct PlanetaryReports : ::testing::Test {
    testing_support::CapturedOutput out;
    Mesh mesh;
    PlanetaryReports() { gear::set_program(Program::TIRNOS); }
    ~PlanetaryReports() override { gear::set_program(Program::MERDOK); }
};

TEST_F(PlanetaryReports, FastStageSunSatelliteMesh) {
    mesh.report();
    const Records expected = join({AG_HEADING, FAST_HEADING, GEARS, MESH_BLOCK});
    EXPECT_EQ(out.file(), file_of(expected));
    // On the screen the helix angle's record loses its first blank.
    EXPECT_EQ(out.console(), console_of(expected));
    // The record holds three blanks before .00 and two remain on the screen.
    EXPECT_NE(out.console().find("\r\n  .00"), std::string::npos);
}

TEST_F(PlanetaryReports, OpeningRecordsByStageAndMesh) {
    const struct {
        float stage, sign;
        Records file, console;
    } cases[] = {
        {2, 1, SLOW_HEADING, SLOW_HEADING},
        {1.5f, 0, SLOW_HEADING, SLOW_HEADING},     // 1.5 is slow, 0 is sun-satellite
        {2, -1, {}, GB_HEADING},                   // the file has no heading here
        {1, 0, join({AG_HEADING, FAST_HEADING}), join({AG_HEADING, FAST_HEADING})},
        {1, -1, GB_HEADING, GB_HEADING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "STAGE " << c.stage << " SIGN " << c.sign);
        // A new capture for each case keeps the bytes of earlier cases out of the comparison.
        testing_support::CapturedOutput one;
        mesh.STAGE = c.stage;
        mesh.SIGN = c.sign;
        mesh.report();
        EXPECT_EQ(one.file(), file_of(join({c.file, GEARS, MESH_BLOCK})));
        EXPECT_EQ(one.console(), console_of(join({c.console, GEARS, MESH_BLOCK})));
    }
}

TEST_F(PlanetaryReports, SolkHasAnEmptyRecordBeforeTheMeshBlock) {
    // Replaces the fixture's TIRNOS before the report is written; the extra record is expected
    // under SOLK only.
    gear::set_program(Program::SOLK);
    mesh.SIGN = -1;
    mesh.report();
    EXPECT_EQ(out.file(), file_of(join({GB_HEADING, GEARS, {""}, MESH_BLOCK})));
}

TEST_F(PlanetaryReports, MassesCostsAndEfficiency) {
    // CENSU is passed in as the sum of the three costs, 1234.50 + 49.79 + 6.60 = 1290.89, and MARE
    // 25.388 and MAKLS 6.806 show rounding to two decimals.
    const Real MARE = 25.388f, MAKLS = 6.806f, CENRE = 1234.5f, CENED = 49.79f, CENEN = 6.6f, CENSU = 1290.89f,
               KPD = 0.97f;
    planetary::mass_cost_report(MARE, MAKLS, CENRE, CENED, CENEN, CENSU, KPD);
    const Records expected = {
        "",
        "  масса редуктора MARE=   25.39кГ",
        "  масса колес редуктора MAKLS=  6.81кГ",
        "    СТОИМОСТИ:",
        "  редуктора  CENRE= 1234.50руб",
        "  электродвигателя CENED= 49.79руб",
        "  энергии потерь на трение CENEN=  6.60руб",
        "  суммарная CENSU= 1290.89руб",
        "  К.П.Д. редуктора KPD=  .970",
    };
    EXPECT_EQ(out.file(), file_of(expected));
    EXPECT_EQ(out.console(), console_of(expected));
}

}  // namespace
