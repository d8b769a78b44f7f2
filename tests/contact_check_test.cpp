// Contact check: accuracy degree, load factors, pitch-error coefficient and
// specific dynamic force, and the contact stresses of whole meshes.
#include "gear/contact_check.h"

#include <cmath>

#include <gtest/gtest.h>

#include "gear/program.h"
#include "textio/run_error.h"

namespace {

using gear::Real;
using textio::Ext;

struct Mesh {
    gear::TableData T{};
    Real HRC1 = 50, HRC2 = 45, AW = 160, M = 2.5f, BW = 50, U = 4, WHEEL_SPEED = 300, SIGN = 1;
    Real WHEEL_TORQUE = 1200, TTED = 2.2f, NWR = 1;
    // Results.
    Real PITCH_LINE_SPEED, PSIBD, SGH, SGHM, DW1, DW2, FT, FA, FR, KHV;

    // A helical mesh of hard steel gears; the accuracy degree and the face
    // load factor are left to the routine, as the stage design leaves them
    // when the data file gives none.
    Mesh() {
        T.PI = 3.14159f;
        T.E1 = 210000;
        T.E2 = 210000;
        T.PUAS = 0.3f;
        T.ALF = 20 / Ext(57.29578f);
        T.BET = 0.25f;
        T.ALFTW = 0.37f;
        T.EPALF = 1.55f;
    }

    void check() {
        const Real unused = 0;
        gear::contact_check(gear::mesh_area(T), unused, unused, unused, unused, HRC1, HRC2, AW, M, BW, U, WHEEL_SPEED,
                            SIGN, WHEEL_TORQUE, TTED, PITCH_LINE_SPEED, PSIBD, SGH, SGHM, DW1, DW2,
                            FT, FA, FR, KHV, NWR);
    }

    // DELTA_H as the dynamic factor shows it, while the specific dynamic
    // force stays below its limit and the factor below its bound.
    double delta_h() const {
        return (KHV.value() - 1.0) * FT.value() /
               (BW.value() * T.PITCH_ERROR_FACTOR.value() * PITCH_LINE_SPEED.value() *
                std::sqrt(AW.value() / U.value()));
    }
};

void expect_rel(double expected, Real actual, double tolerance = 1e-5) {
    EXPECT_NEAR(actual.value(), expected, std::abs(expected) * tolerance) << "expected " << expected;
}

class ContactCheckTest : public ::testing::Test {
protected:
    void TearDown() override { gear::set_program(gear::Program::MERDOK); }
};

TEST_F(ContactCheckTest, WholeHelicalMesh) {
    Mesh m;
    m.check();
    expect_rel(64, m.DW1);
    expect_rel(256, m.DW2);
    expect_rel(4.0212354, m.PITCH_LINE_SPEED);
    EXPECT_EQ(m.T.ST.value(), 9);
    expect_rel(0.78125, m.PSIBD);
    expect_rel(1.2864583, m.T.KHB);
    expect_rel(74.508285, m.T.PITCH_ERROR_FACTOR);
    expect_rel(7.086, m.T.WHV_LIMIT);  // and the limit holds the dynamic force
    expect_rel(9375, m.FT);
    expect_rel(3636.2172, m.FR);
    expect_rel(2393.8305, m.FA);
    expect_rel(1.037792, m.KHV);
    expect_rel(1.5750238, m.T.EPSB);
    expect_rel(867.09806, m.SGH);
    expect_rel(1286.1143, m.SGHM);
    expect_rel(400.25503, m.T.AW_FACTOR);
}

TEST_F(ContactCheckTest, WholeSpurMesh) {
    Mesh m;
    m.T.BET = 0;
    m.T.ALFTW = 0.36f;
    m.T.EPALF = 1.7f;
    m.HRC1 = 30;
    m.HRC2 = 28;
    m.AW = 100;
    m.M = 2;
    m.BW = 40;
    m.U = 3.5f;
    m.WHEEL_SPEED = 500;
    m.WHEEL_TORQUE = 250;
    m.check();
    expect_rel(44.444444, m.DW1);
    expect_rel(155.55556, m.DW2);
    expect_rel(4.0724316, m.PITCH_LINE_SPEED);
    EXPECT_EQ(m.T.ST.value(), 9);
    expect_rel(0.9, m.PSIBD);
    expect_rel(1.11475, m.T.KHB);
    expect_rel(6.981, m.T.WHV_LIMIT);
    expect_rel(3214.2857, m.FT);
    expect_rel(1209.8664, m.FR);
    EXPECT_EQ(m.FA.value(), 0);
    expect_rel(1.0868747, m.KHV);
    EXPECT_EQ(m.T.EPSB.value(), 0);
    expect_rel(693.61305, m.SGH);
    expect_rel(1028.7944, m.SGHM);
    expect_rel(414.37516, m.T.AW_FACTOR);
}

// The wheel speed that gives the pitch-line speed v on the 256 mm wheel.
Real wheel_speed_for(float v, const Mesh& m) { return Ext(v) * 60000 / (256 * Ext(m.T.PI)); }

TEST_F(ContactCheckTest, AccuracyDegreeAndTransverseFactorFromTheSpeed) {
    Mesh at5, at60;
    at5.WHEEL_SPEED = wheel_speed_for(5, at5);
    at60.WHEEL_SPEED = wheel_speed_for(60, at60);
    at5.check();
    at60.check();
    EXPECT_EQ(at5.T.ST.value(), 9);   // AINT(9.5)
    EXPECT_EQ(at60.T.ST.value(), 4);  // AINT(2.9) = 2, raised to 4
    expect_rel(0.281, at60.T.WHV_LIMIT);  // ((16 - 15)·2.5 + 0.1·4^4)/100
    // The transverse factor alone differs: 1.135 against 0.426 (formed with 2).
    expect_rel(std::pow(1.135 / 0.426, 0.33), Ext(at5.T.AW_FACTOR) / at60.T.AW_FACTOR);

    Mesh spur;
    spur.T.BET = 0;
    spur.WHEEL_SPEED = wheel_speed_for(5, spur);
    spur.check();
    EXPECT_EQ(spur.T.ST.value(), 9);  // AINT(9.1)

    Mesh given;
    given.T.ST = 7;
    given.WHEEL_SPEED = wheel_speed_for(60, given);
    given.check();
    EXPECT_EQ(given.T.ST.value(), 7);
}

TEST_F(ContactCheckTest, PitchErrorFactorAndDynamicForceLimitByDegreeAndModule) {
    struct Case {
        float ST, M;
        double PITCH_ERROR_FACTOR, WHV_LIMIT;
    };
    const Case cases[] = {
        {8, 3, 63.186095, 4.606},
        {9, 3, 74.508285, 7.191},
        {8, 2.5f, 63.186095, 4.521},     // module factor 3 below 3
        {8, 4.5f, 64.914793, 4.861},  // whole part 4
        {8, 12, 75.286984, 6.136},    // at most 10
        {3, 3, 19.008738, 0.286},     // a given degree below 4 is raised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ST " << c.ST << ", M " << c.M);
        Mesh m;
        m.T.ST = c.ST;
        m.M = c.M;
        m.check();
        expect_rel(c.PITCH_ERROR_FACTOR, m.T.PITCH_ERROR_FACTOR, 2e-6);
        expect_rel(c.WHV_LIMIT, m.T.WHV_LIMIT, 2e-6);
    }
}

TEST_F(ContactCheckTest, FaceLoadFactorByHardnessCantileverAndHalves) {
    struct Case {
        float HRC1, HRC2, CONSOL, NWR, KHB;
        double expected;
    };
    const double psi = 0.78125;  // BW / DW1
    const Case cases[] = {
        {45, 40, 0, 1, 0, 1 + 1.1 * psi / 4},
        {45.5f, 40, 0, 1, 0, 1 + 1.1 * psi / 3},
        {35, 35, 0, 1, 0, 1 + 0.51 * psi / 4},  // a wheel of 35 is soft
        {36, 35, 0, 1, 0, 1 + 0.51 * psi / 3},
        {30, 30, 1, 1, 0, 1 + 0.51 * psi / 2},  // cantilever
        {50, 50, 1, 2, 0, 1 + 1.1 * psi / 2 / 2},
        {45, 40, 0, 1, 1, 1 + 1.1 * psi / 4},   // 1 is not given
        {45, 40, 0, 1, 1.05f, 1.05},            // given, used unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.HRC1 << "/" << c.HRC2 << " CONSOL " << c.CONSOL
                                        << " NWR " << c.NWR << " KHB " << c.KHB);
        Mesh m;
        m.HRC1 = c.HRC1;
        m.HRC2 = c.HRC2;
        m.T.CONSOL = c.CONSOL;
        m.NWR = c.NWR;
        m.T.KHB = c.KHB;
        m.check();
        expect_rel(c.expected, m.T.KHB, 2e-6);
    }
}

TEST_F(ContactCheckTest, DeltaHBySpurHelixShorteningAndWheelHardness) {
    struct Case {
        float BET, HG, HRC2;
        double DELTA_H;
    };
    // A slow mesh, lightly loaded: neither the dynamic force limit nor the
    // bounds of the dynamic factor act.  Each call follows the one before it.
    const Case cases[] = {
        {0, 0, 40, 0.014},      {0, 0, 35, 0.006},        {0.005f, 0.1f, 40, 0.01},
        {0, 0.1f, 30, 0.004},   {0.2f, 0.1f, 40, 0.004},  {0.2f, 0, 30, 0.002},
        {0.01f, 0, 40, 0.014},  // exactly 0.01 rad counts as spur
        {0.2f, 0, 40, 0.004},   {0.01f, 0, 30, 0.006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BET " << c.BET << " HG " << c.HG << " HRC2 " << c.HRC2);
        Mesh m;
        m.T.BET = c.BET;
        m.T.HG = c.HG;
        m.HRC2 = c.HRC2;
        m.WHEEL_SPEED = 10;
        m.WHEEL_TORQUE = 100;
        m.check();
        ASSERT_LT(m.KHV.value(), 1.12f);
        EXPECT_NEAR(m.delta_h(), c.DELTA_H, c.DELTA_H * 1e-4);
    }
}

TEST_F(ContactCheckTest, DynamicFactorBoundsOfSpurAndHelicalMeshes) {
    struct Case {
        float BET;
        double bound;  // 0: none
    };
    const Case cases[] = {{0, 1.5}, {0.2f, 1.12}, {0.011f, 1.12}, {0.005f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BET);
        Mesh m;
        m.T.BET = c.BET;
        m.WHEEL_TORQUE = 5;  // light load: a large dynamic share
        m.check();
        if (c.bound > 0)
            EXPECT_EQ(m.KHV.value(), static_cast<float>(c.bound));
        else
            EXPECT_GT(m.KHV.value(), 1.5f);
    }
}

TEST_F(ContactCheckTest, SmallerPitchDiameterSetsTheWidthRatio) {
    Mesh m;
    m.U = 0.5f;
    m.AW = 150;
    m.check();
    expect_rel(200, m.DW1);
    expect_rel(100, m.DW2);
    expect_rel(0.5, m.PSIBD);
}

TEST_F(ContactCheckTest, AxialContactRatioOfExactly09TakesTheTransverseRatioAlone) {
    Mesh at, below;
    at.M = 1;
    below.M = 1;
    at.BW = 11.428398f;  // BW·sin BET / (PI·M) rounds to 0.9
    below.BW = 11.428397f;
    at.check();
    below.check();
    ASSERT_EQ(at.T.EPSB.value(), 0.9f);
    ASSERT_LT(below.T.EPSB.value(), 0.9f);
    // AW_FACTOR goes with ZEPS^0.66: √(1/1.55) against √((4 - 1.55)/3).
    expect_rel(std::pow(std::sqrt(1 / 1.55) / std::sqrt(2.45 / 3), 0.66),
               Ext(at.T.AW_FACTOR) / below.T.AW_FACTOR);
}

TEST_F(ContactCheckTest, TwoStageProgramsTakeRootsOfAbsoluteValues) {
    Mesh m;
    m.T.BET = 0;
    m.T.EPALF = 4.3f;  // (4 - EPALF)/3 below 0
    m.check();
    Mesh mirrored;  // (4 - 3.7)/3 = +0.1
    mirrored.T.BET = 0;
    mirrored.T.EPALF = 3.7f;
    mirrored.check();
    expect_rel(mirrored.SGH.value(), m.SGH, 1e-6);

    gear::set_program(gear::Program::PALVE);
    Mesh single;
    single.T.BET = 0;
    single.T.EPALF = 4.3f;
    try {
        single.check();
        FAIL() << "no math error";
    } catch (const textio::RunError& e) {
        EXPECT_EQ(e.code(), "M6201");
    }
}

}  // namespace
