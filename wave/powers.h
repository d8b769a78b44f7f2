// Whole powers, taken by multiplication in extended precision.
#pragma once

#include "textio/real.h"

namespace wave {

inline textio::Ext square(textio::Ext x) { return x * x; }
inline textio::Ext cube(textio::Ext x) { return x * x * x; }

}  // namespace wave
