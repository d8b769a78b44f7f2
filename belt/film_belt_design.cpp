/*
 * Designs film belt drives, one search for each of six belt thicknesses, and writes the drives it
 * finds to both outputs. film_belt_design walks the standard pulley series upwards and hands each
 * diameter to diameter_design, whose Outcome picks a larger pulley, the next thickness or the end
 * of the whole design. Both work on the shared w, and w.DELTA must be set before the first trial
 * because the force formula and the messages read it there.
 */
#include "belt/film_belt_design.h"

#include "belt/belt_geometry.h"
#include "gear/design_notices.h"
#include "textio/io.h"
#include "textio/math.h"

namespace belt {

namespace {

// Sizes in mm; the pulley search starts at SMALLEST_D1, and WIDTH_GROUP counts from 1, so it is
// lowered by one to index the width tables.
struct Thickness {
    float DELTA, SMALLEST_D1;
    int WIDTH_GROUP;
};

constexpr Thickness FILM_BELT_DATA[6] = {{0.4f, 28, 1}, {0.5f, 36, 1}, {0.6f, 45, 1},
                                         {1.0f, 80, 2}, {1.1f, 90, 2}, {1.2f, 100, 2}};

// Belt widths and the pulley widths paired with them, by width group.
constexpr float BELT_WIDTHS[2][5] = {{10, 15, 20, 25, 30}, {40, 50, 60, 80, 100}};
constexpr float PULLEY_WIDTHS[2][5] = {{16, 20, 25, 32, 40}, {50, 63, 71, 90, 112}};

// The routine's working values, kept between calls.
struct Working {
    Real DELTA, D1, D2, L, UACT, WRAP_ANGLE, HALF_DIFFERENCE, MEAN_CIRCUMFERENCE, V;
    Real WRAP_FACTOR, SPEED_FACTOR, FT, FORCE_PER_MM, REQUIRED_WIDTH, B, BCH, A, AMAX, W, FQ, OB;
};
Working w;

// How the trial of one driving pulley ends.
enum class Outcome { NEXT_DIAMETER, NEXT_THICKNESS, DESIGN_ENDS };

Outcome diameter_design(const Thickness& t, const Real& D1, const Real& DRIVING_TORQUE, const Real& N1,
                        const Real& U, const Real& A, const Real& MODE_FACTOR) {
    const Real MIN_LENGTH = 250, LMAX = 4000, SLIDING_FACTOR = 0.01f;
    const INTEGER LENGTH_STEP = 2;
    w.D1 = D1;
    if (w.D1 >= 180) {
        textio::screen_only(R"(2X "DELT=" F3.1 2X ":  D1>D1MAX")", w.DELTA);
        return Outcome::NEXT_THICKNESS;
    }
    // From mm and 1/min to m/s: 100 mm at 1500 1/min gives 7.85.
    w.V = N1 * w.D1 * 3.14f / 60000;
    if (w.V >= 70) {
        textio::screen_only(R"(2X "DELT=" F3.1 2X ":  V>VMAX")", w.DELTA);
        return Outcome::NEXT_THICKNESS;
    }
    belt_geometry(w.D1, U, A, MIN_LENGTH, LMAX, SLIDING_FACTOR, LENGTH_STEP, w.D2, w.L, w.UACT, w.WRAP_ANGLE,
                  w.HALF_DIFFERENCE, w.MEAN_CIRCUMFERENCE);
    // belt_geometry has then returned before computing the wrap angle, so w.WRAP_ANGLE is not this
    // pulley's; the remaining thicknesses are dropped too.
    if (w.L > LMAX) return Outcome::DESIGN_ENDS;
    w.WRAP_FACTOR = 0.003f * w.WRAP_ANGLE + 0.46f;
    // Still about 0.52 just below the 70 m/s limit, so the divisor of the required width is not
    // driven to zero by speed.
    w.SPEED_FACTOR = 1.01f - 0.0001f * w.V * w.V;
    w.FT = DRIVING_TORQUE * 2000 / w.D1;
    w.FORCE_PER_MM = MODE_FACTOR * 0.0622f * w.D1 * w.DELTA * w.WRAP_FACTOR * w.SPEED_FACTOR;
    w.REQUIRED_WIDTH = w.FT / w.FORCE_PER_MM;
    // A larger pulley lowers the pull FT and raises the force per millimetre, so a belt too wide
    // here may fit the next one.
    if (w.REQUIRED_WIDTH > w.D1) return Outcome::NEXT_DIAMETER;
    const int group = t.WIDTH_GROUP - 1;
    int k = 0;
    while (k < 5 && BELT_WIDTHS[group][k] < w.REQUIRED_WIDTH) ++k;
    // A required 35 mm finds nothing in group 1, which ends at 30, but takes the 40 mm belt and 50
    // mm pulley in group 2.
    if (k == 5) return Outcome::NEXT_DIAMETER;
    w.B = BELT_WIDTHS[group][k];
    w.BCH = PULLEY_WIDTHS[group][k];
    w.A = centre_distance(w.L, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
    const Real LONGEST = 1.04f * w.L;
    w.AMAX = centre_distance(LONGEST, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
    w.W = w.V * 1000 / w.L;
    w.FQ = 3 * w.FT;
    // Volume of two solid discs, mm³ to m³: 100 and 200 mm pulleys 50 mm wide give about 0.00196.
    w.OB = (w.D1 * w.D1 + w.D2 * w.D2) * w.BCH * 3.14f / 4e9f;
    textio::write_both(
        R"L(2X "толщина пленочного ремня DELTA=" F6.1 "мм")L"
        R"L( / 2X "диаметр ведущего шкива D1=" F6.0 "мм")L"
        R"L( / 2X "диаметр ведомого шкива D2=" F6.0 "мм")L"
        R"L( / 2X "ширина ремня B=" F5.0 "мм")L"
        R"L( / 2X "ширина шкива BCH=" F5.0 "мм")L"
        R"L( / 2X "длина ремня L=" F7.1 "мм")L"
        R"L( / 2X "расчетн." "межосевое расстояние A=" F6.0 "мм")L"
        R"L( / 2X "макс." "межосевое расстояние AMAX=" F6.0 "мм")L"
        R"L( / 2X "фактич.передаточн.отноншение U=" F7.2)L"
        R"L( / 2X "число пробегов ремня W=" F7.0 "1/c")L"
        R"L( / 2X "радиальная сила на валу FQ=" F5.0 "H")L"
        R"L( / 2X "условнный об""ём шкивов  OB=" F7.5 "м3")L",
        w.DELTA, w.D1, w.D2, w.B, w.BCH, w.L, w.A, w.AMAX, w.UACT, w.W, w.FQ, w.OB);
    return Outcome::NEXT_THICKNESS;
}

}  // namespace

void film_belt_design(const Real& DRIVING_TORQUE, const Real& N1, const Real& U, const Real& A,
                      const Real& MODE_FACTOR) {
    textio::write_both(R"(/ 2X "ПEPEДAЧA ПЛEHOЧHЫM PEMHEM")");
    for (const Thickness& t : FILM_BELT_DATA) {
        w.DELTA = t.DELTA;
        INTEGER position = 1;
        while (std_series(position) < t.SMALLEST_D1) ++position;
        // Every thickness ends at the 180 mm pulley, well inside the series.
        for (Outcome outcome = Outcome::NEXT_DIAMETER; outcome == Outcome::NEXT_DIAMETER; ++position) {
            // outcome is still NEXT_DIAMETER when a trial starts, so a trial that ends before the
            // assignment leads to the next pulley.
            gear::design_or_refuse(
                [&] { outcome = diameter_design(t, std_series(position), DRIVING_TORQUE, N1, U, A, MODE_FACTOR); });
            if (outcome == Outcome::DESIGN_ENDS) return;
        }
    }
}

}  // namespace belt
