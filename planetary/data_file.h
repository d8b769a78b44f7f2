// The data file of the planetary reducer programs.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// Reads VEMPART.DAT into P and closes it, ends the run on an efficiency or a
// motor catalogue the design cannot take (gear::check_data_file), takes NP
// and BETFS from the console in place of the file's values, and echoes the
// scalar values to both outputs, the angles still in degrees.
void read_planetary_data(PlanetaryData& P);

}  // namespace planetary
