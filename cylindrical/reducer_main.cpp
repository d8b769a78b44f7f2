/*
 * Carries one run from the dialogue to the last design variant. The dialogue fills D and T, the
 * required power leads to a motor or a given ratio, and nested loops then try hardnesses, ratio
 * splits (two-stage programs alone) and face-width ratios. The innermost step designs one variant
 * with stage_design, reports each stage and works out mass and cost. All steps share D, T and V; a
 * variant overwrites fields of D, so the entered values are copied to V before the loops and each
 * variant starts again from those copies.
 */
#include "cylindrical/reducer_main.h"

#include "cylindrical/input_dialogue.h"
#include "cylindrical/stage_design.h"
#include "gear/data_areas.h"
#include "gear/mass_and_cost.h"
#include "gear/motor.h"
#include "gear/reports.h"
#include "textio/io.h"
#include "textio/math.h"

namespace cylindrical {

using gear::DesignData;
using gear::INTEGER;
using gear::Real;
using gear::TableData;
using textio::Ext;

namespace {

// The two data areas of the run; zero at its start.
DesignData D;
TableData T;

// The main routine's own values, zero at the start of the run.
struct MainValues {
    Real PEDR, PED, NED, D1ED, L1ED, MAED, H1ED, URE;
    // Entered values that the loops or the stage set-up later replace in D. PSIBA_INPUT of 0 or
    // less, or UBUT_INPUT below 0.1, means that a series is tried.
    Real PSIBA_INPUT, UBUT_INPUT, SIGN_INPUT, BETMI_INPUT, BETMA_INPUT;
    INTEGER NP_INPUT = 0;
    Real UB, UT, NOUT, TVL1, TVL2, TVL3, TVL4;
    Real AW_THIRD, BW_THIRD, DW1_THIRD, DW2_THIRD;
    Real AW_SLOW, BW_SLOW, DW1_SLOW, DW2_SLOW;
    Real AW_FAST, BW_FAST, DW1_FAST, DW2_FAST;
    Real HOUSING_LENGTH, HOUSING_WIDTH, HOUSING_HEIGHT, REDUCER_VOLUME, WHEEL_VOLUME;
    Real MARE, MAKLS, CENRE, CENED, CENEN, CENSU, UF;
};
MainValues V;

// The power the motor must deliver: one stage efficiency per stage, and the
// transmission between motor and reducer (MERDO leaves that one out).
void required_power() {
    // 9550 turns N m and 1/min into kW: TT = 955 at NT = 100 gives 10 kW, before the division by
    // the stage efficiencies.
    if (gear::two_stage())
        V.PEDR = D.TT * D.NT / 9550 / D.KPD / D.KPD;
    else
        V.PEDR = D.TT * D.NT / 9550 / D.KPD;
    // U0 of 1 stands for no outside transmission, so its efficiency of 0.96 is left out.
    if (D.U0 != 1 && gear::program() != gear::Program::MERDO) V.PEDR = V.PEDR / 0.96f;
}

// Motor choice of MERDOK and PALVEK: the first speed series whose total ratio
// stays below UREMA.  Stops the run when the power or the ratio is too large.
void choose_motor() {
    if (V.PEDR >= 14.9f) {
        if (gear::two_stage())
            textio::write_both("\" BEЛИKA MOЩHOCTЬ ЭЛEKTPOДB.(B ПPOГP.PMAX=15KBT)\" / 7X \"PEDR=\" F6.2", V.PEDR);
        else
            textio::write_both("1X \"BEЛИKA MOЩHOCTЬ ЭЛEKTPOДB.(B ПPOГP. PMAX=15 KBT)\" / 7X \"PEDR=\" F6.2", V.PEDR);
        textio::stop_run();
    }
    constexpr gear::RefusedSeries REFUSED{"3X \"ПEPEДAT.ЧИCЛO PEД. BEЛИKO URE=\" F6.1 \"ПPИ NED=\" F6.0", true};
    gear::choose_motor(gear::motor_catalogue(T), V.PEDR, D.NT, D.U0, D.UREMA, REFUSED, V.PED, V.NED, D.TTED, V.D1ED,
                       V.L1ED, V.MAED, V.H1ED, V.URE);
}

// Needs the sizes of all stages, so it runs after the last stage_design of a variant. A
// single-stage design travels in the FAST values.
void mass_and_cost() {
    gear::mass_and_cost(V.AW_FAST, V.AW_SLOW, V.AW_THIRD, V.BW_FAST, V.BW_SLOW, V.BW_THIRD, V.DW1_FAST,
                        V.DW2_FAST, V.DW1_SLOW, V.DW2_SLOW, V.DW1_THIRD, V.DW2_THIRD, V.TVL1, V.TVL2, V.TVL3,
                        V.TVL4, D.BKAN, T.PI, D.M, D.NW, T.BET, D.KPD, D.HRC1, T.COST_TABLE, T.TIPRE, T.KOL,
                        T.MUH, D.NRR, D.LH, V.PED, V.NED, V.HOUSING_LENGTH, V.HOUSING_WIDTH, V.HOUSING_HEIGHT,
                        V.REDUCER_VOLUME, V.WHEEL_VOLUME, V.MARE, V.CENRE, V.CENED, V.CENEN, V.CENSU, V.MAKLS);
    gear::mass_cost_report(V.MARE, V.CENRE, V.CENED, V.CENEN, V.CENSU, V.MAKLS);
}

void stage_report(const Real& TVL1, const Real& TVL2, const Real& TVL3) {
    gear::stage_report(D.AW, D.M, T.ALFTW, T.BET, D.SGH, D.SGHD, D.SGHM, D.SGHMD, TVL1, TVL2, TVL3, D.FT, D.FA,
                       D.FR, D.Z1, D.X1, D.DW1, D.DA1, D.DF1, D.BW1, D.SGF1, D.SGF1D, D.SGFM1, D.SGFM1D, D.Z2,
                       D.X2, D.DW2, D.DA2, D.DF2, D.BW2, D.SGF2, D.SGF2D, D.SGFM2, D.SGFM2D, T.STAGE, D.U,
                       D.PSIBA, T.EPALF, T.ST);
}

void keep_fast_stage() {
    V.AW_FAST = D.AW;
    V.BW_FAST = D.BW2;
    V.DW1_FAST = D.DW1;
    V.DW2_FAST = D.DW2;
}

// One design variant of a two-stage reducer: the slow stage, then the fast one.
void two_stage_variant() {
    // Output torque: motor torque times both ratios and both stage efficiencies. PED = 10, NED =
    // 955, U0 = 1, KPD = 0.97 and URE = 10 give 100 * 0.9409 * 10 = 940.9 N m.
    V.TVL3 = V.PED * 9550 / V.NED * D.U0 * D.KPD * D.KPD * V.URE;
    V.NOUT = V.NED / V.URE / D.U0;
    D.SIGN = V.SIGN_INPUT;
    // Restored for each variant because the fast stage may have changed NP from 3 to 1.
    D.NP = V.NP_INPUT;
    if (D.NP == 1) {
        D.BETMI = V.BETMI_INPUT;
        D.BETMA = V.BETMA_INPUT;
    } else {
        D.BETMI = 0;
        D.BETMA = 0;
    }
    // STAGE must be set before stage_design, which reads it to decide whether the centre distance
    // may be tuned.
    T.STAGE = 2;
    D.U = V.UT;
    D.WHEEL_SPEED = V.NOUT;
    D.WHEEL_TORQUE = V.TVL3 / D.NW * T.OMEG * T.GAM2;
    D.AWFS = 0;

    StageOutcome slow = stage_design(D, T);
    V.AW_SLOW = D.AW;
    V.BW_SLOW = D.BW2;
    V.DW1_SLOW = D.DW1;
    V.DW2_SLOW = D.DW2;
    // Saved before the fast stage replaces Z2; the sign of the mesh goes with it.
    D.Z2_SLOW = D.Z2 * D.SIGN;
    // The slow stage returns the ratio of its whole tooth numbers, and the fast stage makes up the
    // rest of URE. With URE = 10 and teeth 72 / 20, UT becomes 3.6 and the fast stage gets 2.78.
    // The next face-width variant of this split starts from this UT.
    V.UT = D.U;
    keep_fast_stage();
    V.TVL1 = 0;
    V.TVL2 = V.TVL3 / D.U / D.KPD / D.NW * T.OMEG;
    stage_report(V.TVL1, V.TVL2, V.TVL3);
    gear::report_overload(slow);

    T.STAGE = 1;
    D.SIGN = 1;
    D.WHEEL_TORQUE = T.GAM * V.TVL2;
    // Must come before D.U is replaced: D.U is still the slow stage's ratio here, so 3.6 * 95.5
    // gives 343.8 1/min for the fast wheel.
    D.WHEEL_SPEED = D.U * V.NOUT;
    D.U = V.URE / V.UT;
    D.AWFS = 0;
    // The angles are in radians by now: a coaxial reducer with helical teeth allowed gets about
    // 8.1 to 16 degrees in its fast stage, whatever bounds were entered.
    if (T.TIPRE == 4 && V.BETMA_INPUT > 0.01f) {
        D.BETMI = 0.142f;
        D.BETMA = 0.28f;
    } else {
        D.BETMI = V.BETMI_INPUT;
        D.BETMA = V.BETMA_INPUT;
        // With NP = 3 the slow stage was designed with zero helix angles; NP = 1 lets
        // allowable_stresses apply its helical rule to the fast stage.
        if (V.BETMA_INPUT > 0.01f && D.NP == 3) D.NP = 1;
    }

    StageOutcome fast = stage_design(D, T);
    keep_fast_stage();
    // NW and OMEG are taken out again here, since TVL2 already contains the division by NW and the
    // factor OMEG.
    V.TVL1 = V.TVL2 / D.U / textio::sqrt(D.KPD) * D.NW / T.OMEG;
    stage_report(V.TVL1, V.TVL2, Real(0));
    gear::report_overload(fast);

    mass_and_cost();
    if (gear::program() == gear::Program::MERDO) {
        // Product of the two ratios obtained from tooth numbers, so it can differ from the
        // requested URE.
        V.UF = D.U * V.UT;
        textio::screen_only("2X \"фактич. передаточное отноншение редуктора\" \"UF=\" F5.2", V.UF);
    }
}

// One design variant of a single-stage reducer.
void single_stage_variant() {
    // The single wheel shaft is the output, so its torque is TVL2, with one stage efficiency, and
    // TVL3 stays 0.
    V.TVL2 = V.PED * 9550 / V.NED * D.U0 * D.KPD * V.URE;
    V.NOUT = V.NED / V.URE / D.U0;
    D.SIGN = V.SIGN_INPUT;
    D.NP = V.NP_INPUT;
    D.BETMI = V.BETMI_INPUT;
    D.BETMA = V.BETMA_INPUT;
    T.STAGE = 1;
    D.U = V.URE;
    D.WHEEL_SPEED = V.NOUT;
    D.WHEEL_TORQUE = V.TVL2;
    D.AWFS = 0;

    StageOutcome outcome = stage_design(D, T);
    keep_fast_stage();
    V.TVL3 = 0;
    V.TVL1 = V.TVL2 / D.U / D.KPD;
    stage_report(V.TVL1, V.TVL2, V.TVL3);
    gear::report_overload(outcome);
    mass_and_cost();
}

// A variant whose formulas meet a mathematical error cannot be designed:
// say so and go on with the next one.  Any other error ends the run.
void design_variant() {
    gear::design_or_refuse(gear::two_stage() ? two_stage_variant : single_stage_variant);
}

// The face-width ratios tried in a ratio split (or hardness variant).
void face_width_variants() {
    static const float TWO_STAGE_SERIES[5] = {0.2f, 0.315f, 0.4f, 0.63f, 0.8f};
    static const float SINGLE_STAGE_SERIES[6] = {0.1f, 0.15f, 0.315f, 0.4f, 0.63f, 0.8f};
    const float* series = gear::two_stage() ? TWO_STAGE_SERIES : SINGLE_STAGE_SERIES;
    INTEGER first = 1, last = 1;
    // No ratio entered: four are tried. Two-stage programs take 0.2 to 0.63, or 0.315 to 0.8 for
    // herringbone gears; single-stage ones take 0.1 to 0.4, or 0.315 to 0.8. An entered ratio
    // gives one pass.
    if (V.PSIBA_INPUT <= 0) {
        last = 4;
        bool herringbone = gear::two_stage() ? D.NWR > 1.1f : D.NWR > 1;
        if (herringbone) {
            first = gear::two_stage() ? 2 : 3;
            last = gear::two_stage() ? 5 : 6;
        }
    }
    for (INTEGER P = first; P <= last; ++P) {
        D.PSIBA = V.PSIBA_INPUT <= 0 ? Real(series[P - 1]) : V.PSIBA_INPUT;
        design_variant();
    }
}

void ratio_splits() {
    INTEGER NSPLIT = V.UBUT_INPUT < 0.1f ? 3 : 1;
    // Starts one step low because the loop adds 0.3 first: the splits are 0.7, 1.0 and 1.3.
    D.UBUT = 0.4f;
    for (INTEGER S = 1; S <= NSPLIT; ++S) {
        D.UBUT = D.UBUT + 0.3f;
        if (V.UBUT_INPUT >= 0.1f) D.UBUT = V.UBUT_INPUT;
        // UBUT is the quotient UB / UT, and UB * UT must give URE. For URE = 10 and UBUT = 0.7, UB
        // = 2.65 and UT = 3.78. CB above 3 uses a cube-root rule instead, giving UB = 3.02.
        V.UB = textio::sqrt(D.UBUT * V.URE);
        if (T.CB > 3) V.UB = 2 * D.UBUT * textio::pow(V.URE, 0.33333f);
        V.UT = V.URE / V.UB;
        face_width_variants();
    }
}

void hardness_variants() {
    // An entered pinion hardness gives one variant with the entered wheel hardness and strengths;
    // otherwise three come from the tables.
    INTEGER NHV = D.HRC1FS < 1 ? 3 : 1;
    for (INTEGER L = 1; L <= NHV; ++L) {
        if (D.HRC1FS > 1) {
            D.HRC1 = D.HRC1FS;
            D.HRC2 = D.HRC2FS;
            D.SGT1 = D.SGT1FS;
            D.SGT2 = D.SGT2FS;
        } else {
            D.HRC1 = D.HRC1_VARIANTS[L - 1];
            D.HRC2 = D.HRC2_VARIANTS[L - 1];
            D.SGT1 = D.SGT1_VARIANTS[L - 1];
            D.SGT2 = D.SGT2_VARIANTS[L - 1];
        }
        // The limits are inclusive: 35 gives 27 and 50 gives 22.
        D.PSIM = D.HRC1 <= 35 ? 27 : D.HRC1 <= 50 ? 22 : 17;
        textio::write_both("/ / 5X \"TBEPДOCTИ KOЛEC  HRC1=\" F4.1 3X \"HRC2=\" F4.1", D.HRC1, D.HRC2);
        if (gear::two_stage())
            ratio_splits();
        else
            face_width_variants();
    }
}

}  // namespace

void run_reducer(const ReducerProgram& program) {
    // Comes first: the dialogue and the one- or two-stage choices below all ask for the current
    // program.
    gear::set_program(program.id);
    textio::open_results(program.results_file);
    textio::write_both(program.title);
    input_dialogue(D, T);

    // Copied after the dialogue, when the helix angles are already in radians, and before a
    // variant can change them. SIGN0 keeps the entered sign while the fast stage sets SIGN to 1.
    D.SIGN0 = D.SIGN;
    V.PSIBA_INPUT = D.PSIBA;
    V.UBUT_INPUT = D.UBUT;
    V.SIGN_INPUT = D.SIGN;
    V.NP_INPUT = D.NP;
    V.BETMI_INPUT = D.BETMI;
    V.BETMA_INPUT = D.BETMA;
    D.AWFS = 0;
    gear::results_heading(D.NWR);

    required_power();
    // Either branch supplies URE, NED and PED, from which each variant derives its torques and
    // speeds.
    if (gear::without_motor_choice())
        gear::take_ratio(D.UREMA, D.NT, D.U0, V.PEDR, V.URE, V.NED, V.PED, D.TTED);
    else
        choose_motor();
    hardness_variants();
    textio::stop_run();
}

}  // namespace cylindrical
