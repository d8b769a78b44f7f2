// The shared mesh routines under the planetary rules and data areas: the
// accuracy degree held within 5 to 9, the pitch-error coefficient and the
// dynamic force limit, the unbounded dynamic factors, PSIBD over the sun's
// diameter, the ring's cutter, and one centre distance for both meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gear/bending_check.h"
#include "gear/contact_check.h"
#include "gear/mesh_geometry.h"
#include "gear/program.h"
#include "planetary/mesh_area.h"
#include "planetary/teeth.h"
#include "tests/support/captured_output.h"

namespace {

using planetary::Real;
using textio::Ext;

const Ext ALF_20 = 20 / Ext(57.29578f);

struct Areas {
    planetary::PlanetaryData P{};
    planetary::MeshState S{};
    Areas() {
        gear::set_program(gear::Program::TIRNOS);
        P.PI = 3.14159f;
        P.E1 = P.E2 = 210000;
        P.PUAS = 0.3f;
        P.HA = 1;
        P.HL = 2;
        P.C = 0.25f;
        P.ALF = ALF_20;
        P.EPMI = 1.2f;
    }
    ~Areas() { gear::set_program(gear::Program::MERDOK); }
};

// A contact check of a helical mesh (the mesh of the cylindrical contact
// tests, on the planetary areas).
struct Contact : Areas {
    Real HRC1 = 50, HRC2 = 45, AW = 160, M = 2.5f, BW = 50, U = 4, WHEEL_SPEED = 300, SIGN = 1;
    Real WHEEL_TORQUE = 1200, TTED = 2.2f, NWR = 1;
    Real PITCH_LINE_SPEED, PSIBD, SGH, SGHM, DW1, DW2, FT, FA, FR, KHV;

    Contact() {
        S.BET = 0.25f;
        S.ALFTW = 0.37f;
        S.EPALF = 1.55f;
    }
    void check(const gear::MeshRules& rules = gear::PLANETARY_RULES) {
        gear::MeshArea area = planetary::mesh_area(P, S);
        area.rules = rules;
        const Real unused = 0;
        gear::contact_check(area, unused, unused, unused, unused, HRC1, HRC2, AW, M, BW, U, WHEEL_SPEED, SIGN,
                            WHEEL_TORQUE, TTED, PITCH_LINE_SPEED, PSIBD, SGH, SGHM, DW1, DW2, FT, FA, FR, KHV,
                            NWR);
    }
    // The wheel speed that gives the pitch-line speed v (DW2 = 256 mm).
    void at_speed(float v) { WHEEL_SPEED = Ext(v) * 60000 / (256 * Ext(P.PI)); }
};

TEST(PlanetaryContact, AccuracyDegreeHeldWithin5To9) {
    struct Case {
        float STFS, BET, V, ST, KHA_ST;  // the degree after the check, the one KHA is formed with
    };
    const Case cases[] = {
        {0, 0.25f, 5, 9, 9},    // AINT(9.5)
        {0, 0.25f, 20, 7, 7},   // AINT(7.7)
        {0, 0.25f, 45, 5, 5},   // AINT(4.7) = 4, held at 5 before KHA
        {0, 0, 5, 9, 0},        // spur: AINT(9.1), KHA 1
        {0, 0, 0.2f, 9, 0},     // spur at rest: AINT(10.06) = 10, held at 9
        {4, 0.25f, 45, 5, 4},   // given: KHA with 4, then 5
        {10, 0.25f, 5, 9, 10},  // given: KHA with 10, then 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "STFS " << c.STFS << ", BET " << c.BET << ", V " << c.V);
        Contact m;
        m.S.BET = c.BET;
        m.S.ST = c.STFS;
        m.at_speed(c.V);
        m.check();
        EXPECT_EQ(m.S.ST.value(), c.ST);
        // KHA shows in AW_FACTOR = (500 (ZH ZE ZEPS)^2 KHA)^0.33; the same mesh
        // with the degree KHA_ST given and inside 5..9 has the same factor.
        if (c.KHA_ST >= 5 && c.KHA_ST <= 9) {
            Contact same;
            same.S.BET = c.BET;
            same.S.ST = c.KHA_ST;
            same.at_speed(c.V);
            same.check();
            EXPECT_EQ(m.S.AW_FACTOR.value(), same.S.AW_FACTOR.value());
        }
    }
    // Given 4 at 45 m/s: KHA = 0.84 + 0.108 - 0.117 = 0.831 against 0.975 with 5.
    Contact four, five;
    four.S.ST = 4;
    five.S.ST = 5;
    four.at_speed(45);
    five.at_speed(45);
    four.check();
    five.check();
    EXPECT_NEAR(Ext(four.S.AW_FACTOR).v / Ext(five.S.AW_FACTOR).v, std::pow(0.831 / 0.975, 0.33), 2e-6);
    EXPECT_EQ(four.S.PITCH_ERROR_FACTOR.value(), five.S.PITCH_ERROR_FACTOR.value());
}

TEST(PlanetaryContact, PitchErrorFactorWithTheModuleAndLimitNotDividedBy100) {
    struct Case {
        float ST, M;
        double PITCH_ERROR_FACTOR, WHV_LIMIT;
    };
    const Case cases[] = {
        {8, 3, 63.186, 460.6},
        {8, 2.5f, 62.322, 452.1},
        {9, 3, 74.508, 719.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ST " << c.ST << ", M " << c.M);
        Contact m;
        m.S.ST = c.ST;
        m.M = c.M;
        m.check();
        EXPECT_NEAR(m.S.PITCH_ERROR_FACTOR.value(), c.PITCH_ERROR_FACTOR, 5e-4);
        EXPECT_NEAR(m.S.WHV_LIMIT.value(), c.WHV_LIMIT, 1e-4 * c.WHV_LIMIT);
    }
}

TEST(PlanetaryContact, DynamicFactorUnboundedAndFaceRatioOverTheSun) {
    // A light load at speed: the specific dynamic force is far above what a
    // factor of 1.5 allows, and the planetary check keeps it.
    Contact spur, bounded;
    for (Contact* m : {&spur, &bounded}) {
        m->S.BET = 0;
        m->S.ST = 8;
        m->WHEEL_TORQUE = 50;
        m->at_speed(10);
    }
    spur.check();
    bounded.check(gear::CYLINDRICAL_RULES);
    EXPECT_GT(spur.KHV.value(), 1.5f);
    EXPECT_EQ(bounded.KHV.value(), 1.5f);

    // A sun larger than its satellite (U below 1): PSIBD still over DW1.
    Contact big_sun;
    big_sun.U = 0.5f;
    big_sun.check();
    EXPECT_EQ(big_sun.PSIBD.value(), Real(Ext(big_sun.BW) / big_sun.DW1).value());
    EXPECT_GT(big_sun.DW1.value(), big_sun.DW2.value());
}

TEST(PlanetaryBending, DynamicFactorUnboundedWithTheContactCheckLimit) {
    Areas a;
    a.S.EPALF = 1.6f;
    a.S.ST = 8;
    a.S.PITCH_ERROR_FACTOR = 63.186f;
    a.S.WHV_LIMIT = 460.6f;
    a.S.KFB = 1.25f;
    Real Z1 = 20, Z2 = 80, X1 = 0, X2 = 0, HRC1 = 50, HRC2 = 45, AW = 125, M = 2, BW1 = 10, BW2 = 10, U = 4;
    Real SIGN = 1, FT = 100, TTED = 2, V = 10, PSIBD = 0.8f, YEP = 1, NWR = 1;
    Real SGF1, SGFM1, SGF2, SGFM2, KFV;
    gear::bending_check(planetary::mesh_area(a.P, a.S), Z1, Z2, X1, X2, HRC1, HRC2, AW, M, BW1, BW2, U, SIGN, FT,
                        TTED, V, PSIBD, YEP, NWR, SGF1, SGFM1, SGF2, SGFM2, KFV);
    // WFV = 10 * sqrt(125/4) * 63.186 * 0.016 = 56.51, below the limit.
    EXPECT_NEAR(KFV.value(), 1 + 10 * std::sqrt(31.25) * 63.186 * 0.016 * 10 / 100, 1e-4);
    EXPECT_GT(KFV.value(), 2.25f);
}

// Geometry of one mesh of a stage on the planetary areas.
struct Geometry : Areas {
    Real AW, DB1, DA1, DF1, DB2, DA2, DF2, CF1, CF2, MESH_LOSS, WHEEL_SPEED = 100, PAR = 1;
    void mesh(const Real& Z1, const Real& Z2, const Real& X1, const Real& X2, const Real& M, const Real& SIGN) {
        gear::mesh_geometry(planetary::mesh_area(P, S), Z1, Z2, X1, X2, M, SIGN, AW, DB1, DA1, DF1, DB2, DA2, DF2,
                            CF1, CF2, WHEEL_SPEED, MESH_LOSS, PAR);
    }
};

TEST(PlanetaryMeshGeometry, RingCutterFromItsTeethKeepsTheRack) {
    testing_support::CapturedOutput out;
    Geometry g;
    g.S.ALFT = g.S.ALFTW = ALF_20;
    for (const float M : {1.f, 4.f}) {
        g.S.Z0 = 0;
        g.S.X0 = 0;
        g.mesh(20, 70, 0, 0, M, -1);
        EXPECT_EQ(g.S.Z0.value(), 21.f) << M;  // AINT(0.3*70), whatever the module
        EXPECT_EQ(g.P.C.value(), 0.25f) << M;  // the tables would take 0.35 at M 1
        EXPECT_EQ(g.S.DA0.value(), Real((2 * 1.25f + 21) * Ext(M)).value()) << M;
    }
    // A given cutter stays, with the tip diameter the stage loop set.
    g.S.Z0 = 30;
    g.S.DA0 = 64;
    g.mesh(20, 70, 0, 0, 2, -1);
    EXPECT_EQ(g.S.Z0.value(), 30.f);
    EXPECT_EQ(g.S.DA0.value(), 64.f);
}

TEST(PlanetaryMeshGeometry, BothMeshesOfAStageShareTheCentreDistance) {
    struct Case {
        float u, ZAMAX, NW, M;
    };
    const Case cases[] = {{4, 20, 3, 2.5f}, {3, 24, 3, 3}, {5.5f, 14, 3, 2}, {8, 24, 4, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "u " << c.u);
        testing_support::CapturedOutput out;
        Geometry g;
        Real XA = 0, XG = 0, XB = 0, ZA, ZG, ZB, AG, GB, RA, RB;
        ASSERT_TRUE(planetary::planetary_teeth(g.P, g.S, c.u, c.ZAMAX, c.NW, XA, XG, XB, ZA, ZG, ZB, AG, GB, RA,
                                               RB, g.S.ALFT));
        g.S.ALFTW = AG;
        g.S.SHIFT_REDUCTION = RA;
        g.mesh(ZA, ZG, XA, XG, c.M, 1);
        const Real sun_mesh = g.AW;
        g.S.ALFTW = GB;
        g.S.SHIFT_REDUCTION = RB;
        g.S.Z0 = 0;
        g.S.X0 = 0;
        g.mesh(ZG, ZB, XG, XB, c.M, -1);
        EXPECT_NEAR(g.AW.value(), sun_mesh.value(), 2e-6 * sun_mesh.value());
    }
}

}  // namespace
