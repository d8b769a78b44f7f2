#include "wave/involute.h"

#include <cstddef>

#include "textio/math.h"
#include "textio/run_error.h"

namespace wave {

namespace {

constexpr float STEP = 0.000002f;

// Below this angle the involute rises with the angle over every step that a
// search can take from there (the farthest, when doubling, lies no lower
// than -1.5 rad, still above -pi/2).
constexpr float RISING_LIMIT = 1.5f;

// The stored angle k steps below x, each step a stored REAL one step below
// the one before.  Float arithmetic gives each step exactly as the stored
// extended difference would (checked for every float): the exact difference
// of two floats rounds to the same float either way.
Real steps_below(Real x, std::size_t k) {
    float v = x.value();
    for (; k > 0; --k) v -= STEP;
    return v;
}

// The plain search, one tangent per step.
Real step_down(Real x, Ext y) {
    while (involute(x) > y) {
        Real lowered = x - STEP;
        if (!(lowered < x)) textio::raise_math_error(6205, "inverse involute");
        x = lowered;
    }
    return x;
}

}  // namespace

Ext involute(Ext x) { return textio::tan(x) - x; }

Real inverse_involute(Ext y, float offset) {
    Real start = 1.31611f * textio::pow(y, 0.290865f) - offset;
    if (!(involute(start) > y)) return start;
    if (!(start < RISING_LIMIT)) return step_down(start, y);
    // The same steps as the plain search, but where the involute rises with
    // the angle the first step not above y is found by doubling the count of
    // steps and then halving the interval: a few tangents instead of one per
    // step.
    Real x_above = start, x_below = steps_below(start, 1);  // the steps at `above`, `below`
    std::size_t above = 0, below = 1;
    while (involute(x_below) > y) {
        x_above = x_below;
        x_below = steps_below(x_below, below);
        above = below;
        below *= 2;
    }
    while (below - above > 1) {
        std::size_t middle = above + (below - above) / 2;
        Real x_middle = steps_below(x_above, middle - above);
        if (involute(x_middle) > y) {
            above = middle;
            x_above = x_middle;
        } else {
            below = middle;
            x_below = x_middle;
        }
    }
    return x_below;
}

}  // namespace wave
