/*
 * Designs poly-V belt drives for three belt sections, reporting for each section a drive whenever
 * a larger pulley brings the rib count below the best so far. polyv_sections feeds one table row
 * at a time to polyv_design, which steps through the section's range of standard pulleys and gets
 * geometry from belt_geometry and two load factors from speed_factors. Results pass through the
 * shared w, whose rib count is read again after the last pulley. A speed or length limit ends only
 * the current section.
 */
#include "belt/polyv_design.h"

#include "belt/belt_geometry.h"
#include "belt/text_word.h"
#include "belt/vbelt_report.h"
#include "gear/design_notices.h"
#include "textio/io.h"
#include "textio/math.h"

namespace belt {

namespace {

// The D1 positions are inclusive and count in the standard series; BASE_LENGTH is the length whose
// length factor is 1, and mass and price are per rib.
struct SectionData {
    INTEGER FIRST_D1_POSITION, LAST_D1_POSITION;
    Real SECTION_COEF, BASE_LENGTH, MIN_RIBS, MAX_RIBS, MIN_LENGTH, LMAX, MASS_PER_RIB, RIB_PITCH, RIM_EDGES,
        PRICE_PER_METRE;
};

constexpr SectionData POLYV_SECTION_DATA[3] = {
    {4, 12, 23, 750, 2, 36, 400, 2000, 0.009f, 2.4f, 7, 0.15f},
    {10, 23, 83, 1500, 4, 20, 1250, 4000, 0.045f, 4.8f, 11, 0.35f},
    {17, 23, 285, 2000, 4, 20, 2000, 4000, 0.16f, 9.5f, 20, 0.55f}};

// SECTION must be 1 to 3; it is not checked before indexing.
const textio::Word& section_name(INTEGER SECTION) {
    static const textio::Word NAMES[3] = {text_word("K   "), text_word("Л   "), text_word("M   ")};
    return NAMES[SECTION - 1];
}

// The routine's working values, kept between calls.
struct Working {
    Real D1, D2, L, UACT, WRAP_ANGLE, HALF_DIFFERENCE, MEAN_CIRCUMFERENCE, V;
    Real WRAP_FACTOR, DIAMETER_FACTOR, SPEED_FACTOR, LENGTH_FACTOR, PERMISSIBLE_FORCE, FT, Z, SMALLEST_Z;
    Real BCH, A, AMIN, AMAX, AOPT, FN, FQ, OB, CENRM;
};
Working w;

// The diameter and speed factors of the section's pulley of diameter D1 at belt speed V.
void speed_factors(INTEGER SECTION, const Real& D1, const Real& V, Real& DIAMETER_FACTOR, Real& SPEED_FACTOR) {
    // Both factors are straight corrections to the permissible force; for section 1, D1 = 100 and
    // V = 10 give 1.83 and 0.954. The speed factors remain positive up to the 40 m/s limit tested
    // before the call.
    switch (SECTION) {
        case 1:
            DIAMETER_FACTOR = 2.38f - 55 / D1;
            SPEED_FACTOR = 1.086f - 0.0132f * V;
            break;
        case 2:
            DIAMETER_FACTOR = 2.95f - 155 / D1;
            SPEED_FACTOR = 0.908f - 0.0155f * V;
            break;
        default:
            DIAMETER_FACTOR = 3.04f - 328 / D1;
            SPEED_FACTOR = 0.91f - 0.0167f * V;
    }
}

}  // namespace

void polyv_design(const INTEGER& SECTION, const INTEGER& FIRST_D1_POSITION, const INTEGER& LAST_D1_POSITION,
                  const Real& N1, const Real& U, const Real& A, const Real& MIN_LENGTH, const Real& LMAX,
                  const Real& BASE_LENGTH, const Real& RIB_PITCH, const Real& DRIVING_TORQUE, const Real& RIM_EDGES,
                  const Real& PRICE_PER_METRE, const Real& MIN_RIBS, const Real& MAX_RIBS, const Real& SECTION_COEF,
                  const Real& MASS_PER_RIB, const Real& MODE_FACTOR) {
    const INTEGER LENGTH_STEP = 1;
    const Real SLIDING_FACTOR = 0.015f;
    // Above every MAX_RIBS in the table, so the first pulley that fits is reported.
    w.SMALLEST_Z = 1000;
    for (INTEGER I = FIRST_D1_POSITION; I <= LAST_D1_POSITION; ++I) {
        // Inside the lambda, true means try the next pulley and false means this section is
        // finished, which also skips the rib-limit message after the loop.
        bool go_on = gear::design_goes_on([&] {
            w.D1 = std_series(I);
            w.V = N1 * w.D1 * 3.14f / 60000;
            // Speed grows with D1, so every later pulley of the section would exceed the limit
            // too.
            if (w.V > 40) {
                section_limit(section_name(SECTION), true);
                return false;
            }
            belt_geometry(w.D1, U, A, MIN_LENGTH, LMAX, SLIDING_FACTOR, LENGTH_STEP, w.D2, w.L, w.UACT,
                          w.WRAP_ANGLE, w.HALF_DIFFERENCE, w.MEAN_CIRCUMFERENCE);
            if (w.L > LMAX) return false;
            // Close to 1 at a half-turn: 180 degrees gives about 1.01.
            w.WRAP_FACTOR = 1.37f * (1 - textio::exp(-w.WRAP_ANGLE / 135));
            speed_factors(SECTION, w.D1, w.V, w.DIAMETER_FACTOR, w.SPEED_FACTOR);
            w.LENGTH_FACTOR = textio::pow(w.L / BASE_LENGTH, 0.167f);
            w.PERMISSIBLE_FORCE = SECTION_COEF * MODE_FACTOR * w.WRAP_FACTOR * w.DIAMETER_FACTOR * w.SPEED_FACTOR *
                                  w.LENGTH_FACTOR;
            w.FT = DRIVING_TORQUE * 2000 / w.D1;
            w.Z = w.FT / w.PERMISSIBLE_FORCE;
            if (w.Z <= MIN_RIBS) w.Z = MIN_RIBS;
            // Whole parts stay real: a rib count may lie beyond the INTEGER range.
            Ext whole = textio::aint(w.Z);
            // Up to a tenth of a rib of shortfall is accepted: 7.05 becomes 7, while 7.3 becomes
            // 8.
            w.Z = w.Z - whole < 0.1f ? whole : whole + 1;
            if (w.Z > MAX_RIBS) return true;
            // The ribs may not be wider than the pulley's diameter: 20 ribs of 4.8 mm need at
            // least 96 mm.
            if (w.Z * RIB_PITCH > w.D1) return true;
            if (w.Z >= w.SMALLEST_Z) return true;
            w.SMALLEST_Z = w.Z;
            w.BCH = (w.Z - 1) * RIB_PITCH + RIM_EDGES;
            w.A = centre_distance(w.L, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
            const Real SHORTEST = 0.98f * w.L;
            w.AMIN = centre_distance(SHORTEST, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
            const Real LONGEST = 1.04f * w.L;
            w.AMAX = centre_distance(LONGEST, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
            w.AOPT = 1.5f * w.D2 / textio::pow(U, 0.333f);
            // The second term is the centrifugal share, which grows with the square of speed: 10
            // ribs of 0.009 at 10 m/s add 9 N.
            w.FN = 0.78f * w.FT / (w.WRAP_FACTOR * MODE_FACTOR) + MASS_PER_RIB * w.Z * w.V * w.V;
            // Dividing by 57.3 turns degrees into radians; at a wrap of 180 degrees the shaft load
            // is twice FN.
            w.FQ = 2 * w.FN * textio::sin(w.WRAP_ANGLE / 2 / 57.3f);
            w.OB = (w.D1 * w.D1 + w.D2 * w.D2) * w.BCH * 3.14f / 4e9f;
            w.CENRM = PRICE_PER_METRE * w.Z * w.L / 1000;
            vbelt_report(section_name(SECTION), w.D1, w.D2, w.L, w.A, w.AMIN, w.AMAX, w.AOPT, w.UACT, w.Z, w.FN,
                         w.FQ, w.BCH, w.OB, w.CENRM);
            // No larger pulley can need fewer ribs than the section's least.
            return w.Z != MIN_RIBS;
        });
        if (!go_on) return;
    }
    // Reached only when no pulley ended the section early; w.Z is the last rib count computed.
    if (w.Z > MAX_RIBS) section_limit(section_name(SECTION), false);
}

void polyv_sections(const Real& DRIVING_TORQUE, const Real& N1, const Real& U, const Real& A,
                    const Real& MODE_FACTOR) {
    textio::write_both(R"(/ 2X "ПEPEДAЧA ПOЛИKЛИHOBЫM PEMHEM")");
    for (INTEGER SECTION = 1; SECTION <= 3; ++SECTION) {
        const SectionData& s = POLYV_SECTION_DATA[SECTION - 1];
        // The argument order differs from the field order of SectionData, and nearly all are Real,
        // so a swapped pair would compile unnoticed.
        polyv_design(SECTION, s.FIRST_D1_POSITION, s.LAST_D1_POSITION, N1, U, A, s.MIN_LENGTH, s.LMAX,
                     s.BASE_LENGTH, s.RIB_PITCH, DRIVING_TORQUE, s.RIM_EDGES, s.PRICE_PER_METRE, s.MIN_RIBS,
                     s.MAX_RIBS, s.SECTION_COEF, s.MASS_PER_RIB, MODE_FACTOR);
    }
}

}  // namespace belt
