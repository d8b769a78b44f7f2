// Tooth numbers, profile shifts and working angles of one planetary stage:
// sun (a), satellites (g) and a fixed ring (b) on one centre distance.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// Reads HA, HL, ALF (radians) of P and BET of S.  SUN_SHIFT,
// SATELLITE_SHIFT and RING_SHIFT come in as the data file's given shifts
// (all 0: chosen here).  Gives false when no tooth set satisfies the ratio,
// divisibility and assembly conditions within six tries (or a try would leave
// the sun without teeth, or no ring shift of 0 or more is reached); the sun
// and ring teeth are then those of the last try, the satellite teeth, shifts,
// angles and shift reductions as they came in.  Satellites that would touch
// are reported on the console; the stage is still completed for the chosen
// teeth.
bool planetary_teeth(const PlanetaryData& P, const MeshState& S, const Real& STAGE_RATIO, const Real& ZAMAX,
                     const Real& NW, Real& SUN_SHIFT, Real& SATELLITE_SHIFT, Real& RING_SHIFT, Real& SUN_TEETH,
                     Real& SATELLITE_TEETH, Real& RING_TEETH, Real& ALFTW_AG, Real& ALFTW_GB,
                     Real& SHIFT_REDUCTION_AG, Real& SHIFT_REDUCTION_GB, Real& ALFT);

}  // namespace planetary
