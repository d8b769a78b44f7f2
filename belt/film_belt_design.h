// Film belt drives: belt kind 5, six film thicknesses.
#pragma once

#include "belt/std_series.h"

namespace belt {

// For each thickness the smallest standard driving pulley whose required belt
// width fits the pulley and one of the standard widths, one drive a thickness.
void film_belt_design(const Real& DRIVING_TORQUE, const Real& N1, const Real& U, const Real& A,
                      const Real& MODE_FACTOR);

}  // namespace belt
