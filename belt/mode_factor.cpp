/*
 * Supplies the mode factor's denominator and its overload term, which is zero up to a load of 120
 * per cent.
 */
#include "belt/mode_factor.h"

#include "textio/math.h"

namespace belt {

Real overload_term(const Real& KNAG) {
    if (KNAG <= 120) return 0;
    // The guard above keeps the base positive; 320 per cent gives 0.2 to the power 0.66, about
    // 0.35.
    return textio::pow(KNAG / 1000 - 0.12f, 0.66f);
}

Ext mode_denominator(const Real& KSUT, const Real& TIPDV, const Real& OVERLOAD_TERM) {
    return 0.6f * KSUT + 0.1f * TIPDV + OVERLOAD_TERM + 0.7f;
}

}  // namespace belt
