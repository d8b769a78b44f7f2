// The design of JX: for each belt section and driving-pulley diameter, the
// driven pulley, the standard belt length, the centre distance, the power
// one belt carries, the number of belts, the shaft load and the cost, with
// one table row for every variant within the distance, length and
// belt-number limits.
#pragma once

#include "gear/data_areas.h"

namespace belt::jx {

using gear::INTEGER;
using gear::Real;

// All sections and diameters.  JXAWR is raised in place when a pulley pair
// needs a larger centre distance, and stays raised for the later variants.
void vbelt_variants(const Real& UREMR, const Real& RP1, const Real& RN1, const Real& JXCR, Real& JXAWR,
                    const Real& JXZM);

// The standard pulley diameter nearest to d (a tie takes the larger one);
// 0 when d lies above the largest standard diameter.
Real nearest_std_diameter(const Real& d);

// The position in the standard lengths of the belt for a required length:
// the first length not below it, but not shorter than the section's
// shortest; 0 when the section's longest length is too short.
INTEGER std_length_position(const INTEGER& SECTION, const Real& required);

// The power rating of one belt of the section on its diameter of position
// J at the ratio UREM and the speed RN1 (at most the section's last
// tabulated speed), interpolated linearly in the speed.
Real rated_power(const INTEGER& SECTION, const INTEGER& J, const Real& UREM, const Real& RN1);

}  // namespace belt::jx
