#include "wave/involute.h"

#include <vector>

#include "textio/math.h"
#include "textio/run_error.h"

namespace wave {

namespace {

constexpr float STEP = 0.000002f;

// Below this angle the involute rises with the angle over every step that a
// search can take from there (the farthest, when doubling, lies no lower
// than -1.5 rad, still above -pi/2).
constexpr float RISING_LIMIT = 1.5f;

// The steps x0, x1, ... of one search, each a stored REAL one step below
// the one before, made as far as they are asked for.
const Real& step(std::vector<Real>& steps, std::size_t k) {
    while (steps.size() <= k) steps.push_back(steps.back() - STEP);
    return steps[k];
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
    static std::vector<Real> steps;  // kept for its storage
    steps.assign(1, start);
    std::size_t above = 0, below = 1;
    while (involute(step(steps, below)) > y) {
        above = below;
        below *= 2;
    }
    while (below - above > 1) {
        std::size_t middle = above + (below - above) / 2;
        if (involute(step(steps, middle)) > y)
            above = middle;
        else
            below = middle;
    }
    return step(steps, below);
}

}  // namespace wave
