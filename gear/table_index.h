// Guard of an index into a table of the data file that a dialogue lets
// through unchecked: reading outside the table would give no defined value,
// so the design stops with a domain error (the variant cannot be designed).
#pragma once

#include "gear/data_areas.h"
#include "textio/run_error.h"

namespace gear {

// `index` must lie in 1..last; `routine` names the routine in the error.
inline void check_table_index(INTEGER index, INTEGER last, const char* routine) {
    if (index < 1 || index > last) textio::raise_math_error(6201, routine);
}

}  // namespace gear
