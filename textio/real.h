// The numeric model of the suite.
//
// A REAL is held as a 32-bit IEEE float.  Every expression over REALs is
// carried in extended precision (`Ext`, a long double) and rounded once, when
// it is stored into a `Real`.  Constants are single-precision values of the
// decimals written in the formulas: write them as float literals (`1.05f`);
// an `Ext` cannot be built from a double, so a stray double constant does not
// compile.  INTEGER values are 32-bit signed ints.
//
// Floating-point faults are detected here, not by the hardware: a division by
// zero raises M6103 (0/0 raises M6101, an invalid operation), a stored value
// that does not fit a float raises M6104 (overflow).  NaN cannot arise from
// these operations alone; the math wrappers (math.h) refuse every argument that
// would produce one.  Nothing non-finite is ever stored in a Real.
#pragma once

#include <cstdint>

namespace textio {

[[noreturn]] void raise_fp_fault(int code);  // M61xx: 1 invalid, 3 divide by 0, 4 overflow

// Extended-precision value of an expression.
struct Ext {
    long double v = 0;
    constexpr Ext() = default;
    constexpr Ext(float f) : v(f) {}
    constexpr Ext(int i) : v(i) {}
    Ext(double) = delete;       // constants are single precision: write 1.05f
    Ext(long double) = delete;  // use Ext::raw for a value already extended
    static constexpr Ext raw(long double x) { Ext e; e.v = x; return e; }
};

inline Ext operator+(Ext a, Ext b) { return Ext::raw(a.v + b.v); }
inline Ext operator-(Ext a, Ext b) { return Ext::raw(a.v - b.v); }
inline Ext operator*(Ext a, Ext b) { return Ext::raw(a.v * b.v); }
inline Ext operator/(Ext a, Ext b) {
    if (b.v == 0) raise_fp_fault(a.v == 0 ? 1 : 3);
    return Ext::raw(a.v / b.v);
}
inline Ext operator-(Ext a) { return Ext::raw(-a.v); }
inline bool operator<(Ext a, Ext b) { return a.v < b.v; }
inline bool operator>(Ext a, Ext b) { return a.v > b.v; }
inline bool operator<=(Ext a, Ext b) { return a.v <= b.v; }
inline bool operator>=(Ext a, Ext b) { return a.v >= b.v; }
inline bool operator==(Ext a, Ext b) { return a.v == b.v; }
inline bool operator!=(Ext a, Ext b) { return a.v != b.v; }

// Rounds an extended value to the float it is stored as.
inline float store(Ext e) {
    // Beyond FLT_MAX, or within half an ulp of it, the rounded value is infinite.
    constexpr long double limit = 3.40282356779733661637539395458142568448e38L;
    if (!(e.v < limit && e.v > -limit)) raise_fp_fault(e.v != e.v ? 1 : 4);  // NaN is invalid
    return static_cast<float>(e.v);
}

// A stored INTEGER.
using INTEGER = std::int32_t;

// A stored REAL.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(float f) : f_(f) {}
    constexpr Real(int i) : f_(static_cast<float>(i)) {}
    Real(Ext e) : f_(store(e)) {}
    Real(double) = delete;

    operator Ext() const { return Ext(f_); }
    float value() const { return f_; }

    Real& operator+=(Ext e) { return *this = Ext(*this) + e; }
    Real& operator-=(Ext e) { return *this = Ext(*this) - e; }
    Real& operator*=(Ext e) { return *this = Ext(*this) * e; }
    Real& operator/=(Ext e) { return *this = Ext(*this) / e; }

private:
    float f_ = 0;
};

// Truncation toward zero, kept as a real value (AINT).
Ext aint(Ext x);
// Conversion of a real to INTEGER by truncation toward zero (INT);
// a value outside the 32-bit range is an invalid operation (M6101).
INTEGER to_int(Ext x);
// Absolute value.
inline Ext abs(Ext x) { return Ext::raw(x.v < 0 ? -x.v : x.v); }

}  // namespace textio
