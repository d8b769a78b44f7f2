// Tooth numbers of a planetary stage: the search, the neighbourhood check,
// the shifts, the working angles and the failed searches.
#include "planetary/teeth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/captured_output.h"
#include "tests/support/process.h"
#include "textio/math.h"

namespace {

using planetary::Real;
using textio::Ext;

struct Stage {
    planetary::PlanetaryData P{};
    planetary::MeshState S{};
    Real u, ZAMAX, NW;
    // Outputs, preset so that a value left alone shows.
    Real SUN_SHIFT = 0, SATELLITE_SHIFT = 0, RING_SHIFT = 0;
    Real SUN_TEETH = -1, SATELLITE_TEETH = -1, RING_TEETH = -1;
    Real ALFTW_AG = -1, ALFTW_GB = -1, SHIFT_REDUCTION_AG = -1, SHIFT_REDUCTION_GB = -1, ALFT = -1;

    Stage(float u_, float zamax, float nw) : u(u_), ZAMAX(zamax), NW(nw) {
        P.HA = 1;
        P.HL = 2;
        P.ALF = 20 / Ext(57.29578f);
    }
    bool choose() {
        return planetary::planetary_teeth(P, S, u, ZAMAX, NW, SUN_SHIFT, SATELLITE_SHIFT, RING_SHIFT, SUN_TEETH,
                                          SATELLITE_TEETH, RING_TEETH, ALFTW_AG, ALFTW_GB, SHIFT_REDUCTION_AG,
                                          SHIFT_REDUCTION_GB, ALFT);
    }
    double inv(Real x) const { return std::tan(double(x.value())) - x.value(); }
};

// What every found set satisfies: assembly, the ratio band, both meshes on
// one centre distance, and a ring shift of 0 or more that matches the angles.
void expect_consistent(const Stage& s) {
    const double sun = s.SUN_TEETH.value(), sat = s.SATELLITE_TEETH.value(), ring = s.RING_TEETH.value();
    EXPECT_EQ(std::fmod(sun + ring, s.NW.value()), 0.0);
    EXPECT_LE(std::abs(1 + ring / sun - s.u.value()) / s.u.value(), 0.04);
    EXPECT_NEAR((sun + sat) / std::cos(s.ALFTW_AG.value()), (ring - sat) / std::cos(s.ALFTW_GB.value()), 2e-4);
    EXPECT_GE(s.RING_SHIFT.value(), 0.f);
    EXPECT_NEAR(s.inv(s.ALFTW_AG), 2 * (s.SUN_SHIFT.value() + s.SATELLITE_SHIFT.value()) *
                                        std::tan(double(s.ALFT.value())) / (sun + sat) + s.inv(s.ALFT),
                2e-6);
}

TEST(PlanetaryTeeth, FoundSetsOfTheSearch) {
    struct Case {
        float u, ZAMAX, NW, sun, ring, satellite, sun_shift, satellite_shift;
    };
    const Case cases[] = {
        // Sun 20 gives 60 (assembly 80/3 fails), then 61, 59, 62, 58 (none
        // divisible); sun 17: 51 fails assembly, 52 passes (ratio 4.059).
        {4, 20, 3, 17, 52, 17, 0.3f, 0.3f},
        // The first candidate fits; ZMIN 13.97: the 12-tooth satellite gets 0.5.
        {3, 24, 3, 24, 48, 12, 0, 0.5f},
        // 63 (ratio 5.5) fails assembly, 64 passes; 14 teeth from ZMIN up to
        // 17 take 0.3, the 25-tooth satellite none.
        {5.5f, 14, 3, 14, 64, 25, 0.3f, 0},
    };
    for (const Case& c : cases) {
        testing_support::CapturedOutput out;
        Stage s(c.u, c.ZAMAX, c.NW);
        ASSERT_TRUE(s.choose()) << c.u;
        EXPECT_EQ(s.SUN_TEETH.value(), c.sun) << c.u;
        EXPECT_EQ(s.RING_TEETH.value(), c.ring) << c.u;
        EXPECT_EQ(s.SATELLITE_TEETH.value(), c.satellite) << c.u;
        EXPECT_EQ(s.SUN_SHIFT.value(), c.sun_shift) << c.u;
        EXPECT_EQ(s.SATELLITE_SHIFT.value(), c.satellite_shift) << c.u;
        EXPECT_NEAR(s.ALFT.value(), 0.3490658, 1e-7) << c.u;
        expect_consistent(s);
        EXPECT_EQ(out.console(), "") << c.u;
    }
}

TEST(PlanetaryTeeth, WorkingAnglesAndShiftReductionsOfHandWorkedSet) {
    // 24/48/12, shifts 0 and 0.5: y = 1*tan 20/36 + inv 20 = 0.0250147,
    // whose root is 0.4120188; the search steps down from 0.4121168 by 2e-6
    // and stops at the first angle whose involute is not above y.  Both
    // meshes have it (48-12 = 24+12), and the ring shift is
    // 36*(inv aw - inv a)/(2 tan 20) + 0.5 = 1.0.
    testing_support::CapturedOutput out;
    Stage s(3, 24, 3);
    ASSERT_TRUE(s.choose());
    EXPECT_LE(s.ALFTW_AG.value(), 0.4120188);
    EXPECT_GT(s.ALFTW_AG.value(), 0.4120188 - 2e-6);
    EXPECT_NEAR(s.ALFTW_GB.value(), s.ALFTW_AG.value(), 2e-6);
    EXPECT_NEAR(s.RING_SHIFT.value(), 1.0, 2e-4);
    // Shift reduction: S - 18*(cos a/cos aw - 1) on the sun mesh, and the same
    // on the ring mesh with the shift difference 0.5.
    const double k = std::cos(double(s.ALFT.value())) / std::cos(double(s.ALFTW_AG.value())) - 1;
    EXPECT_NEAR(s.SHIFT_REDUCTION_AG.value(), 0.5 - 18 * k, 1e-5);
    EXPECT_NEAR(s.SHIFT_REDUCTION_GB.value(), s.RING_SHIFT.value() - 0.5 - 18 * k, 2e-4);
}

TEST(PlanetaryTeeth, SatellitesTooCloseAreReportedAndTheSetCompleted) {
    // 24/168/72 with 4 satellites: 96*sin(3.14/4) = 67.9 is not above 74.
    testing_support::CapturedOutput out;
    Stage s(8, 24, 4);
    ASSERT_TRUE(s.choose());
    EXPECT_EQ(s.SUN_TEETH.value(), 24.f);
    EXPECT_EQ(s.RING_TEETH.value(), 168.f);
    EXPECT_EQ(s.SATELLITE_TEETH.value(), 72.f);
    EXPECT_EQ(out.console(), "\r\n" + testing_support::cp866("    ИHTEPФEPEHЦИЯ CATEЛЛИTOB ПPИUAHR= 8.00"));
    // Angles, ring shift and shift reductions are those of these teeth (no
    // shifts, 168-72 = 24+72), not the entry values.
    expect_consistent(s);
    EXPECT_EQ(s.ALFTW_AG.value(), s.ALFT.value());
    EXPECT_NEAR(s.ALFTW_GB.value(), s.ALFT.value(), 1e-6);
    EXPECT_NEAR(s.SHIFT_REDUCTION_GB.value(), 0, 1e-4);
}

TEST(PlanetaryTeeth, FailedSearchesLeaveTheStageAsItCame) {
    struct Case {
        float u, ZAMAX, NW, last_sun, last_ring;
    };
    // The sun and ring of the last try made: the line of the stage loop names them.
    const Case cases[] = {
        {8.5f, 17, 3, 2, 16},   // six tries: 17, 14, 11, 8, 5, 2 (15 fails assembly, 16 the ratio)
        {3, 18, 4, 2, 5},       // the sixth try would have a sun of -2 teeth
        {4, 0.24f, 3, 0.24f, 0},  // ZAMFS 24 typed without a point: not even one try
        {4, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        testing_support::CapturedOutput out;
        Stage s(c.u, c.ZAMAX, c.NW);
        s.SATELLITE_TEETH = 7;
        s.SATELLITE_SHIFT = 0.1f;
        EXPECT_FALSE(s.choose()) << c.u << " " << c.ZAMAX;
        EXPECT_NEAR(s.SUN_TEETH.value(), c.last_sun, 1e-6) << c.u << " " << c.ZAMAX;
        EXPECT_EQ(s.RING_TEETH.value(), c.last_ring) << c.u << " " << c.ZAMAX;
        EXPECT_EQ(s.SATELLITE_TEETH.value(), 7.f);
        EXPECT_EQ(s.SATELLITE_SHIFT.value(), 0.1f);
        EXPECT_EQ(s.ALFT.value(), -1.f);
        EXPECT_EQ(s.ALFTW_AG.value(), -1.f);
        EXPECT_EQ(s.SHIFT_REDUCTION_GB.value(), -1.f);
        EXPECT_EQ(out.console(), "");
    }
}

TEST(PlanetaryTeeth, GivenShiftsAreKeptAndTheRingShiftReplaced) {
    testing_support::CapturedOutput out;
    Stage s(3, 24, 3);
    s.RING_SHIFT = 0.7f;  // only tested for zero
    ASSERT_TRUE(s.choose());
    EXPECT_EQ(s.SUN_SHIFT.value(), 0.f);
    EXPECT_EQ(s.SATELLITE_SHIFT.value(), 0.f);
    // No shifts, even difference 48-24: both angles are the profile angle and
    // the ring shift equals the satellite's.
    EXPECT_EQ(s.ALFTW_AG.value(), s.ALFT.value());
    EXPECT_NEAR(s.ALFTW_GB.value(), s.ALFT.value(), 1e-6);
    EXPECT_NEAR(s.RING_SHIFT.value(), 0, 1e-4);
    EXPECT_EQ(s.SHIFT_REDUCTION_AG.value(), 0.f);
}

TEST(PlanetaryTeeth, NegativeRingShiftRaisesTheSunShift) {
    // A given satellite shift of -0.3 makes the ring shift negative; the sun
    // shift rises by the deficit until the ring shift is 0 or more.
    testing_support::CapturedOutput out;
    Stage s(3, 24, 3);
    s.SATELLITE_SHIFT = -0.3f;
    ASSERT_TRUE(s.choose());
    EXPECT_GT(s.SUN_SHIFT.value(), 0.f);
    EXPECT_EQ(s.SATELLITE_SHIFT.value(), -0.3f);
    EXPECT_EQ(s.SATELLITE_TEETH.value(), 12.f);
    expect_consistent(s);
}

TEST(PlanetaryTeeth, GivenShiftsConvergingSlowlyStillFindTheirSet) {
    // The sun shift rises by the ring's deficit in each of some 140 steps.
    testing_support::CapturedOutput out;
    Stage s(3.5f, 46, 3);
    s.SUN_SHIFT = -0.239440978f;
    s.SATELLITE_SHIFT = 0.113726057f;
    ASSERT_TRUE(s.choose());
    EXPECT_EQ(s.SUN_TEETH.value(), 46.f);
    EXPECT_EQ(s.SATELLITE_TEETH.value(), 35.f);
    EXPECT_EQ(s.RING_TEETH.value(), 116.f);
    EXPECT_NEAR(s.SUN_SHIFT.value(), -0.227430657, 1e-6);
    expect_consistent(s);
}

}  // namespace
