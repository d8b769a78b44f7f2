// Allowable stresses: hardness bands, life, speed and size factors, the
// reversal reduction and the rule that combines the two gears' contact limits.
#include "gear/allowable_stresses.h"

#include <gtest/gtest.h>

#include "gear/program.h"
#include "textio/run_error.h"

namespace {

using gear::INTEGER;
using gear::Real;

struct Inputs {
    Real MUH[6] = {1, 1, 1, 1, 1, 1};
    Real MUF[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A long life at a good speed: every cycle count above its base number,
    // so the life factors are 1 unless a test shortens the life.
    Real WHEEL_SPEED = 1000, LH = 20000, U = 4;
    INTEGER NP = 3, NRR = 0;
    Real HRC1 = 30, HRC2 = 30, SGT1 = 500, SGT2 = 500, SF = 2;
    Real NZAC1 = 1, NZAC2 = 1, ZETR = 1, YR = 1, KFC1 = 1, KFC2 = 1;
    Real PITCH_LINE_SPEED = 3, M = 3;
};

struct Outputs {
    float SGHD, SGHMD, SGF1D, SGF2D, SGFM1D, SGFM2D;
};

Outputs allowables(const Inputs& in) {
    Real SGHD, SGHMD, SGF1D, SGF2D, SGFM1D, SGFM2D;
    gear::allowable_stresses(in.MUH, in.MUF, in.WHEEL_SPEED, in.LH, in.U, in.NP, in.NRR, in.HRC1,
                             in.HRC2, in.SGT1, in.SGT2, in.SF, in.NZAC1, in.NZAC2, in.ZETR, in.YR,
                             in.KFC1, in.KFC2, in.PITCH_LINE_SPEED, in.M, SGHD, SGHMD, SGF1D,
                             SGF2D, SGFM1D, SGFM2D);
    return {SGHD.value(), SGHMD.value(), SGF1D.value(), SGF2D.value(), SGFM1D.value(),
            SGFM2D.value()};
}

// Both gears of one hardness: the mesh takes the common contact limit.
Inputs same_hardness(float hrc) {
    Inputs in;
    in.HRC1 = hrc;
    in.HRC2 = hrc;
    return in;
}

void expect_rel(double expected, float actual, double tolerance = 2e-6) {
    EXPECT_NEAR(actual, expected, expected * tolerance) << "expected " << expected;
}

class AllowableStressesTest : public ::testing::Test {
protected:
    void TearDown() override { gear::set_program(gear::Program::MERDOK); }
};

TEST_F(AllowableStressesTest, HardnessBandsChangeAtExactly35And50) {
    struct Case {
        float hrc;
        double SGHD, SGFD, SGFMD, SGHMD;  // SF = 2, SGT = 500
    };
    const Case cases[] = {
        {35, 770 / 1.1, 630 / 2., 27.4 * 35, 2.8 * 500},   // soft
        {35.1f, 796.7 / 1.2, 550 / 2., 1430, 40 * 35.1},  // medium
        {49.9f, (17 * 49.9 + 200) / 1.2, 550 / 2., 1430, 40 * 49.9},
        {50, 1150 / 1.2, 850 / 2., 1450, 2000},           // hard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrc);
        const Outputs out = allowables(same_hardness(c.hrc));
        expect_rel(c.SGHD, out.SGHD);
        expect_rel(c.SGFD, out.SGF1D);
        expect_rel(c.SGFD, out.SGF2D);
        expect_rel(c.SGFMD, out.SGFM1D);
        expect_rel(c.SGFMD, out.SGFM2D);
        expect_rel(c.SGHMD, out.SGHMD);
    }
}

TEST_F(AllowableStressesTest, ShortLifeStopsTheLifeFactorsAtTheBandLimits) {
    // 60 contact cycles per hour: far below every base number.
    struct Case {
        float hrc;
        double ZN, YN;
    };
    const Case cases[] = {{30, 2.6, 2.08}, {40, 1.8, 1.63}, {55, 1.8, 1.63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrc);
        Inputs in = same_hardness(c.hrc);
        in.LH = 1;
        in.WHEEL_SPEED = 1;
        in.U = 1;
        const Outputs longer = allowables(same_hardness(c.hrc));
        const Outputs out = allowables(in);
        expect_rel(c.ZN * longer.SGHD, out.SGHD);
        expect_rel(c.YN * longer.SGF2D, out.SGF2D);
    }
}

TEST_F(AllowableStressesTest, BendingLifeFactorOfAHardGearTakesTheNinthRoot) {
    // 3 000 000 bending cycles against the base number of 4 000 000.
    struct Case {
        float hrc;
        double YN;
    };
    const Case cases[] = {{30, 1.0491151}, {40, 1.0491151}, {50, 1.0324810}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrc);
        Inputs in = same_hardness(c.hrc);
        in.LH = 1000;
        in.WHEEL_SPEED = 50;
        in.U = 1;
        expect_rel(c.YN * allowables(same_hardness(c.hrc)).SGF2D, allowables(in).SGF2D);
    }
}

TEST_F(AllowableStressesTest, SizeFactorByModule) {
    struct Case {
        float M;
        double YX;
    };
    // M = 3 is also the placeholder of a stage's first pass.
    const Case cases[] = {{2, 1.0505786}, {3, 1}, {4, 1.004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M);
        Inputs in = same_hardness(35);
        in.M = c.M;
        expect_rel(315 * c.YX, allowables(in).SGF2D);
    }
}

TEST_F(AllowableStressesTest, SpeedFactorAboveFiveMetresPerSecond) {
    struct Case {
        float hrc, speed;
        double ZV;
    };
    const Case cases[] = {
        {35, 5, 1}, {35, 10, 1.0700866}, {50, 5, 1}, {50, 10, 1.0378671}, {40, 10, 1.0378671}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hrc << " HRC at " << c.speed << " m/s");
        Inputs in = same_hardness(c.hrc);
        const double at_rest = allowables(in).SGHD;
        in.PITCH_LINE_SPEED = c.speed;
        expect_rel(c.ZV * at_rest, allowables(in).SGHD);
    }
}

TEST_F(AllowableStressesTest, ReversedLoadingReducesByTheBandFactorNotByKfc) {
    struct Case {
        float hrc;
        double full, factor;
    };
    const Case cases[] = {{30, 540 / 2., 0.65}, {40, 550 / 2., 0.75}, {55, 850 / 2., 0.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrc);
        Inputs in = same_hardness(c.hrc);
        in.KFC2 = 0.7f;
        const Outputs out = allowables(in);
        expect_rel(c.full, out.SGF1D);  // KFC1 = 1: one-way loading
        expect_rel(c.full * c.factor, out.SGF2D);
    }
}

TEST_F(AllowableStressesTest, CombinedContactLimitOfAHardPinionOnASoftWheel) {
    // Contact limits of the single gears (long life, ZETR = 1).
    const double SGH20 = 470 / 1.1, SGH30 = 670 / 1.1, SGH36 = 812 / 1.2, SGH37 = 829 / 1.2,
                 SGH45 = 965 / 1.2;
    struct Case {
        INTEGER NP;
        float HRC1, HRC2;
        double SGHD;
    };
    const Case cases[] = {
        {1, 45, 30, 0.45 * (SGH45 + SGH30)},  // below the helical cap
        {1, 60, 20, 1.23 * SGH20},           // capped
        {0, 60, 20, 1.23 * SGH20},
        {2, 60, 20, 1.15 * SGH20},
        {3, 60, 20, SGH20},                  // spur: always the weaker gear
        {1, 37, 30, 0.45 * (SGH37 + SGH30)},  // a difference of 7 is enough
        {1, 36, 30, SGH30},                  // 6 is not
        {1, 55, 36, SGH36},                  // the wheel is not soft
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "NP " << c.NP << ", " << c.HRC1 << "/" << c.HRC2);
        Inputs in;
        in.NP = c.NP;
        in.HRC1 = c.HRC1;
        in.HRC2 = c.HRC2;
        expect_rel(c.SGHD, allowables(in).SGHD);
    }
}

TEST_F(AllowableStressesTest, StaticContactLimitIsTheWheels) {
    Inputs in;
    in.HRC1 = 55;
    in.HRC2 = 30;
    in.SGT2 = 450;
    expect_rel(1260, allowables(in).SGHMD);
    in.HRC1 = 30;
    in.HRC2 = 50;
    expect_rel(2000, allowables(in).SGHMD);
}

TEST_F(AllowableStressesTest, WholeCallOfAHelicalMesh) {
    // Medium pinion on a soft wheel, regime 2, life factors inside their
    // limits, reversed wheel loading, 6.5 m/s, module 2.5; worked out from the
    // formulas by hand.
    Inputs in;
    const float muh[6] = {1, 0.5f, 0.25f, 0.18f, 0.125f, 0.063f};
    const float muf[12] = {1, 0.3f, 0.14f, 0.06f, 0.038f, 0.013f,
                           1, 0.2f, 0.1f, 0.04f, 0.016f, 0.004f};
    for (int i = 0; i < 6; ++i) in.MUH[i] = muh[i];
    for (int i = 0; i < 12; ++i) in.MUF[i] = muf[i];
    in.WHEEL_SPEED = 50;
    in.LH = 1000;
    in.NP = 1;
    in.NRR = 2;
    in.HRC1 = 48;
    in.HRC2 = 30;
    in.SGT1 = 750;
    in.SGT2 = 450;
    in.SF = 1.75f;
    in.ZETR = 0.95f;
    in.KFC2 = 0.7f;
    in.PITCH_LINE_SPEED = 6.5f;
    in.M = 2.5f;
    const Outputs out = allowables(in);
    expect_rel(1099.97419, out.SGHD, 1e-5);  // 0.45·(1394.467 + 1049.920)
    expect_rel(1260, out.SGHMD);
    expect_rel(398.292527, out.SGF1D, 1e-5);
    expect_rel(302.785619, out.SGF2D, 1e-5);
    expect_rel(1430, out.SGFM1D);
    expect_rel(822, out.SGFM2D);
}

TEST_F(AllowableStressesTest, TwoStageProgramsTakeTheRootOfTheAbsoluteModule) {
    Inputs in = same_hardness(35);
    in.M = -2;
    expect_rel(315 * 1.0265786, allowables(in).SGF2D);

    gear::set_program(gear::Program::PALVEK);
    try {
        allowables(in);
        FAIL() << "no math error";
    } catch (const textio::RunError& e) {
        EXPECT_EQ(e.code(), "M6201");
    }
}

TEST_F(AllowableStressesTest, RegimeNumberOutsideTheTablesIsADomainError) {
    // NRR is read with I1: 6 to 9 get through the dialogue; element 5 of MUH
    // (and 11 of MUF) is the last.  Nothing is read or written then.
    for (const INTEGER nrr : {6, 9, -1}) {
        Inputs in;
        in.NRR = nrr;
        Real SGHD = -1, SGHMD, SGF1D, SGF2D, SGFM1D, SGFM2D;
        try {
            gear::allowable_stresses(in.MUH, in.MUF, in.WHEEL_SPEED, in.LH, in.U, in.NP, in.NRR, in.HRC1,
                                     in.HRC2, in.SGT1, in.SGT2, in.SF, in.NZAC1, in.NZAC2, in.ZETR, in.YR,
                                     in.KFC1, in.KFC2, in.PITCH_LINE_SPEED, in.M, SGHD, SGHMD, SGF1D, SGF2D,
                                     SGFM1D, SGFM2D);
            ADD_FAILURE() << "NRR " << nrr << " not refused";
        } catch (const textio::RunError& e) {
            EXPECT_EQ(e.code(), "M6201") << nrr;
        }
        EXPECT_EQ(SGHD.value(), -1.f) << nrr;
    }
    Inputs last;
    last.NRR = 5;
    EXPECT_GT(allowables(last).SGHD, 0.f);
}

}  // namespace
