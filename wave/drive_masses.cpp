/*
 * Estimates the drive's mass from volumes in cubic mm; 7.8 / 1000000 is the density of steel in kg
 * per cubic mm. Shaft diameters are derived from the torque first, because the shaft and housing
 * masses need them, and the part masses are summed last.
 */
#include "wave/drive_masses.h"

#include "textio/math.h"
#include "wave/powers.h"

namespace wave {

using textio::Ext;

void drive_masses(const Real& DP, const Real& DA2, const Real& L1, const Real& B1, const Real& HD, const Real& H1,
                  const Real& H0, const Real& KPD, const Real& U, const Real& TT, const Real& DMAX2, Real& DRIVE_MASS,
                  Real& WHEELS_MASS, Real& GENERATOR_MASS, const Real& PI) {
    // Tooth rim, shell and bottom of the flexible wheel; the rigid wheel is 1.2 times as wide.
    Real FLEX_WHEEL_MASS = PI * DP * ((HD / 2 + H1) * B1 + (L1 - B1) * H0 + DP * H0 / 4) * 7.8f / 1000000;
    // 9.36 is 7.8 * 1.2, which takes in the greater width of this wheel.
    Real RIGID_WHEEL_MASS = (DMAX2 * DMAX2 - DA2 * DA2) * (PI / 4) * B1 * 9.360001f / 1000000;
    Real INPUT_SHAFT_DIAMETER = 10 * textio::pow(TT, 0.33333f) / U / KPD;
    Real OUTPUT_SHAFT_DIAMETER = 7 * textio::pow(TT, 0.33333f);
    // Shaft lengths are 6 and 5 diameters, hence the cubes.
    Real SHAFTS_MASS = (PI / 4) * (6 * cube(INPUT_SHAFT_DIAMETER) + 5 * cube(OUTPUT_SHAFT_DIAMETER)) * 7.8f / 1000000;
    GENERATOR_MASS = (PI / 4) * cube(DP) * 1.092f / 1000000;
    Real HOUSING_WALL = 0.035f * DMAX2;
    Real HOUSING_MASS = PI * (DMAX2 * DMAX2 * HOUSING_WALL / 2 + 2.5f * cube(OUTPUT_SHAFT_DIAMETER) +
                              2.3f * L1 * HOUSING_WALL * DMAX2) * 7.8f / 1000000;
    WHEELS_MASS = FLEX_WHEEL_MASS + RIGID_WHEEL_MASS;
    DRIVE_MASS = WHEELS_MASS + GENERATOR_MASS + SHAFTS_MASS + HOUSING_MASS;
}

}  // namespace wave
