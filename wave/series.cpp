/*
 * Keeps the ascending size tables and turns a required value into a position counted from 1 in
 * whichever table is searched.
 */
#include "wave/series.h"

#include "textio/series_search.h"

namespace wave {

const Real RA40_SERIES[68] = {20,  21,  22,  24,  25,  26,  28,  30,  32,  34,  36,  38,  40,  42,  45,  48,  50,
                              53,  56,  60,  63,  67,  71,  75,  80,  85,  90,  95,  100, 105, 110, 120, 125, 130,
                              140, 150, 160, 170, 180, 190, 200, 210, 220, 240, 250, 260, 280, 300, 320, 340, 360,
                              380, 400, 420, 450, 480, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950};
const Real DST_SERIES[17] = {42, 52, 62, 72, 80, 100, 120, 125, 150, 160, 200, 240, 300, 320, 400, 420, 480};
const Real RATIO_SERIES[7] = {60, 80, 100, 125, 160, 200, 250};

// A position holds only for the series it came from: 3 means 62 in DST_SERIES but 22 in
// RA40_SERIES.
std::span<const Real> diameter_series(const Real& DST) {
    if (DST >= 1) return DST_SERIES;
    return RA40_SERIES;
}

INTEGER position_not_below(std::span<const Real> series, Ext value) {
    const Real* entry = textio::first_not_below(series, value);
    // Adding 1 keeps 0 free for no match: in RATIO_SERIES, 90 gives 3 and 251 gives 0.
    return entry ? static_cast<INTEGER>(entry - series.data() + 1) : 0;
}

}  // namespace wave
