/*
 * Finds two ways of checking tooth thickness, the common normal and the size over or between
 * rollers, for both wheels with one set of formulas. SIGN is 1 for the flexible wheel and -1 for
 * the rigid one, and turns the terms that differ between outward and inward teeth.
 */
#include "wave/measuring_sizes.h"

#include "textio/math.h"
#include "wave/involute.h"

namespace wave {

using textio::Ext;

// The entries must stay ascending, because table_roller stops at the first one above its value.
const Real ROLLER_DIAMETERS[ROLLER_COUNT] = {
    0.142f, 0.17f,  0.201f, 0.232f, 0.26f,  0.291f, 0.343f, 0.402f, 0.433f, 0.461f, 0.511f,
    0.572f, 0.724f, 0.796f, 0.866f, 1.008f, 1.047f, 1.157f, 1.302f, 1.441f, 1.553f, 1.591f,
    1.732f, 1.833f, 2.02f,  2.071f, 2.217f, 2.311f, 2.595f, 2.886f, 3.106f, 3.468f, 3.666f,
    4.211f, 4.773f, 5.176f, 5.493f, 6.212f, 6.585f, 8.282f, 8.767f, 10.353f, 10.95f};

void common_normal_length(const Real& SIGN, const Real& Z, const Real& X, const Real& M, const Real& DA,
                          const Real& ALF, const Real& PI, Real& NORMAL_LENGTH, Real& CHECK_ANGLE) {
    Real BASE_DIAMETER = M * Z * textio::cos(ALF);
    CHECK_ANGLE = textio::arccos(BASE_DIAMETER / (DA - SIGN * M));
    // Truncation gives whole pitches: 200 teeth at 0.35 rad give 22.28, so 22, and the length
    // spans 22.5 pitches.
    Real SPAN_COUNT = textio::aint(Z * CHECK_ANGLE / PI);
    NORMAL_LENGTH =
        BASE_DIAMETER * ((SPAN_COUNT + 0.5f) * PI / Z + 2 * X * textio::tan(ALF) / Z + textio::tan(ALF) - ALF);
}

Real table_roller(const Real& ROLLER_CALC_VALUE, const Real (&ROLLERS)[ROLLER_COUNT]) {
    // Picks the largest roller not above the value: 1.5 gives 1.441, and an exact match gives
    // itself. Values outside the table get its first or last entry.
    for (int J = 0; J < ROLLER_COUNT; ++J)
        if (ROLLERS[J] > ROLLER_CALC_VALUE) return J == 0 ? ROLLERS[0] : ROLLERS[J - 1];
    return ROLLERS[ROLLER_COUNT - 1];
}

void roller_measurement(const Real& SIGN, const Real& Z, const Real& X, const Real& M, const Real& DA,
                        const Real& ALF, const Real& PI, const Real (&ROLLERS)[ROLLER_COUNT],
                        Real& ROLLER_MEASURE, Real& ROLLER) {
    Real BASE_DIAMETER = M * Z * textio::cos(ALF);
    Real ROLLER_CHECK_DIAMETER = DA - SIGN * M / 10;
    Real ROLLER_CHECK_ANGLE = textio::arccos(BASE_DIAMETER / ROLLER_CHECK_DIAMETER);
    Real CHECK_THICKNESS =
        ROLLER_CHECK_DIAMETER *
        (PI / (2 * Z) + SIGN * (2 * X * textio::tan(ALF) / Z + involute(ALF) - involute(ROLLER_CHECK_ANGLE)));
    Real ROLLER_CENTRE_ANGLE = ROLLER_CHECK_ANGLE + SIGN * (PI / Z - CHECK_THICKNESS / ROLLER_CHECK_DIAMETER);
    Real ROLLER_CALC = SIGN * BASE_DIAMETER * (textio::tan(ROLLER_CENTRE_ANGLE) - textio::tan(ROLLER_CHECK_ANGLE));
    ROLLER = table_roller(ROLLER_CALC, ROLLERS);

    Real ROLLER_CENTRE_INVOLUTE =
        2 * X * textio::tan(ALF) / Z - SIGN * PI / (2 * Z) + SIGN * ROLLER / BASE_DIAMETER + involute(ALF);
    // The centre is found again because the table roller usually differs from the calculated one.
    ROLLER_CENTRE_ANGLE = textio::inverse_involute(ROLLER_CENTRE_INVOLUTE, ROLLER_SEARCH);
    // With an even Z two rollers lie exactly opposite; with an odd one they are half a pitch off,
    // hence the cosine.
    if (Ext(Z) / 2 == textio::aint(Ext(Z) / 2))
        ROLLER_MEASURE = BASE_DIAMETER / textio::cos(ROLLER_CENTRE_ANGLE) + SIGN * ROLLER;
    else
        ROLLER_MEASURE = textio::cos(PI / (2 * Z)) * BASE_DIAMETER / textio::cos(ROLLER_CENTRE_ANGLE) + SIGN * ROLLER;
}

}  // namespace wave
