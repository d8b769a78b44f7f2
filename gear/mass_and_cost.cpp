#include "gear/mass_and_cost.h"

#include "gear/cost_steps.h"
#include "textio/math.h"

namespace gear {

using textio::Ext;

namespace {

// The housing shapes; the reducer type code picks one.
enum class HousingForm {
    STACKED_SINGLE,  // both wheels of one stage stacked in the height (type 2, 3)
    SINGLE,          // single-stage reducer (types below 3)
    COAXIAL,         // coaxial two-stage reducer (4, 6)
    UNFOLDED,        // unfolded two-stage reducer (the other types between 3 and 8)
    THREE_STAGE,     // three stages in series (8)
    STACKED_DOUBLE,  // stacked wheels of the slow stage (above 8)
};

// The tests are made on the real type code and their order matters: a
// non-integer code such as 2.5 falls through to the single-stage housing.
HousingForm housing_form(const Real& TIPRE) {
    if (Ext(TIPRE) == 2 || Ext(TIPRE) == 3) return HousingForm::STACKED_SINGLE;
    if (Ext(TIPRE) < 3) return HousingForm::SINGLE;
    if (Ext(TIPRE) == 4 || Ext(TIPRE) == 6) return HousingForm::COAXIAL;
    if (Ext(TIPRE) == 8) return HousingForm::THREE_STAGE;
    if (Ext(TIPRE) > 8) return HousingForm::STACKED_DOUBLE;
    return HousingForm::UNFOLDED;
}

}  // namespace

void mass_and_cost(const Real& AW_FAST, const Real& AW_SLOW, const Real& AW_THIRD, const Real& BW_FAST,
                   const Real& BW_SLOW, const Real& BW_THIRD, const Real& DW1_FAST, const Real& DW2_FAST,
                   const Real& DW1_SLOW, const Real& DW2_SLOW, const Real& DW1_THIRD, const Real& DW2_THIRD,
                   const Real& TVL1, const Real& TVL2, const Real& TVL3, const Real& TVL4, const Real& BKAN,
                   const Real& PI, const Real& M, const Real& NW, const Real& BET, const Real& KPD,
                   const Real& HRC1, const Real (&COST_TABLE)[3][14], const Real& TIPRE, const Real& KOL,
                   const Real (&MUH)[6], const INTEGER& NRR, const Real& LH, const Real& PED, const Real& NED,
                   Real& HOUSING_LENGTH, Real& HOUSING_WIDTH, Real& HOUSING_HEIGHT, Real& REDUCER_VOLUME,
                   Real& WHEEL_VOLUME, Real& MARE, Real& CENRE, Real& CENED, Real& CENEN, Real& CENSU,
                   Real& MAKLS) {
    Real& L = HOUSING_LENGTH;
    Real& B = HOUSING_WIDTH;
    Real& H = HOUSING_HEIGHT;

    // 1. Groove between the halves of a herringbone wheel: 1 asks for the
    //    usual width, any other value is the width itself.
    Real GROOVE_WIDTH = BKAN;
    if (Ext(BKAN) == 1) GROOVE_WIDTH = (9.28f * M + 0.974f) * BET;
    const Real& G = GROOVE_WIDTH;

    // 2. Walls follow the torque of the output shaft, shafts their own torque.
    Real W = wall_thickness(TVL2);
    Real SHAFT_D1 = 10 * textio::pow(TVL1, 0.3333333f);
    Real SHAFT_D2 = 8 * textio::pow(TVL2, 0.3333333f);
    Real SHAFT_D3 = 0;
    Real SHAFT_D4 = 0;
    if (Ext(TIPRE) > 3) {
        SHAFT_D3 = 7 * textio::pow(TVL3, 0.3333333f);
        W = wall_thickness(TVL3);
        if (Ext(TIPRE) == 8) {
            SHAFT_D4 = 6.5f * textio::pow(TVL4, 0.3333333f);
            W = wall_thickness(TVL4);
        }
    }
    const Real &d1 = SHAFT_D1, &d2 = SHAFT_D2, &d3 = SHAFT_D3, &d4 = SHAFT_D4;

    // 3. Housing sizes and the metal of the wheels.
    Real SHAFT_SQUARES, WHEEL_ESTIMATE, WHEEL_LIMIT;
    const HousingForm form = housing_form(TIPRE);
    switch (form) {
        case HousingForm::STACKED_SINGLE:
            L = DW2_FAST + 4 * W;
            H = 6 * M + DW2_FAST + DW1_FAST + 5 * W;
            break;
        case HousingForm::SINGLE:
            L = AW_FAST + 1.5f * d1 + DW2_FAST / 2 + 4 * W;
            B = BW_FAST + G + 4 * W;
            H = DW2_FAST + 6 * W;
            break;
        case HousingForm::COAXIAL:
            L = DW2_SLOW / 2 + DW2_FAST / 2 + AW_SLOW + 4 * W;
            if (Ext(NW) >= 2) L = 2 * AW_SLOW + DW2_FAST + 4 * W;
            B = BW_FAST + BW_SLOW + 10 * W;
            H = DW2_SLOW + 6 * W;
            break;
        case HousingForm::UNFOLDED:
            L = AW_FAST + AW_SLOW + DW2_SLOW / 2 + 1.5f * d1 + 4 * W;
            B = BW_FAST + BW_SLOW + G + 4 * W;
            H = DW2_SLOW + 6 * W;
            break;
        case HousingForm::THREE_STAGE:
            L = AW_FAST + AW_SLOW + AW_THIRD + 1.5f * d1 + DW2_THIRD / 2 + 4 * W;
            B = G + BW_SLOW + BW_THIRD + 4 * W;
            H = DW2_THIRD + 6 * W;
            break;
        case HousingForm::STACKED_DOUBLE:
            L = DW2_SLOW + 4 * W;
            H = DW1_SLOW + DW2_SLOW + 6 * W;
            break;
    }
    if (form == HousingForm::STACKED_SINGLE || form == HousingForm::STACKED_DOUBLE) {
        // The width must hold the input shaft and the stacked pinion.
        B = 3 * d1 + 4 * W;
        if (Ext(B) < 2 * M + DW1_FAST) B = 2 * M + DW1_FAST + 4 * W;
    }

    switch (form) {
        case HousingForm::STACKED_SINGLE:
        case HousingForm::SINGLE:
            SHAFT_SQUARES = d1 * d1 + d2 * d2;
            WHEEL_ESTIMATE = PI / 4 * BW_FAST * (0.54f * (DW2_FAST * DW2_FAST + d2 * d2) + DW1_FAST * DW1_FAST);
            WHEEL_LIMIT = PI / 4 * BW_FAST * (DW1_FAST * DW1_FAST + DW2_FAST * DW2_FAST - d2 * d2);
            break;
        case HousingForm::COAXIAL:
        case HousingForm::UNFOLDED:
        case HousingForm::STACKED_DOUBLE:
            // NW flows: NW wheels of the fast stage, NW pinions of the slow one.
            SHAFT_SQUARES = d1 * d1 + NW * d2 * d2 + d3 * d3;
            WHEEL_ESTIMATE =
                PI / 4 *
                (BW_FAST * (0.54f * NW * (DW2_FAST * DW2_FAST + d2 * d2) + DW1_FAST * DW1_FAST) +
                 BW_SLOW * (0.54f * (DW2_SLOW * DW2_SLOW + d3 * d3) + NW * DW1_SLOW * DW1_SLOW));
            WHEEL_LIMIT = PI / 4 *
                          (BW_FAST * (DW1_FAST * DW1_FAST + NW * DW2_FAST * DW2_FAST - NW * d2 * d2) +
                           BW_SLOW * (NW * DW1_SLOW * DW1_SLOW + DW2_SLOW * DW2_SLOW - d3 * d3));
            break;
        case HousingForm::THREE_STAGE:
            SHAFT_SQUARES = d1 * d1 + d2 * d2 + d3 * d3 + d4 * d4;
            WHEEL_ESTIMATE =
                PI / 4 *
                (BW_FAST * (0.54f * (DW2_FAST * DW2_FAST + d2 * d2) + DW1_FAST * DW1_FAST) +
                 BW_SLOW * (0.54f * (DW2_SLOW * DW2_SLOW + d3 * d3) + DW1_SLOW * DW1_SLOW) +
                 BW_THIRD * (0.54f * (DW2_THIRD * DW2_THIRD + d4 * d4) + DW1_THIRD * DW1_THIRD));
            WHEEL_LIMIT = PI / 4 *
                          (BW_FAST * (DW1_FAST * DW1_FAST + DW2_FAST * DW2_FAST - d2 * d2) +
                           BW_SLOW * (DW1_SLOW * DW1_SLOW + DW2_SLOW * DW2_SLOW - d3 * d3) +
                           BW_THIRD * (DW1_THIRD * DW1_THIRD + DW2_THIRD * DW2_THIRD - d4 * d4));
            break;
    }

    // 4. Volumes in mm^3.  With more than two flows the housing is round.
    Real WALL_VOLUME = 2 * W * (L * H + H * B + B * L);
    if (Ext(NW) > 2) {
        Real R = DW2_FAST / 2 + AW_SLOW + 2 * W;
        WALL_VOLUME = 2 * PI * W * R * (R + B);
    }
    Real DIAMETER_TERM = 78.4f * W * SHAFT_SQUARES;
    Real SHAFT_VOLUME = (B + 16 * W) * PI / 4 * SHAFT_SQUARES;
    Real PERIMETER_TERM = 56 * W * W * (L + B);
    if (Ext(NW) > 2) PERIMETER_TERM = PERIMETER_TERM / 3;
    // The estimate over the rims and hubs cannot exceed the full disks.
    Real WHEEL_METAL = WHEEL_ESTIMATE;
    if (WHEEL_ESTIMATE > WHEEL_LIMIT) WHEEL_METAL = WHEEL_LIMIT;

    // 5. Masses of steel.
    REDUCER_VOLUME =
        (WALL_VOLUME + DIAMETER_TERM + SHAFT_VOLUME + PERIMETER_TERM + WHEEL_METAL) / 1.0e9f;
    MARE = 7800 * REDUCER_VOLUME;
    MAKLS = WHEEL_METAL * 7.8f / 1.0e6f;

    // 6. Price of the reducer, lowered for a batch of KOL reducers.
    CENRE = reducer_price(COST_TABLE, TIPRE, HRC1, MARE, KOL);

    // 7. Energy lost in the reducer over its life.
    CENEN = energy_cost(KPD, PED, LH, MUH, NRR);

    // 8. Motor price by speed band.
    CENED = motor_price(NED, PED);

    // 9.
    CENSU = CENRE + CENEN + CENED;
    WHEEL_VOLUME = WHEEL_METAL / 1.0e9f;
}

}  // namespace gear
