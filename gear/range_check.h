// Range checks of typed answers.  A refused value is explained on the
// console; the caller asks again.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// IERR = 0 when MIN <= X <= MAX, else 1 with the reason and the bound.
void check_int_range(const INTEGER& MIN, const INTEGER& MAX, const INTEGER& X, INTEGER& IERR);
void check_real_range(const Real& MIN, const Real& MAX, const Real& X, INTEGER& IERR);

}  // namespace gear
