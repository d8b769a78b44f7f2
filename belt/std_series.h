// The standard sizes from which the belt drives take their pulley diameters
// and belt lengths, mm, strictly ascending.
#pragma once

#include "textio/real.h"

namespace belt {

using textio::INTEGER;
using textio::Ext;
using textio::Real;

constexpr INTEGER STD_SERIES_SIZE = 72;

// The value at a position, counted from 1.
Real std_series(INTEGER position);

}  // namespace belt
