#include "planetary/stage_loop.h"

#include "gear/allowable_stresses.h"
#include "gear/bending_check.h"
#include "gear/contact_check.h"
#include "gear/design_notices.h"
#include "gear/mesh_geometry.h"
#include "planetary/mesh_area.h"
#include "planetary/reports.h"
#include "planetary/teeth.h"
#include "textio/io.h"
#include "textio/math.h"
#include "textio/series_search.h"

namespace planetary {

namespace {

using textio::Ext;

// The module may grow by bending this many times from one stage start;
// after that the mesh is reported as it stands, with its warning.
constexpr int MODULE_SCALINGS = 20;
// Each restart after a bending failure lowers the sun teeth by NW, down to
// 15: a few restarts for any sensible ZAMFS.  A huge one would restart for
// minutes (or for ever, once lowering by NW no longer changes the stored
// value); after this many restarts the stage has no tooth set.
constexpr int TOOTH_RESTARTS = 1000;

bool beyond_band(const Real& stress, const Real& allowed) { return (stress - allowed) / allowed > 0.05f; }

// A stage without a tooth set: the sun and ring teeth of the last try.
constexpr textio::Layout FAILED_TEETH_LINE =
    R"L(" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: ЧИСЛА ЗУБЬЕВ НЕ ПОДОБРАНЫ (ПОСЛЕДНИЕ ZA=" F5.0 " ZB=" F5.0 ")")L";

void allowable_stresses(const PlanetaryData& P, StageLoop& L, const Real& LH, const INTEGER& NRR, const Real& SF) {
    gear::allowable_stresses(P.MUH, P.MUF, L.WHEEL_SPEED, LH, L.U, P.NP, NRR, L.HRC1, L.HRC2, L.SGT1, L.SGT2, SF,
                             L.NZAC1, L.NZAC2, P.ZETR, P.YR, L.KFC1, L.KFC2, L.PITCH_LINE_SPEED, L.M, L.SGHD,
                             L.SGHMD, L.SGF1D, L.SGF2D, L.SGFM1D, L.SGFM2D);
}

// Geometry and contact check of the current mesh, with the given accuracy
// degree and face load factors copied in before the check.
void geometry_and_contact(PlanetaryData& P, MeshState& S, StageLoop& L, const Real& TTED) {
    const gear::MeshArea area = mesh_area(P, S);
    gear::mesh_geometry(area, L.Z1, L.Z2, L.X1, L.X2, L.M, L.SIGN, L.AW, L.DB1, L.DA1, L.DF1, L.DB2, L.DA2, L.DF2,
                        L.CF1, L.CF2, L.WHEEL_SPEED, L.MESH_LOSS, P.PAR);
    S.KHB = P.KHBFS;
    S.KFB = P.KFBFS;
    S.ST = P.STFS;
    gear::contact_check(area, L.Z1, L.Z2, L.X1, L.X2, L.HRC1, L.HRC2, L.AW, L.M, L.BW, L.U, L.WHEEL_SPEED, L.SIGN,
                        L.WHEEL_TORQUE, TTED, L.PITCH_LINE_SPEED, L.PSIBD, L.SGH, L.SGHM, L.DW1, L.DW2, L.FT, L.FA,
                        L.FR, L.KHV, P.NWR);
}

void bending(PlanetaryData& P, MeshState& S, StageLoop& L, const Real& TTED) {
    gear::bending_check(mesh_area(P, S), L.Z1, L.Z2, L.X1, L.X2, L.HRC1, L.HRC2, L.AW, L.M, L.BW1, L.BW2, L.U,
                        L.SIGN, L.FT, TTED, L.PITCH_LINE_SPEED, L.PSIBD, P.YEP, P.NWR, L.SGF1, L.SGFM1, L.SGF2,
                        L.SGFM2, L.KFV);
}

void report(const MeshState& S, const StageLoop& L, const Real& PSIBA, const Real& UT, const Real& UB) {
    stage_report(UT, UB, L.AW, L.M, S.ALFTW, S.BET, L.SGH, L.SGHD, L.SGHM, L.SGHMD, L.TA, L.TH, L.TB, L.FT, L.FA,
                 L.FR, L.Z1, L.X1, L.DW1, L.DA1, L.DF1, L.BW1, L.SGF1, L.SGF1D, L.SGFM1, L.SGFM1D, L.Z2, L.X2, L.DW2,
                 L.DA2, L.DF2, L.BW2, L.SGF2, L.SGF2D, L.SGFM2, L.SGFM2D, S.STAGE, L.U, PSIBA, L.SIGN);
}

// Where the sizing of the sun-satellite mesh goes after a bending check.
enum class Bending { ACCEPTED, NEW_TEETH, SCALED, SCALING_BOUND };

}  // namespace

bool planetary_stage_loop(PlanetaryData& P, MeshState& S, StageLoop& L, INTEGER k, const Real& PSIBA,
                          const Real& NW, const Real& LH, const INTEGER& NRR, const Real& SF, const Real& TTED,
                          const Real& UT, const Real& UB) {
    const int v = k - 1;
    Bending outcome = Bending::NEW_TEETH;
    for (int restarts = 0; outcome == Bending::NEW_TEETH; ++restarts) {
        // Stage start: the data file's shifts and given values, new teeth.
        L.CONTACT_EXCESS = 0;
        L.BENDING_EXCESS = 0;
        L.SUN_SHIFT = P.XAFS;
        L.SATELLITE_SHIFT = P.XGFS;
        L.RING_SHIFT = P.XBFS;
        S.BET = P.BETFS;
        S.Z0 = P.Z0FS;
        S.ST = P.STFS;
        S.KHB = P.KHBFS;
        S.KFB = P.KFBFS;
        if (restarts > TOOTH_RESTARTS ||
            !planetary_teeth(P, S, L.STAGE_RATIO, L.ZAMAX, NW, L.SUN_SHIFT, L.SATELLITE_SHIFT, L.RING_SHIFT,
                             L.SUN_TEETH, L.SATELLITE_TEETH, L.RING_TEETH, L.ALFTW_AG, L.ALFTW_GB,
                             L.SHIFT_REDUCTION_AG, L.SHIFT_REDUCTION_GB, S.ALFT)) {
            textio::write_both(FAILED_TEETH_LINE, L.SUN_TEETH, L.RING_TEETH);
            return false;
        }

        // The sun-satellite mesh.
        L.HRC1 = P.HRCA_VARIANTS[v];
        L.HRC2 = P.HRCG_VARIANTS[v];
        L.SGT1 = P.SGTA_VARIANTS[v];
        L.SGT2 = P.SGTG_VARIANTS[v];
        L.Z1 = L.SUN_TEETH;
        L.Z2 = L.SATELLITE_TEETH;
        L.X1 = L.SUN_SHIFT;
        L.X2 = L.SATELLITE_SHIFT;
        S.ALFTW = L.ALFTW_AG;
        S.SHIFT_REDUCTION = L.SHIFT_REDUCTION_AG;
        L.U = L.SATELLITE_TEETH / L.SUN_TEETH;
        L.WHEEL_SPEED = L.NREL * L.SUN_TEETH / L.SATELLITE_TEETH;
        L.TB = L.TH - L.TA;
        L.WHEEL_TORQUE = L.TA * L.U / NW * S.OMEG;
        L.NZAC1 = NW;
        L.NZAC2 = 1;
        L.KFC1 = 1;
        L.KFC2 = 0.7f;
        L.SIGN = 1;
        L.PASS = 0;
        L.M = 3;
        L.PITCH_LINE_SPEED = 3;

        // Sizing passes: contact passes until the stress lies within 5 % of
        // its allowable value (at most four tested), then the bending check.
        int scalings = 0;
        outcome = Bending::SCALED;
        while (outcome == Bending::SCALED) {
            allowable_stresses(P, L, LH, NRR, SF);
            if (L.CONTACT_EXCESS == 0) S.AW_FACTOR = S.BET + P.BETMI > 0 ? 430 : 495;
            if (L.BENDING_EXCESS == 0) {
                // Centre distance from contact strength; the module follows.
                const Ext UH = L.U * L.SGHD;
                L.AW = S.AW_FACTOR * (L.U + L.SIGN) *
                       textio::pow(S.KHB * L.WHEEL_TORQUE * L.KHV / (PSIBA * (UH * UH)), 0.3333f);
                textio::round_up(P.CENTRE_DISTANCE_SERIES, L.AW, L.AW);
                L.BW = PSIBA * L.AW;
                L.BW1 = textio::aint(P.PSI1 * L.BW);
                L.BW2 = textio::aint(L.BW);
                L.ZSUM = L.SIGN * L.Z1 + L.Z2;
                S.BET = P.BETFS;
                L.MODULE_CALC = 2 * L.AW * textio::cos(S.BET) * textio::cos(S.ALFTW) /
                                (L.ZSUM * textio::cos(S.ALFT));
            }
            // Above the series the module stays: the scaled one itself, or
            // else the module of the previous pass.
            textio::round_up(P.MODULE_SERIES, L.MODULE_CALC, L.M);
            L.AW = L.M * L.ZSUM * textio::cos(S.ALFT) / (2 * textio::cos(S.BET) * textio::cos(S.ALFTW));
            S.Z0 = P.Z0FS;
            S.X0 = P.X0FS;
            S.DA0 = P.DA0FS;
            geometry_and_contact(P, S, L, TTED);
            L.PASS += 1;
            if (L.PASS <= 4) {
                L.CONTACT_EXCESS = L.SGH - L.SGHD;
                if (textio::abs(L.CONTACT_EXCESS) / L.SGHD > 0.05f) continue;
            }

            bending(P, S, L, TTED);
            L.BENDING_EXCESS1 = L.SGF1 - L.SGF1D;
            L.BENDING_EXCESS2 = L.SGF2 - L.SGF2D;
            if (!(L.BENDING_EXCESS1 > 0) && !(L.BENDING_EXCESS2 > 0)) {
                outcome = Bending::ACCEPTED;
            } else if (L.SUN_TEETH > 15) {
                L.ZAMAX = L.SUN_TEETH - NW;
                outcome = Bending::NEW_TEETH;
            } else if (scalings == MODULE_SCALINGS) {
                outcome = Bending::SCALING_BOUND;
            } else {
                // The module grows by the stress ratio of the gear with the
                // larger excess; the centre distance follows the module.
                ++scalings;
                if (L.BENDING_EXCESS1 > L.BENDING_EXCESS2) {
                    L.MODULE_CALC = L.M * L.SGF1 / L.SGF1D;
                    L.BENDING_EXCESS = L.BENDING_EXCESS1;
                } else {
                    L.MODULE_CALC = L.M * L.SGF2 / L.SGF2D;
                    L.BENDING_EXCESS = L.BENDING_EXCESS2;
                }
                L.M = L.MODULE_CALC;
            }
        }
    }

    // The accepted sun-satellite mesh.
    if (S.STAGE >= 2) {
        L.AW_SLOW = L.AW;
        L.BW_SLOW = L.BW;
        L.DWA_SLOW = L.DW1;
        L.DWG_SLOW = L.DW2;
    }
    L.AW_FAST = L.AW;
    L.BW_FAST = L.BW;
    L.DWA_FAST = L.DW1;
    L.DWG_FAST = L.DW2;
    L.MESH_LOSS_AG = L.MESH_LOSS;
    report(S, L, PSIBA, UT, UB);
    gear::report_overload(gear::overload_outcome(beyond_band(L.SGH, L.SGHD), outcome == Bending::SCALING_BOUND));

    // The satellite-ring mesh, once, on the same centre distance and module:
    // the ring as wide as the sun, the satellite with the working width.
    L.HRC1 = P.HRCG_VARIANTS[v];
    L.HRC2 = P.HRCB_VARIANTS[v];
    L.SGT1 = P.SGTG_VARIANTS[v];
    L.SGT2 = P.SGTB_VARIANTS[v];
    L.Z1 = L.SATELLITE_TEETH;
    L.Z2 = L.RING_TEETH;
    L.X1 = L.SATELLITE_SHIFT;
    L.X2 = L.RING_SHIFT;
    L.BW2 = L.BW1;
    L.BW1 = textio::aint(L.BW);
    S.ALFTW = L.ALFTW_GB;
    S.SHIFT_REDUCTION = L.SHIFT_REDUCTION_GB;
    L.U = L.RING_TEETH / L.SATELLITE_TEETH;
    L.WHEEL_SPEED = L.NREL * L.SUN_TEETH / L.RING_TEETH;
    L.WHEEL_TORQUE = L.TB / NW * S.OMEG;
    L.NZAC1 = 1;
    L.NZAC2 = NW;
    L.KFC1 = 0.7f;
    L.KFC2 = 1;
    L.SIGN = -1;
    allowable_stresses(P, L, LH, NRR, SF);
    S.Z0 = P.Z0FS;
    S.X0 = 0;
    geometry_and_contact(P, S, L, TTED);
    bending(P, S, L, TTED);
    if (S.STAGE < 2) L.DWB_FAST = L.DW2;
    if (S.STAGE == 2) L.DWB_SLOW = L.DW2;
    L.MESH_LOSS_GB = L.MESH_LOSS;
    report(S, L, PSIBA, UT, UB);
    gear::report_overload(gear::overload_outcome(beyond_band(L.SGH, L.SGHD), L.SGF1 > L.SGF1D || L.SGF2 > L.SGF2D));
    return true;
}

}  // namespace planetary
