// Records of write statements, byte for byte: the number fields, the layout
// rules, and what the console and the results file make of the records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "tests/support/captured_output.h"
#include "tests/support/process.h"
#include "textio/io.h"

namespace {

using testing_support::cp866;
using textio::Item;

struct RealCase {
    float x;
    int w, d;
    const char* text;
};

TEST(FormatReal, RoundsOnceAndPrintsNoLeadingZero) {
    const RealCase cases[] = {
        {0.004f, 6, 2, "   .00"},
        {-0.004f, 6, 2, "   .00"},  // rounds to zero: no sign
        {-0.005f, 6, 2, "   .00"},  // the stored value lies below the tie
        {-1.5f, 6, 2, " -1.50"},
        {1000.0f, 6, 2, "******"},
        {-100.0f, 6, 2, "******"},
        {999.99f, 6, 2, "999.99"},
        {9.996f, 5, 2, "10.00"},  // carry into a new digit
        {100000.0f, 12, 5, "100000.00000"},
        {700000.0f, 12, 5, "700000.00000"},
        {2000000.0f, 12, 5, "************"},
        {0.1f, 12, 5, "      .10000"},
        {-1.0f, 12, 5, "    -1.00000"},
        {0.3f, 4, 0, "  0."},
        {0.0f, 2, 0, "0."},
        {-0.3f, 4, 0, "  0."},
        {0.5f, 5, 2, "  .50"},
        {0.5f, 3, 2, ".50"},
        {0.125f, 5, 2, "  .13"},  // an exact tie rounds away from zero
        {2.5f, 4, 0, "  3."},
        {-0.5f, 4, 0, " -1."},
        {std::nextafter(2.5f, 0.0f), 4, 0, "  2."},  // no rounding to seven digits first
        {0.05f, 3, 1, " .1"},
        // At most seven significant digits; the places behind them print as 0.
        {123456.789f, 12, 5, "123456.80000"},
        {12345678.0f, 10, 1, "12345680.0"},
        {1234567.0f, 14, 5, " 1234567.00000"},
        {0.0001234567f, 12, 10, " .0001234567"},
        {std::numeric_limits<float>::max(), 41, 1, "340282300000000000000000000000000000000.0"},
        {std::numeric_limits<float>::denorm_min(), 10, 3, "      .000"},
        {1.0e20f, 6, 2, "******"},
        {std::numeric_limits<float>::quiet_NaN(), 4, 1, "****"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(textio::format_real(c.x, c.w, c.d), c.text) << c.x << " F" << c.w << "." << c.d;
}

TEST(FormatInteger, RightJustifiedOrAsterisks) {
    EXPECT_EQ(textio::format_integer(5, 4), "   5");
    EXPECT_EQ(textio::format_integer(123, 2), "**");
    EXPECT_EQ(textio::format_integer(-12, 3), "-12");
    EXPECT_EQ(textio::format_integer(-12, 2), "**");
    EXPECT_EQ(textio::format_integer(0, 1), "0");
    EXPECT_EQ(textio::format_integer(-2147483647 - 1, 11), "-2147483648");
}

textio::Word word(const char* four) {
    textio::Word w;
    for (int k = 0; k < 4; ++k) w.c[k] = four[k];
    return w;
}

struct RecordCase {
    textio::Layout layout;
    std::vector<Item> items;
    std::vector<std::string> records;  // UTF-8, turned into code page 866 for the comparison
};

TEST(FormatRecords, LayoutRules) {
    const RecordCase cases[] = {
        {R"(1X "ПPOГPAMMA")", {}, {" ПPOГPAMMA"}},
        {R"(15X "ПPOГPAMMA ""MERDOK""")", {}, {std::string(15, ' ') + "ПPOГPAMMA \"MERDOK\""}},
        {R"(" A" "B")", {}, {" AB"}},  // literals in a row print joined
        {R"(1X 73"-")", {}, {" " + std::string(73, '-')}},
        // Slashes: each ends a record, a leading one writes an empty record first.
        {"/", {}, {"", ""}},
        {R"(// " A")", {}, {"", "", " A"}},
        {R"(" A" // " B")", {}, {" A", "", " B"}},
        {R"(/ 2X "MARE=" F6.2 "кГ")", {Item(1.5f)}, {"", "  MARE=  1.50кГ"}},
        {R"(" D=" F6.2 /)", {Item(1.5f)}, {" D=  1.50", ""}},
        // Fewer items than fields: the statement stops at the first field without an item.
        {R"(" A=" F6.2 " B=" F6.2 " мм")", {Item(1.5f)}, {" A=  1.50 B="}},
        {R"(" A=" F6.2 " B=" F6.2 " мм")", {Item(1.5f), Item(-2.0f)}, {" A=  1.50 B= -2.00 мм"}},
        {R"(" A=" F6.2 / " B=" F6.2)", {}, {" A="}},
        {"F6.2", {}, {""}},
        // More items than fields: the layout again from its beginning, on a new record.
        {"3I3", {Item(1), Item(2), Item(3), Item(4), Item(5), Item(6), Item(7)}, {"  1  2  3", "  4  5  6", "  7"}},
        {R"(1X 2(I2 "|"))", {Item(1), Item(2), Item(3), Item(4)}, {"  1| 2|", "  3| 4|"}},
        {R"(" N=" I2 / " M=" I2)", {Item(1), Item(2), Item(3)}, {" N= 1", " M= 2", " N= 3", " M="}},
        // Each new pass pads its fields and skipped columns with blanks, never
        // with what an earlier pass left.
        {"A6 2X", {Item(word("ABCD")), Item(word("WXYZ"))}, {"  ABCD", "  WXYZ"}},
        {"F3.1 1X", {Item(123.0f), Item(1.5f), Item(-0.25f)}, {"***", "1.5", "-.3"}},
        // Skipped columns count only with text behind them on the record.
        {R"(1X "A" 5X)", {}, {" A"}},
        {R"(1X "A" 5X F6.2)", {}, {" A"}},
        {"5X", {}, {""}},
        {"3X I2", {Item(5)}, {"    5"}},
        {R"(" ГPУППA ")", {}, {" ГPУППA "}},  // a literal's own blank is kept
        {R"(" " 5A4)", {Item(word("IVAN")), Item(word("OV  ")), Item(word("    ")), Item(word("    ")), Item(word("    "))},
         {" IVANOV              "}},
        {"A2 A1", {Item(word("ABCD")), Item(word("XYZW"))}, {"ABX"}},
        // Records far longer than any report line come out whole.
        {R"(300X "A" F300.2)", {Item(1.5f)}, {std::string(300, ' ') + "A" + std::string(296, ' ') + "1.50"}},
    };
    for (const RecordCase& c : cases) {
        std::vector<std::string> expected;
        for (const std::string& r : c.records) expected.push_back(cp866(r));
        EXPECT_EQ(textio::format_records(c.layout, c.items), expected) << c.layout.text();
    }
}

TEST(FormatRecords, LiteralsAreCodePage866) {
    // Cyrillic "м" is 0xAC, "П" 0x8F; the Latin look-alike "P" stays 0x50.
    EXPECT_EQ(textio::format_records(R"("мПP")", {}), std::vector<std::string>{"\xAC\x8F" "P"});
}

TEST(FormatRecords, ProgrammingErrorsAreRefused) {
    const Item one[] = {Item(1.0f)};
    EXPECT_THROW(textio::format_records(R"(" A")", one), std::logic_error);  // items but no field
    EXPECT_THROW(textio::format_records("I4", one), std::logic_error);      // a real for an integer field
}

// The console and the results file bound to memory streams.
class UnitOutput : public ::testing::Test {
protected:
    std::string screen() { return out_.console(); }
    std::string file() { return out_.file(); }

private:
    testing_support::CapturedOutput out_;
};

TEST_F(UnitOutput, CarriageControlOnTheScreenWholeRecordsInTheFile) {
    textio::write_both(R"(1X "ПPOГPAMMA")");
    textio::write_both(R"("ABC")");
    textio::write_both(R"("0ZERO")");
    textio::write_both(R"("1ONE")");
    textio::write_both(R"("+PLUS")");
    textio::write_both("/");
    textio::write_both("I4", 5);
    EXPECT_EQ(screen(), cp866("\r\nПPOГPAMMA") + "\r\nBC" + "\r\n\r\nZERO" + "\r\n\fONE" + "\rPLUS" +
                            "\r\n\r\n" + "\r\n  5");
    EXPECT_EQ(file(), cp866(" ПPOГPAMMA\r\n") + "ABC\r\n0ZERO\r\n1ONE\r\n+PLUS\r\n\r\n\r\n   5\r\n");
}

TEST_F(UnitOutput, ScreenOnlyLeavesTheFileAlone) {
    textio::screen_only(R"(" TT=")");
    EXPECT_EQ(screen(), "\r\nTT=");
    EXPECT_EQ(file(), "");
}

TEST(UnitOutputOnUtf8Terminal, TerminalGetsUtf8FileKeepsCodePage866) {
    testing_support::CapturedOutput out("", true);
    textio::write_both(R"(" ПPOГPAMMA мм")");
    EXPECT_EQ(out.console(), "\r\nПPOГPAMMA мм");
    EXPECT_EQ(out.file(), cp866(" ПPOГPAMMA мм\r\n"));
}

TEST_F(UnitOutput, FinalLineEndsTheOpenLine) {
    textio::screen_only(R"(" TT=")");
    textio::console().write_final("Stop - Program terminated.");
    EXPECT_EQ(screen(), "\r\nTT=\r\nStop - Program terminated.\r\n");
}

}  // namespace
