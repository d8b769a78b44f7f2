#include "textio/math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "textio/run_error.h"

namespace textio {

namespace {
constexpr int DOMAIN = 6201, SING = 6202, OVERFLOW = 6203, TLOSS = 6205;
// Beyond this an argument cannot be reduced to one period with any precision.
constexpr long double TRIG_LIMIT = 9.2233720368547758e18L;  // 2^63
// Results are stored as floats; anything larger would overflow there anyway.
constexpr long double RESULT_LIMIT = 1e300L;

// The passes of a design call a function again and again with the same
// arguments (a hardness, a ratio, an angle that a pass does not change).  A
// small table of recent calls per function gives such a result again instead
// of computing it anew; the arguments are compared bit for bit, so the result
// is the very one the function gives.  A call that raises an error keeps
// nothing, so every check of a function is made when it computes.
class RecentCalls {
public:
    template <class Compute>
    long double get(long double x, long double y, Compute compute) {
        Key k{bits(x), bits(y)};
        Entry& e = table_[slot(k)];
        if (e.used && e.key == k) return e.result;
        e = {k, compute(), true};
        return e.result;
    }

private:
    // The 80 bits of an extended value: significand, then sign and exponent.
    struct Bits {
        std::uint64_t significand;
        std::uint16_t exponent;
        bool operator==(const Bits&) const = default;
    };
    struct Key {
        Bits x, y;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        long double result;
        bool used;
    };
    static constexpr int SLOT_BITS = 8;

    static Bits bits(long double v) {
        static_assert(sizeof(long double) >= 10, "an 80-bit extended long double");
        Bits b;
        std::memcpy(&b.significand, &v, 8);
        std::memcpy(&b.exponent, reinterpret_cast<const char*>(&v) + 8, 2);
        return b;
    }
    static std::size_t slot(const Key& k) {
        std::uint64_t h = (k.x.significand ^ (k.y.significand * 0x9E3779B97F4A7C15u)) +
                          (static_cast<std::uint64_t>(k.x.exponent) << 16 | k.y.exponent);
        h *= 0xBF58476D1CE4E5B9u;
        return static_cast<std::size_t>(h >> (64 - SLOT_BITS));
    }
    Entry table_[1 << SLOT_BITS] = {};
};

long double checked(long double r, const char* name) {
    if (std::isnan(r)) raise_math_error(DOMAIN, name);
    if (std::fabs(r) > RESULT_LIMIT) raise_math_error(OVERFLOW, name);
    return r;
}
}  // namespace

Ext sqrt(Ext x) {
    if (x.v < 0) raise_math_error(DOMAIN, "sqrt");
    return Ext::raw(std::sqrt(x.v));
}

Ext pow(Ext x, Ext y) {
    static RecentCalls recent;
    return Ext::raw(recent.get(x.v, y.v, [&] {
        if (x.v < 0 && std::trunc(y.v) != y.v) raise_math_error(DOMAIN, "pow");
        if (x.v == 0) {
            if (y.v < 0) raise_math_error(SING, "pow");
            return y.v == 0 ? 1.0L : 0.0L;
        }
        return checked(std::pow(x.v, y.v), "pow");
    }));
}

Ext log(Ext x) {
    if (x.v < 0) raise_math_error(DOMAIN, "log");
    if (x.v == 0) raise_math_error(SING, "log");
    return Ext::raw(std::log(x.v));
}

Ext log10(Ext x) {
    if (x.v < 0) raise_math_error(DOMAIN, "log10");
    if (x.v == 0) raise_math_error(SING, "log10");
    return Ext::raw(std::log10(x.v));
}

Ext exp(Ext x) { return Ext::raw(checked(std::exp(x.v), "exp")); }

Ext sin(Ext x) {
    static RecentCalls recent;
    return Ext::raw(recent.get(x.v, 0, [&] {
        if (std::fabs(x.v) >= TRIG_LIMIT) raise_math_error(TLOSS, "sin");
        return std::sin(x.v);
    }));
}

Ext cos(Ext x) {
    static RecentCalls recent;
    return Ext::raw(recent.get(x.v, 0, [&] {
        if (std::fabs(x.v) >= TRIG_LIMIT) raise_math_error(TLOSS, "cos");
        return std::cos(x.v);
    }));
}

Ext tan(Ext x) {
    static RecentCalls recent;
    return Ext::raw(recent.get(x.v, 0, [&] {
        if (std::fabs(x.v) >= TRIG_LIMIT) raise_math_error(TLOSS, "tan");
        return checked(std::tan(x.v), "tan");
    }));
}

Ext atan(Ext x) {
    static RecentCalls recent;
    return Ext::raw(recent.get(x.v, 0, [&] { return std::atan(x.v); }));
}

Ext arcsin(Ext q) { return atan(q / sqrt(1 - q * q)); }

Ext arccos(Ext c) { return atan(sqrt(1 - c * c) / c); }

}  // namespace textio
