// The involute function in its two forms.
#include "gear/involute.h"

#include <gtest/gtest.h>

#include "textio/math.h"

namespace gear {
namespace {

// At these angles the extended tangent and the quotient of sine and cosine
// differ in the last bit, so each form must be the one it names.
TEST(Involute, TangentTakenAsItsFormSays) {
    for (float x : {0.35f, 0.36f, 0.37f}) {
        const Ext angle(x);
        ASSERT_NE(involute(angle, Tangent::direct).v, involute(angle, Tangent::quotient).v) << x;
        EXPECT_EQ(involute(angle, Tangent::direct).v, (textio::tan(angle) - angle).v) << x;
        EXPECT_EQ(involute(angle, Tangent::quotient).v, (textio::sin(angle) / textio::cos(angle) - angle).v) << x;
        EXPECT_EQ(involute(angle).v, involute(angle, Tangent::quotient).v) << x;
    }
}

}  // namespace
}  // namespace gear
