// The involute function in its two forms, and its inverse.
#include "textio/involute.h"

#include <gtest/gtest.h>

#include "gear/involute.h"
#include "textio/math.h"
#include "textio/run_error.h"
#include "wave/involute.h"

namespace textio {
namespace {

// At these angles the extended tangent and the quotient of sine and cosine
// differ in the last bit, so each form must be the one it names.
TEST(Involute, TangentTakenAsItsFormSays) {
    for (float x : {0.35f, 0.36f, 0.37f}) {
        const Ext angle(x);
        ASSERT_NE(involute(angle, Tangent::direct).v, involute(angle, Tangent::quotient).v) << x;
        EXPECT_EQ(involute(angle, Tangent::direct).v, (tan(angle) - angle).v) << x;
        EXPECT_EQ(involute(angle, Tangent::quotient).v, (sin(angle) / cos(angle) - angle).v) << x;
    }
}

// The search lowers a stored angle one step at a time; the routine finds the
// same stored angle with far fewer involutes.  Every search of the programs,
// over the targets of their gears (pressure angles of about 2 to 45 degrees).
TEST(Involute, InverseGivesTheAngleOfThePlainSearch) {
    const InvoluteSearch searches[] = {gear::MESH_SEARCH, gear::SIZING_SEARCH, gear::TEETH_SEARCH,
                                       wave::SHAPER_MESH_SEARCH, wave::ROLLER_SEARCH};
    for (const InvoluteSearch& s : searches) {
        for (float y = 0.000001f; y < 0.25f; y *= 1.013f) {
            Real plain = s.coefficient * pow(y, 0.290865f) - s.offset;
            while (involute(plain, s.tangent) > y) plain = plain - s.step;
            ASSERT_EQ(inverse_involute(y, s).value(), plain.value()) << y << " offset " << s.offset;
        }
    }
}

// inv 20 degrees = 0.014904: the angle found lies within one step below it.
TEST(Involute, InverseLandsWithinOneStep) {
    for (const InvoluteSearch& s : {gear::MESH_SEARCH, gear::SIZING_SEARCH, wave::ROLLER_SEARCH}) {
        Real x = inverse_involute(0.0149044f, s);
        EXPECT_LE(involute(x, s.tangent).v, 0.0149044f);
        EXPECT_GT(involute(Ext(x) + s.step, s.tangent).v, 0.0149044f);
        EXPECT_NEAR(x.value(), 0.349066f, 4e-6);
    }
}

// This target starts the search at 64.40265, just below a pole of the
// tangent: far outside the angles of a gear, where a step of 0.000002 no
// longer lowers a stored angle.
TEST(Involute, InverseGivesUpWhereAStepNoLongerLowersTheAngle) {
    try {
        inverse_involute(645363.562f, wave::SHAPER_MESH_SEARCH);
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), "M6205");
    }
}

}  // namespace
}  // namespace textio
