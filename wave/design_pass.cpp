/*
 * Designs one drive in stages that read and write the same DufState, so their order matters: ratio
 * and torque, walls, a first tooth count and shift, the module, then the final teeth, depth,
 * circles and shaper cutter. Early values are provisional; teeth_and_depth solves for teeth or
 * diameter, and for the shift, once module and clearance are known. A pass can end early when no
 * module fits or the tooth depth HD is below the module. One that gets through writes its
 * parameters and hands over to load_variants.
 */
#include "wave/design_pass.h"

#include "textio/io.h"
#include "textio/math.h"
#include "wave/load_variants.h"
#include "wave/powers.h"
#include "wave/series.h"

namespace wave {

using textio::aint;
using textio::Layout;

namespace {

// Must stay strictly ascending: choose_module takes the first match and divides by the gap to the
// entry before it.
const Real MODULE_SERIES[21] = {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1,
                                1.25f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 6};
// Both tables descend, so the first entry not above the limit is the largest that fits.
const Real SHAPER_DIAMETERS_FINE[5] = {64, 40, 25, 16, 12};
const Real SHAPER_DIAMETERS_COARSE[5] = {100, 75, 50, 38, 25};

constexpr Layout TOOTH_DEPTH = R"~(3X "BEЛИЧИHA ЗAXOДA MEHЬШE MOДУЛЯ HD=" F7.4)~";
constexpr Layout PARAMETERS =
    R"~(2X "ПAPAMETPЫ  ДЛЯ DP=" F7.2 " MM, U=" F6.2 " MM, M=" F4.2 " MM")~"
    R"~( / 2X "ДOЛБЯK Z0=" F4.0 "  DA0=" F5.1 " MM")~";
// Outside mode 1 the entered module is left empty as a rule; without it a
// diameter that no standard module fits cannot be designed.
constexpr Layout NO_MODULE = R"~(" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: НЕТ ПОДХОДЯЩЕГО СТАНДАРТНОГО МОДУЛЯ")~";

// The ratio, and the capacity torque where the mode asks for it.
void ratio_and_torque(DufState& S) {
    // Undoes the previous pass, where teeth_and_depth may have replaced U by the ratio of the
    // whole teeth.
    S.U = S.U_INPUT;
    if (mode(S, 1))
        S.DP = S.M * S.Z1;
    else if (S.U <= 1)
        S.U = RATIO_SERIES[S.RATIO_VARIANT - 1];
    else
        return;  // a typed ratio on a series diameter: the typed torque stands
    S.TORQUE_FACTOR = S.U >= 75 ? 35 : 26;
    S.TT = cube(S.DP) * S.TORQUE_FACTOR * S.SGF0 * 1e-8f;
}

// Walls and the relative deformation.
void walls_and_deformation(DufState& S) {
    const WaveConstants& K = S.K;
    S.H1 = (0.5f * S.U + 70) * S.DP * 0.0001f;
    // The cap acts above U = 220, where 0.5 * U + 70 exceeds 180.
    if (S.H1 > 0.018f * S.DP) S.H1 = 0.018f * S.DP;
    S.H0 = 0.7f * S.H1;
    S.DEFORMATION_COEF =
        K.WAVE_NUMBER * (0.06f * (S.U - 20) / (S.U + 140) + 0.0001f * (S.U - 20)) + 0.001f * S.U + 0.84f;
    if (S.DEFORMATION_COEF < 0.92f) S.DEFORMATION_COEF = 0.92f;
    // This upper bound keeps the numerator of X1 in design_pass from going negative.
    if (S.DEFORMATION_COEF > 1.35f) S.DEFORMATION_COEF = 1.35f;
}

// The module that fits DP.  False when none fits and none is kept.
bool module_for_diameter(DufState& S) {
    const WaveConstants& K = S.K;
    Ext rim = 2 * S.H1 + S.DP;
    Ext teeth = S.Z1 - 2 * K.HA + 2 * S.X1;
    // C depends on the module still being sought, so the estimate assumes 2 * C = 0.7 and is
    // redone with 1 for small modules or 0.5 for large ones, matching the defaults in
    // clearance_coefficients.
    S.MODULE_CALC = rim / (teeth - 0.7f);
    if (S.MODULE_CALC <= 0.5f) S.MODULE_CALC = rim / (teeth - 1);
    if (S.MODULE_CALC >= 1) S.MODULE_CALC = rim / (teeth - 0.5f);
    if (choose_module(S.MODULE_CALC, S.M)) return true;
    if (S.M != 0) return true;  // the module of the previous pass (or the entered one)
    textio::write_both(NO_MODULE);
    return false;
}

// Teeth or diameter, shift, deformation, widths, fillet, depth.
void teeth_and_depth(DufState& S) {
    const WaveConstants& K = S.K;
    if (mode(S, 1)) {
        S.DP = (S.Z1 - 2 * (K.HA + S.C) + 2 * S.X1) * S.M - 2 * S.H1;
    } else {
        S.Z1_CALC = ((2 * (K.HA + S.C) - 2 * S.X1) * S.M + 2 * S.H1 + S.DP) / S.M;
        S.Z1 = whole_teeth(S.Z1_CALC);
        S.Z2 = S.Z1 + 2 * K.KZ;
        S.U = S.Z1 / 2 / K.KZ;
    }
    // Solves the diameter equation for the shift again, so rounding the teeth leaves DP and H1
    // intact: Z1_CALC = 200.6 becomes 201 teeth and X1 drops by 0.2.
    S.X1 = ((2 * (K.HA + S.C) - S.Z1) * S.M + 2 * S.H1 + S.DP) / (2 * S.M);
    S.W0 = (1.35f - (0.86f / textio::pow(S.Z1, 0.33333f) - 0.04f) * S.X1) * S.M;
    if (S.W0 / S.M < 0.92f) S.W0 = 0.92f * S.M;
    S.B1 = K.FACE_WIDTH_RATIO * S.DP;
    if (S.W0 >= 1.35f * K.KZ * S.M) S.W0 = 1.35f * K.KZ * S.M;
    S.FLEX_PITCH_DIAMETER = S.M * S.Z1;
    S.L1 = K.LENGTH_RATIO * S.DP;
    Ext fillet = K.HA + S.C - S.X1 - S.ROF;
    S.ROOT_FILLET_RADIUS = fillet * fillet * S.M / (0.5f * S.Z1 + K.HA + S.C - S.X1 - S.ROF) + S.ROF * S.M;
    S.DEPTH_TERM = 4 * S.W0 / (K.KZ * S.M);
    // With W0 = M, KZ = 1 and Z1 = 200 the term is 4 and HD = (4 - 0.12 - 2.45) * M = 1.43 * M.
    S.HD = S.M * (S.DEPTH_TERM - 0.001f * S.Z1 * (4.6f - S.DEPTH_TERM) - 2.45f);
    if (S.HD > 2 * S.M) S.HD = 2 * S.M;
}

// Root circle, wall under the rim and the depth it leaves.
void root_circle(DufState& S) {
    const WaveConstants& K = S.K;
    S.DF1 = (S.Z1 - 2 * K.HA - 2 * S.C + 2 * S.X1) * S.M;
    // X1 was solved from this same relation, so H1 returns the earlier wall apart from rounding.
    S.H1 = (S.DF1 - S.DP) / 2;
    S.ROOT_CLEARANCE = S.C * S.M;
    if (S.HD > 2 * K.HA * S.M) S.HD = (2 * K.HA + S.C) * S.M - S.ROOT_CLEARANCE;
    if (S.H1 - S.HD - S.ROOT_CLEARANCE < 0) S.HD = S.H1;
}

// Tip circle and the root data of the stress concentration.
void tip_and_root_space(DufState& S) {
    const WaveConstants& K = S.K;
    S.DA1 = 2 * S.HD + 2 * S.ROOT_CLEARANCE + S.DF1;
    S.ROOT_ANGLE = textio::arccos(S.FLEX_PITCH_DIAMETER * textio::cos(K.ALF) / S.DF1);
    S.ROOT_SPACE_RATIO =
        (1 - 0.5f / K.SPACE_FACTOR) -
        (S.Z1 / K.PI) * ((1 + 2 * S.X1 / (S.Z1 * K.SPACE_FACTOR)) * textio::tan(K.ALF) - textio::tan(S.ROOT_ANGLE) +
                         0.9f * S.ROOT_FILLET_RADIUS / S.DF1 - K.ALF + S.ROOT_ANGLE);
}

// The tooth-depth message, on the console only; mode 3 writes nothing.
void tooth_depth_message(const DufState& S) {
    if (!mode(S, 3)) textio::screen_only(TOOTH_DEPTH, S.HD);
}

}  // namespace

bool choose_module(const Real& MODULE_CALC, Real& M) {
    for (int J = 0; J < 21; ++J) {
        if (MODULE_SERIES[J] < 0.95f * MODULE_CALC) continue;
        M = MODULE_SERIES[J];
        // For 1.1 the first candidate is 1.25, but (1.25 - 1.1) / 0.25 = 0.6, so 1 is taken; 1.2
        // gives 0.2 and keeps 1.25.
        if (J > 0 && (M - MODULE_CALC) / (M - MODULE_SERIES[J - 1]) > 0.5f) M = MODULE_SERIES[J - 1];
        return true;
    }
    return false;
}

void clearance_coefficients(const Real& M, const WaveConstants& K, Real& C, Real& ROF) {
    if (K.C_GIVEN > 0)
        C = K.C_GIVEN;
    else
        C = M <= 0.5f ? 0.5f : M < 1 ? 0.35f : 0.25f;
    ROF = M <= 0.5f ? 0.33f : 0.4f;
    if (K.ROF_GIVEN > 0) ROF = K.ROF_GIVEN;
}

Real whole_teeth(const Real& Z1_CALC) {
    Real Z = aint(Z1_CALC);
    if (Z1_CALC - aint(Z1_CALC) > 0.5f) Z = aint(Z1_CALC) + 1;
    return Z;
}

void shaper_cutter(const Real& M, const Real& Z2, const WaveConstants& K, Real& SHAPER_LIMIT,
                   Real& SHAPER_DIAMETER) {
    SHAPER_DIAMETER = K.D0_GIVEN;
    if (!(SHAPER_DIAMETER < 1)) return;
    SHAPER_LIMIT = 0.4f * M * Z2;
    const Real* diameters = M > 1 ? SHAPER_DIAMETERS_COARSE : SHAPER_DIAMETERS_FINE;
    for (int J = 0; J < 5; ++J)
        if (!(diameters[J] > SHAPER_LIMIT)) {
            SHAPER_DIAMETER = diameters[J];
            return;
        }
}

bool design_pass(DufState& S) {
    const WaveConstants& K = S.K;
    ratio_and_torque(S);
    walls_and_deformation(S);
    if (!mode(S, 1)) S.Z1 = aint(2 * S.U * K.KZ);
    // Only a first shift: module_for_diameter needs one before the module, and so C, is known.
    S.X1 = (1.35f - S.DEFORMATION_COEF) / (0.86f / textio::pow(S.Z1, 0.3333f) - 0.04f);
    if (!mode(S, 1) && !module_for_diameter(S)) return false;
    clearance_coefficients(S.M, K, S.C, S.ROF);
    teeth_and_depth(S);

    if (S.HD < S.M) {
        tooth_depth_message(S);
        return false;
    }
    root_circle(S);
    // root_circle may have changed HD, so it is tested again; a mode other than 1, 2 or 3 carries
    // on after the message.
    if (S.HD < S.M) {
        tooth_depth_message(S);
        if (mode(S, 1) || mode(S, 2) || mode(S, 3)) return false;
    }
    tip_and_root_space(S);

    shaper_cutter(S.M, S.Z2, K, S.SHAPER_LIMIT, S.SHAPER_DIAMETER);
    // Whole cutter teeth, so DA0 follows from them and not from the table: 40 / 0.6 gives 66.
    S.Z0 = aint(S.SHAPER_DIAMETER / S.M);
    S.DA0 = (2 * K.HA + 2 * S.C + 2 * K.X0 + S.Z0) * S.M;
    S.LOAD_FRACTION = 0.4f;
    textio::write_both(PARAMETERS, S.DP, S.U, S.M, S.Z0, S.DA0);
    load_variants(S);
    return true;
}

}  // namespace wave
