// Fw.d and Iw output fields.
#include <cmath>
#include <stdexcept>

#include "textio/io.h"

namespace textio {

namespace {
// Exact arithmetic on the scaled value needs more than 64 bits.
__extension__ typedef unsigned __int128 u128;

std::string right_justified(const std::string& text, int w) {
    auto width = static_cast<std::size_t>(w);
    if (text.size() > width) return std::string(width, '*');
    std::string field(width - text.size(), ' ');
    return field += text;
}

u128 power_of_ten(int n) {
    u128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The digits of n times 2^e.
std::string times_power_of_two(std::string n, int e) {
    while (e-- > 0) {
        int carry = 0;
        for (std::size_t i = n.size(); i-- > 0;) {
            int v = (n[i] - '0') * 2 + carry;
            n[i] = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry) n.insert(n.begin(), '1');
    }
    return n;
}

std::string plus_one(std::string n) {
    std::size_t i = n.size();
    while (i > 0 && n[i - 1] == '9') n[--i] = '0';
    if (i == 0)
        n.insert(n.begin(), '1');
    else
        ++n[i - 1];
    return n;
}

std::string decimal(u128 n) {
    char buf[40];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    return std::string(p, end);
}
}  // namespace

std::string format_real(float x, int w, int d) {
    if (d < 0 || d > 20) throw std::logic_error("Fw.d with more than 20 decimals");
    const std::string stars(static_cast<std::size_t>(w), '*');
    if (!std::isfinite(x)) return stars;
    // A value of 10^w or more cannot fit, whatever its decimals.
    if (w <= 30 && std::fabs(x) >= static_cast<float>(power_of_ten(w))) return stars;

    // |x| = m * 2^e exactly, m a 24-bit whole number.
    int k = 0;
    float f = std::frexp(std::fabs(x), &k);
    auto m = static_cast<std::uint32_t>(std::ldexp(f, 24));
    int e = k - 24;

    // |x| * 10^d = q + r/2^s exactly, q whole and 0 <= r < 2^s; q as its digits.
    u128 scaled = static_cast<u128>(m) * power_of_ten(d), r = 0;
    int s = 0;
    std::string digits;
    if (e >= 0) {
        digits = times_power_of_two(decimal(scaled), e);
    } else if (-e < 120) {
        s = -e;
        digits = decimal(scaled >> s);
        r = scaled & ((static_cast<u128>(1) << s) - 1);
    } else {
        digits = "0";  // far below one unit of the last decimal
    }

    // Keep d decimals or seven significant digits, whichever keeps fewer:
    // drop j more digits.  The exact value decides, and a tie rounds away
    // from zero.
    bool zero = digits == "0";
    std::size_t j = zero || digits.size() <= 7 ? 0 : digits.size() - 7;
    bool up = j > 0 ? digits[digits.size() - j] >= '5' : s > 0 && r >= (static_cast<u128>(1) << (s - 1));
    digits.resize(digits.size() - j);
    if (up) digits = plus_one(digits);
    digits.append(j, '0');  // digit places beyond the seventh print as 0
    if (up) zero = false;

    std::string text;
    if (zero) {
        // Zero: no sign, and no digit before the point unless there are no decimals.
        text = d == 0 ? "0." : "." + std::string(static_cast<std::size_t>(d), '0');
    } else {
        std::string all = digits;
        if (all.size() < static_cast<std::size_t>(d)) all.insert(0, static_cast<std::size_t>(d) - all.size(), '0');
        std::size_t whole = all.size() - static_cast<std::size_t>(d);
        text = (x < 0 ? "-" : "") + all.substr(0, whole) + "." + all.substr(whole);
    }
    return right_justified(text, w);
}

std::string format_integer(std::int32_t x, int w) { return right_justified(std::to_string(x), w); }

}  // namespace textio
