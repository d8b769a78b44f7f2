#include "gear/contact_check.h"

#include "gear/face_load.h"
#include "gear/root_operand.h"
#include "textio/math.h"

namespace gear {

using textio::Ext;

namespace {

// The accuracy degrees the planetary check works with.
void hold_within_5_to_9(Real& ST) {
    if (ST > 9) ST = 9;
    if (ST < 5) ST = 5;
}

}  // namespace

void contact_check(const MeshArea& T, const Real& /*Z1*/, const Real& /*Z2*/, const Real& /*X1*/,
                   const Real& /*X2*/, const Real& HRC1, const Real& HRC2, const Real& AW,
                   const Real& M, const Real& BW, const Real& U, const Real& WHEEL_SPEED,
                   const Real& SIGN, const Real& WHEEL_TORQUE, const Real& TTED,
                   Real& PITCH_LINE_SPEED, Real& PSIBD, Real& SGH, Real& SGHM, Real& DW1, Real& DW2,
                   Real& FT, Real& FA, Real& FR, Real& KHV, const Real& NWR) {
    const bool helical = T.BET > 0.01f;
    const bool hard_wheel = HRC2 > 35;

    DW1 = 2 * AW / (U + SIGN);
    DW2 = DW1 * U;
    PITCH_LINE_SPEED = DW2 * WHEEL_SPEED * T.PI / 60000;
    const Real& V = PITCH_LINE_SPEED;

    // Accuracy degree from the speed unless given; the transverse load factor
    // of a helical mesh takes the degree before it is bounded (a computed one
    // already held within 5 to 9 under the planetary rules).
    const bool held = T.rules.accuracy_within_5_to_9;
    Real KHA = 1;
    if (T.ST <= 0) {
        T.ST = textio::aint(10.1f - (helical ? 0.12f : 0.2f) * V);
        if (held) hold_within_5_to_9(T.ST);
    }
    if (helical) KHA = 0.84f + 0.027f * T.ST + (0.0026f * T.ST - 0.013f) * V;
    PSIBD = BW / DW1;
    if (DW2 < DW1 && !T.rules.face_ratio_of_pinion) PSIBD = BW / DW2;
    if (held)
        hold_within_5_to_9(T.ST);
    else if (T.ST < 4)
        T.ST = 4;
    const Real& ST = T.ST;

    const Real PSIBD_PER_HALF = PSIBD / NWR;
    if (T.KHB <= 1) {
        const float c = hard_wheel ? 1.1f : 0.51f;
        const Real S = face_load_divisor(HRC1, HRC2, T.CONSOL);
        T.KHB = 1 + c * PSIBD_PER_HALF / S;
    }

    // A helix of exactly 0.01 rad on an unshortened rack falls under no rule
    // of its own; it is taken as spur, as the accuracy degree takes it.
    Real DELTA_H = hard_wheel ? 0.014f : 0.006f;
    if (T.HG != 0) DELTA_H = hard_wheel ? 0.01f : 0.004f;
    if (helical) DELTA_H = hard_wheel ? 0.004f : 0.002f;

    Real MODULE_FACTOR = M;
    if (!T.rules.module_in_pitch_error) {
        MODULE_FACTOR = textio::aint(M);
        if (M < 3) MODULE_FACTOR = 3;
        if (M > 10) MODULE_FACTOR = 10;
    }

    T.PITCH_ERROR_FACTOR =
        ((0.16f * ST - 0.78f) * textio::pow(root_operand(ST), 0.4f) + 0.58f) * MODULE_FACTOR +
        10 * ST - 22;
    Real WHV = DELTA_H * T.PITCH_ERROR_FACTOR * V * operand_sqrt(AW / U);
    const Ext whv_limit = (4 * ST - 15) * M + 0.1f * (ST * ST * ST * ST);
    T.WHV_LIMIT = T.rules.dynamic_limit_per_100 ? whv_limit / 100 : whv_limit;
    if (T.WHV_LIMIT < WHV) WHV = T.WHV_LIMIT;

    FT = 2000 * WHEEL_TORQUE / DW2;
    FR = FT * (textio::sin(T.ALFTW) / textio::cos(T.ALFTW));
    FA = FT * (textio::sin(T.BET) / textio::cos(T.BET));

    // A helix above 0 and up to 0.01 rad gets no bound.
    KHV = 1 + WHV * BW / FT;
    if (T.rules.dynamic_factor_bounds) {
        if (helical && KHV > 1.12f) KHV = 1.12f;
        if (T.BET == 0 && KHV > 1.5f) KHV = 1.5f;
    }

    T.EPSB = BW * textio::sin(T.BET) / (T.PI * M);
    Real ZEPS = operand_sqrt((4 - T.EPALF) / 3);
    if (T.EPSB >= 0.9f) ZEPS = operand_sqrt(1 / T.EPALF);

    const Real ELASTICITY_FACTOR =
        operand_sqrt(2 * T.E1 / (T.E1 + T.E2) / T.PI * T.E2 / (1 - T.PUAS * T.PUAS));
    const Ext sin_base_helix = textio::sin(T.BET) * textio::cos(T.ALF);
    const Real BASE_HELIX =
        textio::atan(sin_base_helix / operand_sqrt(1 - sin_base_helix * sin_base_helix));
    const Real ZONE_FACTOR = operand_sqrt(2 * textio::cos(BASE_HELIX) / textio::sin(2 * T.ALFTW));

    const Real WHT = FT * KHV * T.KHB * KHA / BW;
    SGH = ZONE_FACTOR * ELASTICITY_FACTOR * ZEPS * operand_sqrt(WHT / DW1 * (U + SIGN) / U);
    SGHM = SGH * operand_sqrt(TTED);

    const Ext ZHEZ = ZONE_FACTOR * ELASTICITY_FACTOR * ZEPS;
    T.AW_FACTOR = textio::pow(root_operand(500 * (ZHEZ * ZHEZ) * KHA), 0.33f);
}

}  // namespace gear
