// The involute function and its inverse.
#pragma once

#include "textio/real.h"

namespace gear {

using textio::Ext;
using textio::Real;

// How the tangent in inv x = tan x - x is taken.  The mesh geometry divides
// the sine by the cosine; the stage sizing takes the tangent itself.  Over the
// angles of a gear both round to the same stored REAL, but the extended values
// that a search compares with its target may differ in the last bit.
enum class Tangent { quotient, direct };

// inv x = tan x - x.
Ext involute(Ext x, Tangent tangent = Tangent::quotient);

// The start value and step of an inverse-involute search: x starts at
// coefficient * y^0.290865 - offset and is lowered by `step` while inv x > y,
// the involute taken with `tangent`.
struct InvoluteSearch {
    float coefficient;
    float offset;
    float step;
    Tangent tangent;
};

// The searches of the gear routines.
inline constexpr InvoluteSearch MESH_SEARCH{1.316111f, 0.03806f, 2e-6f, Tangent::quotient};
inline constexpr InvoluteSearch SIZING_SEARCH{1.316111f, 0.03808f, 2e-7f, Tangent::direct};

// The first x, from the start value down, whose involute is not above y.
// y must be above 0 (the power of the start value is undefined otherwise:
// M6201).  x is a stored REAL, lowered one step at a time; should a step no
// longer lower it (far outside the angles of a gear), the search gives up
// with M6205 rather than run forever.
Real inverse_involute(Ext y, const InvoluteSearch& search);

}  // namespace gear
