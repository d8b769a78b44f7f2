// Masses of a designed wave drive, all of steel.
#pragma once

#include "textio/real.h"

namespace wave {

using textio::Real;

// Lengths in mm, TT in N*m, masses in kg.  Changes only its three outputs.
void drive_masses(const Real& DP, const Real& DA2, const Real& L1, const Real& B1, const Real& HD, const Real& H1,
                  const Real& H0, const Real& KPD, const Real& U, const Real& TT, const Real& DMAX2, Real& DRIVE_MASS,
                  Real& WHEELS_MASS, Real& GENERATOR_MASS, const Real& PI);

}  // namespace wave
