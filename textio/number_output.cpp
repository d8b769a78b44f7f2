// Fw.d and Iw output fields.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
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

// The digits of a whole number, most significant first, kept at the end of a
// buffer so that a carry can grow them to the left (a float times 10^20 has
// at most 59 digits); append_zeros only gives back places that drop took.
class Digits {
public:
    explicit Digits(u128 n) { assign(n); }
    Digits(const Digits&) = delete;
    Digits& operator=(const Digits&) = delete;
    void assign(u128 n) {
        begin_ = end_ = buf_ + sizeof buf_;
        if (n <= UINT64_MAX) {
            auto small = static_cast<std::uint64_t>(n);
            do {
                *--begin_ = static_cast<char>('0' + small % 10);
                small /= 10;
            } while (small != 0);
        } else {
            do {
                *--begin_ = static_cast<char>('0' + static_cast<int>(n % 10));
                n /= 10;
            } while (n != 0);
        }
    }
    const char* begin() const { return begin_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    bool is_zero() const { return size() == 1 && *begin_ == '0'; }
    char from_end(std::size_t j) const { return end_[-static_cast<std::ptrdiff_t>(j)]; }

    void times_two() {
        int carry = 0;
        for (char* p = end_; p-- > begin_;) {
            int v = (*p - '0') * 2 + carry;
            *p = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry) *--begin_ = '1';
    }
    void drop(std::size_t j) { end_ -= j; }
    void plus_one() {
        char* p = end_;
        while (p > begin_ && p[-1] == '9') *--p = '0';
        if (p == begin_)
            *--begin_ = '1';
        else
            ++p[-1];
    }
    void append_zeros(std::size_t j) {
        for (; j > 0; --j) *end_++ = '0';
    }

private:
    char buf_[72];
    char* begin_;
    char* end_;
};

// Writes `text` right-justified into the w bytes at `out`, or w asterisks
// when it is wider; gives the end of the field.
char* right_justified(char* out, const char* text, std::size_t size, int w) {
    auto width = static_cast<std::size_t>(w);
    if (size > width) return std::fill_n(out, width, '*');
    out = std::fill_n(out, width - size, ' ');
    return std::copy(text, text + size, out);
}
}  // namespace

char* put_real(char* out, float x, int w, int d) {
    if (d < 0 || d > MAX_DECIMALS) throw std::logic_error("Fw.d with more than 20 decimals");
    // A value of 10^w or more cannot fit, whatever its decimals.
    static const std::array<float, 31> TOO_WIDE = [] {
        std::array<float, 31> limit{};
        u128 p = 1;
        for (float& l : limit) {
            l = static_cast<float>(p);
            p *= 10;
        }
        return limit;
    }();
    if (!std::isfinite(x) || (w <= 30 && std::fabs(x) >= TOO_WIDE[static_cast<std::size_t>(w)])) {
        return std::fill_n(out, w, '*');
    }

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

    // |x| * 10^d = q + r/2^s exactly, q whole and 0 <= r < 2^s; q as its
    // digits, and whether r/2^s is one half or more (the bit below q).
    const u128 power = POWERS_OF_TEN[static_cast<std::size_t>(d)];
    bool half_or_more = false;
    Digits digits(0);  // stays 0 for a value far below one unit of the last decimal
    if (e >= 0) {
        digits.assign(static_cast<u128>(m) * power);
        while (e-- > 0) digits.times_two();
    } else if (-e < 64 && d <= 12) {
        // The usual field: m * 10^d < 2^24 * 10^12 fits 64 bits.
        int s = -e;
        std::uint64_t scaled = m * static_cast<std::uint64_t>(power);
        digits.assign(scaled >> s);
        half_or_more = (scaled >> (s - 1)) & 1;
    } else if (-e < 120) {
        int s = -e;
        u128 scaled = static_cast<u128>(m) * power;
        digits.assign(scaled >> s);
        half_or_more = (scaled >> (s - 1)) & 1;
    }

    // Keep d decimals or seven significant digits, whichever keeps fewer:
    // drop j more digits.  The exact value decides, and a tie rounds away
    // from zero.
    bool zero = digits.is_zero();
    std::size_t j = zero || digits.size() <= 7 ? 0 : digits.size() - 7;
    bool up = j > 0 ? digits.from_end(j) >= '5' : half_or_more;
    digits.drop(j);
    if (up) digits.plus_one();
    digits.append_zeros(j);  // digit places beyond the seventh print as 0
    if (up) zero = false;

    char text[96];
    char* p = text;
    auto decimals = static_cast<std::size_t>(d);
    if (zero) {
        // Zero: no sign, and no digit before the point unless there are no decimals.
        if (d == 0) *p++ = '0';
        *p++ = '.';
        for (std::size_t i = 0; i < decimals; ++i) *p++ = '0';
    } else {
        if (x < 0) *p++ = '-';
        std::size_t n = digits.size();
        std::size_t whole = n > decimals ? n - decimals : 0;
        for (std::size_t i = 0; i < whole; ++i) *p++ = digits.begin()[i];
        *p++ = '.';
        for (std::size_t i = n; i < decimals; ++i) *p++ = '0';
        for (std::size_t i = whole; i < n; ++i) *p++ = digits.begin()[i];
    }
    return right_justified(out, text, static_cast<std::size_t>(p - text), w);
}

char* put_integer(char* out, std::int32_t x, int w) {
    char text[16];
    auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return right_justified(out, text, static_cast<std::size_t>(end - text), w);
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
