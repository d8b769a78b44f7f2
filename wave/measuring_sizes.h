// Measuring sizes of the two wheels of a wave drive: the common normal
// length, and the measuring roller with the dimension over (external wheel,
// SIGN +1) or between (internal wheel, SIGN -1) two rollers.
#pragma once

#include "textio/real.h"

namespace wave {

using textio::Real;

// The standard measuring rollers, mm, ascending.
inline constexpr int ROLLER_COUNT = 43;
extern const Real ROLLER_DIAMETERS[ROLLER_COUNT];

// Length over SPAN_COUNT + 1 teeth, with CHECK_ANGLE the profile angle one
// module from the tip circle toward the root.
void common_normal_length(const Real& SIGN, const Real& Z, const Real& X, const Real& M, const Real& DA,
                          const Real& ALF, const Real& PI, Real& NORMAL_LENGTH, Real& CHECK_ANGLE);

// The largest table roller not above the ideal one, and the dimension over
// or between two of them.
void roller_measurement(const Real& SIGN, const Real& Z, const Real& X, const Real& M, const Real& DA,
                        const Real& ALF, const Real& PI, const Real (&ROLLERS)[ROLLER_COUNT],
                        Real& ROLLER_MEASURE, Real& ROLLER);

// The table roller for an ideal roller diameter: the largest not above it;
// the smallest roller below the table, the largest above it.
Real table_roller(const Real& ROLLER_CALC, const Real (&ROLLERS)[ROLLER_COUNT]);

}  // namespace wave
