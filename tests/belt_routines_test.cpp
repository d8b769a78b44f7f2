// The standard series, the drive geometry on it, the V-belt count search
// and the mode factor.
#include <gtest/gtest.h>

#include <cmath>

#include "belt/belt_geometry.h"
#include "belt/mode_factor.h"
#include "belt/vbelt_design.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"

using belt::INTEGER;
using belt::Real;
using testing_support::CapturedOutput;

namespace {

struct Geometry {
    Real D2, L, UACT, WRAP_ANGLE = -1, HALF_DIFFERENCE, MEAN_CIRCUMFERENCE;
};

Geometry geometry(float D1, float U, float A, float MIN_LENGTH, float LMAX, float SLIDING_FACTOR, INTEGER STEP) {
    Geometry g;
    belt::belt_geometry(D1, U, A, MIN_LENGTH, LMAX, SLIDING_FACTOR, STEP, g.D2, g.L, g.UACT, g.WRAP_ANGLE,
                        g.HALF_DIFFERENCE, g.MEAN_CIRCUMFERENCE);
    return g;
}

}  // namespace

TEST(BeltGeometry, DrivenPulleyIsTheNearestStandardDiameter) {
    struct Case {
        float D1, U, SLIDING_FACTOR, D2;
    } cases[] = {
        {100, 2, 0.015f, 200},  // 197 lies nearer 200 than 180
        {95, 4, 0.5f, 180},     // 190 exactly between 180 and 200: the smaller
        {95.5f, 4, 0.5f, 200},  // 191
        {10, 1, 0.5f, 28},      // below the series
        {355, 10, 0.015f, 3550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.D1);
        CapturedOutput out;
        EXPECT_EQ(geometry(c.D1, c.U, 0, 0, 6300, c.SLIDING_FACTOR, 1).D2.value(), c.D2);
    }
    CapturedOutput out;
    EXPECT_FLOAT_EQ(geometry(100, 2, 0, 0, 1e9f, 0.015f, 1).UACT.value(), 200.0f / 100 / 0.985f);
}

TEST(BeltGeometry, StandardLengthAndCentreDistance) {
    CapturedOutput out;
    // Equal pulleys of 100 mm with A = 0: the working distance is 1.2 times
    // the mean diameter, 314.16 + 240 = 554.16 becomes 560, and the belt
    // wraps half the pulley.
    Geometry g = geometry(100, 1, 0, 0, 1e9f, 0.015f, 1);
    EXPECT_EQ(g.D2.value(), 100);
    EXPECT_EQ(g.L.value(), 560);
    EXPECT_FLOAT_EQ(g.WRAP_ANGLE.value(), 3.1416f * 57.3f);
    EXPECT_FLOAT_EQ(g.MEAN_CIRCUMFERENCE.value(), 314.16f);
    EXPECT_EQ(g.HALF_DIFFERENCE.value(), 0);

    // Equal 500 mm pulleys with 2·A + 1570.8 = 3400: every second value
    // gives 3550 (3350 stands at an odd position), every value 3350.
    EXPECT_EQ(geometry(500, 1, 914.6f, 0, 1e9f, 0, 2).L.value(), 3550);
    EXPECT_EQ(geometry(500, 1, 914.6f, 0, 1e9f, 0, 1).L.value(), 3350);
    // A standard length not above the shortest of the section becomes it.
    EXPECT_EQ(geometry(500, 1, 914.6f, 4000, 1e9f, 0, 2).L.value(), 4000);
    EXPECT_EQ(geometry(500, 1, 914.6f, 3550, 1e9f, 0, 2).L.value(), 3550);
    EXPECT_EQ(out.console(), "");
}

TEST(BeltGeometry, TooLongABeltIsReportedAndLeftAboveTheLimit) {
    CapturedOutput out;
    Geometry g = geometry(500, 1, 914.6f, 0, 3000, 0, 1);
    EXPECT_NEAR(g.L.value(), 3400, 0.01);
    EXPECT_EQ(g.WRAP_ANGLE.value(), -1);  // not computed
    EXPECT_EQ(out.console(), testing_support::cp866("\r\nTPEБУETCЯ ДЛИHA PEMHЯ L>LMAX"));
    EXPECT_EQ(out.file(), "");
}

TEST(BeltGeometry, CentreDistanceInvertsTheBeltLength) {
    // L = 2·a + W + Y²/a with a = 500, W = 1000, Y = 100.
    EXPECT_EQ(belt::centre_distance(2020, 1000, 100).value(), 500);
    EXPECT_EQ(belt::centre_distance(1000 + 2 * 700, 1000, 0).value(), 700);
}

// The count of a linear search over every count, as the belts are counted.
static long double counted(float FT, float P, float ZMAX) {
    for (long double Z = 1;; ++Z) {
        if (Z > ZMAX) return Z;
        float factor = Z > 7 ? 0.85f : static_cast<float>(1.025L - 0.025L * Z);
        if (Z - FT / (static_cast<long double>(P) * factor) + 0.1f > 0) return Z;
    }
}

TEST(BeltCount, FirstCountThatCarriesTheNeed) {
    // A need of 2.05 belts at two belts (factor 0.975) is carried by two, 2.15 by three.
    EXPECT_EQ(belt::belt_count(2.05f * 0.975f, 1, 100).value(), 2);
    EXPECT_EQ(belt::belt_count(2.15f * 0.975f, 1, 100).value(), 3);
    // Beyond seven belts the count is taken at once; it is that of the search.
    for (float FT : {5.9f, 6.5f, 7.f, 7.5f, 8.f, 8.5f, 9.43f, 10.f, 55.5f, 850.f, 12345.6f, 99999.f})
        for (float ZMAX : {0.f, 6.f, 7.5f, 8.f, 20.f, 1e5f}) {
            SCOPED_TRACE(testing::Message() << "FT " << FT << " ZMAX " << ZMAX);
            EXPECT_EQ(static_cast<long double>(belt::belt_count(FT, 0.85f, ZMAX).value()), counted(FT, 0.85f, ZMAX));
        }
}

TEST(BeltCount, StopsAboveZmaxWhateverTheNeed) {
    // Billions of belts: the count past 2^24 stays above ZMAX.
    EXPECT_EQ(belt::belt_count(1e12f, 1, 6).value(), 7);
    EXPECT_EQ(belt::belt_count(1e12f, 1, 99.5f).value(), 100);
    EXPECT_GT(belt::belt_count(1e12f, 1, 1e8f).value(), 1e8f);
    EXPECT_NEAR(belt::belt_count(1e12f, 1, 1e30f).value(), 1e12 / 0.85, 1e6);
}

TEST(ModeFactor, OverloadCountsAbove120PerCent) {
    EXPECT_EQ(belt::overload_term(120).value(), 0);
    EXPECT_EQ(belt::overload_term(-50).value(), 0);
    EXPECT_NEAR(belt::overload_term(121).value(), std::pow(0.001, 0.66), 2e-7);
    EXPECT_NEAR(belt::overload_term(350).value(), std::pow(0.23, 0.66), 2e-7);
    // Full daily use of an ordinary motor without overload: 1/1.4.
    EXPECT_NEAR(static_cast<double>(belt::mode_denominator(1, 1, 0).v), 1.4, 1e-7);
}
