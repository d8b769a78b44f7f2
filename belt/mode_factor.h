// The mode factor by which every belt kind multiplies its permissible belt
// load: daily use, motor type and short-time overload of the drive.
#pragma once

#include "belt/std_series.h"

namespace belt {

// The overload part of the factor's denominator, for the largest short-time
// load KNAG in per cent of the nominal load.
Real overload_term(const Real& KNAG);

// The factor's denominator 0.6·KSUT + 0.1·TIPDV + OVERLOAD_TERM + 0.7.
Ext mode_denominator(const Real& KSUT, const Real& TIPDV, const Real& OVERLOAD_TERM);

}  // namespace belt
