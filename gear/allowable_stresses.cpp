#include "gear/allowable_stresses.h"

#include "gear/root_operand.h"
#include "gear/table_index.h"
#include "textio/math.h"

namespace gear {

using textio::Ext;

namespace {

// The hardness bands that choose the safety factors, limits and regime
// factors of a gear.
enum class HardnessBand { SOFT, MEDIUM, HARD };

// A hardness of exactly 35 is still soft, one of exactly 50 already hard.
HardnessBand hardness_band(const Real& HRC) {
    if (HRC <= 35) return HardnessBand::SOFT;
    if (HRC < 50) return HardnessBand::MEDIUM;
    return HardnessBand::HARD;
}

// The constants of a hardness band.
struct BandConstants {
    float SH;                // contact safety factor
    float REVERSAL;          // bending reduction under reversed loading
    float ZN_LIMIT, YN_LIMIT;
    float YN_EXPONENT;       // 1/6, or 1/9 for hard gears
    int MUF_OFFSET;          // softer materials take the first six bending factors
    float ZV_FACTOR, ZV_EXPONENT;
};

constexpr BandConstants BANDS[] = {
    {1.1f, 0.65f, 2.6f, 2.08f, 0.1666667f, 0, 0.85f, 0.1f},    // soft
    {1.2f, 0.75f, 1.8f, 1.63f, 0.1666667f, 6, 0.925f, 0.05f},  // medium
    {1.2f, 0.9f, 1.8f, 1.63f, 0.1111111f, 6, 0.925f, 0.05f},   // hard
};

// The limits of a gear that depend on its hardness (and yield strength).
struct BandLimits {
    Real SGHLIM, SGFLIM, SGHMD, SGFMD;
};

BandLimits band_limits(HardnessBand band, const Real& HRC, const Real& SGT) {
    switch (band) {
        case HardnessBand::SOFT: return {20 * HRC + 70, 18 * HRC, 2.8f * SGT, 27.4f * HRC};
        case HardnessBand::MEDIUM: return {17 * HRC + 200, 550, 40 * HRC, 1430};
        case HardnessBand::HARD: break;
    }
    return {23 * HRC, 850, 40 * HRC, 1450};
}

// The allowable stresses of one gear of the mesh.
struct GearAllowables {
    Real SGHD;   // contact (SGH1D or SGH2D)
    Real SGHMD;  // static contact
    Real SGFD;   // bending
    Real SGFMD;  // static bending
};

struct GearLoading {
    const Real& HRC;
    const Real& SGT;
    const Real& KFC;
    const Real& NZAC;
    Ext speed;  // 1/min
    Real NHE;   // contact cycles of the whole life
};

GearAllowables gear_allowables(const Real (&MUF)[12], const GearLoading& g, const Real& LH,
                               const INTEGER& NRR, const Real& SF, const Real& ZETR,
                               const Real& YR, const Real& PITCH_LINE_SPEED, const Real& M) {
    constexpr int NF0 = 4000000;
    const HardnessBand band = hardness_band(g.HRC);
    const BandConstants& k = BANDS[static_cast<int>(band)];
    const BandLimits limits = band_limits(band, g.HRC, g.SGT);

    const Real NH0 = 340 * textio::pow(g.HRC, 3.146f) + 8000000;
    const Real SH = k.SH;
    const Real SGHLIM = limits.SGHLIM;
    const Real SGFLIM = limits.SGFLIM;
    // One-way loading keeps the full bending limit; reversed loading reduces it.
    const Real REVERSAL_FACTOR = g.KFC == 1 ? 1.0f : k.REVERSAL;

    // Contact: life factor from the base number of cycles, speed factor.
    Real NHE = g.NHE;
    if (NHE > NH0) NHE = NH0;
    Real ZN = textio::pow(NH0 / NHE, 0.1666667f);
    if (ZN >= k.ZN_LIMIT) ZN = k.ZN_LIMIT;
    Real ZV = 1;
    if (PITCH_LINE_SPEED > 5) ZV = k.ZV_FACTOR * textio::pow(PITCH_LINE_SPEED, k.ZV_EXPONENT);

    GearAllowables out;
    out.SGHD = SGHLIM / SH * ZETR * ZN * ZV;
    out.SGHMD = limits.SGHMD;
    out.SGFMD = limits.SGFMD;

    // Bending: life factor, size factor.
    Real NFE = 60 * MUF[NRR + k.MUF_OFFSET] * LH * g.speed * g.NZAC;
    if (NFE > NF0) NFE = NF0;
    Real YN = textio::pow(NF0 / NFE, k.YN_EXPONENT);
    if (YN >= k.YN_LIMIT) YN = k.YN_LIMIT;
    Real YX = 1;
    if (M != 3) YX = 1.18f - 0.1f * operand_sqrt(M) + 0.006f * M;
    out.SGFD = SGFLIM / SF * YR * REVERSAL_FACTOR * YN * YX;
    return out;
}

}  // namespace

void allowable_stresses(const Real (&MUH)[6], const Real (&MUF)[12], const Real& WHEEL_SPEED,
                        const Real& LH, const Real& U, const INTEGER& NP, const INTEGER& NRR,
                        const Real& HRC1, const Real& HRC2, const Real& SGT1, const Real& SGT2,
                        const Real& SF, const Real& NZAC1, const Real& NZAC2, const Real& ZETR,
                        const Real& YR, const Real& KFC1, const Real& KFC2,
                        const Real& PITCH_LINE_SPEED, const Real& M, Real& SGHD, Real& SGHMD,
                        Real& SGF1D, Real& SGF2D, Real& SGFM1D, Real& SGFM2D) {
    // The regime number selects one of six contact factors (and one of six
    // bending factors of either half): outside them the stresses have no value.
    check_table_index(NRR + 1, 6, "allowable stresses");
    const Real NHE2 = 60 * MUH[NRR] * LH * WHEEL_SPEED * NZAC2;
    const Real NHE1 = NHE2 * U * NZAC1 / NZAC2;

    const GearLoading pinion{HRC1, SGT1, KFC1, NZAC1, WHEEL_SPEED * U, NHE1};
    const GearLoading wheel{HRC2, SGT2, KFC2, NZAC2, WHEEL_SPEED, NHE2};
    const GearAllowables g1 =
        gear_allowables(MUF, pinion, LH, NRR, SF, ZETR, YR, PITCH_LINE_SPEED, M);
    const GearAllowables g2 =
        gear_allowables(MUF, wheel, LH, NRR, SF, ZETR, YR, PITCH_LINE_SPEED, M);
    SGF1D = g1.SGFD;
    SGFM1D = g1.SGFMD;
    SGF2D = g2.SGFD;
    SGFM2D = g2.SGFMD;
    SGHMD = g2.SGHMD;  // each gear writes it in turn: the wheel's remains

    // A hard pinion running on a soft wheel lifts the mesh above the wheel's
    // own limit (helical gears only); otherwise the weaker gear decides.
    if (NP >= 3 || HRC1 - HRC2 < 7 || HRC2 > 35) {
        SGHD = g1.SGHD < g2.SGHD ? g1.SGHD : g2.SGHD;
    } else {
        SGHD = 0.45f * (g1.SGHD + g2.SGHD);
        if (NP < 2 && SGHD > 1.23f * g2.SGHD) SGHD = 1.23f * g2.SGHD;
        if (NP == 2 && SGHD > 1.15f * g2.SGHD) SGHD = 1.15f * g2.SGHD;
    }
}

}  // namespace gear
