// The geometry of a belt drive on standard pulleys and a standard belt.
#pragma once

#include "belt/std_series.h"

namespace belt {

// The driven pulley D2 nearest to the required ratio, the standard belt
// length L, the actual ratio UACT, the wrap angle on the driving pulley
// (degrees), half the difference and the mean circumference of the pulleys.
// Lengths are taken at every LENGTH_STEP-th position of the series.  A belt
// longer than LMAX is reported on the console and L is then left at that
// length, above LMAX (the wrap angle is not computed): the caller stops.
void belt_geometry(const Real& D1, const Real& U, const Real& A, const Real& MIN_LENGTH, const Real& LMAX,
                   const Real& SLIDING_FACTOR, const INTEGER& LENGTH_STEP, Real& D2, Real& L, Real& UACT,
                   Real& WRAP_ANGLE, Real& HALF_DIFFERENCE, Real& MEAN_CIRCUMFERENCE);

// The centre distance at which a belt of length L runs over the pulleys.
Real centre_distance(const Real& L, const Real& MEAN_CIRCUMFERENCE, const Real& HALF_DIFFERENCE);

}  // namespace belt
