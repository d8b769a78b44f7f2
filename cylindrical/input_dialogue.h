// The input dialogue of the cylindrical reducer programs: the data file, the
// student header, the design questions with their range checks, and the echo.
#pragma once

#include "gear/data_areas.h"

namespace cylindrical {

// Reads the data file (QUIBRO.DAT, quibro.dat in the single-stage programs)
// into the data areas and closes it; an efficiency or a motor catalogue the
// design cannot take then ends the run (gear::check_data_file).
void read_data_file(gear::DesignData& D, gear::TableData& T);

// Runs the dialogue of the current program; on return every answer is in the
// data areas and BETMI, BETMA, BETFS and ALF are in radians.
void input_dialogue(gear::DesignData& D, gear::TableData& T);

}  // namespace cylindrical
