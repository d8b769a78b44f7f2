// The standard normal distribution by the five-term polynomial approximation
// (Abramowitz and Stegun 26.2.17).
#pragma once

#include "textio/real.h"

namespace wave {

using textio::Real;

// The lower-tail probability of X, and the density at X.
void normal_distribution(const Real& X, Real& NORMAL_PROBABILITY, Real& NORMAL_DENSITY);

}  // namespace wave
