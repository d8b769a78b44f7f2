// The range checks: the flag, and the exact message lines on the console.
#include "gear/range_check.h"

#include <gtest/gtest.h>


#include "tests/support/captured_output.h"
#include "tests/support/process.h"
#include "textio/io.h"

namespace {

using gear::INTEGER;
using gear::Real;
using testing_support::cp866;

// The message lines as the console shows them: each loses its first column.
const std::string ABOVE = "\r\n" + cp866("ЗAДAHHAЯ BEЛИЧИHA ПPEBЫШAET MAKCИMAЛЬHOE") + "\r\n" + cp866("ДOПУCTИMOE ЗHAЧEHИE,PABHOE");
// The text ends where the bound is printed, so a test appends the edited number directly and then
// REPEAT, which opens the next line.
const std::string BELOW = "\r\n" + cp866("ЗAДAHHAЯ BEЛИЧИHA MEHEE MИHИMAЛЬHOГO") + "\r\n" + cp866("ДOПУCTИMOГO ЗHAЧEHИЯ,PABHOГO");
const std::string REPEAT = "\r\n" + cp866("ПOBTOPИTE BBOД BEЛИЧИHЫ");

// The capture is a member, so each test starts with an empty console and an empty results file.
class RangeCheck : public ::testing::Test {
protected:
    // What the console got since the last call; the results file never gets anything.
    std::string screen() {
        // Checking here means that each look at the console also proves that nothing leaked into
        // the results file.
        EXPECT_EQ(out_.file(), "");
        return out_.take_console();
    }

private:
    testing_support::CapturedOutput out_;
};

TEST_F(RangeCheck, RealBoundsAreInclusive) {
    // Starting from 7 shows that an accepted value makes the call write 0 itself, not just leave
    // the flag alone.
    INTEGER ierr = 7;
    for (float x : {0.1f, 0.5f, 2.0f}) {
        gear::check_real_range(0.1f, 2.0f, x, ierr);
        EXPECT_EQ(ierr, 0) << x;
    }
    EXPECT_EQ(screen(), "");
}

struct RealCase {
    float min, max, x;
    std::string shown;
};

// The first two values are the floats next to the bounds, so even the smallest overstep is
// refused. In twelve columns 700000.00000 just fits, while 2000000.00000 needs thirteen and
// becomes asterisks.
TEST_F(RangeCheck, RealRefusalShowsTheBoundInF12_5) {
    const RealCase cases[] = {
        {0.1f, 2.0f, 2.0000002f, ABOVE + "     2.00000" + REPEAT},
        {0.1f, 2.0f, 0.099999994f, BELOW + "      .10000" + REPEAT},
        {-1.0f, 5.0f, -1.5f, BELOW + "    -1.00000" + REPEAT},
        {0.0f, 700000.0f, 700001.0f, ABOVE + "700000.00000" + REPEAT},
        {0.0f, 2000000.0f, 3000000.0f, ABOVE + "************" + REPEAT},
    };
    for (const RealCase& c : cases) {
        INTEGER ierr = 0;
        Real x = c.x;
        gear::check_real_range(c.min, c.max, x, ierr);
        EXPECT_EQ(ierr, 1) << c.x;
        // A refusal leaves the entered value unchanged; it is not clamped to the bound.
        EXPECT_EQ(x.value(), c.x);
        EXPECT_EQ(screen(), c.shown) << c.x;
    }
}

TEST_F(RangeCheck, IntegerRefusalShowsTheBoundInI4) {
    INTEGER ierr = 0;
    gear::check_int_range(1, 5, 5, ierr);
    EXPECT_EQ(ierr, 0);
    gear::check_int_range(1, 5, 1, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(screen(), "");
    gear::check_int_range(1, 5, 6, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(screen(), ABOVE + "   5" + REPEAT);
    gear::check_int_range(-3, 5, -4, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(screen(), BELOW + "  -3" + REPEAT);
    // The smallest 32-bit integer serves as both bound and value. The flag still holds 1 from the
    // refusal above, so 0 also shows that acceptance clears it.
    gear::check_int_range(-2147483647 - 1, 0, -2147483647 - 1, ierr);
    EXPECT_EQ(ierr, 0);
}

}  // namespace
