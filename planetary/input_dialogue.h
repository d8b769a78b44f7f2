// The design dialogue of the planetary reducer programs.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// Asks the student's name and group and echoes them, asks the twelve design
// values (KOL, OMEG, CONSOL and TIPRE are the MESH_STATE fields) and echoes
// them to both outputs.  No answer is checked.
void planetary_input(Real& TT, Real& NT, Real& LH, INTEGER& NRR, Real& UREMA, Real& NW, Real& SF, Real& KOL,
                     Real& OMEG, Real& CONSOL, Real& TIPRE, Real& ZAMFS);

}  // namespace planetary
