// Bending check: load factors of bending, tooth form factors of external and
// internal teeth, the helix factor and the root stresses of whole meshes.
#include "gear/bending_check.h"

#include <cmath>

#include <gtest/gtest.h>

#include "gear/program.h"

namespace {

using gear::Real;
using textio::Ext;

struct Mesh {
    gear::TableData T{};
    Real Z1 = 20, Z2 = 80, X1 = 0, X2 = 0, HRC1 = 50, HRC2 = 45, AW = 125, M = 2;
    Real BW1 = 10, BW2 = 10, U = 4, SIGN = 1, FT = 1000, TTED = 2;
    // At rest the dynamic factor is 1, so each stress is 62.5 times
    // YBETA·TOOTH_FORM_FACTOR·KFA (FT·KFB/(b·M) with KFB = 1.25).
    Real PITCH_LINE_SPEED = 0, PSIBD = 0.8f, YEP = 1, NWR = 1;
    // Results.
    Real SGF1, SGFM1, SGF2, SGFM2, KFV;

    Mesh() {
        T.PI = 3.14159f;
        T.EPALF = 1.6f;
        T.ST = 8;
        T.PITCH_ERROR_FACTOR = 63.186f;
        T.WHV_LIMIT = 100;
        T.KFB = 1.25f;
    }

    void check() {
        gear::bending_check(gear::mesh_area(T), Z1, Z2, X1, X2, HRC1, HRC2, AW, M, BW1, BW2, U, SIGN, FT, TTED,
                            PITCH_LINE_SPEED, PSIBD, YEP, NWR, SGF1, SGFM1, SGF2, SGFM2, KFV);
    }

    // DELTA_F as the dynamic factor shows it, below the force limit.
    double delta_f() const {
        return (KFV.value() - 1.0) * FT.value() /
               (BW1.value() * PITCH_LINE_SPEED.value() * std::sqrt(AW.value() / U.value()) *
                T.PITCH_ERROR_FACTOR.value());
    }
};

void expect_rel(double expected, Real actual, double tolerance = 1e-5) {
    EXPECT_NEAR(actual.value(), expected, std::abs(expected) * tolerance) << "expected " << expected;
}

TEST(BendingCheckTest, ToothFormFactorsOfExternalAndInternalTeeth) {
    struct Case {
        float SIGN, Z1, X1, Z0;
        double pinion, wheel;  // form factors
    };
    const Case cases[] = {
        {1, 20, 0, 0, 4.0716, 3.6 * (1 + 71 / 6400. - 0.93 / 80)},
        {1, 25, 0.5f, 0, 3.3912, 3.6 * (1 + 71 / 6400. - 0.93 / 80)},
        {-1, 20, 0, 25, 4.0716, 3.6083307},  // internal wheel, cutter of 25 teeth
        {-1, 20, 0, 0, 4.0716, 3.7497442},   // no cutter teeth: 40
        {0, 20, 0, 25, 4.0716, 3.6 * (1 + 71 / 6400. - 0.93 / 80)},  // neither kind: external
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SIGN " << c.SIGN << " Z1 " << c.Z1 << " Z0 " << c.Z0);
        Mesh m;
        m.SIGN = c.SIGN;
        m.Z1 = c.Z1;
        m.X1 = c.X1;
        m.T.Z0 = c.Z0;
        m.check();
        expect_rel(62.5 * c.pinion, m.SGF1);
        expect_rel(62.5 * c.wheel, m.SGF2);
        expect_rel(2 * 62.5 * c.wheel, m.SGFM2);
        EXPECT_EQ(m.KFV.value(), 1);
        EXPECT_EQ(m.T.Z0.value(), c.Z0 > 0 ? c.Z0 : 40);
    }
}

TEST(BendingCheckTest, TransverseFactorOnlyAboveAnAxialRatioOf1) {
    Mesh at1, above;
    at1.T.EPSB = 1;
    above.T.EPSB = 1.2f;
    at1.check();
    above.check();
    expect_rel(62.5 * 4.0716, at1.SGF1);
    expect_rel(62.5 * 4.0716 * 5.8 / 6.4, above.SGF1);  // (4 + 0.6·3)/(4·1.6)
}

TEST(BendingCheckTest, DeltaFByShorteningAndHelix) {
    struct Case {
        float BET, HG;
        double DELTA_F;
    };
    const Case cases[] = {{0.05f, 0, 0.016}, {0, 0.1f, 0.011}, {0.2f, 0.1f, 0.006}, {0.2f, 0, 0.006}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BET " << c.BET << " HG " << c.HG);
        Mesh m;
        m.T.BET = c.BET;
        m.T.HG = c.HG;
        m.PITCH_LINE_SPEED = 2;
        m.check();
        ASSERT_LT(m.KFV.value(), 1.29f);
        EXPECT_NEAR(m.delta_f(), c.DELTA_F, c.DELTA_F * 1e-4);
    }
}

TEST(BendingCheckTest, DynamicForceLimitAndFactorBounds) {
    Mesh limited;
    limited.PITCH_LINE_SPEED = 2;
    limited.T.WHV_LIMIT = 0.5f;
    limited.check();
    expect_rel(1.005, limited.KFV);  // 1 + 0.5·10/1000

    struct Case {
        float BET;
        double bound;  // 0: none
    };
    const Case cases[] = {{0, 2.25}, {0.05f, 1.29}, {0.011f, 1.29}, {0.005f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BET);
        Mesh m;
        m.T.BET = c.BET;
        m.PITCH_LINE_SPEED = 2;
        m.FT = 10;  // light load: a large dynamic share
        m.check();
        if (c.bound > 0)
            EXPECT_EQ(m.KFV.value(), static_cast<float>(c.bound));
        else
            EXPECT_GT(m.KFV.value(), 2.25f);
    }
}

TEST(BendingCheckTest, FaceLoadFactorByHardnessCantileverAndHalves) {
    struct Case {
        float HRC1, HRC2, CONSOL, NWR, KFB;
        double expected;
    };
    const Case cases[] = {
        {45, 40, 0, 1, 0, 1 + 1.8 / 4 * 0.8},
        {46, 40, 0, 1, 0, 1 + 1.8 / 3 * 0.8},
        {35, 35, 0, 1, 0, 1 + 1.1 / 4 * 0.8},  // a wheel of 35 is soft
        {36, 35, 0, 1, 1, 1 + 1.1 / 3 * 0.8},  // 1 is not given
        {30, 30, 1, 1, 0, 1 + 1.1 / 2 * 0.8},  // cantilever
        {45, 40, 0, 2, 0, 1 + 1.8 / 4 * 0.4},  // two halves
        {45, 40, 0, 1, 1.2f, 1.2},             // given, used unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.HRC1 << "/" << c.HRC2 << " CONSOL " << c.CONSOL
                                        << " NWR " << c.NWR << " KFB " << c.KFB);
        Mesh m;
        m.HRC1 = c.HRC1;
        m.HRC2 = c.HRC2;
        m.T.CONSOL = c.CONSOL;
        m.NWR = c.NWR;
        m.T.KFB = c.KFB;
        m.check();
        expect_rel(c.expected, m.T.KFB, 2e-6);
    }
}

TEST(BendingCheckTest, HelixFactorFallsWithTheAngleDownTo07) {
    // 20 teeth at 20°: YBETA = 1 - 20/140, form factor at zv = 20/cos³ 20°.
    Mesh at20, at45;
    at20.T.BET = 20 / Ext(57.29578f);
    at45.T.BET = 45 / Ext(57.29578f);
    at20.check();
    at45.check();
    expect_rel(208.98529, at20.SGF1);  // 62.5 · 0.857143 · 3.901059
    expect_rel(158.40519, at45.SGF1);  // 62.5 · 0.7 · 3.620690
}

TEST(BendingCheckTest, WholeHelicalMeshes) {
    // Hard pinion, medium wheel, shifted teeth, computed face load factor,
    // no cutter given; the values of the contact check of the same pass.
    Mesh m;
    m.T.EPSB = 1.35f;
    m.T.EPALF = 1.55f;
    m.T.BET = 0.25f;
    m.T.WHV_LIMIT = 4.521f;
    m.T.KFB = 0;
    m.Z1 = 25;
    m.Z2 = 100;
    m.X1 = 0.3f;
    m.X2 = -0.3f;
    m.AW = 160;
    m.M = 2.5f;
    m.BW1 = 55;
    m.BW2 = 50;
    m.FT = 9375;
    m.TTED = 2.2f;
    m.PITCH_LINE_SPEED = 1.5f;
    m.PSIBD = 0.78125f;
    m.check();
    expect_rel(1.0211001, m.KFV);
    expect_rel(1.46875, m.T.KFB);
    expect_rel(295.65162, m.SGF1);
    expect_rel(650.43357, m.SGFM1);
    expect_rel(334.47129, m.SGF2);
    expect_rel(735.83684, m.SGFM2);
    EXPECT_EQ(m.T.Z0.value(), 40);

    // The same pinion with an internal wheel of shift 0.2 cut by 25 teeth.
    Mesh internal = m;
    internal.T.KFB = 0;
    internal.T.Z0 = 25;
    internal.T.WHV_LIMIT = 100;
    internal.SIGN = -1;
    internal.X2 = 0.2f;
    internal.AW = 112.5f;
    internal.PITCH_LINE_SPEED = 3;
    internal.check();
    expect_rel(1.035386, internal.KFV);
    expect_rel(299.78797, internal.SGF1);
    expect_rel(331.75636, internal.SGF2);
    expect_rel(729.86401, internal.SGFM2);
    EXPECT_EQ(internal.T.Z0.value(), 25);
}

}  // namespace
