// The involute function of the wave drive routines and its inverse.
#pragma once

#include "textio/real.h"

namespace wave {

using textio::Ext;
using textio::Real;

// inv x = tan x - x.
Ext involute(Ext x);

// Start offsets of the two searches: the rigid wheel's engagement with the
// shaper cutter, and the centre of a measuring roller.
inline constexpr float MESH_START_OFFSET = 0.038157f;
inline constexpr float ROLLER_START_OFFSET = 0.03808f;

// The first x, from 1.31611 * y^0.290865 - offset down in steps of
// 0.000002 rad, whose involute is not above y.  A step that no longer lowers
// the stored angle ends the run with M6205 rather than loop forever.
Real inverse_involute(Ext y, float offset);

}  // namespace wave
