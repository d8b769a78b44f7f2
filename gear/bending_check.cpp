#include "gear/bending_check.h"

#include "gear/face_load.h"
#include "gear/root_operand.h"
#include "textio/math.h"

namespace gear {

using textio::Ext;

namespace {

// Form factor of a tooth of zv virtual teeth and shift x; a negative z marks
// internal teeth, whose form follows from the shaper cutter's teeth Z0.
Real tooth_form_factor(const Real& z, const Real& x, const Real& zv, const Real& Z0) {
    if (z < 0) {
        const Ext P = textio::pow(root_operand(Z0), 0.8f);
        return 4.3f - 8 * (1 + 0.23f * x) / P - 0.000033f * Z0 * (1 + 56 * x / P) * (180 - zv);
    }
    return 3.6f * (1 + ((112 * x - 154) * x + 71) / (zv * zv) - (0.93f + 2.8f * x) / zv);
}

}  // namespace

void bending_check(const MeshArea& T, const Real& Z1, const Real& Z2, const Real& X1, const Real& X2,
                   const Real& HRC1, const Real& HRC2, const Real& AW, const Real& M,
                   const Real& BW1, const Real& BW2, const Real& U, const Real& SIGN, const Real& FT,
                   const Real& TTED, const Real& PITCH_LINE_SPEED, const Real& PSIBD, const Real& YEP,
                   const Real& NWR, Real& SGF1, Real& SGFM1, Real& SGF2, Real& SGFM2, Real& KFV) {
    Real KFA = 1;
    if (T.EPSB > 1) KFA = (4 + (T.EPALF - 1) * (T.ST - 5)) / (4 * T.EPALF);

    Real DELTA_F = 0.016f;
    if (T.HG != 0) DELTA_F = 0.011f;
    if (T.BET > 0.1f) DELTA_F = 0.006f;

    Real WFV = PITCH_LINE_SPEED * operand_sqrt(AW / U) * T.PITCH_ERROR_FACTOR * DELTA_F;
    if (T.WHV_LIMIT < WFV) WFV = T.WHV_LIMIT;

    // One factor, formed with the pinion's width, serves both gears; a helix
    // above 0 and up to 0.01 rad gets no bound.
    KFV = 1 + WFV * BW1 / FT;
    if (T.rules.dynamic_factor_bounds) {
        if (T.BET > 0.01f && KFV > 1.29f) KFV = 1.29f;
        if (T.BET == 0 && KFV > 2.25f) KFV = 2.25f;
    }

    if (T.KFB <= 1) {
        Real PSIBD_PER_HALF = PSIBD;
        if (NWR > 1) PSIBD_PER_HALF = PSIBD / NWR;
        const float c = HRC2 > 35 ? 1.8f : 1.1f;
        const Real S = face_load_divisor(HRC1, HRC2, T.CONSOL);
        T.KFB = 1 + c / S * PSIBD_PER_HALF;
    }

    const Ext cos_bet = textio::cos(T.BET);
    const auto root_stresses = [&](const Real& z, const Real& x, const Real& b, Real& SGF,
                                   Real& SGFM) {
        const Real WFT = FT * KFV * T.KFB * KFA / b;
        const Real ZV = textio::abs(z / (cos_bet * cos_bet * cos_bet));
        const Real TOOTH_FORM_FACTOR = tooth_form_factor(z, x, ZV, T.Z0);
        Real YBETA = 1 - T.BET * 180 / T.PI / 140;
        if (YBETA < 0.7f) YBETA = 0.7f;
        SGF = YEP * YBETA * TOOTH_FORM_FACTOR * WFT / M;
        SGFM = TTED * SGF;
    };
    root_stresses(Z1, X1, BW1, SGF1, SGFM1);
    if (T.Z0 <= 0) T.Z0 = 40;
    // Gear 2 counts its teeth negative when they are internal.  A mesh kind of
    // 0, neither external nor internal, is taken as external.
    const Real Z2_SIGNED = SIGN < 0 ? -Z2 : Ext(Z2);
    root_stresses(Z2_SIGNED, X2, BW2, SGF2, SGFM2);
}

}  // namespace gear
