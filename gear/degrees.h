// Angles are typed and reported in degrees and computed in radians.
#pragma once

namespace gear {

// Degrees in a radian, to the digits the reducer programs convert with (the
// belt drives round it to 57.3 for their wrap angle).
constexpr float DEGREES_PER_RADIAN = 57.29578f;

}  // namespace gear
