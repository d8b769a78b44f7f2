// The design iteration of one cylindrical gear stage.
#pragma once

#include "gear/data_areas.h"
#include "gear/design_notices.h"

namespace cylindrical {

using gear::StageOutcome;

// Designs the stage that the main program has set up in the data areas by
// passes of allowable stresses, sizing, geometry, contact and bending checks,
// and leaves the last pass's design there.
StageOutcome stage_design(gear::DesignData& D, gear::TableData& T);

}  // namespace cylindrical
