// Range checks of typed answers.  A refused value is explained on the
// console; the caller asks again.
#pragma once

#include "gear/data_areas.h"
#include "textio/layout.h"

namespace gear {

// IERR = 0 when MIN <= X <= MAX, else 1 with the reason and the bound.
void check_int_range(const INTEGER& MIN, const INTEGER& MAX, const INTEGER& X, INTEGER& IERR);
void check_real_range(const Real& MIN, const Real& MAX, const Real& X, INTEGER& IERR);
// IERR = 0 when X is above 0, else 1 with the message that it must be.
void check_above_zero(const Real& X, INTEGER& IERR);
// IERR = 1 with the caller's reason (a screen-only layout), then the request
// to type the value again.
void refuse(textio::Layout reason, INTEGER& IERR);

}  // namespace gear
