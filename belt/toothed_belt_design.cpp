/*
 * Sizes a drive by nested searches: modules in table order, four widths in each, and within a
 * width the driving tooth count upward from the module's smallest. A width is dropped at once if
 * even its best speed cannot carry the power. After that a tooth count must pass the driven
 * pulley, power, mesh, belt length and tooth pressure tests, in that order, before it is reported.
 * The steps share the file-level w, so report_drive may run only after width_design has filled it,
 * and two designs must not overlap.
 */
#include "belt/toothed_belt_design.h"

#include "belt/belt_geometry.h"
#include "gear/design_notices.h"
#include "textio/io.h"
#include "textio/math.h"

namespace belt {

namespace {

// One table row per module. B holds the four widths in ascending order and is indexed by WIDTH -
// 1; FORCE_PER_MM is per millimetre of that width.
struct ModuleData {
    float M;
    float B[4];
    float SMALLEST_PULLEY_TEETH, Z2MAX, SMALLEST_BELT_TEETH, LARGEST_BELT_TEETH, FORCE_PER_MM, TOOTH_HEIGHT;
};

constexpr ModuleData TOOTHED_MODULE_DATA[6] = {
    {2, {8, 10, 12.5f, 16}, 10, 115, 40, 160, 5, 1.5f},   {3, {12.5f, 16, 20, 25}, 10, 120, 48, 250, 10, 2},
    {4, {20, 25, 32, 40}, 15, 120, 48, 250, 25, 2.5f},    {5, {25, 32, 40, 50}, 15, 120, 48, 200, 35, 3.5f},
    {7, {50, 63, 80, 100}, 18, 120, 56, 140, 45, 6},      {10, {50, 63, 80, 100}, 18, 85, 56, 100, 60, 9}};

constexpr float TEETH_SERIES[33] = {40,  42,  45,  48,  50,  53,  56,  60,  63,  67,  71,
                                    75,  80,  85,  90,  95,  100, 105, 112, 115, 125, 130,
                                    140, 150, 160, 170, 180, 190, 200, 210, 220, 235, 250};

// The first standard belt tooth count not below COUNT (the largest count of
// every module is in the series).
Real standard_teeth(const Real& COUNT) {
    // The bound k < 32 stops at the last of the 33 entries, so a count above 250 would give 250.
    // The caller rejects counts over the module's largest first. Example: 48.3 passes 48 and gives
    // 50.
    int k = 0;
    while (k < 32 && TEETH_SERIES[k] < COUNT) ++k;
    return TEETH_SERIES[k];
}

constexpr Real PI = 3.1416f;

// The routine's working values, kept between calls.
struct Working {
    Real WORKING_MODE_FACTOR;
    Real M, B, Q, STRETCH, TIP_REDUCTION, WIDTH_FACTOR, F, OPTIMAL_SPEED, POWER_LIMIT;
    Real Z1, Z2, D1, D2, V, WORKING_DISTANCE, TEETH_IN_MESH, LENGTH, BELT_TEETH;
    Real L, A, DA1, DA2, UACT, W, BCH, OB, FQ, CENRM, HALF_DIFFERENCE, MEAN_CIRCUMFERENCE;
    Real FT, TOOTH_PRESSURE, CORRECTION;
};
Working w;

// How the search of one width ends.
enum class Outcome { NEXT_WIDTH, NEXT_MODULE, DESIGN_ENDS };

// The drive on the pulleys found, to both outputs.
void report_drive() {
    // The belt length was rounded up to a standard tooth count, so the centre distance is worked
    // out again from L instead of taking WORKING_DISTANCE.
    w.A = centre_distance(w.L, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
    w.FQ = 1.2f * w.FT;
    w.CORRECTION = w.FT * w.STRETCH * 0.213f / w.B;
    w.DA1 = w.CORRECTION * w.Z1 + w.D1 - 2 * w.TIP_REDUCTION;
    w.DA2 = w.CORRECTION * w.Z2 + w.D2 - 2 * w.TIP_REDUCTION;
    w.W = w.V * 1000 / w.L;
    w.BCH = w.B + w.M;
    // The volume of two discs of width BCH: PI/4 times the squared diameters, with 1e9 turning
    // cubic millimetres into cubic metres.
    w.OB = (w.D1 * w.D1 + w.D2 * w.D2) * PI * w.BCH / 4e9f;
    w.CENRM = ((w.BELT_TEETH / 100 - 1) * w.M + w.B) * 0.2f;
    textio::write_both(
        R"L(2X "модуль зубчатого ремня M=" F7.2 "мм")L"
        R"L( / 2X "ширина ремня B=" F6.1 "мм")L"
        R"L( / 2X "диаметр ведущего шкива" " D1=" F6.1 "мм")L"
        R"L( / 2X "диаметр ведомого шкива D2=" F6.1)L"
        R"L( / 2X "число зубьев ведущего шкива Z1=" F5.0)L"
        R"L( / 2X "число зубьев" "ведомого шкива Z2=" F5.0)L"
        R"L( / 2X "расчетная длина ремня L=" F7.2 "мм")L"
        R"L( / 2X "расч.межосевое расстояние A=" F7.2 "мм")L"
        R"L( / 2X "диаметр вершин зубьев ведущего шкива DA1=" F6.2 "мм")L"
        R"L( / 2X "диаметр вершин зубьев ведомого шкива DA2=" F6.2 "мм")L"
        R"L( / 2X "фактич.передаточное отношение U=" F6.2)L"
        R"L( / 2X "число" "пробегов ремня W=" F6.0 "1/с")L"
        R"L( / 2X "ширина шкива BCH=" F7.3 "мм")L"
        R"L( / 2X "условный об""ём шкивов OB=" F7.4 "м3")L"
        R"L( / 2X "радиальная сила на валу FQ=" F5.0 "H")L"
        R"L( / 2X "цена ремней" " CENRM=" F6.0 "руб")L",
        w.M, w.B, w.D1, w.D2, w.Z1, w.Z2, w.L, w.A, w.DA1, w.DA2, w.UACT, w.W, w.BCH, w.OB, w.FQ, w.CENRM);
}

// The drive of one module and width, or why there is none.
Outcome width_design(const ModuleData& m, INTEGER WIDTH, const Real& P1, const Real& N1, const Real& U,
                     const Real& A) {
    w.M = m.M;
    w.B = m.B[WIDTH - 1];
    // Modules 2 and 3 take the first set of coefficients, 4 and up the second. For M = 3, Q is
    // (25.5 + 15) / 10000 = 0.00405.
    if (w.M < 4) {
        w.Q = (8.5f * w.M + 15) / 10000;
        w.STRETCH = 0.00046f * w.M;
        w.TIP_REDUCTION = 0.6f;
    } else {
        w.Q = (8.5f * w.M + 25) / 10000;
        w.STRETCH = 0.00016f * w.M;
        w.TIP_REDUCTION = 0.8f;
    }
    w.WIDTH_FACTOR = 0.16f * textio::log(w.B) + 0.45f;
    w.F = m.FORCE_PER_MM * w.WORKING_MODE_FACTOR * 0.8f;
    // The speed at which (F - Q·V²)·V peaks, from F = 3·Q·V². With module 2 and MODE_FACTOR 1, F =
    // 3.4 and Q = 0.0032 give about 18.8 m/s. POWER_LIMIT is the power in watts at that peak, so a
    // larger demand rules out every pulley of this width.
    w.OPTIMAL_SPEED = textio::sqrt(w.F / w.Q / 3);
    w.POWER_LIMIT = (w.F - w.Q * w.OPTIMAL_SPEED * w.OPTIMAL_SPEED) * w.B * w.WIDTH_FACTOR * w.OPTIMAL_SPEED;
    if (P1 * 1000 > w.POWER_LIMIT) return Outcome::NEXT_WIDTH;
    const Real SMALLEST = m.SMALLEST_PULLEY_TEETH;
    // U is above 0.137, so U·Z1 passes Z2MAX long before the bound.
    const Real LAST_Z1 = SMALLEST + 1000;
    for (w.Z1 = SMALLEST; w.Z1 <= LAST_Z1; w.Z1 = w.Z1 + 1) {
        // The driven pulley grows with Z1, so no later count can fit either. Module 2 with U = 3
        // stops at Z1 = 39, where 117 exceeds 115. Only the widest belt reports this.
        if (U * w.Z1 > m.Z2MAX) {
            if (WIDTH < 4) return Outcome::NEXT_WIDTH;
            textio::screen_only(R"(2X "модуль зубч.ремня M=" F6.0 "мм" 1X "при Z2>Z2MAX")", w.M);
            return Outcome::NEXT_MODULE;
        }
        w.D1 = w.M * w.Z1;
        w.V = N1 * PI * w.D1 / 60000;
        Ext shortfall = P1 * 1000 - (w.F - w.Q * w.V * w.V) * w.B * w.WIDTH_FACTOR * w.V;
        // Below the optimal speed a larger pulley raises the capacity, so the search goes on;
        // above it the capacity only falls.
        if (shortfall > 0) {
            if (w.V > w.OPTIMAL_SPEED) {
                textio::screen_only(R"(2X "модуль зубч.ремня M=" F6.0 "мм" 1X "при V>VMAX")", w.M);
                return Outcome::NEXT_MODULE;
            }
            continue;
        }
        w.WORKING_DISTANCE = A;
        // Raises a short or zero distance to 0.55 of the pulley diameters' sum, e.g. 110 mm for D1
        // = 50 and U = 3. This also keeps the argument of arcsin below 1 / 1.1 and the divisor
        // above zero.
        if (A < 0.55f * (U + 1) * w.D1) w.WORKING_DISTANCE = 0.55f * (U + 1) * w.D1;
        Ext s = (U - 1) * w.D1 / 2 / w.WORKING_DISTANCE;
        Ext twice_gamma = 2 * textio::arcsin(s);
        // The driving pulley's wrapped share of its teeth. At U = 1 it is half of them, so at
        // least 12 teeth are needed to reach 6 in mesh.
        w.TEETH_IN_MESH = (1 - twice_gamma / PI) * w.Z1 / 2;
        if (w.TEETH_IN_MESH < 6) continue;
        // The nearest whole number; a fraction of exactly one half goes down.
        Ext teeth = U * w.Z1;
        Ext whole = textio::aint(teeth);
        w.Z2 = teeth - whole > 0.5f ? whole + 1 : whole;
        w.D2 = w.M * w.Z2;
        // The ratio follows the rounded count: U = 2.5 with Z1 = 11 gives 27.5, hence Z2 = 27 and
        // a ratio of about 2.45.
        w.UACT = w.Z2 / w.Z1;
        w.HALF_DIFFERENCE = (w.D2 - w.D1) / 2;
        w.MEAN_CIRCUMFERENCE = PI * (w.D1 + w.D2) / 2;
        Ext ratio = w.HALF_DIFFERENCE / w.WORKING_DISTANCE;
        w.LENGTH = w.MEAN_CIRCUMFERENCE + w.WORKING_DISTANCE * (2 + ratio * ratio);
        w.BELT_TEETH = w.LENGTH / PI / w.M;
        // Raised to the module's minimum before the maximum is tested and the count is rounded to
        // the series.
        if (w.BELT_TEETH < m.SMALLEST_BELT_TEETH) w.BELT_TEETH = m.SMALLEST_BELT_TEETH;
        if (m.LARGEST_BELT_TEETH < w.BELT_TEETH) {
            textio::screen_only(R"(2X "модуль зубч.ремня M=" F6.0 "мм" 1X "при L>LMAX")", w.M);
            return Outcome::NEXT_MODULE;
        }
        w.BELT_TEETH = standard_teeth(w.BELT_TEETH);
        w.L = PI * w.M * w.BELT_TEETH;
        w.FT = P1 * 1000 / w.V;
        w.TOOTH_PRESSURE = w.FT * 1.98f / w.TEETH_IN_MESH / w.B / m.TOOTH_HEIGHT;
        // The limit is 1 at 1000 rpm and about 0.74 at 2000. A larger pulley lowers FT and puts
        // more teeth in mesh, so the search continues.
        if (w.TOOTH_PRESSURE > textio::pow(1000 / N1, 0.43f)) continue;
        report_drive();
        return w.Z1 == SMALLEST ? Outcome::DESIGN_ENDS : Outcome::NEXT_WIDTH;
    }
    return Outcome::NEXT_WIDTH;
}

}  // namespace

void toothed_belt_design(const Real& P1, const Real& N1, const Real& U, const Real& A, const Real& MODE_FACTOR) {
    textio::write_both(R"(/ 2X "ПEPEДAЧA ЗУБЧATЫM PEMHEM" "при P1>PMAX")");
    w.WORKING_MODE_FACTOR = 0.85f * MODE_FACTOR;
    for (const ModuleData& m : TOOTHED_MODULE_DATA) {
        for (INTEGER WIDTH = 1; WIDTH <= 4; ++WIDTH) {
            // Stays in force if width_design is left by an exception before the assignment, so the
            // next width is tried whenever control returns here.
            Outcome outcome = Outcome::NEXT_WIDTH;
            gear::design_or_refuse([&] { outcome = width_design(m, WIDTH, P1, N1, U, A); });
            if (outcome == Outcome::DESIGN_ENDS) return;
            if (outcome == Outcome::NEXT_MODULE) break;
        }
    }
}

}  // namespace belt
