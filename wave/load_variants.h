// The load variants of a designed wave drive: fifteen torques from 0.6 to
// 3.4 times TT, each checked and reported until the safety factor of the
// flexible wheel falls below 1; then the masses of the drive on the console.
#pragma once

#include "wave/duf_state.h"

namespace wave {

void load_variants(DufState& S);

}  // namespace wave
