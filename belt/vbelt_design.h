// V-belt drives: belt kind 1 (normal section O, A, Б) and kind 2 (narrow
// section УO, УA).
#pragma once

#include "belt/std_series.h"

namespace belt {

// The kind's heading and the design of each of its sections.
void vbelt_sections(const Real& DRIVING_TORQUE, const Real& N1, const Real& U, const Real& A,
                    const Real& MODE_FACTOR, const INTEGER& TIPRM, const Real& ZMAX);

// One section: nine driving pulleys from FIRST_D1_POSITION of the standard
// series; a diameter is reported when it needs fewer belts than every
// diameter reported before it in the section.
void vbelt_design(const INTEGER& SECTION, const INTEGER& FIRST_D1_POSITION, const INTEGER& LENGTH_STEP,
                  const Real& N1, const INTEGER& TIPRM, const Real& ZMAX, const Real& PRICE_PER_METRE,
                  const Real& PITCH_WIDTH, const Real& SECTION_AREA, const Real& MIN_LENGTH, const Real& LMAX,
                  const Real& MASS_PER_METRE, const Real& GROOVE_PITCH, const Real& DRIVING_TORQUE, const Real& U,
                  const Real& A, const Real& MODE_FACTOR);

// The number of belts that carries the peripheral force FT when one belt may
// carry PERMISSIBLE_FORCE, times its belt-count factor: the first count whose
// need lies less than 0.1 above it.  The search stops at the first count
// above ZMAX, which no drive may use.
Real belt_count(const Real& FT, const Real& PERMISSIBLE_FORCE, const Real& ZMAX);

}  // namespace belt
