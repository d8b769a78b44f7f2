// The standard sizes from which the belt drives take their pulley diameters
// and belt lengths, mm, strictly ascending.
#pragma once

#include <cstdint>

#include "textio/real.h"

namespace belt {

using INTEGER = std::int32_t;
using textio::Ext;
using textio::Real;

constexpr INTEGER STD_SERIES_SIZE = 72;

// The value at a position, counted from 1.
Real std_series(INTEGER position);

}  // namespace belt
