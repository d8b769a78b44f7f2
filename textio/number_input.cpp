#include "textio/number_input.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "textio/run_error.h"

namespace textio {

namespace {
// Exponents are counted only this far: beyond it every value overflows or
// vanishes anyway, and nothing can overflow while counting.
constexpr long long EXPONENT_LIMIT = 1000000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }

struct Number {
    bool negative = false;
    std::string digits;  // all typed digits of the mantissa, the point left out
    bool point = false;
    long long fraction_digits = 0;
    long long exponent = 0;
};

// Splits a field into its number parts; false when it is not a number.
// Blanks are ignored wherever they stand; only the blank itself is one.
bool scan(std::string_view field, bool real, Number& n) {
    std::string c;
    for (char ch : field)
        if (ch != ' ') c += ch;
    std::size_t i = 0, size = c.size();
    if (i < size && is_sign(c[i])) n.negative = c[i++] == '-';
    while (i < size && is_digit(c[i])) n.digits += c[i++];
    if (real && i < size && c[i] == '.') {
        n.point = true;
        ++i;
        for (; i < size && is_digit(c[i]); ++i, ++n.fraction_digits) n.digits += c[i];
    }
    // Only a field of nothing but blanks reads 0 without a digit: a sign or
    // a point alone is no number.
    if (n.digits.empty()) return size == 0;
    if (real && i < size) {
        char e = c[i];
        if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
            ++i;
        } else if (!is_sign(e)) {
            return false;
        }
        bool negative = i < size && c[i] == '-';
        if (i < size && is_sign(c[i])) ++i;
        if (i == size || !is_digit(c[i])) return false;
        long long value = 0;
        for (; i < size && is_digit(c[i]); ++i)
            if (value < EXPONENT_LIMIT) value = value * 10 + (c[i] - '0');
        n.exponent = negative ? -value : value;
    }
    return i == size;
}

void strip_leading_zeros(std::string& digits) {
    std::size_t lead = digits.find_first_not_of('0');
    digits.erase(0, lead == std::string::npos ? digits.size() : lead);
}

[[noreturn]] void fail(const char* code, const char* text, const std::string& unit) {
    throw RunError(code, ": READ(" + unit + ")", text, 1);
}
}  // namespace

float real_field(std::string_view field, int decimals, const std::string& unit) {
    Number n;
    if (!scan(field, true, n)) fail("F6103", "invalid real", unit);
    strip_leading_zeros(n.digits);
    if (n.digits.empty()) return 0.0f;
    long long scale = n.exponent - (n.point ? n.fraction_digits : decimals);
    // The value lies below 10^magnitude and at or above 10^(magnitude - 1).
    long long magnitude = static_cast<long long>(n.digits.size()) + scale;
    if (magnitude > 40) fail("F6104", "real overflow", unit);
    if (magnitude < -50) return 0.0f;
    // The decimal value rounded correctly, once: from_chars where the float
    // is in range, strtof for the values at the edges (tiny ones round to a
    // subnormal or to 0, too large ones to infinity).
    std::string text;
    if (n.negative) text += '-';
    text += n.digits;
    text += 'e';
    char exponent[24];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, scale).ptr);
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
    value = std::strtof(text.c_str(), nullptr);
    if (std::isinf(value)) fail("F6104", "real overflow", unit);
    return value;
}

std::int32_t integer_field(std::string_view field, const std::string& unit) {
    Number n;
    if (!scan(field, false, n)) fail("F6101", "invalid integer", unit);
    strip_leading_zeros(n.digits);
    if (n.digits.size() > 10) fail("F6100", "integer overflow", unit);
    long long value = n.digits.empty() ? 0 : std::stoll(n.digits);
    if (n.negative) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) fail("F6100", "integer overflow", unit);
    return static_cast<std::int32_t>(value);
}

}  // namespace textio
