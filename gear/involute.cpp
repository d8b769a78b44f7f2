/*
 * Evaluates the involute in either tangent form and inverts it by stepping down from a fitted
 * start value.
 */
#include "gear/involute.h"

#include "textio/math.h"
#include "textio/run_error.h"

namespace gear {

Ext involute(Ext x, Tangent tangent) {
    if (tangent == Tangent::direct) return textio::tan(x) - x;
    return textio::sin(x) / textio::cos(x) - x;
}

Real inverse_involute(Ext y, const InvoluteSearch& search) {
    Real x = search.coefficient * textio::pow(y, 0.290865f) - search.offset;
    while (involute(x, search.tangent) > y) {
        // Storing the difference rounds it, so x may stay unchanged.
        Real lowered = x - search.step;
        if (!(lowered < x)) textio::raise_math_error(6205, "inverse involute");
        x = lowered;
    }
    return x;
}

}  // namespace gear
