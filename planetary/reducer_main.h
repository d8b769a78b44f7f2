// The main routine shared by the three planetary reducer programs.
#pragma once

#include "gear/program.h"
#include "textio/layout.h"

namespace planetary {

// What one program is; the rest follows from its id: TIRNOS chooses its
// motor, TIRN takes the given ratio, SOLK designs one stage for the given
// ratio over four face width ratios.
struct PlanetaryProgram {
    gear::Program id;
    const char* results_file;
    textio::Layout title;
    textio::Layout results_heading;
    textio::Layout hardness_line;
    bool hardness_line_in_file;
};

// The whole run of the program, from the results file to the stop.
void run_planetary(const PlanetaryProgram& program);

}  // namespace planetary
