// Efficiency of a planetary reducer by reducer type, from hand-worked stages.
#include "planetary/efficiency.h"

#include <gtest/gtest.h>

namespace {

using planetary::Real;

// A two-stage reducer: fast stage sun 50, satellite 75 on 100 mm, slow stage
// sun 40, satellite 60 on 80 mm; 1450, 290 and 72.5 1/min on the shafts.
struct Reducer {
    Real AW_FAST = 100, AW_SLOW = 80, BW_FAST = 40, BW_SLOW = 30;
    Real DWA_FAST = 50, DWG_FAST = 75, DWB_FAST = 200, DWA_SLOW = 40, DWG_SLOW = 60, DWB_SLOW = 160;
    Real TVL2 = 200, TVL3 = 900, NIN = 1450, NINT = 290, NOUT = 72.5f, URE = 20, UB = 5, UT = 4;
    Real OMEG = 1.1f, NW = 3, STAGE_MESH_LOSS = 0, FAST_MESH_LOSS = 0.03f, SLOW_MESH_LOSS = 0.02f, TIPRE = 10;
    Real KPD = 0.97f, BEARING_LOSS = -1, TOTAL_LOSS = -1, PI = 3.14159f, GAM = 7.85f, FTRPD = 0.005f;

    void estimate() {
        planetary::planetary_efficiency(AW_FAST, AW_SLOW, BW_FAST, BW_SLOW, DWA_FAST, DWG_FAST, DWB_FAST, DWA_SLOW,
                                        DWG_SLOW, DWB_SLOW, TVL2, TVL3, NIN, NINT, NOUT, URE, UB, UT, OMEG, NW,
                                        STAGE_MESH_LOSS, FAST_MESH_LOSS, SLOW_MESH_LOSS, TIPRE, KPD,
                                        BEARING_LOSS, TOTAL_LOSS, PI, GAM, FTRPD);
    }
};

// Fast stage: satellite mass pi/4*40*75^2*7.85e-6 = 1.3872 kg, pin force
// 1000*200*1.1/(100*3) = 733.3 N, centrifugal force (290 pi/30)^2*m*100/981
// = 130.4 N, bearing load 1472.4 N, friction moment 3*0.005*1472.4*21/2/1000,
// satellite speed 1160*50/75: bearing loss 0.0030922.
constexpr double FAST_BEARING_LOSS = 0.0030921521;
constexpr double FAST_EFFICIENCY = 0.9735262783;  // 1 - 4/5*(0.03 + 0.0030922)
// Slow stage the same way (no fast satellite mass, the slow one with 30 mm).
constexpr double SLOW_BEARING_LOSS = 0.0023100002;
constexpr double SLOW_EFFICIENCY = 0.9832674999;  // 1 - 3/4*(0.02 + 0.0023100)

TEST(PlanetaryEfficiency, OneStageTypesTakeTheFastStage) {
    for (const float tipre : {10.f, 1.f, -3.f}) {
        Reducer r;
        r.TIPRE = tipre;
        r.estimate();
        EXPECT_NEAR(r.BEARING_LOSS.value(), FAST_BEARING_LOSS, 2e-9) << tipre;
        EXPECT_NEAR(r.TOTAL_LOSS.value(), 0.03 + FAST_BEARING_LOSS, 5e-9) << tipre;
        EXPECT_NEAR(r.KPD.value(), FAST_EFFICIENCY, 1e-7) << tipre;
        EXPECT_EQ(r.STAGE_MESH_LOSS.value(), 0.03f) << tipre;
    }
    // The slow-stage values do not enter: SOLK passes them as 0.
    Reducer solk;
    solk.AW_SLOW = solk.BW_SLOW = solk.DWA_SLOW = solk.DWG_SLOW = solk.DWB_SLOW = 0;
    solk.TVL3 = solk.UT = solk.SLOW_MESH_LOSS = 0;
    solk.estimate();
    EXPECT_NEAR(solk.KPD.value(), FAST_EFFICIENCY, 1e-7);
}

TEST(PlanetaryEfficiency, TypeElevenIsTheProductOfBothStages) {
    Reducer r;
    r.TIPRE = 11;
    r.estimate();
    EXPECT_NEAR(r.BEARING_LOSS.value(), SLOW_BEARING_LOSS, 2e-9);
    EXPECT_NEAR(r.TOTAL_LOSS.value(), 0.02 + SLOW_BEARING_LOSS, 5e-9);
    EXPECT_NEAR(r.KPD.value(), FAST_EFFICIENCY * SLOW_EFFICIENCY, 1e-7);
    EXPECT_EQ(r.STAGE_MESH_LOSS.value(), 0.02f);
}

TEST(PlanetaryEfficiency, WholeReducerTypes) {
    // Between 11 and 13: the total ratio, the passed mesh loss, both
    // satellites' mass and a friction diameter of half the slow satellite.
    Reducer mid;
    mid.TIPRE = 11.5f;
    mid.STAGE_MESH_LOSS = 0.05f;
    mid.estimate();
    EXPECT_NEAR(mid.BEARING_LOSS.value(), 0.0044379372, 5e-9);
    EXPECT_NEAR(mid.KPD.value(), 0.9482839597, 1e-7);
    EXPECT_EQ(mid.STAGE_MESH_LOSS.value(), 0.05f);

    // 13 and above without bearing friction and mesh loss.
    struct Case {
        float TIPRE, KPD;
    };
    for (const Case c : {Case{13, 0.98f}, Case{14, 1}, Case{20, 1}}) {
        Reducer r;
        r.TIPRE = c.TIPRE;
        r.FTRPD = 0;
        r.estimate();
        EXPECT_EQ(r.BEARING_LOSS.value(), 0.f) << c.TIPRE;
        EXPECT_EQ(r.TOTAL_LOSS.value(), 0.f) << c.TIPRE;
        EXPECT_EQ(r.KPD.value(), c.KPD) << c.TIPRE;
    }

    // 13 with friction: the pin force 4*200*1.1/(160*3) = 1.8333 N, carrier
    // 1450/5 = 290, sun relative 1450/1.25 = 1160 (whole), centre 100 mm,
    // both satellites 2.0531 kg, friction diameter 18 mm: bearing loss
    // 0.00034749, and 0.98/(1 + (20/5 - 1)*0.00034749).
    Reducer t13;
    t13.TIPRE = 13;
    t13.estimate();
    EXPECT_NEAR(t13.BEARING_LOSS.value(), 0.00034748635, 1e-10);
    EXPECT_NEAR(t13.KPD.value(), 0.978979454, 1e-7);
}

}  // namespace
