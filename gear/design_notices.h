// The lines that tell the student a design variant is not what it seems: a
// stage that its pass limit ended while overloaded, and a variant that cannot
// be designed at all.  Shared by every reducer program.
#pragma once

#include "textio/run_error.h"

namespace gear {

// How a stage design ended.
enum class StageOutcome {
    ACCEPTED,      // every stress within its limit
    CONTACT_OVER,  // a pass limit ended it with the contact stress over its limit
    BENDING_OVER,  // ... with a bending stress over its limit
    BOTH_OVER,     // ... with both over
};

StageOutcome overload_outcome(bool contact_over, bool bending_over);

// After the report of an overloaded stage: says so on both outputs.
// Nothing for an accepted stage.
void report_overload(StageOutcome outcome);

// The line of a variant whose design met a mathematical error, both outputs.
void report_not_designable();

// Runs one variant's design.  A mathematical error or floating-point fault
// inside it writes the not-designable line and the run goes on (false);
// any other run-time error ends the run.
template <class Design>
bool design_or_refuse(Design&& design) {
    try {
        design();
        return true;
    } catch (const textio::RunError& e) {
        if (!e.is_math()) throw;
        report_not_designable();
        return false;
    }
}

// The same for a design step that tells whether the design goes on after it
// (false: it ends here).  After a mathematical error it goes on.
template <class Step>
bool design_goes_on(Step&& step) {
    bool goes_on = true;
    design_or_refuse([&] { goes_on = step(); });
    return goes_on;
}

}  // namespace gear
