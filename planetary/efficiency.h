// Efficiency of a planetary reducer from the mesh losses of its stages and
// the friction in the satellite bearings.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// The reducer type TIPRE picks the formula: up to 11 one stage (the fast
// one), exactly 11 both stages (KPD their product), above 11 the whole
// reducer in one.  KPD is the PLANETARY_DATA field that the following
// variants use; BEARING_LOSS and TOTAL_LOSS are those of the last stage
// evaluated.  STAGE_MESH_LOSS is rewritten by the one- and two-stage types.
void planetary_efficiency(const Real& AW_FAST, const Real& AW_SLOW, const Real& BW_FAST, const Real& BW_SLOW,
                          const Real& DWA_FAST, const Real& DWG_FAST, const Real& DWB_FAST, const Real& DWA_SLOW,
                          const Real& DWG_SLOW, const Real& DWB_SLOW, const Real& TVL2, const Real& TVL3,
                          const Real& NIN, const Real& NINT, const Real& NOUT, const Real& URE, const Real& UB,
                          const Real& UT, const Real& OMEG, const Real& NW, Real& STAGE_MESH_LOSS,
                          const Real& FAST_MESH_LOSS, const Real& SLOW_MESH_LOSS, const Real& TIPRE, Real& KPD,
                          Real& BEARING_LOSS, Real& TOTAL_LOSS, const Real& PI, const Real& GAM,
                          const Real& FTRPD);

}  // namespace planetary
