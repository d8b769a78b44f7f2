// One design variant that may meet a mathematical error or a floating-point
// fault: the variant cannot be designed, the report says so and the design
// goes on with the next variant.  Any other run-time error ends the run.
#pragma once

#include "textio/io.h"

namespace belt {

// Runs `variant`, which tells whether the design goes on after it (false:
// the design ends here); after a math error it goes on.
template <class Variant>
bool design_variant(Variant variant) {
    try {
        return variant();
    } catch (const textio::RunError& e) {
        if (!e.is_math()) throw;
        textio::write_both("\" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: МАТЕМАТИЧЕСКАЯ ОШИБКА В РАСЧЕТЕ\"");
        return true;
    }
}

}  // namespace belt
