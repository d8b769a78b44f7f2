/*
 * Prints the results of a reducer design as fixed text blocks with numbers set into them, on the
 * console and in the results file. The layouts are constants, and the running program decides
 * which variant of a block is used, so set_program must have run before a report is printed.
 * results_heading opens the output, stage_report prints one gear stage, and mass_cost_report
 * prints masses and prices. Values are matched to number fields by position alone, so a layout and
 * the argument list of its write_both call must change together.
 */
#include "gear/reports.h"

#include "gear/degrees.h"
#include "gear/program.h"
#include "textio/io.h"

namespace gear {

namespace {

using textio::Layout;

// The results heading: the programs differ only in the empty records before it.
constexpr Layout HEADING =
    "/ 10X \"РЕЗУЛЬТАТЫ СЧЕТА:\"";
constexpr Layout HEADING_PALVEK =
    "/ / / 10X \"РЕЗУЛЬТАТЫ СЧЕТА:\"";
constexpr Layout HEADING_PALVE =
    "10X \"РЕЗУЛЬТАТЫ СЧЕТА:\"";

// Explains the figures to the reader and changes none of them: stage_report prints the forces as
// they are passed, and the note says that one half of the gear carries half of each.
constexpr Layout HERRINGBONE_NOTE =
    "2X \"B2-суммарная ширина двух полушевронов\""
    " / 2X \"силы в одном полушевроне : FT2/2;FA/2;FR/2\"";

constexpr Layout SLOW_STAGE =
    "/ 10X \"ТИХОХОДНАЯ СТУПЕНЬ:\"";
constexpr Layout FAST_STAGE =
    "/ 10X \"БЫСРОХОДНАЯ СТУПЕНЬ:\"";

constexpr Layout GEARING =
    "/ 10X \"ЦИЛИНДРИЧЕСКАЯ ЗУБЧАТАЯ ПЕРЕДАЧА:\""
    " / 2X \"передаточное отношение U=\" F5.2"
    " / 4X \"коэфф. ширины\" \"зубч. венца относительно межосевого расстояния\""
    " / 25X \"PSIBA=\" F5.3";

// Two pairs to compare: the acting stress with its fatigue limit, then the overload peak with its
// static limit. BENDING keeps the same order.
constexpr Layout CONTACT =
    "/ 5X \"КОНТАКТНЫЕ НАПРЯЖЕНИЯ:\""
    " / 4X \"действующие\" \"SGH=\" F6.0 \"МПа\""
    " / 2X \"допускаемые на усталостную\" \"прочность SGHD=\" F6.0 \"МПа\""
    " / 2X \"максимальные при\" \"перегрузках SGHM=\" F6.0 \"МПа\""
    " / 2X \"допускаемые\" \"статические SGHMD=\" F6.0 \"МПа\"";

constexpr Layout GEOMETRY_TITLE =
    "/ 5X \"ГЕОМЕТР. ПАРАМЕТРЫ ПЕРЕДАЧИ:\"";
constexpr Layout PINION =
    "/ 8X \"ШЕСТЕРНЯ:\"";
constexpr Layout WHEEL =
    "/ 8X \"КОЛЕСО:\"";

constexpr Layout BENDING =
    "/ 5X \"НАПРЯЖЕНИЯ ИЗГИБА В ОСНОВАНИИ ЗУБА:\""
    " / 8X \"действующие SGF=\" F6.0 \"МПа\""
    " / 2X \"допускаемое на усталостную прочность SGFD=\" F6.0 \"МПа\""
    " / 2X \"максим. действующее при перегрузках SGFM=\" F6.0 \"МПа\""
    " / 2X \"допускаемое на статич. прочность SGFMD=\" F6.0 \"МПа\"";

// The blocks of the stage report whose number fields MERDO and PALVE print
// wider: torques and forces, centre distance, and the diameters and widths.
struct StageFields {
    // Each of the three layouts takes six numbers, in the same order in both variants, so one call
    // in stage_report serves either. The gear layout is printed twice, for pinion and wheel.
    Layout torques_and_forces;
    Layout geometry;
    Layout gear;
};

constexpr StageFields NARROW_FIELDS{
    "/ 5X \"КРУТЯЩИЕ МОМЕНТЫ НА ВАЛАХ:\""
    " / 2X \"на входном TVL1=\" F6.1 \"Н*м\""
    " / 2X \"на промежуточном TVL2=\" F6.1 \"Н*м\""
    " / 2X \"на выходном TVL3=\" F6.1 \"Н*м\""
    " /"
    " / 5X \"СИЛЫ В ЗАЦЕПЛЕНИИ:\""
    " / 2X \"окружная  FT=\" F6.0 \"H\""
    " / 2X \"осевая FA=\" F6.0 \"H\""
    " / 2X \"радиальная FR=\" F6.0 \"H\"",
    "/ 2X \"межосевое расстояние AW=\" F7.3 \"мм\""
    " / 10X \"модуль M=\" F6.2 \"мм\""
    " / 2X \"угол зацепления ALFTW=\" F6.2 \"град\""
    " / 2X \"угол наклона зуба BET=\" F6.2 \"град\""
    " / 2X \"коэфф. торцевого перекрытия EPALF=\" F7.3"
    " / 2X \"степень точности ST=\" F4.0",
    "/ 5X \"ГЕОМЕТР. ПАРАМЕТРЫ ЗУБЧАТОГО КОЛЕСА:\""
    " / 9X \"число зубьев Z=\" F6.0"
    " / 2X \"коэфф. смещения исходного контура X=\" F6.2"
    " / 2X \"диаметр начальной окружности DW=\" F6.2 \"мм\""
    " / 2X \"диаметр окружности по выступам DA=\" F6.2 \"мм\""
    " / 2X \"диаметр окружности по впадинам DF=\" F6.2 \"мм\""
    " / 2X \"ширина зубчатого венца BW=\" F6.2 \"мм\"",
};

constexpr StageFields WIDE_FIELDS{
    "/ 5X \"КРУТЯЩИЕ МОМЕНТЫ НА ВАЛАХ:\""
    " / 2X \"на входном TVL1=\" F10.1 \"Н*м\""
    " / 2X \"на промежуточном TVL2=\" F10.1 \"Н*м\""
    " / 2X \"на выходном TVL3=\" F10.1 \"Н*м\""
    " /"
    " / 5X \"СИЛЫ В ЗАЦЕПЛЕНИИ:\""
    " / 2X \"окружная  FT=\" F10.0 \"H\""
    " / 2X \"осевая FA=\" F10.0 \"H\""
    " / 2X \"радиальная FR=\" F10.0 \"H\"",
    "/ 2X \"межосевое расстояние AW=\" F9.3 \"мм\""
    " / 10X \"модуль M=\" F6.2 \"мм\""
    " / 2X \"угол зацепления ALFTW=\" F6.2 \"град\""
    " / 2X \"угол наклона зуба BET=\" F6.2 \"град\""
    " / 2X \"коэфф. торцевого перекрытия EPALF=\" F7.3"
    " / 2X \"степень точности ST=\" F4.0",
    "/ 5X \"ГЕОМЕТР. ПАРАМЕТРЫ ЗУБЧАТОГО КОЛЕСА:\""
    " / 9X \"число зубьев Z=\" F6.0"
    " / 2X \"коэфф. смещения исходного контура X=\" F6.2"
    " / 2X \"диаметр начальной окружности DW=\" F9.2 \"мм\""
    " / 2X \"диаметр окружности по выступам DA=\" F9.2 \"мм\""
    " / 2X \"диаметр окружности по впадинам DF=\" F9.2 \"мм\""
    " / 2X \"ширина зубчатого венца BW=\" F9.2 \"мм\"",
};

// Masses and prices, printed in another order than they are passed.
constexpr Layout MASS_COST =
    "/ 2X \"масса редуктора MARE=\" F8.2 \"кГ\""
    " / 2X \"масса колес редуктора MAKLS=\" F6.2 \"кГ\""
    " / 4X \"СТОИМОСТИ:\""
    " / 2X \"редуктора  CENRE=\" F8.2 \"руб\""
    " / 2X \"электродвигателя\" \" CENED=\" F6.2 \"руб\""
    " / 2X \"энергии потерь на трение CENEN=\" F6.2 \"руб\""
    " / 2X \"суммарная CENSU=\" F8.2 \"руб\"";
constexpr Layout MASS_COST_MERDO =
    "/ 2X \"масса редуктора MARE=\" F10.2 \"кГ\""
    " / 2X \"масса колес редуктора MAKLS=\" F9.2 \"кГ\""
    " / 4X \"СТОИМОСТИ:\""
    " / 2X \"редуктора  CENRE=\" F9.2 \"руб\""
    " / 2X \"электродвигателя\" \" CENED=\" F9.2 \"руб\""
    " / 2X \"энергии потерь на трение CENEN=\" F9.2 \"руб\""
    " / 2X \"суммарная CENSU=\" F9.2 \"руб\"";
// Differs from MASS_COST_MERDO only in the last field, where the total price gets F10.2 instead of
// F9.2.
constexpr Layout MASS_COST_PALVE =
    "/ 2X \"масса редуктора MARE=\" F10.2 \"кГ\""
    " / 2X \"масса колес редуктора MAKLS=\" F9.2 \"кГ\""
    " / 4X \"СТОИМОСТИ:\""
    " / 2X \"редуктора  CENRE=\" F9.2 \"руб\""
    " / 2X \"электродвигателя\" \" CENED=\" F9.2 \"руб\""
    " / 2X \"энергии потерь на трение CENEN=\" F9.2 \"руб\""
    " / 2X \"суммарная CENSU=\" F10.2 \"руб\"";

// Programs without a case of their own, MERDOK and MERDO among them, get the common heading with
// one leading slash; PALVEK has three and PALVE none.
Layout heading_layout() {
    switch (program()) {
        case Program::PALVEK: return HEADING_PALVEK;
        case Program::PALVE: return HEADING_PALVE;
        default: return HEADING;
    }
}

// A switch rather than without_motor_choice(), because MERDO and PALVE do not share one layout
// here as they do in the stage report.
Layout mass_cost_layout() {
    switch (program()) {
        case Program::MERDO: return MASS_COST_MERDO;
        case Program::PALVE: return MASS_COST_PALVE;
        default: return MASS_COST;
    }
}

}  // namespace

void results_heading(const Real& NWR) {
    textio::write_both(heading_layout());
    if (NWR > 1) textio::write_both(HERRINGBONE_NOTE);
}

// The parameters are not in print order: STAGE, U and PSIBA come near the end but are printed
// first. As all of them are Real, two swapped arguments still compile and merely appear under the
// wrong label. STAGE 2 prints the slow stage heading and STAGE 1 the fast one.
void stage_report(const Real& AW, const Real& M, const Real& ALFTW, const Real& BET, const Real& SGH,
                  const Real& SGHD, const Real& SGHM, const Real& SGHMD, const Real& TVL1, const Real& TVL2,
                  const Real& TVL3, const Real& FT, const Real& FA, const Real& FR, const Real& Z1,
                  const Real& X1, const Real& DW1, const Real& DA1, const Real& DF1, const Real& BW1,
                  const Real& SGF1, const Real& SGF1D, const Real& SGFM1, const Real& SGFM1D, const Real& Z2,
                  const Real& X2, const Real& DW2, const Real& DA2, const Real& DF2, const Real& BW2,
                  const Real& SGF2, const Real& SGF2D, const Real& SGFM2, const Real& SGFM2D,
                  const Real& STAGE, const Real& U, const Real& PSIBA, const Real& EPALF, const Real& ST) {
    const StageFields& fields = without_motor_choice() ? WIDE_FIELDS : NARROW_FIELDS;
    // A stage index of exactly 1.5 would get no heading; the programs pass 1 or 2.
    if (STAGE > 1.5f) textio::write_both(SLOW_STAGE);
    if (STAGE < 1.5f) textio::write_both(FAST_STAGE);
    textio::write_both(GEARING, U, PSIBA);
    textio::write_both(fields.torques_and_forces, TVL1, TVL2, TVL3, FT, FA, FR);
    textio::write_both(CONTACT, SGH, SGHD, SGHM, SGHMD);
    textio::write_both(GEOMETRY_TITLE);
    // Only the printed copies are converted; the caller's angles stay in radians. An ALFTW of 0.35
    // prints as 20.05 degrees.
    textio::write_both(fields.geometry, AW, M, ALFTW * DEGREES_PER_RADIAN, BET * DEGREES_PER_RADIAN, EPALF, ST);
    textio::write_both(PINION);
    textio::write_both(fields.gear, Z1, X1, DW1, DA1, DF1, BW1);
    textio::write_both(WHEEL);
    textio::write_both(fields.gear, Z2, X2, DW2, DA2, DF2, BW2);
    // The pinion and wheel titles appear a second time because the bending stresses follow both
    // geometry blocks, and the BENDING text does not say which gear it belongs to.
    textio::write_both(PINION);
    textio::write_both(BENDING, SGF1, SGF1D, SGFM1, SGFM1D);
    textio::write_both(WHEEL);
    textio::write_both(BENDING, SGF2, SGF2D, SGFM2, SGFM2D);
}

// MAKLS is the last parameter but the second number printed, right after MARE, so the call below
// reorders the arguments to suit the layout. CENSU is printed as passed and is not summed here
// from the other prices.
void mass_cost_report(const Real& MARE, const Real& CENRE, const Real& CENED, const Real& CENEN,
                      const Real& CENSU, const Real& MAKLS) {
    textio::write_both(mass_cost_layout(), MARE, MAKLS, CENRE, CENED, CENEN, CENSU);
}

}  // namespace gear
