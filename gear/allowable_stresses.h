// Allowable contact and bending stresses of one gear mesh.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// Gear 1 is the pinion, gear 2 the wheel.  MUH and MUF are the load-regime
// factors of the data file (element NRR+1 of MUH; NRR+1 or NRR+7 of MUF).
// A regime number outside 0 to 5 raises the domain error M6201.
void allowable_stresses(const Real (&MUH)[6], const Real (&MUF)[12],
                        const Real& WHEEL_SPEED, const Real& LH, const Real& U, const INTEGER& NP,
                        const INTEGER& NRR, const Real& HRC1, const Real& HRC2, const Real& SGT1,
                        const Real& SGT2, const Real& SF, const Real& NZAC1, const Real& NZAC2,
                        const Real& ZETR, const Real& YR, const Real& KFC1, const Real& KFC2,
                        const Real& PITCH_LINE_SPEED, const Real& M, Real& SGHD, Real& SGHMD,
                        Real& SGF1D, Real& SGF2D, Real& SGFM1D, Real& SGFM2D);

}  // namespace gear
