/*
 * Keeps the standard sizes in one constant table and hands them out by position.
 */
#include "belt/std_series.h"

namespace belt {

namespace {
// There is no 5600: 5300 is followed by 6000.
constexpr float STD_SERIES[STD_SERIES_SIZE] = {
    28,   32,   36,   40,   45,   50,   56,   63,   71,   80,   90,   100,  112,  125,  140,  160,  180,  200,
    224,  250,  280,  315,  355,  400,  425,  450,  475,  500,  530,  560,  600,  630,  670,  710,  750,  800,
    850,  900,  950,  1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120, 2240,
    2360, 2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000, 5300, 6000, 6300, 6700};
}  // namespace

// The position must lie from 1 to STD_SERIES_SIZE: 1 gives 28 and 72 gives 6700.
Real std_series(INTEGER position) { return STD_SERIES[position - 1]; }

}  // namespace belt
