// Fw.d and Iw output fields.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "textio/io.h"

namespace textio {

namespace {
std::string right_justified(const std::string& text, int w) {
    auto width = static_cast<std::size_t>(w);
    if (text.size() > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}
}  // namespace

std::string format_real(float x, int w, int d) {
    if (!std::isfinite(x)) return std::string(static_cast<std::size_t>(w), '*');
    // The exact decimal expansion of the stored value (glibc prints it exactly;
    // a float has at most 149 decimals), rounded once below.
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.160f", std::fabs(static_cast<double>(x)));
    std::string expansion(buf);
    std::size_t point = expansion.find('.');
    // A leading 0 takes the carry of the rounding (9.996 -> 10.00).
    std::string digits = "0" + expansion.substr(0, point) + expansion.substr(point + 1);
    std::size_t int_digits = point + 1;
    std::size_t decimals = static_cast<std::size_t>(d);
    if (digits.size() <= int_digits + decimals) digits.resize(int_digits + decimals + 1, '0');

    // Keep d decimals or seven significant digits, whichever keeps fewer.
    std::size_t keep = int_digits + decimals;
    std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) keep = std::min(keep, first + 7);
    bool round_up = digits[keep] >= '5';  // the exact value: a tie rounds away from zero
    std::string kept = digits.substr(0, keep);
    if (round_up) {
        std::size_t k = keep;
        while (kept[--k] == '9') kept[k] = '0';
        ++kept[k];
    }
    kept.resize(int_digits + decimals, '0');  // places beyond the seventh digit print as 0

    std::string text;
    if (kept.find_first_not_of('0') == std::string::npos) {
        // Zero: no sign, and no digit before the point unless there are no decimals.
        text = (d == 0 ? "0." : ".") + kept.substr(int_digits);
    } else {
        std::string whole = kept.substr(0, int_digits);
        std::size_t lead = whole.find_first_not_of('0');
        whole = lead == std::string::npos ? "" : whole.substr(lead);
        text = (x < 0 ? "-" : "") + whole + "." + kept.substr(int_digits);
    }
    return right_justified(text, w);
}

std::string format_integer(std::int32_t x, int w) { return right_justified(std::to_string(x), w); }

}  // namespace textio
