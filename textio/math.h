// Mathematical functions of the numeric model.
//
// Each takes and gives extended values.  An argument outside the function's
// domain ends the run (or the design variant that catches it) with the math
// error of the text layer: M6201 DOMAIN, M6202 SING, M6203 OVERFLOW or M6205
// TLOSS, naming the function.  No wrapper ever returns NaN or infinity.
#pragma once

#include "textio/real.h"

namespace textio {

Ext sqrt(Ext x);           // x < 0: DOMAIN
Ext pow(Ext x, Ext y);     // x < 0 with y not whole: DOMAIN; x = 0 with y < 0: SING; too large: OVERFLOW
Ext log(Ext x);            // x < 0: DOMAIN; x = 0: SING
Ext log10(Ext x);          // as log
Ext exp(Ext x);            // too large: OVERFLOW
Ext sin(Ext x);            // |x| too large to reduce: TLOSS
Ext cos(Ext x);            // as sin
Ext tan(Ext x);            // as sin; a result too large to hold: OVERFLOW
Ext atan(Ext x);

// Arc functions as the gear routines take them, through the arc tangent:
// arcsin q = atan(q / sqrt(1 - q*q)), arccos c = atan(sqrt(1 - c*c) / c).
Ext arcsin(Ext q);
Ext arccos(Ext c);

}  // namespace textio
