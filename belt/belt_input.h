// The dialogue of BELT.
#pragma once

#include "belt/std_series.h"

namespace belt {

// Writes the title and the student header, asks the belt kind and the design
// data until they can be designed with, and echoes them.  ZMAX is asked for
// the V-belt kinds only and otherwise keeps its value.
void belt_input(INTEGER& TIPRM, Real& P1, Real& N1, Real& U, Real& A, Real& KSUT, Real& KNAG, Real& TIPDV,
                Real& ZMAX);

}  // namespace belt
