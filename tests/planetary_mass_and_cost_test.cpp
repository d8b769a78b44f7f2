// Masses and costs of planetary reducers, against values worked by hand from
// the housing, volume and price formulas of each reducer type.
#include <gtest/gtest.h>

#include <cmath>

#include "planetary/mass_and_cost.h"
#include "textio/run_error.h"

namespace {

using gear::INTEGER;
using gear::Real;

// One call's arguments, preset to a single-stage reducer (TIPRE 10): three
// satellites, sun 50, satellite 75 and ring 200 mm, 20 and 400 N*m, steel.
struct PlanetaryMassAndCost : ::testing::Test {
    Real AW_FAST = 100, AW_SLOW = 0, AW_THIRD = 0, BW_FAST = 40, BW_SLOW = 30, BW_THIRD = 0;
    Real DWA_FAST = 50, DWG_FAST = 75, DWB_FAST = 200, DWA_SLOW = 0, DWG_SLOW = 0, DWB_SLOW = 0;
    Real TVL1 = 20, TVL2 = 400, TVL3 = 0, TVL4 = 0;
    Real BKAN = 0, PI = 3.14159f, M = 2.5f, NW = 3, BET = 0, KPD = 0.97f, HRC1 = 30;
    Real COST_TABLE[3][14] = {};
    Real TIPRE = 10, KOL = 1;
    Real MUH[6] = {1, 1, 1, 1, 1, 1};
    INTEGER NRR = 0;
    Real LH = 10000, PED = 2.2f, NED = 1450, GAM = 7.8f;

    Real L, B, H, REDUCER_VOLUME, WHEEL_VOLUME, MARE, CENRE, CENED, CENEN, CENSU, MAKLS;

    PlanetaryMassAndCost() {
        for (auto& cls : COST_TABLE)
            for (Real& f : cls) f = 1;
    }
    void run() {
        planetary::mass_and_cost(AW_FAST, AW_SLOW, AW_THIRD, BW_FAST, BW_SLOW, BW_THIRD, DWA_FAST, DWG_FAST,
                                 DWB_FAST, DWA_SLOW, DWG_SLOW, DWB_SLOW, TVL1, TVL2, TVL3, TVL4, BKAN, PI, M, NW,
                                 BET, KPD, HRC1, COST_TABLE, TIPRE, KOL, MUH, NRR, LH, PED, NED, GAM, L, B, H,
                                 REDUCER_VOLUME, WHEEL_VOLUME, MARE, CENRE, CENED, CENEN, CENSU, MAKLS);
    }
    // A two-stage reducer: 20, 100 and 810 N*m (the 810 gives a wall of 6 mm exactly).
    void two_stages(float type) {
        TIPRE = type;
        AW_FAST = 80, AW_SLOW = 125, BW_FAST = 30, BW_SLOW = 60;
        DWA_FAST = 40, DWG_FAST = 60, DWB_FAST = 160, DWA_SLOW = 60, DWG_SLOW = 95, DWB_SLOW = 250;
        TVL1 = 20, TVL2 = 100, TVL3 = 810;
    }
};

TEST_F(PlanetaryMassAndCost, SingleStageHousing) {
    run();
    // W = 6 (2*40^0.25 is raised), D = ring diameter; the slow stage is gone.
    EXPECT_NEAR(L.value(), 226.0, 1e-4);  // 1.1 D + W
    EXPECT_NEAR(B.value(), 79.6, 1e-4);   // 6.6 W + BW_FAST
    EXPECT_EQ(BW_SLOW.value(), 0.0f);
    EXPECT_NEAR(WHEEL_VOLUME.value(), 872576.6, 0.5);  // mm^3, not converted
    EXPECT_NEAR(MARE.value(), 25.38798, 1e-3);
    EXPECT_NEAR(MAKLS.value(), 6.806098, 1e-4);
    EXPECT_NEAR(REDUCER_VOLUME.value(), 25.38798 / 7800, 1e-8);
    EXPECT_NEAR(CENRE.value(), std::pow(25.38798, 0.825), 1e-3);
    EXPECT_NEAR(CENEN.value(), 6.6, 1e-4);
    EXPECT_NEAR(CENED.value(), 49.78887, 1e-3);
    EXPECT_EQ(CENSU.value(), Real(CENRE + CENEN + CENED).value());
    EXPECT_EQ(H.value(), 0.0f);  // the height is not written
}

TEST_F(PlanetaryMassAndCost, HousingByReducerType) {
    const struct {
        float type;
        double length, width, mare, makls;
    } cases[] = {
        {11, 281.0, 205.1160, 60.20979, 19.36632},    // larger ring + W; V_w with one more end wall
        {12, 287.625, 297.75, 46.24952, 17.05506},    // as 13, without the fast ring
        {13, 287.625, 297.75, 47.23753, 18.04308},    // sum 172 below 250: D = 1.05 DWB_SLOW
        {14, 274.5, 129.0, 31.11625, 17.74903},       // no suns
    };
    for (auto c : cases) {
        two_stages(c.type);
        run();
        EXPECT_NEAR(L.value(), c.length, 1e-3) << c.type;
        EXPECT_NEAR(B.value(), c.width, 1e-3) << c.type;
        EXPECT_NEAR(MARE.value(), c.mare, 2e-3) << c.type;
        EXPECT_NEAR(MAKLS.value(), c.makls, 1e-3) << c.type;
    }
}

TEST_F(PlanetaryMassAndCost, TypeZeroesTheGearsThatDropOut) {
    const struct {
        float type;
        float dwa_fast, dwb_fast, dwa_slow;
    } cases[] = {{11, 40, 160, 60}, {12, 40, 0, 0}, {13, 40, 160, 0}, {14, 0, 160, 0}};
    for (auto c : cases) {
        two_stages(c.type);
        run();
        EXPECT_EQ(DWA_FAST.value(), c.dwa_fast) << c.type;
        EXPECT_EQ(DWB_FAST.value(), c.dwb_fast) << c.type;
        EXPECT_EQ(DWA_SLOW.value(), c.dwa_slow) << c.type;
        EXPECT_EQ(BW_SLOW.value(), 60.0f) << c.type;
    }
}

TEST_F(PlanetaryMassAndCost, GrooveFollowsTheLastMesh) {
    // A positive groove becomes (9.28 M + 0.974) BET and widens the housing.
    BKAN = 1;
    BET = 0.25f;
    run();
    EXPECT_NEAR(BKAN.value(), (9.28 * 2.5 + 0.974) * 0.25, 1e-5);
    EXPECT_NEAR(B.value(), 79.6 + 6.0435, 1e-4);
    // A spur mesh leaves 0, and 0 stays 0 whatever the next mesh.
    BET = 0;
    run();
    EXPECT_EQ(BKAN.value(), 0.0f);
    BET = 0.25f;
    run();
    EXPECT_EQ(BKAN.value(), 0.0f);
    EXPECT_NEAR(B.value(), 79.6, 1e-4);
}

TEST_F(PlanetaryMassAndCost, MotorPriceInEverySpeedBand) {
    // 1500 to 2000 1/min are priced as the band below 1500.
    const double middle = 25.07 * std::pow(2.2, 0.716) + 5.7;
    const struct { float ned; double price; } cases[] = {
        {1499, middle}, {1500, middle}, {2000, middle}, {2001, 13.98 * std::pow(2.2, 0.877) + 9.72},
        {999, 18.83 * std::pow(2.2, 0.841) + 26.2}, {750, 23.75 * std::pow(2.2, 0.852) + 31.42}};
    for (auto c : cases) {
        NED = c.ned;
        CENED = -1;
        run();
        EXPECT_NEAR(CENED.value(), c.price, 1e-3) << c.ned;
    }
}

TEST_F(PlanetaryMassAndCost, ValuesOutsideTheTablesAreMathErrors) {
    const struct {
        float type, kol;
        INTEGER nrr;
        const char* code;
    } cases[] = {{0.5f, 1, 0, "M6201"}, {15, 1, 0, "M6201"}, {10, 1, 6, "M6201"}, {10, 0, 0, "M6103"}};
    for (auto c : cases) {
        TIPRE = c.type, KOL = c.kol, NRR = c.nrr;
        try {
            run();
            ADD_FAILURE() << c.type << " " << c.kol << " " << c.nrr << " gave a price";
        } catch (const textio::RunError& e) {
            EXPECT_EQ(e.code(), c.code) << c.type << " " << c.kol << " " << c.nrr;
        }
    }
}

}  // namespace
