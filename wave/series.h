// The standard series of DUF: flexible-wheel diameters and ratios.
#pragma once

#include <span>

#include "wave/duf_state.h"

namespace wave {

// Diameters for the disc generator (68) and flexible-bearing diameters for
// the cam generator (17), mm, and the ratios tried when none is given.
extern const Real RA40_SERIES[68];
extern const Real DST_SERIES[17];
extern const Real RATIO_SERIES[7];

// The series of the generator kind: any DST of 1 or more is the cam generator.
std::span<const Real> diameter_series(const Real& DST);

// The position, from 1, of the first value not below `value`; 0 when none.
INTEGER position_not_below(std::span<const Real> series, Ext value);

}  // namespace wave
