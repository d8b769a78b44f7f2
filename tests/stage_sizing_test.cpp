// Sizing of one gear stage, checked against values worked by hand from the
// sizing rules (a realistic slow stage: 500 N·m on the wheel, 500 MPa
// allowable, ratio 4, face width ratio 0.315, basic rack 20°, HA 1, HL 2).
#include "gear/stage_sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "gear/program.h"
#include "textio/run_error.h"

namespace gear {
namespace {

using textio::Ext;

Real radians(float degrees) { return Ext(degrees) / 57.29578f; }
float v(const Real& r) { return r.value(); }

template <std::size_t N>
void fill(Real (&series)[N], std::initializer_list<float> values) {
    ASSERT_EQ(values.size(), N);
    std::copy(values.begin(), values.end(), series);
}

// The 21 standard modules of the first and second rows, 1 to 10 mm.
constexpr std::initializer_list<float> MODULES = {1,   1.125f, 1.25f, 1.375f, 1.5f, 1.75f, 2, 2.25f, 2.5f, 2.75f, 3,
                                                  3.5f, 4,      4.5f,  5,      5.5f, 6,     7, 8,     9,    10};
// Eighty centre distances of the preferred linear sizes, 40 to 3750 mm.
constexpr std::initializer_list<float> CENTRE_DISTANCES = {
    40,   42,   45,   48,   50,   53,   56,   60,   63,   67,   71,   75,   80,   85,   90,   95,
    100,  105,  110,  120,  125,  130,  140,  150,  160,  170,  180,  190,  200,  210,  220,  240,
    250,  260,  280,  300,  320,  340,  360,  380,  400,  420,  450,  480,  500,  530,  560,  600,
    630,  670,  710,  750,  800,  850,  900,  950,  1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500,
    1600, 1700, 1800, 1900, 2000, 2120, 2240, 2360, 2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750};

class StageSizing : public ::testing::Test {
protected:
    void SetUp() override {
        set_program(Program::MERDOK);
        T.HA = 1;
        T.HL = 2;
        T.ALF = radians(20);
        T.TIPRE = 1;
        T.STAGE = 2;
        fill(T.MODULE_SERIES, MODULES);
        fill(T.CENTRE_DISTANCE_SERIES, CENTRE_DISTANCES);
        D.U = 4;
        D.WHEEL_TORQUE = 500;
        D.SGHD = 500;
        D.PSIBA = 0.315f;
        D.PSI1 = 1.1f;
        D.PSIM = 33;
        D.SIGN = 1;
        D.M = 3;  // as the stage design starts a stage
        D.NWR = 1;
        D.NW = 1;
    }
    void TearDown() override { set_program(Program::MERDOK); }

    // A later pass: the load factors are those the checks left.
    void later_pass(float stress_ratio_f, float mnew) {
        STRESS_RATIO_H = 1;
        STRESS_RATIO_F = stress_ratio_f;
        D.MNEW = mnew;
        T.AW_FACTOR = D.BETMI > 0 ? 430 : 495;
        T.KHB = 1.2f;
        D.KHV = 1;
    }
    // The fast stage of the coaxial layout, whose centre distance is the slow stage's.
    void coaxial_fast_stage(float aw) {
        T.TIPRE = 4;
        T.STAGE = 1;
        D.AW = aw;
    }

    // The code of the run-time error that ends the sizing ("" when none does).
    std::string size_error() {
        try {
            size();
        } catch (const textio::RunError& e) {
            return e.code();
        }
        return "";
    }

    void size() {
        stage_sizing(T, BETMA_FLAG, D.U, D.WHEEL_TORQUE, D.SGHD, D.PSIBA, D.PSI1, D.PSIM, D.BETMI, D.BETMA, D.SIGN,
                     STRESS_RATIO_H, STRESS_RATIO_F, D.KHV, D.Z1, D.Z2, D.Z2_SLOW, D.ZMIFS, D.X1, D.X2, D.AW, D.M,
                     D.MNEW, D.BW, D.BW1, D.BW2, D.BETFS, D.X1FS, D.X2FS, D.NWR, D.NW, D.SIGN0);
    }

    DesignData D{};
    TableData T{};
    Real BETMA_FLAG, STRESS_RATIO_H, STRESS_RATIO_F;
};

// AW = 1.05·495·5·(500·1.2/(0.315·2000²))^0.3333 = 202.99 -> 210; BW = 66.15,
// BW1 = AINT(72.77 + 0.5) = 73, BW2 = AINT(66.65) = 66; MNEW = 66.15/33·1.039 =
// 2.0827 -> 2.25; ZSUM = AINT(420/2.25) = 186, Z1 = AINT(37.2 + 0.5) = 37,
// Z2 = 149.  Z1 and Z2 are above the undercut limits, so X1 = 0, X2 = -X1 and
// the shift sum is taken from the centre distance: cos ALFTW =
// 2.25·186·cos 20°/420, ALFTW = 0.35875, XSUM = 0.33779, X1 = 0.3, X2 = 0.03779.
TEST_F(StageSizing, SpurSlowStage) {
    size();
    EXPECT_EQ(v(T.AW_FACTOR), 495.0f);
    EXPECT_EQ(v(T.KHB), 1.2f);
    EXPECT_EQ(v(D.KHV), 1.0f);
    EXPECT_EQ(v(D.AW), 210.0f);
    EXPECT_FLOAT_EQ(v(D.BW), 66.15f);
    EXPECT_EQ(v(D.BW1), 73.0f);
    EXPECT_EQ(v(D.BW2), 66.0f);
    EXPECT_FLOAT_EQ(v(D.MNEW), 2.0827229f);
    EXPECT_EQ(v(D.M), 2.25f);
    EXPECT_EQ(v(T.BET), 0.0f);
    EXPECT_EQ(v(D.Z1), 37.0f);
    EXPECT_EQ(v(D.Z2), 149.0f);
    EXPECT_EQ(v(D.X1), 0.3f);
    EXPECT_FLOAT_EQ(v(D.X2), 0.037787139f);
    EXPECT_EQ(v(T.ALFT), v(T.ALF));
    EXPECT_FLOAT_EQ(v(T.ALFTW), 0.3587496f);
    EXPECT_EQ(v(D.U), v(Real(Ext(149) / 37)));
    EXPECT_EQ(v(D.ZMIFS), 10.0f);  // a value below 1 means 10
    EXPECT_EQ(v(D.SIGN0), 1.0f);   // the slow stage hands its SIGN on
    EXPECT_EQ(v(BETMA_FLAG), 0.0f);
    EXPECT_EQ(v(D.PSIM), 33.0f);
    EXPECT_EQ(v(STRESS_RATIO_F), 0.0f);
}

// Helical: AW_FACTOR 430 gives AW 176.33 -> 180, BW 56.7, M 2 (MNEW 1.785);
// arcsin(2.84·2/56.7) = 5.75° is below BETMI, so BET = 8° for the teeth:
// ZSUM = AINT(360·cos 8°/2) = 178, Z1 = 36, Z2 = 142; then BET = arccos(2·178/360).
// No shift is needed (XSUM = 0), so the helix already fits AW.
TEST_F(StageSizing, HelicalSlowStage) {
    D.BETMI = radians(8);
    D.BETMA = radians(20);
    size();
    EXPECT_EQ(v(T.AW_FACTOR), 430.0f);
    EXPECT_EQ(v(D.AW), 180.0f);
    EXPECT_FLOAT_EQ(v(D.BW), 56.7f);
    EXPECT_EQ(v(D.BW1), 62.0f);
    EXPECT_EQ(v(D.BW2), 57.0f);
    EXPECT_EQ(v(D.M), 2.0f);
    EXPECT_EQ(v(D.Z1), 36.0f);
    EXPECT_EQ(v(D.Z2), 142.0f);
    EXPECT_EQ(v(D.X1), 0.0f);
    EXPECT_EQ(v(D.X2), 0.0f);
    EXPECT_NEAR(v(T.BET), 0.1492098f, 1e-6f);
    EXPECT_GE(v(T.BET), v(D.BETMI));
    EXPECT_LE(v(T.BET), v(D.BETMA));
    EXPECT_NEAR(v(T.ALFT), 0.3526722f, 1e-6f);
    EXPECT_EQ(v(T.ALFTW), v(T.ALFT));
    EXPECT_EQ(v(D.U), v(Real(Ext(142) / 36)));
    EXPECT_EQ(v(BETMA_FLAG), 0.0f);
}

// A given pinion shift on a chosen helix: the first run ends with the shifted
// centre distance 201.03, the second run rounds it up to 210 and sizes again
// (BW 66.15, M 3.5, Z1 16, Z2 102); its shifted centre distance 211.03 stands,
// and the helix is taken from it and the working angle.
TEST_F(StageSizing, GivenPinionShiftSizesTwice) {
    D.U = 6.3f;
    D.PSIM = 20;
    D.BETMI = radians(8);
    D.BETMA = radians(20);
    D.X1FS = 0.3f;
    size();
    EXPECT_FLOAT_EQ(v(D.AW), 211.03178f);
    EXPECT_FLOAT_EQ(v(D.BW), 66.15f);
    EXPECT_EQ(v(D.BW1), 73.0f);
    EXPECT_EQ(v(D.BW2), 66.0f);
    EXPECT_EQ(v(D.M), 3.5f);
    EXPECT_EQ(v(D.Z1), 16.0f);
    EXPECT_EQ(v(D.Z2), 102.0f);
    EXPECT_EQ(v(D.X1), 0.3f);
    EXPECT_EQ(v(D.X2), 0.0f);
    EXPECT_EQ(v(D.U), 6.375f);
    EXPECT_NEAR(v(T.BET), 0.1828286f, 1e-6f);
    EXPECT_GE(v(T.BET), v(D.BETMI));
    EXPECT_LE(v(T.BET), v(D.BETMA));
    EXPECT_NEAR(v(T.ALFT), 0.3545024f, 1e-6f);
    EXPECT_NEAR(v(T.ALFTW), 0.3674843f, 1e-6f);
}

// A given wheel shift on spur gears: inv ALFTW = 2·0.2·tan 20°/186 + inv 20°,
// ALFTW = 0.35487, and the centre distance is the one these shifts make:
// 2.25·186·cos 20°/(2·cos ALFTW) = 209.70, not rounded again.
TEST_F(StageSizing, GivenWheelShiftSetsTheCentreDistance) {
    D.X2FS = 0.2f;
    size();
    EXPECT_FLOAT_EQ(v(D.AW), 209.69643f);
    EXPECT_NEAR(v(T.ALFTW), 0.3548687f, 1e-6f);
    EXPECT_EQ(v(D.X1), 0.0f);
    EXPECT_EQ(v(D.X2), 0.2f);
    EXPECT_EQ(v(D.Z1), 37.0f);
    EXPECT_EQ(v(D.Z2), 149.0f);
}

// Helix 17.15° (BET from 4·86/360): the undercut limit is 15.08 teeth, but a
// pinion of 17 teeth (below 18) still gets 0.3, the wheel -0.3, so the sum
// stays 0 and the helix keeps fitting AW 180.
TEST_F(StageSizing, PinionBelowEighteenTeethIsShifted) {
    D.PSIM = 16;
    D.BETMI = radians(15);
    D.BETMA = radians(20);
    size();
    EXPECT_EQ(v(D.AW), 180.0f);
    EXPECT_EQ(v(D.M), 4.0f);
    EXPECT_EQ(v(D.Z1), 17.0f);
    EXPECT_EQ(v(D.Z2), 69.0f);
    EXPECT_EQ(v(D.X1), 0.3f);
    EXPECT_EQ(v(D.X2), -0.3f);
    EXPECT_NEAR(v(T.BET), 0.2992578f, 1e-6f);
}

TEST_F(StageSizing, FirstPassFactors) {
    struct Case {
        float betmi, betfs, aw_factor;
    };
    for (const Case& c : {Case{0, 0, 495}, Case{8, 0, 430}, Case{0, 12, 430}}) {
        SCOPED_TRACE(testing::Message() << "BETMI " << c.betmi << " BETFS " << c.betfs);
        SetUp();
        D.BETMI = radians(c.betmi);
        D.BETMA = radians(20);
        D.BETFS = radians(c.betfs);
        T.KHB = 1.5f;
        D.KHV = 1.4f;
        size();
        EXPECT_EQ(v(T.AW_FACTOR), c.aw_factor);
        EXPECT_EQ(v(T.KHB), 1.2f);
        EXPECT_EQ(v(D.KHV), 1.0f);
    }
}

TEST_F(StageSizing, LaterPassKeepsFactors) {
    STRESS_RATIO_H = 1.1f;
    T.AW_FACTOR = 470;
    T.KHB = 1.07f;
    D.KHV = 1.05f;
    size();
    EXPECT_EQ(v(T.AW_FACTOR), 470.0f);
    EXPECT_EQ(v(T.KHB), 1.07f);
    EXPECT_EQ(v(D.KHV), 1.05f);
}

// The computed 202.99 mm: above the last entry it stays unrounded; an entry
// equal to it is taken as it is.
TEST_F(StageSizing, CentreDistanceAboveOrOnTheSeries) {
    for (int i = 0; i < 80; ++i) T.CENTRE_DISTANCE_SERIES[i] = 100 + i;
    size();
    const float computed = v(D.AW);
    EXPECT_FLOAT_EQ(computed, 202.98727f);

    SetUp();
    for (int i = 0; i < 79; ++i) T.CENTRE_DISTANCE_SERIES[i] = 100 + i;
    T.CENTRE_DISTANCE_SERIES[79] = computed;
    size();
    EXPECT_EQ(v(D.AW), computed);
    EXPECT_FLOAT_EQ(v(D.BW), 63.94099f);
}

// A module estimate above a module series ending at `top` (a later pass, so the
// estimate is the stage design's): MERDO and PALVE take the larger standard
// modules, MERDOK and PALVEK keep the module they came with (3).
TEST_F(StageSizing, ModuleBeyondTheSeries) {
    struct Case {
        float mnew, top, larger;
    };
    const Case cases[] = {{8.5f, 8, 9},  {12, 8, 12},  {12.5f, 8, 14}, {22, 8, 22},  {23, 8, 25},
                          {29, 8, 32},   {40, 8, 40},  {40.5f, 8, 45}, {41, 8, 45},  {7, 6, 45},
                          {8, 6, 45}};
    for (Program p : {Program::MERDOK, Program::MERDO, Program::PALVEK, Program::PALVE}) {
        for (const Case& c : cases) {
            SetUp();
            set_program(p);
            SCOPED_TRACE(testing::Message() << "program " << static_cast<int>(p) << " MNEW " << c.mnew);
            fill(T.MODULE_SERIES, {0.5f, 0.6f, 0.7f, 0.8f, 1, 1.125f, 1.25f, 1.375f, 1.5f, 1.75f, 2,
                                   2.25f, 2.5f, 2.75f, 3, 3.5f, 4, 4.5f, 5, 6, 8});
            T.MODULE_SERIES[20] = c.top;
            later_pass(0.9f, c.mnew);
            size();
            EXPECT_EQ(v(D.M), without_motor_choice() ? c.larger : 3.0f);
            EXPECT_EQ(v(D.MNEW), c.mnew);
        }
    }
}

TEST_F(StageSizing, ModuleInTheSeriesInEveryProgram) {
    for (Program p : {Program::MERDOK, Program::MERDO, Program::PALVEK, Program::PALVE}) {
        SetUp();
        set_program(p);
        later_pass(0.9f, 7.5f);
        size();
        EXPECT_EQ(v(D.M), 8.0f);
    }
}

// 2.84·4.5/40 = 0.3195 asks for 18.6°, above BETMA 15°: the width BETMA needs
// is 2.84·4.5/sin 15° = 49.38, so AW = 200·(40/49.38)^0.3 = 187.75 -> 190 and
// the stage is sized again: BW 38, M 4, and 2.84·4/38 still asks for 17.4°.
// This second time the width is taken from BETMA: BW = 11.36/sin 15° = 43.89,
// BW1 = AINT(48.28) = 48, BW2 = AINT(43.89) = 43 (truncated, not rounded).
TEST_F(StageSizing, BetmaLimitFirstResizesThenTruncates) {
    D.U = 2;
    D.PSIBA = 0.2f;
    D.PSIM = 10;
    D.BETMI = radians(8);
    D.BETMA = radians(15);
    size();
    EXPECT_EQ(v(D.AW), 190.0f);
    EXPECT_EQ(v(D.M), 4.0f);
    EXPECT_EQ(v(BETMA_FLAG), 1.0f);
    EXPECT_FLOAT_EQ(v(D.BW), 43.891666f);
    EXPECT_EQ(v(D.BW1), 48.0f);
    EXPECT_EQ(v(D.BW2), 43.0f);
    // The teeth are counted with BETMA (ZSUM = AINT(380·cos 15°/4) = 91) and the
    // helix then follows from the centre distance: arccos(4·91/380).
    EXPECT_EQ(v(D.Z1), 30.0f);
    EXPECT_EQ(v(D.Z2), 61.0f);
    EXPECT_NEAR(v(T.BET), 0.2912185f, 1e-6f);
}

// The same stage above a series of 100 to 179 mm, so that nothing is rounded:
// AW 195.39, BW2 = AINT(39.08 + 0.5) = 39, and the lowered AW is
// 195.39·(39/49.38)^0.3 = 182.04.
TEST_F(StageSizing, BetmaLimitLowersByTheWidthRatio) {
    for (int i = 0; i < 80; ++i) T.CENTRE_DISTANCE_SERIES[i] = 100 + i;
    D.U = 2;
    D.PSIBA = 0.2f;
    D.PSIM = 10;
    D.BETMI = radians(8);
    D.BETMA = radians(15);
    size();
    EXPECT_FLOAT_EQ(v(D.AW), 182.03819f);
    EXPECT_EQ(v(BETMA_FLAG), 1.0f);
    EXPECT_EQ(v(D.Z1), 29.0f);
    EXPECT_EQ(v(D.Z2), 58.0f);
}

// The coaxial fast stage keeps AW 200 and has no second try: with M 6 and BW 60
// the limit sets the flag at once, BW = 17.04/sin 15° = 65.84, BW1 =
// AINT(1.12·65.84) = AINT(73.74) = 73, BW2 = 65.
TEST_F(StageSizing, BetmaLimitWithKeptCentreDistance) {
    coaxial_fast_stage(200);
    D.PSI1 = 1.12f;
    D.U = 2;
    D.BETMI = radians(8);
    D.BETMA = radians(15);
    later_pass(1.5f, 6);  // PSIBA 0.1771 -> 0.2, times 1.5
    size();
    EXPECT_EQ(v(D.AW), 200.0f);
    EXPECT_FLOAT_EQ(v(D.PSIBA), 0.3f);
    EXPECT_EQ(v(BETMA_FLAG), 1.0f);
    EXPECT_FLOAT_EQ(v(D.BW), 65.8375f);
    EXPECT_EQ(v(D.BW1), 73.0f);
    EXPECT_EQ(v(D.BW2), 65.0f);
    EXPECT_EQ(v(D.M), 6.0f);
}

// Kept AW 200, ratio 2, first pass (AW_FACTOR 430, KHB 1.2, KHV 1):
// PSIBA = 1.1·TT·1.2/((500·2)²·(200/(430·3))³) = 0.17710 for 500 N·m.
TEST_F(StageSizing, FaceWidthRatioFromKeptCentreDistance) {
    struct Case {
        float torque, stress_ratio_f, psiba;
    };
    for (const Case& c : {Case{500, 0, 0.2f}, Case{1000, 0, 0.3542037f}, Case{1000, 1.2f, 0.42504445f},
                          Case{500, 1.5f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "torque " << c.torque << " STRESS_RATIO_F " << c.stress_ratio_f);
        SetUp();
        coaxial_fast_stage(200);
        D.U = 2;
        D.WHEEL_TORQUE = c.torque;
        D.BETMI = radians(8);
        D.BETMA = radians(15);
        D.MNEW = 4;
        STRESS_RATIO_F = c.stress_ratio_f;
        size();
        EXPECT_FLOAT_EQ(v(D.PSIBA), c.psiba);
        EXPECT_EQ(v(D.AW), 200.0f);
    }
}

// A fast stage with several flows, sized from Z1 = 37 (ZSUM 186, AW 210, M 2.25):
// |Z2_SLOW - SIGN0·Z1|/NW must be whole.  The tooth sum is then Z1·(U + 1),
// but at most AINT(1.98·210/2.25) = 184.
TEST_F(StageSizing, AssemblyCondition) {
    struct Case {
        float nw, z2_slow, sign0, z1, z2;
    };
    for (const Case& c : {Case{2, 101, 1, 37, 147},    // 64 even at once; 185 capped to 184
                          Case{2, 100, 1, 36, 144},    // 63 odd, then Z1 - 1: 64
                          Case{3, 101, 1, 38, 146},    // 64, 65, 64, then Z1 + 1: 63
                          Case{2, -150, -1, 36, 144}}) {  // internal slow stage: |-150 + 37| odd
        SCOPED_TRACE(testing::Message() << "NW " << c.nw << " Z2_SLOW " << c.z2_slow);
        SetUp();
        T.STAGE = 1;
        D.NW = c.nw;
        D.Z2_SLOW = c.z2_slow;
        D.SIGN0 = c.sign0;
        size();
        EXPECT_EQ(v(D.Z1), c.z1);
        EXPECT_EQ(v(D.Z2), c.z2);
        EXPECT_EQ(v(D.SIGN0), c.sign0);  // the fast stage only reads it
        EXPECT_EQ(v(D.AW), 210.0f);
    }
}

// A computed Z1 equal to ZMIFS (37) still counts the tooth sum as Z1·(U + 1) = 185
// instead of the 186 that fit AW.
TEST_F(StageSizing, PinionAtTheSmallestTeethRecountsTheSum) {
    D.ZMIFS = 37;
    size();
    EXPECT_EQ(v(D.Z1), 37.0f);
    EXPECT_EQ(v(D.Z2), 148.0f);
    EXPECT_EQ(v(D.U), 4.0f);
    EXPECT_EQ(v(D.AW), 210.0f);
}

// The first raise of the centre distance before any bending check: ZMIFS 40
// makes ZSUM = 200, which needs AW 225 > 210; PSIM becomes 1.3·33 and the
// module is estimated again from the unchanged width (66.15/42.9·1.039 = 1.6021
// -> 1.75); the raised AW is not rounded.
TEST_F(StageSizing, FirstCentreDistanceRaiseWidensTheTeeth) {
    D.ZMIFS = 40;
    size();
    EXPECT_FLOAT_EQ(v(D.PSIM), 42.9f);
    EXPECT_EQ(v(STRESS_RATIO_F), 0.0f);
    EXPECT_EQ(v(D.AW), 225.0f);
    EXPECT_FLOAT_EQ(v(D.BW), 66.15f);
    EXPECT_FLOAT_EQ(v(D.MNEW), 1.6020945f);
    EXPECT_EQ(v(D.M), 1.75f);
    EXPECT_EQ(v(D.Z1), 51.0f);
    EXPECT_EQ(v(D.Z2), 206.0f);
}

// Helical fast stage, two flows, ZMIFS 40: Z1 = 40, ZSUM capped to 178 needs
// 180.75 > 180 (first raise: PSIM 42.9, M 1.375); then Z1 = 52, ZSUM 260 needs
// 181.51 (second raise: STRESS_RATIO_F = 1, AW rounded to 190, BW 59.85 and
// the module estimate kept); Z1 = 54, ZSUM 270 fits.
TEST_F(StageSizing, SecondCentreDistanceRaiseStopsTheModuleEstimate) {
    T.STAGE = 1;
    D.NW = 2;
    D.Z2_SLOW = 100;
    D.SIGN0 = 1;
    D.ZMIFS = 40;
    D.BETMI = radians(10);
    D.BETMA = radians(20);
    size();
    EXPECT_FLOAT_EQ(v(D.PSIM), 42.9f);  // raised once only
    EXPECT_EQ(v(STRESS_RATIO_F), 1.0f);
    EXPECT_EQ(v(D.AW), 190.0f);
    EXPECT_FLOAT_EQ(v(D.BW), 59.85f);
    EXPECT_FLOAT_EQ(v(D.MNEW), 1.3732239f);
    EXPECT_EQ(v(D.M), 1.375f);
    EXPECT_EQ(v(D.Z1), 54.0f);
    EXPECT_EQ(v(D.Z2), 216.0f);
    EXPECT_EQ(v(D.U), 4.0f);
    EXPECT_NEAR(v(T.BET), 0.2150126f, 1e-6f);
}

// Internal spur fast stage (ratio 6.3, AW 160, M 1) whose assembly condition
// leaves the tooth sum short of the centre distance: the wheel's shift comes
// out above 1.5 and the wheel gets one more tooth, at most three times.
TEST_F(StageSizing, InternalWheelGetsMoreTeeth) {
    struct Case {
        float z2_slow, z1, z2, x2;
    };
    for (const Case& c : {Case{-300, 60, 378, 1.3232336f},     // 376 + 2: the shift falls to 1.32
                          Case{-301, 59, 374, 2.9421191f}}) {  // 371 + 3, shift still 2.94
        SCOPED_TRACE(testing::Message() << "Z2_SLOW " << c.z2_slow);
        SetUp();
        T.STAGE = 1;
        D.SIGN = -1;
        D.SIGN0 = -1;
        D.U = 6.3f;
        D.PSIM = 60;
        D.NW = 2;
        D.Z2_SLOW = c.z2_slow;
        size();
        EXPECT_EQ(v(D.AW), 160.0f);
        EXPECT_EQ(v(D.M), 1.0f);
        EXPECT_EQ(v(D.Z1), c.z1);
        EXPECT_EQ(v(D.Z2), c.z2);
        EXPECT_EQ(v(D.X1), 0.3f);
        EXPECT_FLOAT_EQ(v(D.X2), c.x2);
    }
}

// M 5 and AW 210 hold exactly ZSUM 84: the shift sum from the centre distance
// is about 5e-7, so the shifts of the undercut rules (Z1 = 17: 0.3, -0.3) stay.
TEST_F(StageSizing, SmallShiftSumLeavesShifts) {
    D.PSIM = 15;
    size();
    EXPECT_EQ(v(D.M), 5.0f);
    EXPECT_EQ(v(D.Z1), 17.0f);
    EXPECT_EQ(v(D.Z2), 67.0f);
    EXPECT_EQ(v(D.X1), 0.3f);
    EXPECT_EQ(v(D.X2), -0.3f);
    EXPECT_NEAR(v(T.ALFTW), v(T.ALFT), 1e-6f);
}

// A number of flows that is not whole can make the assembly search endless;
// it gives up once no whole number of flows could have been missed.
TEST_F(StageSizing, AssemblySearchGivesUpForFlowsThatAreNotWhole) {
    T.STAGE = 1;
    D.NW = 1.41421f;
    D.Z2_SLOW = 100;
    D.SIGN0 = 1;
    EXPECT_EQ(size_error(), "M6205");
}

// Kept AW 100 with ZMIFS 40 and ratio 4: the teeth that fit (ZSUM 35) leave the
// wheel -5 teeth, and the helix from the working angle would need fewer still.
TEST_F(StageSizing, WheelWithoutTeethGivesUp) {
    coaxial_fast_stage(100);
    D.ZMIFS = 40;
    D.BETMI = radians(1);
    D.BETMA = radians(20);
    EXPECT_EQ(size_error(), "M6205");
}

// Given shifts so negative that the involute of the working angle would be
// negative: the start of the inverse involute is undefined (M6201).
TEST_F(StageSizing, NegativeInvoluteIsAMathError) {
    D.PSIM = 15;
    D.X1FS = -2;
    EXPECT_EQ(size_error(), "M6201");
}

}  // namespace
}  // namespace gear
