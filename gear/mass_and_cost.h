// Masses and costs of one finished reducer design.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// Lengths come in and go out in mm, volumes go out in m^3 and masses in kg: 0.01 m^3 of metal
// gives a MARE of 78. TVL3 is used only for TIPRE above 3, TVL4 only for 8. Outputs are written
// while inputs are still being read, so no output may share storage with an input.
void mass_and_cost(const Real& AW_FAST, const Real& AW_SLOW, const Real& AW_THIRD, const Real& BW_FAST,
                   const Real& BW_SLOW, const Real& BW_THIRD, const Real& DW1_FAST, const Real& DW2_FAST,
                   const Real& DW1_SLOW, const Real& DW2_SLOW, const Real& DW1_THIRD, const Real& DW2_THIRD,
                   const Real& TVL1, const Real& TVL2, const Real& TVL3, const Real& TVL4, const Real& BKAN,
                   const Real& PI, const Real& M, const Real& NW, const Real& BET, const Real& KPD,
                   const Real& HRC1, const Real (&COST_TABLE)[3][14], const Real& TIPRE, const Real& KOL,
                   const Real (&MUH)[6], const INTEGER& NRR, const Real& LH, const Real& PED, const Real& NED,
                   Real& HOUSING_LENGTH, Real& HOUSING_WIDTH, Real& HOUSING_HEIGHT, Real& REDUCER_VOLUME,
                   Real& WHEEL_VOLUME, Real& MARE, Real& CENRE, Real& CENED, Real& CENEN, Real& CENSU,
                   Real& MAKLS);

}  // namespace gear
