/*
 * Evaluates the polynomial at the absolute value of X and folds the result back for negative X.
 */
#include "wave/normal_distribution.h"

#include "textio/math.h"

namespace wave {

void normal_distribution(const Real& X, Real& NORMAL_PROBABILITY, Real& NORMAL_DENSITY) {
    Real t = 1 / (1 + 0.2316419f * textio::abs(X));
    NORMAL_DENSITY = 0.3989423f * textio::exp(-X * X / 2);
    NORMAL_PROBABILITY =
        1 - NORMAL_DENSITY * t * (0.3193815f + t * (-0.3565638f + t * (1.781478f + t * (-1.821256f + t * 1.330274f))));
    // By symmetry, X = -1 takes 1 - 0.841 = 0.159.
    if (X < 0) NORMAL_PROBABILITY = 1 - NORMAL_PROBABILITY;
}

}  // namespace wave
