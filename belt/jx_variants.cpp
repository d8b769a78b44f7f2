#include "belt/jx_variants.h"

#include "belt/jx_report.h"
#include "belt/jx_tables.h"
#include "textio/math.h"

namespace belt::jx {

namespace {

using textio::Ext;

// An Ext, so that a product of two constants (11·π) is extended too.
constexpr Ext PI = Ext(3.14159f);

// The working values of the variant being designed.
struct Working {
    INTEGER SECTION = 0, J = 0;
    Real D1, D2, UREM, LARGEST_DISTANCE, SMALLEST_DISTANCE, REQUIRED_LENGTH, L, X, A;
    Real S, TWO_GAMMA, WRAP_ANGLE, WRAP_FACTOR, LENGTH_FACTOR, RATED_POWER, V, BELT_POWER;
    Real Z, BELT_COUNT_FACTOR, CAPACITY, F0, RF, JXCEN;
};
Working W;

// Where the table goes after a variant: the next driving pulley of the
// section, or the next section.
enum class Next { DIAMETER, SECTION };

// The variant of diameter position W.J in section W.SECTION: its row, or
// why it has none.  The last diameter's limits are reported; every
// limit of the belt length ends the section.
Next design_variant(const Real& UREMR, const Real& RP1, const Real& RN1, const Real& JXCR, Real& JXAWR,
                    const Real& JXZM) {
    const Section& s = section(W.SECTION);
    const bool last = W.J == DIAMETER_POSITIONS;
    W.D1 = s.VARIANT_DIAMETERS[W.J - 1];
    W.D2 = nearest_std_diameter(Real(UREMR * W.D1 * 0.985f));
    // A driven pulley beyond the standard series has no row.
    if (W.D2 == 0) return Next::DIAMETER;
    W.UREM = W.D2 / W.D1 / 0.985f;

    W.LARGEST_DISTANCE = 2 * (W.D1 + W.D2);
    if (JXAWR > W.LARGEST_DISTANCE) {
        if (!last) return Next::DIAMETER;
        msg_distance_too_large(W.SECTION);
        return Next::SECTION;
    }
    W.SMALLEST_DISTANCE = s.BELT_HEIGHT + 0.55f * (W.D1 + W.D2);
    if (W.SMALLEST_DISTANCE > JXAWR) {
        msg_distance_raised();
        JXAWR = W.SMALLEST_DISTANCE;
    }

    W.REQUIRED_LENGTH =
        2 * JXAWR + PI * (W.D1 + W.D2) / 2 + (W.D2 - W.D1) * (W.D2 - W.D1) / (4 * JXAWR);
    INTEGER position = std_length_position(W.SECTION, W.REQUIRED_LENGTH);
    if (position == 0) return Next::SECTION;
    W.L = std_length(position);

    W.X = W.L - PI * (W.D1 + W.D2) / 2;
    W.A = W.X / 4 + textio::sqrt(W.X * W.X - 2 * ((W.D2 - W.D1) * (W.D2 - W.D1))) / 4;
    W.S = (W.D2 - W.D1) / 2 / W.A;
    W.TWO_GAMMA = 2 * textio::arcsin(W.S);
    W.WRAP_ANGLE = PI - W.TWO_GAMMA;
    W.WRAP_FACTOR = 1.24f * (1 - textio::pow(2.71828f, -18 * W.WRAP_ANGLE / (11 * PI)));
    W.LENGTH_FACTOR = textio::pow(W.L / s.BASE_LENGTH, 0.166667f);
    W.RATED_POWER = rated_power(W.SECTION, W.J, W.UREM, RN1);
    W.V = PI * W.D1 * RN1 / 60000;
    W.BELT_POWER = W.RATED_POWER * W.WRAP_FACTOR * W.LENGTH_FACTOR / JXCR;

    // JXZM is at most 8: at most nine passes.
    for (W.Z = 1;; W.Z = W.Z + 1) {
        W.BELT_COUNT_FACTOR = 1.02f - 0.02f * W.Z;
        W.CAPACITY = W.BELT_COUNT_FACTOR * W.BELT_POWER * W.Z * 1.05f;
        if (W.Z > JXZM) {
            if (!last) return Next::DIAMETER;
            msg_section_overloaded(W.SECTION);
            return Next::SECTION;
        }
        if (!(W.CAPACITY < RP1)) break;
    }

    const Ext belt_mass_per_metre = 0.06f + 0.04f * Ext(W.SECTION - 1);
    W.F0 = 850 * RP1 * JXCR * W.LENGTH_FACTOR / (W.Z * W.V * W.WRAP_FACTOR) + belt_mass_per_metre * (W.V * W.V);
    W.RF = 2 * W.F0 * W.Z * textio::cos(W.TWO_GAMMA / 2);
    W.JXCEN = s.PRICE_PER_METRE * W.L / 1000 * W.Z;
    variant_table_row(W.SECTION, W.UREM, W.D1, W.D2, W.L, W.A, W.Z, W.RF, W.JXCEN);
    return Next::DIAMETER;
}

}  // namespace

void vbelt_variants(const Real& UREMR, const Real& RP1, const Real& RN1, const Real& JXCR, Real& JXAWR,
                    const Real& JXZM) {
    for (W.SECTION = 1; W.SECTION <= SECTIONS; ++W.SECTION) {
        // A speed above the section's table ends the design.
        if (section(W.SECTION).RATING_SPEEDS[RATING_POINTS - 1] < RN1) {
            msg_speed_too_high(W.SECTION);
            return;
        }
        for (W.J = 1; W.J <= DIAMETER_POSITIONS; ++W.J)
            if (design_variant(UREMR, RP1, RN1, JXCR, JXAWR, JXZM) == Next::SECTION) break;
    }
}

Real nearest_std_diameter(const Real& d) {
    Real lower = 56;  // below the first standard diameter
    for (INTEGER I = 1; I <= STD_DIAMETER_COUNT; ++I) {
        Real next = std_diameter(I);
        if (next >= d) {
            if ((d - lower) / d < (next - d) / d) return lower;
            return next;
        }
        lower = next;
    }
    return 0;
}

INTEGER std_length_position(const INTEGER& SECTION, const Real& required) {
    const Section& s = section(SECTION);
    for (INTEGER I = 1; I <= STD_LENGTH_COUNT; ++I) {
        if (std_length(I) < required) continue;
        if (I > s.LAST_LENGTH_POSITION) return 0;
        return I < s.FIRST_LENGTH_POSITION ? s.FIRST_LENGTH_POSITION : I;
    }
    return 0;
}

Real rated_power(const INTEGER& SECTION, const INTEGER& J, const Real& UREM, const Real& RN1) {
    const Section& s = section(SECTION);
    // Section O's larger pulleys gain more per diameter step.
    const Ext diameter_factor = SECTION == 1 && J >= 7 ? 1 + 0.32f * Ext(J - 1) : 1 + 0.27f * Ext(J - 1);
    const Ext ratio_factor = 1.14f - 0.14f / textio::pow(2.71828f, 2.43f * (UREM - 1));
    // Below the first tabulated speed the rating falls on a line through
    // the origin: the lower point starts at speed 0 with power 0.
    INTEGER low_speed = 0;
    Real low_power = 0;
    for (INTEGER k = 1; k <= RATING_POINTS; ++k) {
        Real point_power = s.POWER_RATINGS[k - 1] * diameter_factor * ratio_factor;
        INTEGER speed = s.RATING_SPEEDS[k - 1];
        if (speed >= RN1)
            return low_power + (RN1 - low_speed) * (point_power - low_power) / (speed - low_speed);
        low_speed = speed;
        low_power = point_power;
    }
    return low_power;
}

}  // namespace belt::jx
