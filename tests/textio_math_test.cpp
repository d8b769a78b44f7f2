// The mathematical functions of the numeric model: a call repeated with the
// same arguments gives the very result of the library function each time,
// and a call that fails fails each time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "textio/math.h"
#include "textio/run_error.h"

namespace {

using textio::Ext;

// Only ten bytes count, the size of an x87 extended value; the rest of a long double is padding
// with arbitrary content. Comparing bytes also tells 0.0L from -0.0L, which == would call equal.
bool same_bits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

struct OneArgument {
    const char* name;
    Ext (*wrapper)(Ext);
    long double (*library)(long double);
};

TEST(MathFunctions, RepeatedCallsGiveTheLibraryResult) {
    const OneArgument functions[] = {
        {"sin", textio::sin, [](long double x) { return std::sin(x); }},
        {"cos", textio::cos, [](long double x) { return std::cos(x); }},
        {"tan", textio::tan, [](long double x) { return std::tan(x); }},
        {"atan", textio::atan, [](long double x) { return std::atan(x); }},
    };
    // Zeros of both signs, neighbours one unit apart, and far more arguments
    // than any table of recent calls holds, twice over.
    std::vector<long double> args = {0.0L, -0.0L, 0.5L, std::nextafter(0.5L, 1.0L), -0.5L, 1e-4000L};
    for (int k = 1; k <= 2000; ++k) args.push_back(0.001L * k);
    // Each function runs through all 2006 arguments before its second round starts, so a repeated
    // argument comes long after its first call, not right behind it.
    for (const OneArgument& f : functions)
        for (int round = 0; round < 2; ++round)
            for (long double x : args)
                ASSERT_TRUE(same_bits(f.wrapper(Ext::raw(x)).v, f.library(x))) << f.name << " " << x << " " << round;

    std::vector<std::pair<long double, long double>> pairs = {{2, 0.5L}, {2, -0.5L}, {0, 2}, {-0.0L, 3}, {-8, 3}};
    for (int k = 1; k <= 2000; ++k) {
        // One series varies the base from 1.01 to 21 under a fixed exponent, the other the
        // exponent from 0.001 to 2 under a fixed base. A remembered result looked up by one
        // argument alone would therefore show.
        pairs.push_back({1.0L + 0.01L * k, 0.3333f});
        pairs.push_back({1.5L, 0.001L * k});
    }
    for (int round = 0; round < 2; ++round)
        for (auto [x, y] : pairs) {
            // -0.0L also equals 0 here, so the pair (-0.0L, 3) expects +0.0L, although std::pow
            // gives -0.0L for an odd power.
            long double expected = x == 0 ? 0.0L : std::pow(x, y);
            ASSERT_TRUE(same_bits(textio::pow(Ext::raw(x), Ext::raw(y)).v, expected)) << x << " " << y;
        }
}

TEST(MathFunctions, FailingCallsFailEveryTime) {
    struct Case {
        // The call is stored, not made, so that it can be repeated and raises its error inside the
        // try block below.
        std::function<Ext()> call;
        const char* message;
    };
    const Case cases[] = {
        {[] { return textio::pow(Ext(-8), Ext(0.5f)); }, "run-time error M6201: MATH\r\n- pow: DOMAIN error\r\n"},
        {[] { return textio::pow(Ext(0), Ext(-1)); }, "run-time error M6202: MATH\r\n- pow: SING error\r\n"},
        {[] { return textio::pow(Ext(10), Ext(5000)); }, "run-time error M6203: MATH\r\n- pow: OVERFLOW error\r\n"},
        {[] { return textio::sin(Ext(1e19f)); }, "run-time error M6205: MATH\r\n- sin: TLOSS error\r\n"},
        {[] { return textio::cos(Ext(-1e19f)); }, "run-time error M6205: MATH\r\n- cos: TLOSS error\r\n"},
        {[] { return textio::tan(Ext(1e19f)); }, "run-time error M6205: MATH\r\n- tan: TLOSS error\r\n"},
    };
    for (const Case& c : cases)
        for (int round = 0; round < 2; ++round) {
            try {
                c.call();
                // Reached only when the call returns normally. The failure does not end the test,
                // so the remaining rounds and cases still run.
                ADD_FAILURE() << c.message << " not raised, round " << round;
            } catch (const textio::RunError& e) {
                EXPECT_EQ(e.message(), c.message);
            }
        }
}

}  // namespace
