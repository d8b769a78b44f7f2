// One design pass of DUF: everything of a drive that does not depend on the
// load, for the current series diameter (or the entered teeth and module in
// mode 1) and ratio variant, then its load variants.
#pragma once

#include "wave/duf_state.h"

namespace wave {

// True when the drive passed its checks and its load variants were written.
bool design_pass(DufState& S);

// Parts of the pass.

// The standard module for MODULE_CALC: the first not below 0.95 * MODULE_CALC,
// or the one before it when MODULE_CALC lies nearer to that.  False, with M
// unchanged, when even the largest module is below.
bool choose_module(const Real& MODULE_CALC, Real& M);

// Radial clearance and root fillet coefficients of the rack for the module.
void clearance_coefficients(const Real& M, const WaveConstants& K, Real& C, Real& ROF);

// Whole teeth for Z1_CALC: a fraction above one half rounds up.
Real whole_teeth(const Real& Z1_CALC);

// The largest shaper-cutter pitch diameter of the module's table not above
// 0.4 * M * Z2; D0_GIVEN when it is 1 or more, or when none fits.
void shaper_cutter(const Real& M, const Real& Z2, const WaveConstants& K, Real& SHAPER_LIMIT,
                   Real& SHAPER_DIAMETER);

}  // namespace wave
