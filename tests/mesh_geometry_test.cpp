// Mesh geometry and the shaper-cutter choice: diameters, shift reduction,
// the tip-shortening loop, contact ratio, mesh loss and the console warnings.
#include "gear/mesh_geometry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cmath>

#include "tests/support/process.h"
#include "textio/io.h"
#include "textio/run_error.h"

namespace {

using gear::Real;
using gear::TableData;
using testing_support::cp866;

constexpr float ALF_20 = 0.34906584f;  // 20 degrees / 57.29578

// The two warning lines as the console shows them (each record loses its
// first column).
const std::string INTERFERENCE = "\r\n" + cp866("ИHTEPФEPEHЦИЯ BO BПAДИHAX ИЛИ MAЛ PAДИAЛЬHЫЙ ЗAЗOP") + "\r\n";
const std::string LOW_RATIO = "\r\n" + cp866("KOЭФФИЦИEHT ПEPEKPЫTИЯ MEHЬШE HOPMЫ(1.2); PABEH");

// The arguments of one call, with the caller's variables.
struct Mesh {
    Real Z1 = 20, Z2 = 80, X1 = 0, X2 = 0, M = 2, SIGN = 1;
    Real AW = 999, DB1, DA1, DF1, DB2, DA2, DF2, CF1, CF2;
    Real WHEEL_SPEED = 100, MESH_LOSS, PAR = 0;

    void run(TableData& T) {
        gear::mesh_geometry(gear::mesh_area(T), Z1, Z2, X1, X2, M, SIGN, AW, DB1, DA1, DF1, DB2, DA2, DF2, CF1, CF2,
                            WHEEL_SPEED, MESH_LOSS, PAR);
    }
};

class MeshGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        T.HA = 1;
        T.HL = 2;
        T.C = 0.25f;
        T.ALF = T.ALFT = T.ALFTW = ALF_20;
        T.PI = 3.14159f;
        T.EPMI = 1.1f;
        const float fine[5] = {50, 38, 25, 16, 10};
        const float coarse[5] = {160, 125, 100, 80, 50};
        for (int i = 0; i < 5; ++i) {
            T.SHAPER_DIAMETERS_FINE[i] = fine[i];
            T.SHAPER_DIAMETERS_COARSE[i] = coarse[i];
        }
        screen_ = open_memstream(&screen_buf_, &screen_size_);
        textio::console().bind(stdin, screen_, false);
    }
    void TearDown() override {
        textio::console().bind(stdin, stdout, false);
        std::fclose(screen_);
        std::free(screen_buf_);
    }
    // What the console got since the last call.
    std::string screen() {
        std::fflush(screen_);
        std::string s(screen_buf_, screen_size_);
        std::rewind(screen_);
        return s;
    }
    // The math error that a call raises ("" when it completes).
    std::string error_of(Mesh& mesh) {
        try {
            mesh.run(T);
        } catch (const textio::RunError& e) {
            EXPECT_TRUE(e.is_math());
            return e.code();
        }
        return "";
    }

    TableData T{};
    std::FILE* screen_ = nullptr;
    char* screen_buf_ = nullptr;
    std::size_t screen_size_ = 0;
};

// Must stay the first test of this file: the cutter choice keeps its last
// diameter for the whole process, and here none has been chosen yet.  No
// table diameter fits 0.4*M*Z2 = 16, the cutter gets no teeth, and the
// cutter's tip angle divides by zero.
TEST_F(MeshGeometry, InternalGearWithoutAnyFittingCutterIsNotDesignable) {
    Mesh mesh;
    mesh.SIGN = -1;
    mesh.Z1 = 10;
    mesh.Z2 = 20;
    EXPECT_EQ(error_of(mesh), "M6103");
    EXPECT_EQ(T.Z0.value(), 0.0f);
}

TEST_F(MeshGeometry, CutterSelectTakesTheFirstTableDiameterThatFits) {
    struct Case {
        float M, Z2, Z0, C, ROF;
    };
    // C and ROF start at 0.25 and 0 in every case.
    const Case cases[] = {
        {2, 100, 40, 0.25f, 0},     // 0.4*M*Z2 = 80 exactly: the coarse 80 is taken
        {2, 99, 25, 0.25f, 0},      // 79.2: the next one, 50
        {1, 60, 16, 0.35f, 0},      // module 1 still takes the fine table
        {0.8f, 200, 62, 0.35f, 0},  // 50/0.8 truncated
        {0.5f, 80, 32, 0.5f, 0.33f},  // the smallest modules: C 0.5 and ROF 0.33
        {0.4f, 100, 39, 0.5f, 0.33f},  // 16 mm, but 16/0.4 in single precision is just below 40
        {2, 40, 8, 0.25f, 0},       // 32: nothing fits; the last choice, 16 mm of the fine table
    };
    for (const Case& c : cases) {
        Real Z0 = 0, C = 0.25f, ROF = 0;
        gear::cutter_select(gear::mesh_area(T), c.M, c.Z2, Z0, C, ROF);
        EXPECT_EQ(Z0.value(), c.Z0) << c.M << " " << c.Z2;
        EXPECT_EQ(C.value(), c.C) << c.M << " " << c.Z2;
        EXPECT_EQ(ROF.value(), c.ROF) << c.M << " " << c.Z2;
    }
}

// A helical external mesh without shifts: z 20/80, m 2.5, 10 degrees.
// d1 = 50.771, d2 = 203.085, a = AW = 126.928; tips d + 2m, roots d - 2.5m;
// alpha_t = atan(tan 20 / cos 10) = 0.354015; clearances 0.25m.
TEST_F(MeshGeometry, HelicalExternalMesh) {
    T.BET = 0.17453292f;
    T.ALFT = T.ALFTW = 0.35401487f;
    Mesh mesh;
    mesh.M = 2.5f;
    mesh.WHEEL_SPEED = 200;
    mesh.run(T);
    EXPECT_NEAR(mesh.AW.value(), 126.92833f, 1e-4);
    EXPECT_NEAR(mesh.DB1.value(), 47.622925f, 1e-4);
    EXPECT_NEAR(mesh.DA1.value(), 55.771332f, 1e-4);
    EXPECT_NEAR(mesh.DF1.value(), 44.521332f, 1e-4);
    EXPECT_NEAR(mesh.DB2.value(), 190.49170f, 1e-4);
    EXPECT_NEAR(mesh.DA2.value(), 208.08533f, 1e-4);
    EXPECT_NEAR(mesh.DF2.value(), 196.83533f, 1e-4);
    EXPECT_NEAR(mesh.CF1.value(), 0.625f, 1e-4);
    EXPECT_NEAR(mesh.CF2.value(), 0.625f, 1e-4);
    EXPECT_EQ(T.HK1.value(), 0.0f);
    EXPECT_EQ(T.HK2.value(), 0.0f);
    EXPECT_EQ(T.SHIFT_REDUCTION.value(), 0.0f);
    // tan of the tip angles 0.609493 and 0.439600 against tan alpha_t 0.369585
    EXPECT_NEAR(T.EPS1.value(), 0.76365036f, 1e-5);
    EXPECT_NEAR(T.EPS2.value(), 0.89146018f, 1e-5);
    EXPECT_NEAR(T.EPALF.value(), 1.6551106f, 1e-5);
    EXPECT_EQ(T.EPSMAX.value(), T.EPS2.value());
    // v = 21.267, f = 0.066196, q = 0.025995; above 0.1 rad the helical formula
    EXPECT_NEAR(mesh.MESH_LOSS.value(), 0.010987239f, 1e-7);
    EXPECT_EQ(screen(), "");
}

// Spur internal mesh z 20/80, m 2, the cutter chosen from the coarse table:
// 0.4*2*80 = 64 takes the 50 mm cutter of 25 teeth, tip (2*1.25 + 25)*2 = 55.
// Gear 1 first interferes (rho_l1 0.993 above rho_p1 0.279), so the wheel's
// tip is shortened once: DA2 = 156 + 2*2*0.1.
TEST_F(MeshGeometry, InternalMeshWithCutterChoice) {
    Mesh mesh;
    mesh.SIGN = -1;
    mesh.run(T);
    EXPECT_EQ(T.Z0.value(), 25.0f);
    EXPECT_EQ(T.DA0.value(), 55.0f);
    EXPECT_EQ(T.C.value(), 0.25f);
    EXPECT_FLOAT_EQ(mesh.AW.value(), 60.0f);
    EXPECT_EQ(T.HK1.value(), 0.0f);
    EXPECT_FLOAT_EQ(T.HK2.value(), 0.1f);
    EXPECT_NEAR(mesh.DA1.value(), 44.0f, 1e-4);
    EXPECT_NEAR(mesh.DF1.value(), 35.0f, 1e-4);
    EXPECT_NEAR(mesh.DA2.value(), 156.4f, 1e-4);
    // Cut root: cutter tip 55 + 2 * cutter centre distance 54.99997
    EXPECT_NEAR(mesh.DF2.value(), 164.99994f, 1e-3);
    EXPECT_NEAR(mesh.CF1.value(), 0.7f, 1e-4);
    EXPECT_NEAR(mesh.CF2.value(), 0.49997f, 1e-3);
    EXPECT_NEAR(T.EPS1.value(), 0.77841997f, 1e-5);
    EXPECT_NEAR(T.EPS2.value(), 0.98629254f, 1e-5);
    EXPECT_NEAR(T.EPALF.value(), 1.7647126f, 1e-5);
    EXPECT_EQ(T.EPSMAX.value(), T.EPS2.value());
    // q = 2*pi*f*(1/20 - 1/80), the spur formula
    EXPECT_NEAR(mesh.MESH_LOSS.value(), 0.0086360648f, 1e-7);
    EXPECT_EQ(screen(), "");
}

// Shifts 0.3 and 0.2 with the working angle they call for (0.374467 rad):
// AW = 100 cos 20 / cos 0.374467 = 100.96592, and 0.5 - 0.96592/2 = 0.017040.
TEST_F(MeshGeometry, ShiftReductionOfAnExternalMesh) {
    T.ALFTW = 0.37446678f;
    T.SHIFT_REDUCTION = 7;
    Mesh mesh;
    mesh.X1 = 0.3f;
    mesh.X2 = 0.2f;
    mesh.run(T);
    EXPECT_NEAR(mesh.AW.value(), 100.96592f, 1e-4);
    EXPECT_NEAR(T.SHIFT_REDUCTION.value(), 0.0170403f, 1e-5);
    EXPECT_NEAR(mesh.DA1.value(), 45.131840f, 1e-4);  // 40 + 4*(1.3 - 0.017040)
    EXPECT_NEAR(mesh.DA2.value(), 164.73184f, 1e-4);
    EXPECT_NEAR(mesh.DF1.value(), 36.2f, 1e-4);
    EXPECT_NEAR(mesh.DF2.value(), 155.8f, 1e-4);
    EXPECT_EQ(T.HK1.value(), 0.0f);
    EXPECT_EQ(T.HK2.value(), 0.0f);
}

// With PAR above 0 the reduction held is used as it stands.
TEST_F(MeshGeometry, PositiveParKeepsTheHeldShiftReduction) {
    T.ALFTW = 0.37446678f;
    T.SHIFT_REDUCTION = 0.05f;
    Mesh mesh;
    mesh.X1 = 0.3f;
    mesh.X2 = 0.2f;
    mesh.PAR = 2;
    mesh.run(T);
    EXPECT_EQ(T.SHIFT_REDUCTION.value(), 0.05f);
    // The tips before shortening: d + 2m(1 + x - 0.05)
    EXPECT_NEAR(mesh.DA1.value() + 2 * 2 * T.HK1.value(), 45.0f, 1e-4);
    EXPECT_NEAR(mesh.DA2.value() + 2 * 2 * T.HK2.value(), 164.6f, 1e-4);
}

// HG 0.01, m 2, a pinion (shift 1.5, no reduction) that fails on every pass:
// the wheel's tip steps 0.11, 0.21, 0.31, 0.41; 0.41 passes 0.4, the message
// shows it, and the geometry is that of the pass with 0.31.
TEST_F(MeshGeometry, WheelShortenedToItsLimitWhenThePinionFailsEveryPass) {
    T.HG = 0.01f;
    Mesh mesh;
    mesh.X1 = 1.5f;
    mesh.PAR = 2;
    mesh.run(T);
    EXPECT_FLOAT_EQ(T.HK1.value(), 0.01f);
    EXPECT_FLOAT_EQ(T.HK2.value(), 0.41f);
    EXPECT_NEAR(mesh.DA1.value(), 50.0f - 0.04f, 1e-4);
    EXPECT_NEAR(mesh.DA2.value(), 164.0f - 4 * 0.31f, 1e-4);
    EXPECT_NEAR(mesh.CF1.value(), -1.88f, 1e-4);
    EXPECT_NEAR(mesh.CF2.value(), -2.48f, 1e-4);
    EXPECT_EQ(screen(), INTERFERENCE + " HK1=  .01 HK2=  .41 CF1=-1.88 CF2=-2.48");
}

// The same pinion with HG 0: the first message leaves HK1 at 0, so the wheel
// test runs again, fails, and the pinion is shortened once more; the next
// pass fails at once and writes the second message.  0.05*m steps the wheel
// 0.1, 0.2, 0.3, 0.4 (not above 0.2*m in the stored values) and 0.5.
TEST_F(MeshGeometry, MessageRepeatedWhileThePinionIsNotShortened) {
    Mesh mesh;
    mesh.X1 = 1.5f;
    mesh.PAR = 2;
    mesh.run(T);
    EXPECT_FLOAT_EQ(T.HK1.value(), 0.1f);
    EXPECT_FLOAT_EQ(T.HK2.value(), 0.6f);
    EXPECT_EQ(screen(), INTERFERENCE + " HK1=  .00 HK2=  .50 CF1=-1.70 CF2=-2.50" + INTERFERENCE +
                            " HK1=  .10 HK2=  .60 CF1=-1.50 CF2=-2.30");
}

// An internal mesh whose cut root leaves too little clearance at the pinion's
// tip (a given cutter of tip 53.6 instead of 55): with PAR 1 the message comes
// at once and the pinion keeps HG; otherwise the pinion is shortened until
// the clearance exceeds 0.15m.
TEST_F(MeshGeometry, InternalWheelFailingItsClearance) {
    for (float par : {1.0f, 2.0f}) {
        T.Z0 = 25;
        T.X0 = 0;
        T.DA0 = 53.6f;
        Mesh mesh;
        mesh.SIGN = -1;
        mesh.PAR = par;
        mesh.run(T);
        EXPECT_FLOAT_EQ(T.HK2.value(), 0.1f);
        if (par == 1) {
            EXPECT_EQ(T.HK1.value(), 0.0f);
            EXPECT_NEAR(mesh.DA1.value(), 44.0f, 1e-4);
            EXPECT_EQ(screen(), INTERFERENCE + " HK1=  .00 HK2=  .10 CF1=  .70 CF2= -.20");
        } else {
            EXPECT_FLOAT_EQ(T.HK1.value(), 0.3f);
            EXPECT_NEAR(mesh.DA1.value(), 42.8f, 1e-4);
            EXPECT_NEAR(mesh.CF2.value(), 0.39997f, 1e-3);
            EXPECT_EQ(screen(), "");
        }
    }
}

// The internal tip takes k = AINT(0.25 - 0.125*X2): 0 down to X2 = -5.9,
// 1 at -6.  With the reduction X2 of PAR 0 the tip before shortening is
// d2 - 2m(1 - k).
TEST_F(MeshGeometry, InternalTipWholeNumber) {
    struct Case {
        float X2, Z2, M, Z0, DA0, tip;
    };
    const Case cases[] = {
        {0.5f, 80, 2, 25, 55, 156},
        {-5.9f, 400, 1, 50, 52.5f, 398},
        {-6, 400, 1, 50, 52.5f, 400},
    };
    for (const Case& c : cases) {
        T.Z0 = c.Z0;
        T.DA0 = c.DA0;
        Mesh mesh;
        mesh.SIGN = -1;
        mesh.X2 = c.X2;
        mesh.Z2 = c.Z2;
        mesh.M = c.M;
        mesh.run(T);
        EXPECT_NEAR(mesh.DA2.value() - 2 * c.M * T.HK2.value(), c.tip, 1e-3) << c.X2;
    }
}

// A small internal module: the fine table, C 0.5 and ROF 0.33, which stay in
// the table for every later mesh (the cutter tip already takes the new C).
TEST_F(MeshGeometry, SmallModuleCutterChangesTheClearanceForLaterMeshes) {
    Mesh internal;
    internal.SIGN = -1;
    internal.M = 0.5f;
    internal.run(T);
    EXPECT_EQ(T.Z0.value(), 32.0f);  // 0.4*0.5*80 = 16
    EXPECT_EQ(T.C.value(), 0.5f);
    EXPECT_EQ(T.ROF.value(), 0.33f);
    EXPECT_FLOAT_EQ(T.DA0.value(), (2 * 1.5f + 32) * 0.5f);

    Mesh external;
    external.run(T);
    EXPECT_NEAR(external.DF1.value(), 40 - 2 * 2 * 1.5f, 1e-4);
    EXPECT_NEAR(external.DF2.value(), 160 - 2 * 2 * 1.5f, 1e-4);
}

TEST_F(MeshGeometry, ContactRatioWarningBelowTheSmallestAllowed) {
    T.BET = 0.17453292f;
    T.ALFT = T.ALFTW = 0.35401487f;
    Mesh first;
    first.M = 2.5f;
    first.run(T);
    ASSERT_EQ(screen(), "");

    // EPALF = 1.6551106 just below EPMI: one line, the same geometry.
    T.EPMI = std::nextafter(T.EPALF.value(), 2.0f);
    Mesh second;
    second.M = 2.5f;
    second.run(T);
    EXPECT_EQ(screen(), LOW_RATIO + " 1.655");
    EXPECT_EQ(second.DA1.value(), first.DA1.value());
    EXPECT_EQ(second.DA2.value(), first.DA2.value());
    EXPECT_EQ(second.MESH_LOSS.value(), first.MESH_LOSS.value());

    T.EPMI = T.EPALF;
    second.run(T);
    EXPECT_EQ(screen(), "");
}

// Spur z 20/80, m 2 (EPALF 1.6912950, EPSMAX 0.9128751): the friction
// factor 1.25(0.102 - 0.02(2 v sin ALFTW)^(1/3)) falls below 0.02 at high
// speed and is then taken as 0.025.
TEST_F(MeshGeometry, FrictionFactorFloor) {
    struct Case {
        float WHEEL_SPEED, f;
    };
    const Case cases[] = {
        {1426.5f, 0.025f},       // v = 119.506: f would be 0.0190
        {1349, 0.021001546f},    // v = 113.013: f stays
        {100, 0.082762361f},     // v = 8.378
    };
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.WHEEL_SPEED = c.WHEEL_SPEED;
        mesh.run(T);
        const double E = 1.6912950, q = 2 * 3.14159 * c.f * (1.0 / 20 + 1.0 / 80);
        EXPECT_NEAR(mesh.MESH_LOSS.value(), (1 - E + E * E / 2) * 0.9128751 * q / E, 2e-8)
            << c.WHEEL_SPEED;
    }
}

// 0.1 rad is still the spur formula (EPSMAX), 0.1001 the helical one
// (EPS1^2 + EPS2^2 over cos BET); the geometry barely moves between them.
TEST_F(MeshGeometry, MeshLossFormulaChangesAboveATenthOfARadian) {
    struct Case {
        float BET, ALFT, loss;
    };
    const Case cases[] = {
        {0.1f, 0.35067859f, 0.012788802f},
        {0.1001f, 0.35068181f, 0.013775224f},
    };
    for (const Case& c : cases) {
        T.BET = c.BET;
        T.ALFT = T.ALFTW = c.ALFT;
        Mesh mesh;
        mesh.run(T);
        EXPECT_NEAR(T.EPALF.value(), 1.67938f, 1e-4);
        EXPECT_NEAR(mesh.MESH_LOSS.value(), c.loss, 1e-8) << c.BET;
    }
}

TEST_F(MeshGeometry, TipShortenedToTheBaseCircleIsNotDesignable) {
    T.HG = 5;  // the pinion's tip 44 - 2*2*5 is below its base circle 37.59
    Mesh mesh;
    EXPECT_EQ(error_of(mesh), "M6201");
}

// HG far below 0: the wheel's tip would take some ten million steps of 0.1 to
// reach its limit; the loop gives up instead.
TEST_F(MeshGeometry, ShorteningLoopIsBounded) {
    T.HG = -1e6f;
    Mesh mesh;
    mesh.PAR = 1;
    EXPECT_EQ(error_of(mesh), "M6205");
}

}  // namespace
