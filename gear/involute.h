// The inverse-involute searches of the gear routines.
#pragma once

#include "textio/involute.h"

namespace gear {

using textio::Tangent;

// The working angle of a mesh with a shaper cutter, of a stage being sized,
// and of the sun-satellite mesh of a planetary tooth choice.
inline constexpr textio::InvoluteSearch MESH_SEARCH{1.316111f, 0.03806f, 2e-6f, Tangent::quotient};
inline constexpr textio::InvoluteSearch SIZING_SEARCH{1.316111f, 0.03808f, 2e-7f, Tangent::direct};
inline constexpr textio::InvoluteSearch TEETH_SEARCH{1.31611f, 0.03806f, 2e-6f, Tangent::quotient};

}  // namespace gear
