// Main sizes of one cylindrical gear stage: centre distance, widths, module,
// helix angle, teeth, profile shifts and pressure angles.
//
// The routine is a sequence of numbered steps with jumps back (a second
// sizing run, re-rounding after a centre-distance change, a new module after
// a raise of PSIM); the labels carry the step numbers so that each jump reads
// as the rule it implements.
#include "gear/stage_sizing.h"

#include "gear/involute.h"
#include "gear/program.h"
#include "textio/math.h"
#include "textio/run_error.h"
#include "textio/series_search.h"

namespace gear {

namespace {

using textio::Ext;

// A module above the data file's series.  MERDOK and PALVEK keep the module
// they came with; MERDO and PALVE, which design for a given ratio and may
// meet heavier stages, take it from the larger standard modules.
void module_beyond_series(const Real& MNEW, Real& M) {
    if (!without_motor_choice()) return;
    static constexpr Real LARGER_MODULES[] = {9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
    if (MNEW > 8 && textio::round_up(LARGER_MODULES, MNEW, M)) return;
    M = 45;
}

// One tooth less on the wheel, for the loops that fit the teeth into the
// centre distance.  A wheel of no teeth is no design: rather than go on to
// one (or step a count that no longer changes), the sizing gives up.
void lower_wheel(Real& Z2, const Real& Z1, const Real& SIGN, Real& ZSUM) {
    const Real lowered = Z2 - 1;
    if (lowered < 1 || !(lowered < Z2)) textio::raise_math_error(6205, "stage sizing");
    Z2 = lowered;
    ZSUM = SIGN * Z1 + Z2;
}

// Tries of the assembly search beyond which no whole number of flows can
// have been missed (NW + 1 consecutive pinion teeth cover every remainder),
// capped so that the count stays exact in a REAL.
bool assembly_search_exhausted(const Real& tries, const Real& NW) {
    return !(tries < 2 * textio::abs(NW) + 2) || !(tries < 100000);
}

}  // namespace

void stage_sizing(TableData& T, Real& BETMA_FLAG, Real& U, const Real& WHEEL_TORQUE, const Real& SGHD,
                  Real& PSIBA, const Real& PSI1, Real& PSIM, const Real& BETMI, const Real& BETMA,
                  const Real& SIGN, const Real& STRESS_RATIO_H, Real& STRESS_RATIO_F, Real& KHV, Real& Z1,
                  Real& Z2, const Real& Z2_SLOW, Real& ZMIFS, Real& X1, Real& X2, Real& AW, Real& M,
                  Real& MNEW, Real& BW, Real& BW1, Real& BW2, const Real& BETFS, const Real& X1FS,
                  const Real& X2FS, const Real& NWR, const Real& NW, Real& SIGN0) {
    using textio::aint;
    using textio::cos;
    using textio::sin;
    using textio::tan;

    // The coaxial fast stage, or the single stage of a given centre distance:
    // the centre distance is fixed and the face width ratio follows from it.
    const bool kept_aw = T.TIPRE == 4 && T.STAGE == 1;
    // The helix angle is chosen here unless it is fixed or the gears are spur.
    const bool helix_chosen = !(BETFS > 0.01f || BETMI == 0);

    Real AW_RAISES, BETMA_TRIES, SHIFT_TRIES;
    Real ZSUM, ZSUM_CAP, AW_NEEDED, ZLIM, ZMIN, XSUM, INV_ALFT, INV_ALFTW, q, c, y;

    // Step 1.
    AW_RAISES = 1;
    BETMA_TRIES = 0;
    SHIFT_TRIES = 0;
    T.BET = BETFS;
    X1 = X1FS;
    X2 = X2FS;
    if (ZMIFS < 1) ZMIFS = 10;
    if (T.STAGE == 2) SIGN0 = SIGN;

    // Step 2: the first pass of a stage starts from the textbook factors.
    if (STRESS_RATIO_H == 0) {
        T.AW_FACTOR = 495;
        if (BETMI + T.BET > 0) T.AW_FACTOR = 430;
        T.KHB = 1.2f;
        KHV = 1;
    }

    // Step 3: centre distance from the contact stress.
    if (kept_aw) {
        const Ext stress = SGHD * U;
        const Ext relative_aw = AW / (T.AW_FACTOR * (U + SIGN));
        PSIBA = 1.1f * WHEEL_TORQUE * KHV * T.KHB / (stress * stress * (relative_aw * relative_aw * relative_aw));
        if (PSIBA < 0.2f) PSIBA = 0.2f;
        if (STRESS_RATIO_F > 1) PSIBA = PSIBA * STRESS_RATIO_F;
        goto step5;
    }
    AW = 1.05f * T.AW_FACTOR * (U + SIGN) *
         textio::pow(WHEEL_TORQUE * KHV * T.KHB / (PSIBA * ((SGHD * U) * (SGHD * U))), 0.3333f);

step4:  // Rounding up in the centre-distance series; above the series AW stays.
    textio::round_up(T.CENTRE_DISTANCE_SERIES, AW, AW);

step5:  // Face widths.
    BW = PSIBA * AW;
    BW1 = aint(PSI1 * BW + 0.5f);
    BW2 = aint(BW + 0.5f);

    // Step 6: module estimate, until a bending check has set the module.
    if (STRESS_RATIO_F == 0) MNEW = BW / PSIM / NWR * 1.039f;

step7:  // Module.
    if (!textio::round_up(T.MODULE_SERIES, MNEW, M)) module_beyond_series(MNEW, M);

    // Step 8: helix angle for an axial contact ratio of about 1.
    if (helix_chosen) {
        q = 2.84f * M / BW;
        if (q < 1) {
            T.BET = textio::arcsin(q);
            if (BETMI > T.BET) T.BET = BETMI;
        } else {
            T.BET = BETMA;
        }
        if (!(T.BET < BETMA)) {
            BW = 2.84f * M / sin(BETMA);
            if (!kept_aw) {
                BETMA_TRIES += 1;
                if (BETMA_TRIES < 2) {
                    AW = AW * textio::pow(BW2 / BW, 0.3f);
                    goto step4;
                }
            }
            BETMA_FLAG = 1;
            BW1 = aint(PSI1 * BW);
            BW2 = aint(BW);
            T.BET = BETMA;
        }
    }

    // Step 9: teeth.
    ZSUM = aint(2 * AW * cos(T.BET) / M);
    Z1 = aint(ZSUM / (U + SIGN) + 0.5f);
    if (!(Z1 > ZMIFS)) {
        Z1 = ZMIFS;
        if (!kept_aw) ZSUM = aint(Z1 * U + SIGN * Z1);
    }

    // Step 10: with several flows the slow wheel must take the fast pinion in
    // every flow; try Z1, Z1 - 1, Z1, Z1 + 1, Z1 + 2, ...
    if (T.STAGE != 2 && NW != 1) {
        BETMA_TRIES = 0;
        for (;;) {
            q = textio::abs(Z2_SLOW - SIGN0 * Z1) / NW;
            BETMA_TRIES += 1;
            if (q - aint(q) == 0) break;
            if (assembly_search_exhausted(BETMA_TRIES, NW)) textio::raise_math_error(6205, "stage sizing");
            if (BETMA_TRIES == 1) {
                Z1 = Z1 - 1;
            } else {
                Z1 = Z1 + 1;
            }
        }
        ZSUM = aint(Z1 * U + SIGN * Z1);
        ZSUM_CAP = aint(1.98f * AW / M);
        if (ZSUM_CAP < ZSUM) ZSUM = ZSUM_CAP;
    }
    Z2 = ZSUM - SIGN * Z1;

    // Step 11: a centre distance too small for the teeth is raised to what
    // they need; the first raise before any bending check widens the teeth
    // (PSIM), the second stops the module estimate.
    if (!kept_aw) {
        AW_NEEDED = M * ZSUM / (2 * cos(T.BET));
        if (AW < AW_NEEDED) {
            AW_RAISES += 1;
            if (!(AW_RAISES > 3)) {
                AW = AW_NEEDED;
                if (STRESS_RATIO_F == 0 && AW_RAISES == 2) {
                    PSIM = 1.3f * PSIM;
                    MNEW = BW / PSIM / NWR * 1.039f;
                    goto step7;
                }
                if (STRESS_RATIO_F == 0 && AW_RAISES > 2) STRESS_RATIO_F = 1;
                goto step4;
            }
        }
    }

    // Step 12: helix angle that fits the tooth sum into the centre distance.
    if (helix_chosen) {
        c = M * ZSUM / (2 * AW);
        while (c >= 1) {
            lower_wheel(Z2, Z1, SIGN, ZSUM);
            c = M * ZSUM / (2 * AW);
        }
        T.BET = textio::arccos(c);
    }

    // Step 13: profile angles and the tooth limits of the shift choice.
    T.ALFT = textio::atan(tan(T.ALF) / cos(T.BET));
    INV_ALFT = textio::involute(T.ALFT, SIZING_SEARCH.tangent);
    T.ALFTW = T.ALFT;
    AW_RAISES = 0;
    ZLIM = 2 * (T.HL - X1 - T.HA) * cos(T.BET) / (sin(T.ALFT) * sin(T.ALFT));
    ZMIN = 2 + 2 * (T.HL - T.HA - 0.3f) * cos(T.BET) / (sin(T.ALFT) * sin(T.ALFT));

    // Step 14: profile shifts, given or chosen against undercut.
    if (X1FS != 0 || X2FS != 0) {
        XSUM = SIGN * X1 + X2;
        goto step15;
    }
    if ((SIGN < 0 && Z2 < 80) || Z1 < 18) X1 = 0.3f;
    if (Z1 < ZLIM) X1 = Z1 < ZMIN ? 0.5f : 0.3f;
    if (Z2 > 28) X2 = -SIGN * X1;
    if (Z2 < ZLIM) X2 = Z2 < ZMIN ? 0.5f : 0.3f;
    XSUM = SIGN * X1 + X2;
    if (XSUM == 0) {
        if (BETFS > 0) goto step16;
        if (BETMI > 0) goto step18;  // the helix of step 12 already fits AW
        goto step16;
    }

step15:  // Working pressure angle from the shift sum.
    y = 2 * XSUM * tan(T.ALF) / ZSUM + INV_ALFT;
    T.ALFTW = textio::inverse_involute(y, SIZING_SEARCH);
    if (!kept_aw) {
        AW = M * ZSUM * cos(T.ALFT) / (2 * cos(T.BET) * cos(T.ALFTW));
        if (X2FS != 0 || (X1FS != 0 && (BETFS > 0 || BETMI == 0))) goto step18;
        SHIFT_TRIES += 1;
        if (SHIFT_TRIES < 2) goto step4;  // second sizing run from the shifted AW
    }
    if (BETFS > 0) goto step16;
    if (BETMI > 0) goto step17;
    goto step16;

step16:  // Working angle and shift sum from the centre distance (spur or fixed helix).
    c = M * ZSUM * cos(T.ALFT) / (2 * cos(T.BET) * AW);
    while (c > cos(T.ALFT)) {
        lower_wheel(Z2, Z1, SIGN, ZSUM);
        c = M * ZSUM * cos(T.ALFT) / (2 * cos(T.BET) * AW);
    }
    T.ALFTW = textio::arccos(c);
    INV_ALFTW = textio::involute(T.ALFTW, SIZING_SEARCH.tangent);
    XSUM = ZSUM * (INV_ALFTW - INV_ALFT) / (2 * tan(T.ALF));
    if (!(textio::abs(XSUM) > 0.001f)) goto step18;
    X1 = 0.5f;
    if (!(Z1 < ZMIN)) X1 = 0.3f;
    if (X1FS > 0) X1 = X1FS;
    X2 = XSUM - SIGN * X1;
    // An internal wheel shifted too far gets another tooth, three at most.
    if (SIGN > 0 || AW_RAISES > 2 || !(X2 > 1.5f)) goto step18;
    Z2 = Z2 + 1;
    AW_RAISES += 1;
    ZSUM = SIGN * Z1 + Z2;
    goto step16;

step17:  // Helix angle from the centre distance and the working angle.
    c = M * ZSUM * cos(T.ALFT) / (2 * AW * cos(T.ALFTW));
    while (c >= 1) {
        lower_wheel(Z2, Z1, SIGN, ZSUM);
        c = M * ZSUM * cos(T.ALFT) / (2 * AW * cos(T.ALFTW));
    }
    T.BET = textio::arccos(c);
    T.ALFT = textio::atan(tan(T.ALF) / cos(T.BET));

step18:
    U = Z2 / Z1;
}

}  // namespace gear
