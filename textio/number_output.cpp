// Fw.d and Iw output fields.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "textio/io.h"
#include "textio/records.h"

namespace textio {

namespace {
// Exact arithmetic on the scaled value needs more than 64 bits.
__extension__ typedef unsigned __int128 u128;

constexpr int MAX_DECIMALS = 20;

constexpr std::array<u128, MAX_DECIMALS + 1> POWERS_OF_TEN = [] {
    std::array<u128, MAX_DECIMALS + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// A value of 10^w or more cannot fit a field of width w, whatever its decimals.
constexpr std::array<float, 31> TOO_WIDE = [] {
    std::array<float, 31> limit{};
    u128 p = 1;
    for (float& l : limit) {
        l = static_cast<float>(p);
        p *= 10;
    }
    return limit;
}();

constexpr std::uint64_t SEVEN_DIGITS = 10'000'000;

// The digits a field shows of |x| * 10^d: `kept` followed by `zeros` zero
// digits (the places beyond the seventh significant digit print as 0).
struct Shown {
    std::uint64_t kept;
    std::size_t zeros;
};

// Keep d decimals or seven significant digits, whichever keeps fewer.  The
// exact value decides, and a tie rounds away from zero: with digits to drop,
// the first of them (5 or more rounds up); without, the bit below q.
Shown seven_digits(std::uint64_t q, bool half_or_more) {
    if (q < SEVEN_DIGITS) return {q + half_or_more, 0};
    std::uint64_t p = 1;
    std::size_t zeros = 1;
    while (q / p >= 10 * SEVEN_DIGITS) {
        p *= 10;
        ++zeros;
    }
    std::uint64_t eight = q / p;  // the seven kept digits and the first dropped
    return {eight / 10 + (eight % 10 >= 5), zeros};
}

// The digits of a whole number too large for 64 bits (a float of 2^64 or
// more, or with many decimals), most significant first, at the end of a
// buffer so that doubling can grow them to the left (a float times 10^20 has
// at most 59 digits).
class Digits {
public:
    explicit Digits(u128 n) {
        begin_ = end_ = buf_ + sizeof buf_;
        do {
            *--begin_ = static_cast<char>('0' + static_cast<int>(n % 10));
            n /= 10;
        } while (n != 0);
    }
    Digits(const Digits&) = delete;
    Digits& operator=(const Digits&) = delete;

    void times_two() {
        int carry = 0;
        for (char* p = end_; p-- > begin_;) {
            int v = (*p - '0') * 2 + carry;
            *p = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry) *--begin_ = '1';
    }
    Shown seven_digits(bool half_or_more) const {
        auto n = static_cast<std::size_t>(end_ - begin_);
        std::size_t zeros = n <= 7 ? 0 : n - 7;
        std::uint64_t kept = 0;
        for (const char* p = begin_; p < end_ - zeros; ++p) kept = kept * 10 + static_cast<std::uint64_t>(*p - '0');
        bool up = zeros > 0 ? end_[-static_cast<std::ptrdiff_t>(zeros)] >= '5' : half_or_more;
        return {kept + up, zeros};
    }

private:
    char buf_[72];
    char* begin_;
    char* end_;
};

// A field of width w written from its last character back over blanks; a
// text wider than the field makes it w asterisks.
class BackField {
public:
    BackField(char* out, int w) : begin_(out), end_(out + w), p_(end_) {}
    void put(char c) {
        if (p_ == begin_)
            too_wide_ = true;
        else
            *--p_ = c;
    }
    char* done() {
        if (too_wide_) std::fill(begin_, end_, '*');
        return end_;
    }

private:
    char* begin_;
    char* end_;
    char* p_;
    bool too_wide_ = false;
};

// The field of a value shown as `v` with d decimals.
char* put_shown(char* out, Shown v, bool negative, int w, int d) {
    BackField field(out, w);
    std::uint64_t k = v.kept;
    std::size_t place = 0;
    auto next_digit = [&] {
        if (place++ < v.zeros) return '0';
        char c = static_cast<char>('0' + k % 10);
        k /= 10;
        return c;
    };
    for (int i = 0; i < d; ++i) field.put(next_digit());
    field.put('.');
    while (k != 0 || place < v.zeros) field.put(next_digit());
    if (v.kept == 0) {
        // Zero: no sign, and no digit before the point unless there are no decimals.
        if (d == 0) field.put('0');
    } else if (negative) {
        field.put('-');
    }
    return field.done();
}
}  // namespace

char* put_real(char* out, float x, int w, int d) {
    if (d < 0 || d > MAX_DECIMALS) throw std::logic_error("Fw.d with more than 20 decimals");
    if (!std::isfinite(x) || (w <= 30 && std::fabs(x) >= TOO_WIDE[static_cast<std::size_t>(w)]))
        return std::fill_n(out, w, '*');

    // |x| = m * 2^e exactly, m a whole number of at most 24 bits, from the
    // fields of the float.
    auto bits = std::bit_cast<std::uint32_t>(x);
    auto biased_exponent = static_cast<int>((bits >> 23) & 0xFF);
    std::uint32_t m = bits & 0x7FFFFF;
    int e = -149;  // subnormal
    if (biased_exponent != 0) {
        m |= 0x800000;
        e = biased_exponent - 150;
    }

    // |x| * 10^d = q + r/2^s exactly, q whole and 0 <= r < 2^s; q, and
    // whether r/2^s is one half or more (the bit below q).
    const u128 power = POWERS_OF_TEN[static_cast<std::size_t>(d)];
    Shown shown{0, 0};  // stays 0 for a value far below one unit of the last decimal
    if (e >= 0) {
        Digits digits(static_cast<u128>(m) * power);
        while (e-- > 0) digits.times_two();
        shown = digits.seven_digits(false);
    } else if (-e < 64 && d <= 12) {
        // The usual field: m * 10^d < 2^24 * 10^12 fits 64 bits.
        int s = -e;
        std::uint64_t scaled = m * static_cast<std::uint64_t>(power);
        shown = seven_digits(scaled >> s, (scaled >> (s - 1)) & 1);
    } else if (-e < 120) {
        int s = -e;
        u128 scaled = static_cast<u128>(m) * power;
        bool half_or_more = (scaled >> (s - 1)) & 1;
        u128 q = scaled >> s;
        if (q <= UINT64_MAX)
            shown = seven_digits(static_cast<std::uint64_t>(q), half_or_more);
        else
            shown = Digits(q).seven_digits(half_or_more);
    }
    return put_shown(out, shown, x < 0, w, d);
}

char* put_integer(char* out, std::int32_t x, int w) {
    BackField field(out, w);
    std::uint32_t k = x < 0 ? 0u - static_cast<std::uint32_t>(x) : static_cast<std::uint32_t>(x);
    do {
        field.put(static_cast<char>('0' + k % 10));
        k /= 10;
    } while (k != 0);
    if (x < 0) field.put('-');
    return field.done();
}

std::string format_real(float x, int w, int d) {
    std::string s(static_cast<std::size_t>(w), ' ');
    put_real(s.data(), x, w, d);
    return s;
}

std::string format_integer(std::int32_t x, int w) {
    std::string s(static_cast<std::size_t>(w), ' ');
    put_integer(s.data(), x, w);
    return s;
}

}  // namespace textio
