#include "textio/math.h"

#include <cmath>

#include "textio/run_error.h"

namespace textio {

namespace {
constexpr int DOMAIN = 6201, SING = 6202, OVERFLOW = 6203, TLOSS = 6205;
// Beyond this an argument cannot be reduced to one period with any precision.
constexpr long double TRIG_LIMIT = 9.2233720368547758e18L;  // 2^63
// Results are stored as floats; anything larger would overflow there anyway.
constexpr long double RESULT_LIMIT = 1e300L;

Ext checked(long double r, const char* name) {
    if (std::isnan(r)) raise_math_error(DOMAIN, name);
    if (std::fabs(r) > RESULT_LIMIT) raise_math_error(OVERFLOW, name);
    return Ext::raw(r);
}
}  // namespace

Ext sqrt(Ext x) {
    if (x.v < 0) raise_math_error(DOMAIN, "sqrt");
    return Ext::raw(std::sqrt(x.v));
}

Ext pow(Ext x, Ext y) {
    if (x.v < 0 && std::trunc(y.v) != y.v) raise_math_error(DOMAIN, "pow");
    if (x.v == 0) {
        if (y.v < 0) raise_math_error(SING, "pow");
        return Ext::raw(y.v == 0 ? 1.0L : 0.0L);
    }
    return checked(std::pow(x.v, y.v), "pow");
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

Ext exp(Ext x) { return checked(std::exp(x.v), "exp"); }

Ext sin(Ext x) {
    if (std::fabs(x.v) >= TRIG_LIMIT) raise_math_error(TLOSS, "sin");
    return Ext::raw(std::sin(x.v));
}

Ext cos(Ext x) {
    if (std::fabs(x.v) >= TRIG_LIMIT) raise_math_error(TLOSS, "cos");
    return Ext::raw(std::cos(x.v));
}

Ext tan(Ext x) {
    if (std::fabs(x.v) >= TRIG_LIMIT) raise_math_error(TLOSS, "tan");
    return checked(std::tan(x.v), "tan");
}

Ext atan(Ext x) { return Ext::raw(std::atan(x.v)); }

Ext arcsin(Ext q) { return atan(q / sqrt(1 - q * q)); }

Ext arccos(Ext c) { return atan(sqrt(1 - c * c) / c); }

}  // namespace textio
