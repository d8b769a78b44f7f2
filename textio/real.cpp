/*
 * Raises floating-point faults as RunErrors, which to_int shares for its range check, and
 * truncates extended values.
 */
#include "textio/real.h"

#include <cmath>
#include <string>

#include "textio/run_error.h"

namespace textio {

void raise_fp_fault(int code) {
    const char* what = code == 1 ? "invalid" : code == 3 ? "divide by 0" : "overflow";
    throw RunError("M610" + std::to_string(code), ": MATH", std::string("floating-point error: ") + what,
                   128 + code);
}

Ext aint(Ext x) { return Ext::raw(std::trunc(x.v)); }

INTEGER to_int(Ext x) {
    long double t = std::trunc(x.v);
    // Tested after truncation, so 2147483647.9 still gives 2147483647; casting an out-of-range
    // value would be undefined.
    if (t < -2147483648.0L || t > 2147483647.0L) raise_fp_fault(1);
    return static_cast<INTEGER>(t);
}

}  // namespace textio
