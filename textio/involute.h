// The involute function and its inverse, for the gear geometry of the
// reducer programs and of the wave drive.
#pragma once

#include "textio/math.h"
#include "textio/real.h"

namespace textio {

// How the tangent in inv x = tan x - x is taken.  The mesh geometry and the
// planetary tooth choice divide the sine by the cosine; the stage sizing and
// the wave drive take the tangent itself.  Over
// the angles of a gear both round to the same stored REAL, but the extended
// values that a search compares with its target may differ in the last bit.
enum class Tangent { quotient, direct };

// inv x = tan x - x.
inline Ext involute(Ext x, Tangent tangent) {
    if (tangent == Tangent::direct) return tan(x) - x;
    return sin(x) / cos(x) - x;
}

// The start value and step of an inverse-involute search: x starts at
// coefficient * y^0.290865 - offset and is lowered by `step` while inv x > y,
// the involute taken with `tangent`.
struct InvoluteSearch {
    float coefficient;
    float offset;
    float step;
    Tangent tangent;
};

// The first x, from the start value down, whose involute is not above y: a
// stored REAL lowered one step at a time.  y must not be below 0 (the power
// of the start value is undefined otherwise: M6201).  Should a step no
// longer lower x (far outside the angles of a gear), the search gives up
// with M6205 rather than run forever.
Real inverse_involute(Ext y, const InvoluteSearch& search);

}  // namespace textio
