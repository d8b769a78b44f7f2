// The inverse-involute searches of the wave drive routines.
#pragma once

#include "textio/involute.h"

namespace wave {

// inv x = tan x - x, the tangent taken itself.
inline textio::Ext involute(textio::Ext x) { return textio::involute(x, textio::Tangent::direct); }

// The rigid wheel's engagement with the shaper cutter, and the centre of a
// measuring roller.
inline constexpr textio::InvoluteSearch SHAPER_MESH_SEARCH{1.31611f, 0.038157f, 2e-6f, textio::Tangent::direct};
inline constexpr textio::InvoluteSearch ROLLER_SEARCH{1.31611f, 0.03808f, 2e-6f, textio::Tangent::direct};

}  // namespace wave
