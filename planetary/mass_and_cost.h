// Masses and costs of one designed planetary reducer: a cylindrical housing
// around sun, satellites and ring, chosen by the reducer type.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// The arguments of the cylindrical masses and costs with the density GAM
// after NED.  Writes BKAN back (a positive groove becomes the groove of this
// mesh) and, by type, zeroes BW_SLOW, DWB_FAST, DWA_SLOW or DWA_FAST; the
// stage loop sets them again for the next variant.  AW_THIRD, BW_THIRD, TVL4
// and HOUSING_HEIGHT are not used.  A type code without a price row, KOL 0
// or a regime number outside 0..5 raises a math error.
void mass_and_cost(const Real& AW_FAST, const Real& AW_SLOW, const Real& AW_THIRD, const Real& BW_FAST,
                   Real& BW_SLOW, const Real& BW_THIRD, Real& DWA_FAST, const Real& DWG_FAST, Real& DWB_FAST,
                   Real& DWA_SLOW, const Real& DWG_SLOW, const Real& DWB_SLOW, const Real& TVL1,
                   const Real& TVL2, const Real& TVL3, const Real& TVL4, Real& BKAN, const Real& PI,
                   const Real& M, const Real& NW, const Real& BET, const Real& KPD, const Real& HRC1,
                   const Real (&COST_TABLE)[3][14], const Real& TIPRE, const Real& KOL, const Real (&MUH)[6],
                   const INTEGER& NRR, const Real& LH, const Real& PED, const Real& NED, const Real& GAM,
                   Real& HOUSING_LENGTH, Real& HOUSING_WIDTH, Real& HOUSING_HEIGHT, Real& REDUCER_VOLUME,
                   Real& WHEEL_VOLUME, Real& MARE, Real& CENRE, Real& CENED, Real& CENEN, Real& CENSU,
                   Real& MAKLS);

}  // namespace planetary
