#include "textio/involute.h"

#include <cstddef>

#include "textio/run_error.h"

namespace textio {

namespace {

// Below this angle the involute rises with the angle over every step that a
// search can take from there (the farthest, when doubling, lies no lower
// than -1.5 rad, still above -pi/2).
constexpr float RISING_LIMIT = 1.5f;

// The stored angle k steps below x, each step a stored REAL one step below
// the one before.  Float arithmetic gives each step exactly as the stored
// extended difference would: the exact difference of two floats this close
// in size fits the extended type and rounds to the same float either way.
Real steps_below(Real x, float step, std::size_t k) {
    float v = x.value();
    for (; k > 0; --k) v -= step;
    return v;
}

// The plain search, one involute per step.
Real step_down(Real x, Ext y, const InvoluteSearch& search) {
    while (involute(x, search.tangent) > y) {
        Real lowered = x - search.step;
        if (!(lowered < x)) raise_math_error(6205, "inverse involute");
        x = lowered;
    }
    return x;
}

// The search with its form of the involute fixed, so that the tangent's
// form costs no test at each step.
template <Tangent tangent>
Real search_down(Ext y, const InvoluteSearch& search) {
    const Real start = search.coefficient * pow(y, 0.290865f) - search.offset;
    auto above_y = [&](const Real& x) { return involute(x, tangent) > y; };
    if (!above_y(start)) return start;
    if (!(start < RISING_LIMIT)) return step_down(start, y, search);
    // The same steps as the plain search, but where the involute rises with
    // the angle the first step not above y is found by doubling the count of
    // steps and then halving the interval: a few involutes instead of one per
    // step.
    Real x_above = start, x_below = steps_below(start, search.step, 1);  // the steps at `above`, `below`
    std::size_t above = 0, below = 1;
    while (above_y(x_below)) {
        x_above = x_below;
        x_below = steps_below(x_below, search.step, below);
        above = below;
        below *= 2;
    }
    while (below - above > 1) {
        std::size_t middle = above + (below - above) / 2;
        Real x_middle = steps_below(x_above, search.step, middle - above);
        if (above_y(x_middle)) {
            above = middle;
            x_above = x_middle;
        } else {
            below = middle;
            x_below = x_middle;
        }
    }
    return x_below;
}

}  // namespace

Real inverse_involute(Ext y, const InvoluteSearch& search) {
    if (search.tangent == Tangent::direct) return search_down<Tangent::direct>(y, search);
    return search_down<Tangent::quotient>(y, search);
}

}  // namespace textio
