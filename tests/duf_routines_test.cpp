// The routines of DUF on the worked numbers of their design.
#include <gtest/gtest.h>

#include "tests/support/captured_output.h"
#include "textio/math.h"
#include "textio/run_error.h"
#include "wave/design_pass.h"
#include "wave/drive_masses.h"
#include "wave/measuring_sizes.h"
#include "wave/normal_distribution.h"
#include "wave/series.h"

using namespace wave;

namespace {

// Checks the wave-drive routines against hand-worked numbers, from table lookups and tooth
// geometry to one whole design pass and the masses of a drive. Most tests loop over a small table
// of cases and print the input with a failed check, so the failing case can be found. Results
// mostly come back through reference arguments, which the tests declare first and read after the
// call. K holds the default constants and is shared read-only; a test that needs other values
// fills its own WaveConstants.
const WaveConstants K;

TEST(DufSeries, FirstDiameterNotBelowTheRequiredOne) {
    struct Case {
        std::span<const Real> series;
        float value;
        // Positions count from 1, which leaves 0 free to mean that no series value is large
        // enough.
        INTEGER position;
    } cases[] = {
        {DST_SERIES, 100, 6},      // exactly a series value
        {DST_SERIES, 100.01f, 7},  // just above it
        {DST_SERIES, 1, 1},        // below the series
        {DST_SERIES, 480, 17},     // the last one
        {DST_SERIES, 480.5f, 0},   // above the series: none
        {RA40_SERIES, 600, 60},
        {RA40_SERIES, 951, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(position_not_below(c.series, c.value), c.position) << c.value;
    // The module picks the series: 17 entries at 1.5, where 480 above is also position 17, but 68
    // entries at 0.5.
    EXPECT_EQ(diameter_series(Real(1.5f)).size(), 17u);
    EXPECT_EQ(diameter_series(Real(0.5f)).size(), 68u);
}

TEST(DufDesignPass, StandardModule) {
    struct Case {
        // The nearest module wins, not the next one up: 2.24 gives 2 and 2.26 gives 2.5, either
        // side of the midpoint 2.25.
        float calc, module;
    } cases[] = {{1.1f, 1}, {1.04f, 1}, {0.09f, 0.1f}, {0.3f, 0.3f}, {6, 6}, {2.24f, 2}, {2.26f, 2.5f}};
    for (const Case& c : cases) {
        // A start value that no case expects, so a routine that left M untouched would fail the
        // check.
        Real M = 7;
        EXPECT_TRUE(choose_module(c.calc, M));
        EXPECT_EQ(M.value(), c.module) << c.calc;
    }
    Real M = 0.8f;  // no module fits: the previous one stays
    EXPECT_FALSE(choose_module(6.4f, M));
    EXPECT_EQ(M.value(), 0.8f);
}

TEST(DufDesignPass, ClearanceAndFilletByModule) {
    struct Case {
        float M, C, ROF;
    } cases[] = {{0.5f, 0.5f, 0.33f}, {0.8f, 0.35f, 0.4f}, {1, 0.25f, 0.4f}, {0.1f, 0.5f, 0.33f}, {6, 0.25f, 0.4f}};
    for (const Case& c : cases) {
        Real C, ROF;
        clearance_coefficients(c.M, K, C, ROF);
        EXPECT_EQ(C.value(), c.C) << c.M;
        EXPECT_EQ(ROF.value(), c.ROF) << c.M;
    }
    // Given coefficients take precedence over those chosen by module: module 1 would otherwise
    // yield 0.25 and 0.4, as in the table above.
    WaveConstants given;
    given.C_GIVEN = 0.3f;
    given.ROF_GIVEN = 0.2f;
    Real C, ROF;
    clearance_coefficients(1, given, C, ROF);
    EXPECT_EQ(C.value(), 0.3f);
    EXPECT_EQ(ROF.value(), 0.2f);
}

TEST(DufDesignPass, WholeTeeth) {
    // An exact half goes down, so 120.5 stays 120; rounding halves up would give 121.
    EXPECT_EQ(whole_teeth(120.5f).value(), 120);
    EXPECT_EQ(whole_teeth(120.51f).value(), 121);
    EXPECT_EQ(whole_teeth(120.2f).value(), 120);
}

TEST(DufDesignPass, ShaperCutter) {
    struct Case {
        // The limit is 0.4·M·Z2, for example 0.4·0.5·202 = 40.4, and the largest tabulated cutter
        // not above it is taken.
        float M, Z2, diameter;
    } cases[] = {
        {0.5f, 202, 40},  // limit 40.4
        {1, 202, 64},     // the fine table up to module 1
        {1.25f, 202, 100},
        {1.25f, 50, 25},  // limit 25: equal is taken
        {1.25f, 40, 0},   // limit 20: none fits, D0_GIVEN stays
    };
    for (const Case& c : cases) {
        Real limit, diameter;
        shaper_cutter(c.M, c.Z2, K, limit, diameter);
        EXPECT_EQ(diameter.value(), c.diameter) << c.M << " " << c.Z2;
    }
    WaveConstants given;
    // A given cutter diameter is kept even though the table would offer 40 for the same module and
    // teeth.
    given.D0_GIVEN = 30;
    Real limit, diameter;
    shaper_cutter(0.5f, 202, given, limit, diameter);
    EXPECT_EQ(diameter.value(), 30);
}

// Ratio, walls and deformation of a mode 3 pass at DP 100 for a given ratio.
TEST(DufDesignPass, WallsAndDeformationByRatio) {
    struct Case {
        float U, H1_before_root, DEFORMATION_COEF;
    } cases[] = {{20, 0.8f, 0.92f}, {100, 1.2f, 0.996f}, {220, 1.8f, 1.1666667f}, {250, 1.8f, 1.2067692f}};
    for (const Case& c : cases) {
        testing_support::CapturedOutput out;
        // A fresh state for each ratio keeps results of one pass from reaching the next.
        DufState S;
        S.R = 3;
        S.TT = 1;
        S.NH = 1000;
        S.LH = 10000;
        S.SGF0 = 450;
        S.U_INPUT = c.U;
        S.DP = 100;
        S.RATIO_VARIANT = 1;
        design_pass(S);
        EXPECT_NEAR(S.DEFORMATION_COEF.value(), c.DEFORMATION_COEF, 2e-6) << c.U;
        // H0 is 0.7 of the wall before the root is taken into account: at ratio 100, 0.7·1.2 =
        // 0.84.
        EXPECT_NEAR(S.H0.value(), 0.7f * c.H1_before_root, 2e-6) << c.U;
        // Compared with the ratio held in the state after the pass, not with the input, so the
        // check still holds if the pass adjusts the ratio.
        EXPECT_EQ(S.Z1.value(), S.U.value() * 2) << c.U;
    }
}

TEST(DufLoadVariants, NormalDistribution) {
    struct Case {
        // The values at 1.96 and -1.96 add up to 1, which checks the symmetry of the distribution.
        float X, P;
    } cases[] = {{0, 0.5f}, {1.96f, 0.9750021f}, {-1.96f, 0.0249979f}, {-3.717f, 0.000101f}};
    for (const Case& c : cases) {
        Real P, D;
        normal_distribution(c.X, P, D);
        EXPECT_NEAR(P.value(), c.P, 1e-6) << c.X;
    }
}

TEST(DufMeasuringSizes, CommonNormalLength) {
    struct Case {
        // SIGN is 1 for external teeth and -1 for internal ones. The check angle belongs to
        // diameter 101 in both cases: arccos(100·cos 20°/101) = 0.37533. The first length is cos
        // 20°·(11.5π + 100·inv 20°) = 35.350.
        float SIGN, Z, DA, CHECK_ANGLE, NORMAL_LENGTH;
    } cases[] = {{1, 100, 102, 0.37533f, 35.350f}, {-1, 102, 100, 0.32076f, 32.426f}};
    for (const Case& c : cases) {
        Real W, angle;
        common_normal_length(c.SIGN, c.Z, 0, 1, c.DA, K.ALF, K.PI, W, angle);
        EXPECT_NEAR(angle.value(), c.CHECK_ANGLE, 6e-6) << c.Z;
        EXPECT_NEAR(W.value(), c.NORMAL_LENGTH, 6e-4) << c.Z;
    }
}

TEST(DufMeasuringSizes, RollerMeasurement) {
    struct Case {
        float SIGN, Z, DA, ROLLER, MEASURE;
    } cases[] = {
        {1, 100, 102, 2.311f, 104.573f},
        {1, 101, 103, 2.311f, 105.562f},  // odd teeth
        {-1, 102, 100, 2.217f, 97.373f},  // between rollers
    };
    for (const Case& c : cases) {
        // No case expects 99, so the roller check proves that the routine stores its choice.
        Real measure, roller = 99;
        roller_measurement(c.SIGN, c.Z, 0, 1, c.DA, K.ALF, K.PI, ROLLER_DIAMETERS, measure, roller);
        EXPECT_EQ(roller.value(), c.ROLLER) << c.Z;
        EXPECT_NEAR(measure.value(), c.MEASURE, 6e-4) << c.Z;
    }
}

TEST(DufMeasuringSizes, TableRoller) {
    struct Case {
        float calc, roller;
    } cases[] = {
        {2.577f, 2.311f}, {2.311f, 2.311f},  // a table value is taken as it is
        {0.142f, 0.142f}, {0.1f, 0.142f},    // below the table: the smallest roller
        {10.95f, 10.95f}, {25, 10.95f},      // above it: the largest
    };
    // Between two table values the smaller is taken, so 2.577 gives 2.311.
    for (const Case& c : cases) EXPECT_EQ(table_roller(c.calc, ROLLER_DIAMETERS).value(), c.roller) << c.calc;
}

TEST(DufDriveMasses, WorkedDrive) {
    Real DRIVE, WHEELS, GENERATOR;
    drive_masses(100, 101, 85, 20, 1, 1.5f, 1.05f, 0.85f, 100, 500, 136.2f, DRIVE, WHEELS, GENERATOR, K.PI);
    // The expected masses are worked to three decimals, so the tolerance is half a unit of the
    // last one plus a small margin.
    EXPECT_NEAR(WHEELS.value(), 1.557, 6e-4);
    EXPECT_NEAR(GENERATOR.value(), 0.858, 6e-4);
    EXPECT_NEAR(DRIVE.value(), 22.367, 6e-4);
    // U = 0 divides the input shaft diameter by zero.
    try {
        drive_masses(100, 101, 85, 20, 1, 1.5f, 1.05f, 0.85f, 0, 500, 136.2f, DRIVE, WHEELS, GENERATOR, K.PI);
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without any error raised.
        ADD_FAILURE() << "no error";
    } catch (const textio::RunError& e) {
        EXPECT_EQ(e.code(), "M6103");
    }
}

}  // namespace
