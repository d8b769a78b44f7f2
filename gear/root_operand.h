// The operand of a square root or real power in the shared mesh routines.
//
// In the two-stage cylindrical programs these routines take roots and powers
// of the absolute value; in the single-stage and planetary programs they take
// them of the value itself.  Every mesh the design produces gives positive
// operands there, so the results only differ on a value that would otherwise
// end the run with a math error.
#pragma once

#include "gear/program.h"
#include "textio/math.h"
#include "textio/real.h"

namespace gear {

inline textio::Ext root_operand(textio::Ext x) { return two_stage() ? textio::abs(x) : x; }

// The square root of such an operand.
inline textio::Ext operand_sqrt(textio::Ext x) { return textio::sqrt(root_operand(x)); }

}  // namespace gear
