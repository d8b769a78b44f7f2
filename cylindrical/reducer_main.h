// The main routine shared by the four cylindrical reducer programs.
#pragma once

#include "gear/program.h"
#include "textio/layout.h"

namespace cylindrical {

// What one program is: the rest follows from whether it chooses a motor and
// whether it designs one stage or two.
struct ReducerProgram {
    gear::Program id;
    const char* results_file;
    textio::Layout title;
};

// The whole run of the program, from the results file to the stop.
void run_reducer(const ReducerProgram& program);

}  // namespace cylindrical
