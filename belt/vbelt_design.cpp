/*
 * Designs V-belt drives section by section, trying nine ascending driving pulleys in each. For a
 * pulley it finds the geometry and speed, then the useful stress, the force one belt may carry and
 * from that the number of belts; a variant goes to the report only if it lowers the section's
 * smallest count so far. The working values live in the file-level w, and the limit lines at the
 * end of a section read what the last pulley left there, so the order of the steps and early
 * returns matters.
 */
#include "belt/vbelt_design.h"

#include <cmath>

#include "belt/belt_geometry.h"
#include "belt/text_word.h"
#include "belt/vbelt_report.h"
#include "gear/design_notices.h"
#include "textio/io.h"
#include "textio/math.h"

namespace belt {

namespace {

struct SectionData {
    Real PITCH_WIDTH, SECTION_AREA, MIN_LENGTH, LMAX, MASS_PER_METRE, PRICE_PER_METRE;
    INTEGER FIRST_D1_POSITION;
    Real GROOVE_PITCH;
    INTEGER LENGTH_STEP;
};

// Sections 1-3 of normal, 4-5 of narrow section.
constexpr SectionData VBELT_SECTION_DATA[5] = {
    {8.5f, 45, 400, 2500, 0.06f, 0.35f, 8, 12, 1},  {11, 80, 560, 4000, 0.1f, 0.4f, 11, 15, 1},
    {14, 132, 800, 6300, 0.18f, 0.65f, 14, 19, 1}, {8.5f, 57, 630, 3550, 0.07f, 0.38f, 8, 12, 2},
    {11, 94, 800, 4500, 0.12f, 0.51f, 11, 15, 2}};

// SECTION counts from 1 to 5. The words are built on the first call and kept, so the returned
// reference stays valid.
const textio::Word& section_name(INTEGER SECTION) {
    static const textio::Word NAMES[5] = {text_word(" O  "), text_word(" A  "), text_word(" Б  "),
                                          text_word("УO  "), text_word("УA  ")};
    return NAMES[SECTION - 1];
}

// Whether Z belts carry the need FT over the permissible force times FACTOR.
bool carries(Ext Z, const Real& FT, const Real& PERMISSIBLE_FORCE, const Real& FACTOR) {
    // The tolerance lets a need slightly above a whole number pass: 3.05 is carried by 3 belts,
    // 3.2 is not.
    return Z - FT / (PERMISSIBLE_FORCE * FACTOR) + 0.1f > 0;
}

// The routine's working values, kept between calls.
struct Working {
    Real D1, D2, L, UACT, WRAP_ANGLE, HALF_DIFFERENCE, MEAN_CIRCUMFERENCE, V, W, USEFUL_STRESS;
    Real WRAP_FACTOR, RATIO_FACTOR, PERMISSIBLE_FORCE, FT, Z, SMALLEST_Z;
    Real FN, FQ, A, AMIN, AMAX, AOPT, BCH, OB, CENRM;
};
Working w;

}  // namespace

Real belt_count(const Real& FT, const Real& PERMISSIBLE_FORCE, const Real& ZMAX) {
    Real Z = 0;
    for (int k = 1; k <= 7; ++k) {
        Z = Z + 1;
        if (Z > ZMAX) return Z;
        // Falls from 1 for one belt to 0.85 for seven, where it meets the constant used below.
        // With FT = 1000 and PERMISSIBLE_FORCE = 300 the need grows from 3.33 to 3.60 at Z = 4,
        // the first count that passes.
        const Real FACTOR = 1.025f - 0.025f * Z;
        if (carries(Z, FT, PERMISSIBLE_FORCE, FACTOR)) return Z;
    }
    // From 8 belts on the factor is constant: the count follows in closed
    // form.  It is counted in extended precision, being a whole number far
    // beyond what a REAL counts exactly, and then checked and corrected by
    // the test itself.
    const Real FACTOR = 0.85f;
    Ext need = FT / (PERMISSIBLE_FORCE * FACTOR);
    // A need of 9.05 gives aint(8.95) + 1 = 9. A need below 8.1 gives 8, since the loop has
    // already refused 1 to 7.
    Ext count = need - 0.1f < 8 ? Ext(8) : textio::aint(need - 0.1f) + 1;
    for (int k = 0; k < 2 && count > 8 && carries(count - 1, FT, PERMISSIBLE_FORCE, FACTOR); ++k)
        count = count - 1;
    for (int k = 0; k < 2 && !carries(count, FT, PERMISSIBLE_FORCE, FACTOR); ++k) count = count + 1;
    if (!(count > ZMAX)) return count;
    // The search stops at the first count above ZMAX.  Beyond 2^24 the REAL
    // counts are sparser than the whole numbers: it is the first REAL above.
    Z = ZMAX < 8 ? Ext(8) : textio::aint(ZMAX) + 1;
    // At ZMAX = 16777216 adding 1 is lost in a REAL, so Z would equal ZMAX and the caller would
    // accept it; the next REAL, 16777218, keeps the refusal visible.
    if (!(Z > ZMAX)) Z = Ext(std::nextafter(ZMAX.value(), HUGE_VALF));  // past the largest REAL: overflow
    return Z;
}

void vbelt_design(const INTEGER& SECTION, const INTEGER& FIRST_D1_POSITION, const INTEGER& LENGTH_STEP,
                  const Real& N1, const INTEGER& TIPRM, const Real& ZMAX, const Real& PRICE_PER_METRE,
                  const Real& PITCH_WIDTH, const Real& SECTION_AREA, const Real& MIN_LENGTH, const Real& LMAX,
                  const Real& MASS_PER_METRE, const Real& GROOVE_PITCH, const Real& DRIVING_TORQUE, const Real& U,
                  const Real& A, const Real& MODE_FACTOR) {
    const Real SLIDING_FACTOR = 0.015f;
    // Reset for each section, because w outlives the call. It also means that a variant of 1000
    // belts or more is never reported.
    w.SMALLEST_Z = 1000;
    for (INTEGER I = FIRST_D1_POSITION; I <= FIRST_D1_POSITION + 8; ++I) {
        bool go_on = gear::design_goes_on([&] {
            w.D1 = std_series(I);
            belt_geometry(w.D1, U, A, MIN_LENGTH, LMAX, SLIDING_FACTOR, LENGTH_STEP, w.D2, w.L, w.UACT,
                          w.WRAP_ANGLE, w.HALF_DIFFERENCE, w.MEAN_CIRCUMFERENCE);
            // The diameters ascend, so the section ends here. False leads to the return after the
            // lambda, which also skips the limit lines; true moves on to the next pulley.
            if (w.L > LMAX) return false;
            w.V = N1 * w.D1 * 3.14f / 60000;
            w.W = w.V * 1000 / w.L;
            if (TIPRM == 1)
                w.USEFUL_STRESS = 5.55f * textio::pow(w.W, -0.09f) - 6 * textio::pow(PITCH_WIDTH, 1.57f) / w.D1 -
                                  w.V * w.V / 1000;
            else
                w.USEFUL_STRESS = (27.1f - 2.2f * textio::log(w.W)) * textio::pow(PITCH_WIDTH, -0.421f) -
                                  1.12f * w.V * w.V / 1000 - 49 * PITCH_WIDTH / w.D1;
            // The bending and speed terms have used up the stress, leaving nothing to carry load.
            // Leaving here keeps a zero or negative force out of belt_count; Z keeps its earlier
            // value.
            if (w.USEFUL_STRESS <= 0) return true;
            w.WRAP_FACTOR = 1.24f * (1 - textio::exp(-w.WRAP_ANGLE / 110));
            // Equals 1 at U = 1 and approaches 1.14 as U grows.
            w.RATIO_FACTOR = 1.14f - 0.14f * textio::exp(2.43f * (1 - U));
            w.PERMISSIBLE_FORCE = SECTION_AREA * MODE_FACTOR * w.USEFUL_STRESS * w.WRAP_FACTOR * w.RATIO_FACTOR;
            // Torque in N·m and diameter in mm give newtons: 50 N·m on 100 mm is 1000 N.
            w.FT = DRIVING_TORQUE * 2000 / w.D1;
            w.Z = belt_count(w.FT, w.PERMISSIBLE_FORCE, ZMAX);
            if (w.Z > ZMAX) return true;
            if (w.Z >= w.SMALLEST_Z) return true;
            w.SMALLEST_Z = w.Z;
            w.FN = 0.75f * w.FT / (MODE_FACTOR * w.Z * w.WRAP_FACTOR) + MASS_PER_METRE * w.V * w.V;
            // WRAP_ANGLE is in degrees; dividing by 57.3 turns its half into radians for the sine.
            w.FQ = 2 * w.FN * w.Z * textio::sin(w.WRAP_ANGLE / 2 / 57.3f);
            w.A = centre_distance(w.L, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
            // The shortest distance allows for a belt 1% shorter above 2000 mm and 2% shorter up
            // to it: 2000 gives 1960. The longest allows for 5.5% more.
            const Real SHORTEST = w.L > 2000 ? Real(0.99f * w.L) : Real(0.98f * w.L);
            w.AMIN = centre_distance(SHORTEST, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
            const Real LONGEST = 1.055f * w.L;
            w.AMAX = centre_distance(LONGEST, w.MEAN_CIRCUMFERENCE, w.HALF_DIFFERENCE);
            w.AOPT = 1.5f * w.D2 / textio::pow(w.UACT, 0.333f);
            // The pulley width is cut to whole millimetres: a pitch of 15 and 3 belts give 50.1,
            // hence 50.
            w.BCH = textio::aint(GROOVE_PITCH * (w.Z + 0.34f));
            w.OB = (w.D1 * w.D1 + w.D2 * w.D2) * w.BCH * 3.14f / 4e9f;
            w.CENRM = PRICE_PER_METRE * w.L * w.Z / 1000;
            vbelt_report(section_name(SECTION), w.D1, w.D2, w.L, w.A, w.AMIN, w.AMAX, w.AOPT, w.UACT, w.Z, w.FN,
                         w.FQ, w.BCH, w.OB, w.CENRM);
            return true;
        });
        if (!go_on) return;
    }
    // Judges the last pulley tried, even if earlier ones were reported. Stress is tested first
    // because a pulley refused for stress has no belt count of its own.
    if (w.USEFUL_STRESS <= 0)
        section_limit(section_name(SECTION), true);
    else if (ZMAX < w.Z)
        section_limit(section_name(SECTION), false);
}

void vbelt_sections(const Real& DRIVING_TORQUE, const Real& N1, const Real& U, const Real& A,
                    const Real& MODE_FACTOR, const INTEGER& TIPRM, const Real& ZMAX) {
    INTEGER first = 1, last = 3;
    if (TIPRM == 2) {
        textio::write_both(R"(2X "ПEPEДAЧA KЛИHOBЫMИ PEMHЯMИ УЗKOГO" " CEЧEHИЯ")");
        first = 4;
        last = 5;
    } else {
        textio::write_both(R"(/ 2X "ПEPEДAЧA KЛИHOBЫMИ PEMHЯMИ HOPMAЛЬHOГO" " CEЧEHИЯ")");
    }
    for (INTEGER SECTION = first; SECTION <= last; ++SECTION) {
        // The table is indexed from 0 while SECTION counts from 1, as in section_name.
        const SectionData& s = VBELT_SECTION_DATA[SECTION - 1];
        vbelt_design(SECTION, s.FIRST_D1_POSITION, s.LENGTH_STEP, N1, TIPRM, ZMAX, s.PRICE_PER_METRE,
                     s.PITCH_WIDTH, s.SECTION_AREA, s.MIN_LENGTH, s.LMAX, s.MASS_PER_METRE, s.GROOVE_PITCH,
                     DRIVING_TORQUE, U, A, MODE_FACTOR);
    }
}

}  // namespace belt
