// Toothed belt drives: belt kind 4, six belt modules of four widths each.
#pragma once

#include "belt/std_series.h"

namespace belt {

// Every module and width that carries the power P1 (kW) at all gets the
// smallest driving pulley that carries it with six teeth in mesh and the
// tooth pressure within its limit; the design ends at the first drive on
// the module's smallest pulley.
void toothed_belt_design(const Real& P1, const Real& N1, const Real& U, const Real& A, const Real& MODE_FACTOR);

}  // namespace belt
