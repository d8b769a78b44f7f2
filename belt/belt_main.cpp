/*
 * Carries one belt calculation from the dialogue to the stop of the run. The answers land in the
 * shared v, torque and mode factor are derived from them, and TIPRM then picks the design
 * routines. belt_input must come first: its checks keep N1 and the mode denominator, both divisors
 * here, above zero.
 */
#include "belt/belt_main.h"

#include "belt/belt_input.h"
#include "belt/film_belt_design.h"
#include "belt/mode_factor.h"
#include "belt/polyv_design.h"
#include "belt/toothed_belt_design.h"
#include "belt/vbelt_design.h"
#include "textio/io.h"

namespace belt {

namespace {

// The run's values; ZMAX stays 0 when the belt kind does not ask for it.
struct MainValues {
    INTEGER TIPRM = 0;
    Real P1, N1, U, A, KSUT, KNAG, TIPDV, ZMAX;
    Real DRIVING_TORQUE, OVERLOAD_TERM, MODE_FACTOR;
};
MainValues v;

}  // namespace

void belt_main() {
    textio::open_results("BELT.REZ");
    belt_input(v.TIPRM, v.P1, v.N1, v.U, v.A, v.KSUT, v.KNAG, v.TIPDV, v.ZMAX);
    // kW and 1/min give N·m: 5.5 kW at 955 1/min is 55 N·m.
    v.DRIVING_TORQUE = v.P1 * 9550 / v.N1;
    v.OVERLOAD_TERM = overload_term(v.KNAG);
    v.MODE_FACTOR = 1 / mode_denominator(v.KSUT, v.TIPDV, v.OVERLOAD_TERM);
    // Kind 0 runs all designs; TIPRM becomes 1, then 2, because vbelt_sections is given one V-belt
    // kind a call.
    if (v.TIPRM <= 0) {
        v.TIPRM = 1;
        vbelt_sections(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR, v.TIPRM, v.ZMAX);
        v.TIPRM = 2;
        vbelt_sections(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR, v.TIPRM, v.ZMAX);
        polyv_sections(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR);
        toothed_belt_design(v.P1, v.N1, v.U, v.A, v.MODE_FACTOR);
        film_belt_design(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR);
    } else if (v.TIPRM <= 2) {
        vbelt_sections(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR, v.TIPRM, v.ZMAX);
    } else if (v.TIPRM == 3) {
        polyv_sections(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR);
    } else if (v.TIPRM == 4) {
        toothed_belt_design(v.P1, v.N1, v.U, v.A, v.MODE_FACTOR);
    } else {
        film_belt_design(v.DRIVING_TORQUE, v.N1, v.U, v.A, v.MODE_FACTOR);
    }
    textio::stop_run();
}

}  // namespace belt
