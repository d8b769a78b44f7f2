// The wall, price, energy and motor-price steps of the masses and costs,
// shared by the cylindrical and the planetary reducer programs.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// The housing wall from a shaft torque: 2*(0.1*T)^0.25, but never thinner
// than 6 mm.
Real wall_thickness(const Real& T);

// 1 up to 35 HRC, 3 above 50 HRC, 2 between.
INTEGER hardness_class(const Real& HRC1);

// CENRE: the type's price factor for the hardness class of HRC1, times
// MARE^0.825, lowered for a batch of KOL reducers.  The row is INT(TIPRE);
// a row outside the table's 14 raises the domain error.
Real reducer_price(const Real (&COST_TABLE)[3][14], const Real& TIPRE, const Real& HRC1, const Real& MARE,
                   const Real& KOL);

// CENEN: the energy lost in the reducer over its life.  NRR outside 0..5
// raises the domain error.
Real energy_cost(const Real& KPD, const Real& PED, const Real& LH, const Real (&MUH)[6], const INTEGER& NRR);

// CENED: the motor price by speed band (above 2000, 1000 to 2000, above 750
// and below 1000, 750 and below).
Real motor_price(const Real& NED, const Real& PED);

}  // namespace gear
