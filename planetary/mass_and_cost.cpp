#include "planetary/mass_and_cost.h"

#include "gear/cost_steps.h"
#include "textio/math.h"

namespace planetary {

using textio::Ext;

namespace {

const Real& larger(const Real& a, const Real& b) { return b > a ? b : a; }

Ext sq(Ext x) { return x * x; }

}  // namespace

void mass_and_cost(const Real& AW_FAST, const Real& AW_SLOW, const Real& /*AW_THIRD*/, const Real& BW_FAST,
                   Real& BW_SLOW, const Real& /*BW_THIRD*/, Real& DWA_FAST, const Real& DWG_FAST, Real& DWB_FAST,
                   Real& DWA_SLOW, const Real& DWG_SLOW, const Real& DWB_SLOW, const Real& TVL1,
                   const Real& TVL2, const Real& TVL3, const Real& /*TVL4*/, Real& BKAN, const Real& PI,
                   const Real& M, const Real& NW, const Real& BET, const Real& KPD, const Real& HRC1,
                   const Real (&COST_TABLE)[3][14], const Real& TIPRE, const Real& KOL, const Real (&MUH)[6],
                   const INTEGER& NRR, const Real& LH, const Real& PED, const Real& NED, const Real& GAM,
                   Real& HOUSING_LENGTH, Real& HOUSING_WIDTH, Real& /*HOUSING_HEIGHT*/, Real& REDUCER_VOLUME,
                   Real& WHEEL_VOLUME, Real& MARE, Real& CENRE, Real& CENED, Real& CENEN, Real& CENSU,
                   Real& MAKLS) {
    Real& L = HOUSING_LENGTH;
    Real& B = HOUSING_WIDTH;

    // 1. A herringbone groove follows the mesh designed last; a spur mesh
    //    leaves 0, and no later variant of the run has a groove.
    if (BKAN > 0) BKAN = (9.28f * M + 0.974f) * BET;

    // 2. Walls from the second shaft's torque, shafts from their own.
    Real W = gear::wall_thickness(TVL2);
    Real SHAFT_D1 = 10 * textio::pow(TVL1, 0.3333333f);
    Real SHAFT_D2 = 8 * textio::pow(TVL2, 0.3333333f);
    Real SHAFT_D3 = 0;
    const Real& d1 = SHAFT_D1;
    Real& d2 = SHAFT_D2;
    Real& d3 = SHAFT_D3;

    // 3, 4. Housing by reducer type; the tests are made on the real code.
    Real D, V_c;
    if (Ext(TIPRE) < 11) {  // one stage
        BW_SLOW = 0;
        d2 = 0.875f * d2;
        d3 = 0;
        D = DWB_FAST;
        L = 1.1f * D + W;
        B = BKAN + 6.6f * W + BW_FAST;
        V_c = (2.6f * sq(1.4f * AW_FAST) + 1.68f * AW_FAST * BW_FAST) * W * PI;
    } else if (Ext(TIPRE) == 11) {  // two stages in series
        W = gear::wall_thickness(TVL3);
        d3 = 7 * textio::pow(TVL3, 0.3333333f);
        D = larger(DWB_FAST, DWB_SLOW);
        L = 1.1f * D + W;
        B = 0.468f * (d2 + d3) + 11.2f * W + BW_FAST + BW_SLOW;
        V_c = (2.6f * (sq(1.4f * AW_FAST) + sq(1.4f * AW_SLOW)) +
               1.68f * (AW_FAST * BW_FAST + AW_SLOW * BW_SLOW)) *
              W * PI;
    } else if (Ext(TIPRE) <= 13) {  // above 11 up to 13: the 13 housing
        if (Ext(TIPRE) < 13) DWB_FAST = 0;
        DWA_SLOW = 0;
        d3 = 0;
        D = 2 * DWG_FAST + DWA_FAST + 2 * W;
        if (D < DWB_SLOW) D = 1.05f * DWB_SLOW;
        L = 1.05f * D + 2 * W;
        B = 0.675f * DWB_SLOW + 4 * W + 1.5f * BW_FAST + BW_SLOW;
        V_c = (2.6f * sq(1.4f * AW_FAST) + 1.4f * AW_FAST * (1.5f * BW_FAST + BW_SLOW)) * W * PI;
    } else {  // above 13
        DWA_FAST = 0;
        DWA_SLOW = 0;
        d3 = 0;
        D = larger(DWB_FAST, DWB_SLOW);
        L = 1.05f * D + 2 * W;
        B = 4 * W + BW_SLOW + 1.5f * BW_FAST;
        V_c = 2 * (PI / 4) * (BW_SLOW + 1.5f * BW_FAST) * d1;
    }

    // 5. Volumes in mm^3: a round housing of diameter L and length B, the
    //    shafts and their seats, and the wheels left by the type's set-up.
    Real V_w = (2 * sq(L / 2) + B * L) * W * PI;
    if (Ext(TIPRE) == 11) V_w = V_w + sq(L / 2) * W;
    Real V_s = (5 * d1 * d1 * d1 + 3 * d2 * d2 * d2 + 2 * d3 * d3 * d3) * PI / 4;
    Real V_b = 0.6f * B * L * W;
    Real V_d = 0.75f * PI * (sq(d1) + sq(d2) + sq(d3));
    Real V_g = PI / 4 *
                   (BW_FAST * (NW * sq(DWG_FAST) + sq(DWA_FAST)) +
                    BW_SLOW * (NW * sq(DWG_SLOW) + sq(DWA_SLOW))) +
               0.0525f * PI * (BW_FAST * sq(DWB_FAST) + BW_SLOW * sq(DWB_SLOW));
    WHEEL_VOLUME = V_g;

    // 6. Masses of the material of density GAM.
    REDUCER_VOLUME = (V_w + V_s + V_b + V_d + V_c + V_g) / 1.0e9f;
    MARE = REDUCER_VOLUME * GAM * 1000;
    MAKLS = V_g * GAM / 1.0e6f;

    // 7 to 10. The costs, as the cylindrical reducers price them.
    CENRE = gear::reducer_price(COST_TABLE, TIPRE, HRC1, MARE, KOL);
    CENEN = gear::energy_cost(KPD, PED, LH, MUH, NRR);
    CENED = gear::motor_price(NED, PED);
    CENSU = CENRE + CENEN + CENED;
}

}  // namespace planetary
