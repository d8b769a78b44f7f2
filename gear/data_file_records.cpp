#include "gear/data_file_records.h"

namespace gear {

// The design routines take the file's values as read; these two would make
// the run fail far from their cause: an efficiency that is not positive
// divides by zero, takes the root of a negative or turns the powers and
// torques negative, and a motor catalogue out of order picks a motor that is
// not the smallest sufficient.
void check_data_file(const std::string& name, const Real (&PMOT)[10], const Real& KPD) {
    auto refuse = [&name](const char* text) { throw textio::RunError("F6200", ": READ(" + name + ")", text, 1); };
    if (!(KPD > 0)) refuse("KPD of the data file must be above 0");
    for (int i = 1; i < 10; ++i)
        if (PMOT[i] < PMOT[i - 1]) refuse("PMOT of the data file must be ascending");
}

}  // namespace gear
