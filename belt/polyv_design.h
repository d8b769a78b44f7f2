// Poly-V belt drives: belt kind 3, sections K, Л and M.
#pragma once

#include "belt/std_series.h"

namespace belt {

// The kind's heading and the design of each of its sections.
void polyv_sections(const Real& DRIVING_TORQUE, const Real& N1, const Real& U, const Real& A,
                    const Real& MODE_FACTOR);

// One section: the driving pulleys from FIRST_D1_POSITION to LAST_D1_POSITION
// of the standard series; a diameter is reported when it needs fewer ribs
// than every diameter reported before it in the section.
void polyv_design(const INTEGER& SECTION, const INTEGER& FIRST_D1_POSITION, const INTEGER& LAST_D1_POSITION,
                  const Real& N1, const Real& U, const Real& A, const Real& MIN_LENGTH, const Real& LMAX,
                  const Real& BASE_LENGTH, const Real& RIB_PITCH, const Real& DRIVING_TORQUE, const Real& RIM_EDGES,
                  const Real& PRICE_PER_METRE, const Real& MIN_RIBS, const Real& MAX_RIBS, const Real& SECTION_COEF,
                  const Real& MASS_PER_RIB, const Real& MODE_FACTOR);

}  // namespace belt
