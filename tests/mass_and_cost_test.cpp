// Masses and costs of finished reducer designs, against values worked by hand
// from the housing, volume and price formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "gear/mass_and_cost.h"
#include "textio/run_error.h"

namespace {

using gear::INTEGER;
using gear::Real;

// One call's arguments, preset to the single-stage case worked by hand:
// TIPRE 1, NW 1, no groove, 100 and 400 N*m, AW 125, BW 40, DW 50 and 200.
struct MassAndCost : ::testing::Test {
    Real AW_FAST = 125, AW_SLOW = 0, AW_THIRD = 0, BW_FAST = 40, BW_SLOW = 0, BW_THIRD = 0;
    Real DW1_FAST = 50, DW2_FAST = 200, DW1_SLOW = 0, DW2_SLOW = 0, DW1_THIRD = 0, DW2_THIRD = 0;
    Real TVL1 = 100, TVL2 = 400, TVL3 = 0, TVL4 = 0;
    Real BKAN = 0, PI = 3.14159f, M = 2, NW = 1, BET = 0, KPD = 0.98f, HRC1 = 30;
    Real COST_TABLE[3][14] = {};
    Real TIPRE = 1, KOL = 1;
    Real MUH[6] = {1, 1, 1, 1, 1, 1};
    INTEGER NRR = 0;
    Real LH = 10000, PED = 5, NED = 1450;

    Real L, B, H, REDUCER_VOLUME, WHEEL_VOLUME, MARE, CENRE, CENED, CENEN, CENSU, MAKLS;

    MassAndCost() {
        // Distinct factors per type and class: row r, class c gives r + c/10.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 14; ++r) COST_TABLE[c][r] = Real((r + 1) + (c + 1) * 0.1f);
    }

    void run() {
        gear::mass_and_cost(AW_FAST, AW_SLOW, AW_THIRD, BW_FAST, BW_SLOW, BW_THIRD, DW1_FAST, DW2_FAST,
                            DW1_SLOW, DW2_SLOW, DW1_THIRD, DW2_THIRD, TVL1, TVL2, TVL3, TVL4, BKAN, PI, M,
                            NW, BET, KPD, HRC1, COST_TABLE, TIPRE, KOL, MUH, NRR, LH, PED, NED, L, B, H,
                            REDUCER_VOLUME, WHEEL_VOLUME, MARE, CENRE, CENED, CENEN, CENSU, MAKLS);
    }
    // The price factor of row `row` and class `cls`, as the fixture's table holds it.
    float factor(int row, int cls) const { return COST_TABLE[cls - 1][row - 1].value(); }

    // A coaxial two-stage design (TIPRE 4): 50, 300 and 1500 N*m.
    void coaxial(float flows) {
        TIPRE = 4;
        NW = flows;
        AW_FAST = 160, AW_SLOW = 160, BW_FAST = 40, BW_SLOW = 63;
        DW1_FAST = 50, DW2_FAST = 270, DW1_SLOW = 64, DW2_SLOW = 256;
        TVL1 = 50, TVL2 = 300, TVL3 = 1500;
    }
};

TEST_F(MassAndCost, WorkedSingleStageCase) {
    run();
    // W = 6 (2*40^0.25 ~ 5.03 is raised), d1 ~ 46.42, d2 ~ 58.94 mm.
    EXPECT_NEAR(L.value(), 318.6238, 1e-3);
    EXPECT_EQ(B.value(), 64.0f);
    EXPECT_EQ(H.value(), 236.0f);
    EXPECT_NEAR(REDUCER_VOLUME.value(), 0.0062709, 1e-7);
    EXPECT_NEAR(WHEEL_VOLUME.value(), 0.00081607, 1e-8);  // the estimate, below the limit
    EXPECT_NEAR(MARE.value(), 48.9131, 1e-3);
    EXPECT_NEAR(MAKLS.value(), 6.3653, 1e-3);
    EXPECT_NEAR(CENEN.value(), 10.0, 1e-4);
    EXPECT_NEAR(CENED.value(), 85.0628, 1e-3);
    EXPECT_NEAR(CENRE.value(), 24.7614 * factor(1, 1), 2e-3);
    EXPECT_EQ(CENSU.value(), Real(CENRE + CENEN + CENED).value());
}

TEST_F(MassAndCost, SameArgumentsGiveSameResults) {
    run();
    const float first[] = {L.value(), MARE.value(), CENRE.value(), CENSU.value(), MAKLS.value()};
    run();
    const float second[] = {L.value(), MARE.value(), CENRE.value(), CENSU.value(), MAKLS.value()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first[i], second[i]);
}

TEST_F(MassAndCost, WallIsSixMillimetresUpTo810NewtonMetres) {
    // H = DW2 + 6W shows the wall.  2*(0.1*810)^0.25 is 6 itself.
    for (float torque : {100.0f, 810.0f}) {
        TVL2 = torque;
        run();
        EXPECT_EQ(H.value(), 236.0f) << torque;
    }
    TVL2 = 1000;
    run();
    EXPECT_NEAR(H.value(), 200 + 6 * 6.324555, 1e-3);
}

TEST_F(MassAndCost, WheelVolumeIsLimitedByFullDisks) {
    DW2_FAST = 60;  // shaft d2 ~ 58.9 mm, nearly the wheel's own diameter
    run();
    EXPECT_NEAR(WHEEL_VOLUME.value() * 1e9, 82483.9, 0.5);
    EXPECT_NEAR(MAKLS.value(), 0.64337, 1e-4);
}

TEST_F(MassAndCost, HardnessSelectsPriceColumn) {
    const struct { float hrc; int cls; } cases[] = {{35, 1}, {35.01f, 2}, {50, 2}, {50.01f, 3}};
    for (auto c : cases) {
        HRC1 = c.hrc;
        run();
        EXPECT_NEAR(CENRE.value(), 24.7614 * factor(1, c.cls), 2e-3) << c.hrc;
    }
}

TEST_F(MassAndCost, MotorPriceBandsBySpeed) {
    // PED = 5 kW in every band.
    const struct { float ned; double price; } cases[] = {
        {2001, 13.98 * std::pow(5.0, 0.877) + 9.72},  {2000, 25.07 * std::pow(5.0, 0.716) + 5.7},
        {1000, 25.07 * std::pow(5.0, 0.716) + 5.7},   {999, 18.83 * std::pow(5.0, 0.841) + 26.2},
        {750, 23.75 * std::pow(5.0, 0.852) + 31.42},
    };
    for (auto c : cases) {
        NED = c.ned;
        run();
        EXPECT_NEAR(CENED.value(), c.price, 1e-3) << c.ned;
    }
}

TEST_F(MassAndCost, BatchDividesPrice) {
    run();
    const float single = CENRE.value();
    KOL = 9;
    run();
    EXPECT_NEAR(single / CENRE.value(), 1.93318, 1e-4);  // 9^(0.3/log10 10)
    KOL = 2;
    run();
    EXPECT_NEAR(single / CENRE.value(), 1.54625, 1e-4);
}

TEST_F(MassAndCost, GrooveWidening) {
    // Single-stage housing: B = BW + groove + 4W.
    M = 2;
    BET = 0.2f;
    const struct { float bkan; double width; } cases[] = {
        {0, 64}, {0.5f, 64.5}, {1, 64 + (9.28 * 2 + 0.974) * 0.2}};
    for (auto c : cases) {
        BKAN = c.bkan;
        run();
        EXPECT_NEAR(B.value(), c.width, 1e-4) << c.bkan;
    }
    // The coaxial housing has no groove.
    coaxial(1);
    BKAN = 1;
    run();
    EXPECT_NEAR(B.value(), 40 + 63 + 10 * 6.999271, 1e-3);
}

TEST_F(MassAndCost, NonIntegerTypeCode) {
    // 2.5: single-stage housing (not the stacked one of 2 and 3), price row 2.
    TIPRE = 2.5f;
    run();
    EXPECT_NEAR(L.value(), 318.6238, 1e-3);
    EXPECT_NEAR(CENRE.value(), 24.7614 * factor(2, 1), 3e-3);

    // 4.5: unfolded two-stage housing, price row 4.
    TIPRE = 4.5f;
    AW_FAST = 100, AW_SLOW = 160, BW_SLOW = 63, DW2_FAST = 150, DW1_SLOW = 64, DW2_SLOW = 256;
    TVL1 = 50, TVL2 = 300, TVL3 = 1500;
    run();
    EXPECT_NEAR(L.value(), 471.2575, 1e-3);  // AW_FAST + AW_SLOW + DW2_SLOW/2 + 1.5 d1 + 4W
    EXPECT_NEAR(B.value(), 130.9971, 1e-3);
    EXPECT_NEAR(H.value(), 297.9956, 1e-3);
    EXPECT_NEAR(MARE.value(), 121.1856, 1e-2);
    EXPECT_NEAR(CENRE.value(), factor(4, 1) * std::pow(121.1856, 0.825), 2e-2);
}

TEST_F(MassAndCost, CoaxialHousingByFlows) {
    // W = 2*(0.1*1500)^0.25 ~ 6.9993 from the output shaft.
    const struct { float flows; double length, mare, makls; } cases[] = {
        {1, 450.9971, 133.544, 27.2159},  // half wheels + slow centre distance
        {2, 617.9971, 174.596, 38.8226},  // 2 AW_SLOW + DW2_FAST, still a box
        {3, 617.9971, 205.880, 50.4294},  // round housing, perimeter term / 3
    };
    for (auto c : cases) {
        coaxial(c.flows);
        run();
        EXPECT_NEAR(L.value(), c.length, 1e-3) << c.flows;
        EXPECT_NEAR(B.value(), 172.9927, 1e-3) << c.flows;
        EXPECT_NEAR(H.value(), 297.9956, 1e-3) << c.flows;
        EXPECT_NEAR(MARE.value(), c.mare, 1e-2) << c.flows;
        EXPECT_NEAR(MAKLS.value(), c.makls, 1e-3) << c.flows;
    }
}

TEST_F(MassAndCost, ThreeStageAndStackedSlowStageHousings) {
    AW_FAST = 100, AW_SLOW = 125, BW_FAST = 30, BW_SLOW = 45;
    DW1_FAST = 40, DW2_FAST = 160, DW1_SLOW = 50, DW2_SLOW = 200;
    TVL1 = 20, TVL2 = 100, TVL3 = 400, BKAN = 0.5f;

    // Type 8: three stages, the wall from the fourth shaft (2*160^0.25 ~ 7.1131).
    TIPRE = 8;
    AW_THIRD = 160, BW_THIRD = 63, DW1_THIRD = 64, DW2_THIRD = 256, TVL4 = 1600;
    run();
    EXPECT_NEAR(L.value(), 582.1687, 1e-3);  // three centre distances + 1.5 d1 + DW2_THIRD/2 + 4W
    EXPECT_NEAR(B.value(), 136.9525, 1e-3);  // groove + BW_SLOW + BW_THIRD + 4W
    EXPECT_NEAR(H.value(), 298.6787, 1e-3);
    EXPECT_NEAR(MARE.value(), 137.158, 1e-2);
    EXPECT_NEAR(MAKLS.value(), 26.4550, 1e-3);

    // Type 9: the slow stage's wheels stacked; no third stage.
    TIPRE = 9;
    AW_THIRD = 0, BW_THIRD = 0, DW1_THIRD = 0, DW2_THIRD = 0, TVL4 = 0;
    run();
    EXPECT_EQ(L.value(), 224.0f);  // DW2_SLOW + 4W, W = 6
    EXPECT_NEAR(B.value(), 3 * 27.14417 + 24, 1e-3);
    EXPECT_EQ(H.value(), 286.0f);
    EXPECT_NEAR(MARE.value(), 49.637, 1e-2);
    EXPECT_NEAR(MAKLS.value(), 10.0113, 1e-3);
}

TEST_F(MassAndCost, StackedHousingWidthHoldsThePinion) {
    // Type 2: 3*d1 + 4W = 163.25 mm against 2M + DW1.
    TIPRE = 2;
    DW1_FAST = 158;  // 162: the shafts decide
    run();
    EXPECT_NEAR(B.value(), 3 * 46.41588 + 24, 1e-3);
    EXPECT_EQ(L.value(), 224.0f);
    EXPECT_EQ(H.value(), 12 + 200 + 158 + 30.0f);
    DW1_FAST = 160;  // 164: the pinion decides, plus the walls
    run();
    EXPECT_EQ(B.value(), 188.0f);
}

TEST_F(MassAndCost, TypeCodeWithoutPriceRowStops) {
    for (float code : {0.5f, 15.0f}) {
        TIPRE = code;
        try {
            run();
            ADD_FAILURE() << code << " read a price row";
        } catch (const textio::RunError& e) {
            EXPECT_EQ(e.code(), "M6201") << code;
        }
    }
}

}  // namespace
