#include "planetary/reducer_main.h"

#include "gear/degrees.h"
#include "gear/design_notices.h"
#include "gear/motor.h"
#include "planetary/data_file.h"
#include "planetary/efficiency.h"
#include "planetary/input_dialogue.h"
#include "planetary/mass_and_cost.h"
#include "planetary/reports.h"
#include "planetary/stage_loop.h"
#include "textio/io.h"
#include "textio/math.h"

namespace planetary {

namespace {

// The two data areas of the run; zero at its start.
PlanetaryData P;
MeshState S;

// The main routine's own values, zero at the start of the run; the stage
// loop shares the hand-over values and keeps the stage values in L.
struct MainValues {
    Real TT, NT, LH;
    INTEGER NRR = 0;
    Real UREMA, NW, SF, ZAMFS;
    Real PEDR, PED, NED, TTED, D1ED, L1ED, MAED, H1ED, URE;
    Real UBUT, UB, UT, PSIBA, TVL1, TVL2, TVL3, TVL4, NIN, NINT, NOUT;
    Real AW_THIRD, BW_THIRD, STAGE_MESH_LOSS, BEARING_LOSS, TOTAL_LOSS;
    Real HOUSING_LENGTH, HOUSING_WIDTH, HOUSING_HEIGHT, REDUCER_VOLUME, WHEEL_VOLUME;
    Real MARE, CENRE, CENED, CENEN, CENSU, MAKLS;
};
MainValues V;
StageLoop L;

bool one_stage() { return gear::program() == gear::Program::SOLK; }

// The motor drives the sun shaft directly: no transmission ratio between them.
const Real NO_TRANSMISSION = 1;

// TIRNOS: the first speed series whose total ratio stays below UREMA.  A
// power above the catalogue, or four refused series, stop the run.
void choose_motor() {
    constexpr gear::RefusedSeries REFUSED{R"L(3X, "ПEPEДAT.ЧИCЛO PEДУKTOPA BEЛИKO URE=", F6.1, "ПPИ NED=", F6.0)L",
                                          false};
    gear::choose_motor(gear::motor_catalogue(P), V.PEDR, V.NT, NO_TRANSMISSION, V.UREMA, REFUSED, V.PED, V.NED,
                       V.TTED, V.D1ED, V.L1ED, V.MAED, V.H1ED, V.URE);
}

// The stage the hand-over values describe, designed and reported by the
// stage loop.  False when no tooth set was found (the loop said so).
bool design_stage(const Real& STAGE, const Real& STAGE_RATIO, const Real& N_FROM, const Real& N_TO,
                  const Real& TA, const Real& TH, INTEGER k) {
    S.STAGE = STAGE;
    L.STAGE_RATIO = STAGE_RATIO;
    L.NREL = textio::to_int(N_FROM - N_TO);
    L.TA = TA;
    L.TH = TH;
    L.ZAMAX = V.ZAMFS;
    return planetary_stage_loop(P, S, L, k, V.PSIBA, V.NW, V.LH, V.NRR, V.SF, V.TTED, V.UT, V.UB);
}

// Efficiency, masses and costs of the designed reducer, and their report.
// A stage whose teeth leave next to nothing to carry the load (a satellite of
// a tooth or so) can lose more than it transmits: an efficiency of 0 or less
// would price nothing sensible and, carried on, refuse every later variant,
// so the variant is reported as one that cannot be designed (false).
bool close_variant(INTEGER k) {
    // SOLK passes its output speed as the carrier speed of the one stage.
    static const Real NONE = 0;
    const Real& NINT = one_stage() ? V.NOUT : V.NINT;
    const Real& NOUT = one_stage() ? NONE : V.NOUT;
    L.FAST_MESH_LOSS = L.MESH_LOSS_AG + L.MESH_LOSS_GB;
    L.HRC1 = P.HRCA_VARIANTS[k - 1];
    planetary_efficiency(L.AW_FAST, L.AW_SLOW, L.BW_FAST, L.BW_SLOW, L.DWA_FAST, L.DWG_FAST, L.DWB_FAST,
                         L.DWA_SLOW, L.DWG_SLOW, L.DWB_SLOW, V.TVL2, V.TVL3, V.NIN, NINT, NOUT, V.URE, V.UB,
                         V.UT, S.OMEG, V.NW, V.STAGE_MESH_LOSS, L.FAST_MESH_LOSS, L.SLOW_MESH_LOSS, S.TIPRE,
                         P.KPD, V.BEARING_LOSS, V.TOTAL_LOSS, P.PI, P.GAM, P.FTRPD);
    if (P.KPD <= 0) {
        textio::write_both(R"L(" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: К.П.Д. РЕДУКТОРА НЕ БОЛЬШЕ НУЛЯ")L");
        return false;
    }
    mass_and_cost(L.AW_FAST, L.AW_SLOW, V.AW_THIRD, L.BW_FAST, L.BW_SLOW, V.BW_THIRD, L.DWA_FAST, L.DWG_FAST,
                  L.DWB_FAST, L.DWA_SLOW, L.DWG_SLOW, L.DWB_SLOW, V.TVL1, V.TVL2, V.TVL3, V.TVL4, P.BKAN, P.PI,
                  L.M, V.NW, S.BET, P.KPD, L.HRC1, P.COST_TABLE, S.TIPRE, S.KOL, P.MUH, V.NRR, V.LH, V.PED, V.NED,
                  P.GAM, V.HOUSING_LENGTH, V.HOUSING_WIDTH, V.HOUSING_HEIGHT, V.REDUCER_VOLUME, V.WHEEL_VOLUME,
                  V.MARE, V.CENRE, V.CENED, V.CENEN, V.CENSU, V.MAKLS);
    mass_cost_report(V.MARE, V.MAKLS, V.CENRE, V.CENED, V.CENEN, V.CENSU, P.KPD);
    return true;
}

// One design variant of a two-stage reducer (TIRNOS, TIRN): the split, the
// shafts, the slow stage, then the fast one.  False when it ends before its
// costs.
bool two_stage_variant(INTEGER k) {
    V.UB = textio::sqrt(V.UBUT * V.URE);
    if (V.UB > 8) V.UB = 8;
    V.UT = V.URE / V.UB;
    V.TVL1 = V.PED * 9550 / V.NED;
    V.TVL2 = textio::sqrt(P.KPD) * V.TVL1 * V.UB;
    V.TVL3 = P.KPD * V.TVL1 * V.URE;
    V.NIN = V.NED;
    V.NINT = V.NED / V.UB;
    V.NOUT = V.NED / V.URE;
    const Real& HRCA = P.HRCA_VARIANTS[k - 1];
    V.PSIBA = HRCA <= 35 ? 0.7f : HRCA < 50 ? 0.5f : 0.3f;
    if (!design_stage(2, V.UT, V.NINT, V.NOUT, V.TVL2, V.TVL3, k)) return false;
    L.SLOW_MESH_LOSS = L.MESH_LOSS_AG + L.MESH_LOSS_GB;
    if (!design_stage(1, V.UB, V.NIN, V.NINT, V.TVL1, V.TVL2, k)) return false;
    return close_variant(k);
}

// One design variant of SOLK: its one stage, passed as the fast stage.
bool one_stage_variant(INTEGER k) {
    V.UB = V.URE;  // the ratio of the fast-stage heading
    return design_stage(1, V.URE, V.NIN, V.NOUT, V.TVL1, V.TVL2, k) && close_variant(k);
}

// A variant whose design meets a mathematical error cannot be designed:
// the line says so.  The efficiency and groove written by a variant that did
// not reach its costs are taken back, and the run goes on.
void design_variant(bool (*variant)(INTEGER), INTEGER k) {
    const Real KPD = P.KPD, BKAN = P.BKAN;
    bool completed = false;
    if (!gear::design_or_refuse([&] { completed = variant(k); }) || !completed) {
        P.KPD = KPD;
        P.BKAN = BKAN;
    }
}

void hardness_variants(const PlanetaryProgram& program) {
    for (INTEGER k = 1; k <= 3; ++k) {
        const Real &HRCA = P.HRCA_VARIANTS[k - 1], &HRCG = P.HRCG_VARIANTS[k - 1], &HRCB = P.HRCB_VARIANTS[k - 1];
        if (program.hardness_line_in_file)
            textio::write_both(program.hardness_line, HRCA, HRCG, HRCB);
        else
            textio::screen_only(program.hardness_line, HRCA, HRCG, HRCB);
        if (one_stage()) {
            // The torques of the hardness variant, with the efficiency the
            // last variant left; the one stage gets its output torque as TVL2.
            V.TVL1 = V.PED * 9550 / V.NED;
            V.TVL2 = P.KPD * V.TVL1 * V.URE;
            V.NIN = V.NED;
            V.NOUT = V.NT;
            Real PSIBA_COUNTER = 0.15f;
            for (int variant = 1; variant <= 4; ++variant) {
                PSIBA_COUNTER = PSIBA_COUNTER + 0.1f;
                V.PSIBA = PSIBA_COUNTER;
                design_variant(one_stage_variant, k);
            }
        } else {
            V.UBUT = 0.4f;
            for (int split = 1; split <= 3; ++split) {
                V.UBUT = V.UBUT + 0.3f;
                design_variant(two_stage_variant, k);
            }
        }
    }
}

}  // namespace

void run_planetary(const PlanetaryProgram& program) {
    gear::set_program(program.id);
    textio::open_results(program.results_file);
    textio::write_both(program.title);
    read_planetary_data(P);
    P.BETFS = P.BETFS / gear::DEGREES_PER_RADIAN;
    S.BET = P.BETFS;
    P.BETMI = P.BETMI / gear::DEGREES_PER_RADIAN;
    P.ALF = P.ALF / gear::DEGREES_PER_RADIAN;
    planetary_input(V.TT, V.NT, V.LH, V.NRR, V.UREMA, V.NW, V.SF, S.KOL, S.OMEG, S.CONSOL, S.TIPRE, V.ZAMFS);
    if (one_stage() && S.TIPRE >= 11) {
        // The two-stage types would read the slow stage SOLK never designs.
        textio::write_both(R"L(" SOLK РАССЧИТЫВАЕТ ОДНОСТУПЕНЧАТЫЕ РЕДУКТОРЫ (TIPRE МЕНЬШЕ 11): TIPRE=", F6.1)L",
                           S.TIPRE);
        textio::stop_run();
    }
    V.PEDR = V.TT * V.NT / 9550 / P.KPD;
    if (program.id == gear::Program::TIRNOS) {
        textio::write_both(program.results_heading);
        choose_motor();
    } else {
        gear::take_ratio(V.UREMA, V.NT, NO_TRANSMISSION, V.PEDR, V.URE, V.NED, V.PED, V.TTED);
        textio::write_both(program.results_heading);
    }
    hardness_variants(program);
    textio::stop_run();
}

}  // namespace planetary
