// Main sizes of one cylindrical gear stage for one pass of the stage design.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// Reads and writes the mesh fields of T (TIPRE, STAGE, ALF, HA, HL, the module
// and centre-distance series, AW_FACTOR, KHB, BET, ALFT, ALFTW).  MERDO and
// PALVE take a module above the series from the larger standard modules.
void stage_sizing(TableData& T, Real& BETMA_FLAG, Real& U, const Real& WHEEL_TORQUE, const Real& SGHD,
                  Real& PSIBA, const Real& PSI1, Real& PSIM, const Real& BETMI, const Real& BETMA,
                  const Real& SIGN, const Real& STRESS_RATIO_H, Real& STRESS_RATIO_F, Real& KHV, Real& Z1,
                  Real& Z2, const Real& Z2_SLOW, Real& ZMIFS, Real& X1, Real& X2, Real& AW, Real& M,
                  Real& MNEW, Real& BW, Real& BW1, Real& BW2, const Real& BETFS, const Real& X1FS,
                  const Real& X2FS, const Real& NWR, const Real& NW, Real& SIGN0);

}  // namespace gear
