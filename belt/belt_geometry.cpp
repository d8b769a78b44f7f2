#include "belt/belt_geometry.h"

#include "textio/io.h"
#include "textio/math.h"

namespace belt {

namespace {

// The series value nearest to X among the positions STEP, 2·STEP, 3·STEP, ...;
// a tie goes to the smaller value.  Values beyond the series take its last
// candidate, values below its first candidate the first.
Real nearest_in_series(const Real& X, INTEGER STEP) {
    INTEGER I = STEP;
    while (I + STEP <= STD_SERIES_SIZE && std_series(I) < X) I += STEP;
    INTEGER J = I > STEP ? I - STEP : I;
    if (std_series(I) - X >= X - std_series(J)) return std_series(J);
    return std_series(I);
}

}  // namespace

Real centre_distance(const Real& L, const Real& MEAN_CIRCUMFERENCE, const Real& HALF_DIFFERENCE) {
    Ext free_length = L - MEAN_CIRCUMFERENCE;
    return (free_length + textio::sqrt(free_length * free_length - 8 * HALF_DIFFERENCE * HALF_DIFFERENCE)) / 4;
}

void belt_geometry(const Real& D1, const Real& U, const Real& A, const Real& MIN_LENGTH, const Real& LMAX,
                   const Real& SLIDING_FACTOR, const INTEGER& LENGTH_STEP, Real& D2, Real& L, Real& UACT,
                   Real& WRAP_ANGLE, Real& HALF_DIFFERENCE, Real& MEAN_CIRCUMFERENCE) {
    D2 = (1 - SLIDING_FACTOR) * D1 * U;
    D2 = nearest_in_series(D2, 1);
    UACT = D2 / D1 / (1 - SLIDING_FACTOR);
    const Real MEAN_DIAMETER = (D1 + D2) / 2;
    HALF_DIFFERENCE = (D2 - D1) / 2;
    MEAN_CIRCUMFERENCE = 3.1416f * MEAN_DIAMETER;
    Real WORKING_DISTANCE = A;
    if (A < 1.2f * MEAN_DIAMETER) WORKING_DISTANCE = 1.2f * MEAN_DIAMETER;
    Ext ratio = HALF_DIFFERENCE / WORKING_DISTANCE;
    L = MEAN_CIRCUMFERENCE + WORKING_DISTANCE * (2 + ratio * ratio);
    if (L > LMAX) {
        textio::screen_only(R"(1X "TPEБУETCЯ ДЛИHA PEMHЯ L>LMAX")");
        return;
    }
    L = nearest_in_series(L, LENGTH_STEP);
    if (L <= MIN_LENGTH) L = MIN_LENGTH;
    WORKING_DISTANCE = centre_distance(L, MEAN_CIRCUMFERENCE, HALF_DIFFERENCE);
    // γ is the arc sine of s, taken through the arc tangent.
    Ext s = HALF_DIFFERENCE / WORKING_DISTANCE;
    WRAP_ANGLE = (3.1416f - 2 * textio::arcsin(s)) * 57.3f;
}

}  // namespace belt
