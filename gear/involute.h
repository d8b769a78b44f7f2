// The involute function and its inverse.
#pragma once

#include "textio/real.h"

namespace gear {

using textio::Ext;
using textio::Real;

// inv x = tan x - x, the tangent taken as sin x / cos x.
Ext involute(Ext x);

// The start value and step of an inverse-involute search: x starts at
// coefficient * y^0.290865 - offset and is lowered by `step` while inv x > y.
struct InvoluteSearch {
    float coefficient;
    float offset;
    float step;
};

// The searches of the gear routines.
inline constexpr InvoluteSearch MESH_SEARCH{1.316111f, 0.03806f, 2e-6f};
inline constexpr InvoluteSearch SIZING_SEARCH{1.316111f, 0.03808f, 2e-7f};

// The first x, from the start value down, whose involute is not above y.
// y must be above 0 (the power of the start value is undefined otherwise:
// M6201).  x is a stored REAL, lowered one step at a time; should a step no
// longer lower it (far outside the angles of a gear), the search gives up
// with M6205 rather than run forever.
Real inverse_involute(Ext y, const InvoluteSearch& search);

}  // namespace gear
