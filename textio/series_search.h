// The search of a standard series (modules, centre distances, diameters):
// ascending tables searched from their first entry.
#pragma once

#include <span>

#include "textio/real.h"

namespace textio {

// The first entry not below `value`; null when every entry is below it.
inline const Real* first_not_below(std::span<const Real> series, Ext value) {
    for (const Real& entry : series)
        if (!(entry < value)) return &entry;
    return nullptr;
}

// The first entry not below `value` into `result`, which stays as it is when
// every entry is below it (false then).
inline bool round_up(std::span<const Real> series, Ext value, Real& result) {
    const Real* entry = first_not_below(series, value);
    if (entry) result = *entry;
    return entry != nullptr;
}

}  // namespace textio
