// The console of a UTF-8 terminal: code page 866 out as UTF-8, typed UTF-8
// in as code page 866; the results file keeps code page 866.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/captured_output.h"
#include "textio/cp866.h"
#include "textio/io.h"


TEST(ConsoleTranscoding, Utf8TerminalShowsUtf8AndReadsNamesAsCodePage866) {
    // A Cyrillic name of 20 letters typed in UTF-8 (40 bytes) fills the
    // five words of 5A4 exactly.
    std::string name = "ИВАНОВАЛЕКСАНДРПЕТРО";
    std::string typed = name + "ВИЧ\n";
    testing_support::CapturedOutput s(typed, true);
    textio::StudentText text;
    textio::read_console("5A4", text);
    std::string read(&text.w[0].c[0], 20);
    EXPECT_EQ(read, textio::utf8_to_cp866(name));

    textio::write_both("5X \"CTУДEHT(Ф.И.O.)\" 5A4", text);
    EXPECT_EQ(s.console(), "\r\n    CTУДEHT(Ф.И.O.)" + name);
    EXPECT_EQ(s.file(), textio::utf8_to_cp866("     CTУДEHT(Ф.И.O.)" + name) + "\r\n");
}
