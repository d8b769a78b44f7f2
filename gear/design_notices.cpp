/*
 * Condenses a stage's two overload flags into one outcome and writes the matching warning to both
 * outputs. Deciding and reporting are separate, so the design loop can end with an outcome that is
 * printed later, after the stage's report.
 */
#include "gear/design_notices.h"

#include "textio/io.h"

namespace gear {

StageOutcome overload_outcome(bool contact_over, bool bending_over) {
    // The joint case must be tested first, or the contact test would return and hide the bending
    // overload.
    if (contact_over && bending_over) return StageOutcome::BOTH_OVER;
    if (contact_over) return StageOutcome::CONTACT_OVER;
    if (bending_over) return StageOutcome::BENDING_OVER;
    // Reached when a stage stopped by its pass limit is within its limits on that last pass.
    return StageOutcome::ACCEPTED;
}

void report_overload(StageOutcome outcome) {
    switch (outcome) {
        case StageOutcome::ACCEPTED: break;
        case StageOutcome::CONTACT_OVER:
            textio::write_both("\" ВНИМАНИЕ: КОНТАКТНЫЕ НАПРЯЖЕНИЯ ПРЕВЫШАЮТ ДОПУСКАЕМЫЕ\"");
            break;
        case StageOutcome::BENDING_OVER:
            textio::write_both("\" ВНИМАНИЕ: НАПРЯЖЕНИЯ ИЗГИБА ПРЕВЫШАЮТ ДОПУСКАЕМЫЕ\"");
            break;
        case StageOutcome::BOTH_OVER:
            textio::write_both("\" ВНИМАНИЕ: КОНТАКТНЫЕ НАПРЯЖЕНИЯ И НАПРЯЖЕНИЯ ИЗГИБА ПРЕВЫШАЮТ ДОПУСКАЕМЫЕ\"");
            break;
    }
}

void report_not_designable() {
    textio::write_both("\" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: МАТЕМАТИЧЕСКАЯ ОШИБКА В РАСЧЕТЕ\"");
}

}  // namespace gear
