#include "wave/involute.h"

#include "textio/math.h"
#include "textio/run_error.h"

namespace wave {

Ext involute(Ext x) { return textio::tan(x) - x; }

Real inverse_involute(Ext y, float offset) {
    Real x = 1.31611f * textio::pow(y, 0.290865f) - offset;
    while (involute(x) > y) {
        Real lowered = x - 0.000002f;
        if (!(lowered < x)) textio::raise_math_error(6205, "inverse involute");
        x = lowered;
    }
    return x;
}

}  // namespace wave
