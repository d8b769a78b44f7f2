// The design iteration of one cylindrical gear stage.
#pragma once

#include "gear/data_areas.h"

namespace cylindrical {

// How a stage design ended.
enum class StageOutcome {
    ACCEPTED,         // every stress within its limit
    CONTACT_OVER,     // the pass limit ended it with the contact stress over its limit
    BENDING_OVER,     // ... with a bending stress over its limit
    BOTH_OVER,        // ... with both over
};

// Designs the stage that the main program has set up in the data areas by
// passes of allowable stresses, sizing, geometry, contact and bending checks,
// and leaves the last pass's design there.
StageOutcome stage_design(gear::DesignData& D, gear::TableData& T);

// After the report of a stage that its pass limit ended while overloaded:
// says so on both outputs.  Nothing for an accepted stage.
void report_overload(StageOutcome outcome);

}  // namespace cylindrical
