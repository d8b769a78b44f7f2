// The divisor S of the face load factors of contact and of bending.
#pragma once

#include "textio/real.h"

namespace gear {

// A pinion harder than its wheel's band allows (45 HRC against a hard wheel,
// 35 against a soft one) takes 3, other pinions 4; a pinion on a cantilever
// takes 2 whatever its hardness.
inline textio::Real face_load_divisor(const textio::Real& HRC1, const textio::Real& HRC2,
                                      const textio::Real& CONSOL) {
    if (CONSOL == 1) return 2;
    const bool hard_pinion = HRC2 > 35 ? HRC1 > 45 : HRC1 > 35;
    return hard_pinion ? 3 : 4;
}

}  // namespace gear
