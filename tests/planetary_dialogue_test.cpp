// The design dialogue of the planetary programs: prompts, the unchecked
// answers as read, and the echo on both outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planetary/input_dialogue.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"
#include "textio/run_error.h"

namespace {

using testing_support::cp866;
using planetary::INTEGER;
using planetary::Real;

// NRR starts at -1, a value no test expects, so an answer that was not stored is noticed.
struct Answers {
    Real TT, NT, LH;
    INTEGER NRR = -1;
    Real UREMA, NW, SF, KOL, OMEG, CONSOL, TIPRE, ZAMFS;
};

// Runs the dialogue on the captured console; gives the run-time error's
// code, or "".
std::string ask(Answers& a) {
    try {
        planetary::planetary_input(a.TT, a.NT, a.LH, a.NRR, a.UREMA, a.NW, a.SF, a.KOL, a.OMEG, a.CONSOL, a.TIPRE,
                                   a.ZAMFS);
    } catch (const textio::RunError& e) {
        return e.code();
    }
    return "";
}

std::string shown(const std::vector<std::string>& records) {
    std::string s;
    // The text is converted before the cut, so that the dropped column is one byte even for a
    // Cyrillic letter. An empty record is handled apart because substr(1) on an empty string
    // throws. As each record brings its own leading break, results of several calls can be joined
    // with +.
    for (const std::string& r : records) s += "\r\n" + (r.empty() ? "" : cp866(r).substr(1));
    return s;
}
std::string filed(const std::vector<std::string>& records) {
    std::string s;
    // Unlike the screen, the file keeps the first column and ends each record with the break.
    for (const std::string& r : records) s += cp866(r) + "\r\n";
    return s;
}

const std::string DEPARTMENT = "          KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО";

TEST(PlanetaryDialogue, WholeDialogueWithItsEcho) {
    // A name longer than 20 characters keeps its first 20; TT without a point
    // takes the two implied decimals; NRR reads its first column only.
    Answers a;
    // One line per answer: name, group, then the twelve values in the order of the parameters of
    // planetary_input. Dropping a line would shift all later answers.
    testing_support::CapturedOutput out(
        "IVANOV PETR SIDOROVICH\nM-31\n5000\n50.\n10000.\n12\n99.96\n3.\n2.2\n10.\n1.1\n0.\n11.\n24.\n");
    ASSERT_EQ(ask(a), "");
    // Typed as 5000, which the two implied decimals turn into 50.00; NT, typed with its point, is
    // taken as it stands.
    EXPECT_EQ(a.TT.value(), 50.f);
    EXPECT_EQ(a.NT.value(), 50.f);
    EXPECT_EQ(a.LH.value(), 10000.f);
    EXPECT_EQ(a.NRR, 1);
    EXPECT_EQ(a.UREMA.value(), 99.96f);  // rounds to 100.0: three digits and a blank before them
    EXPECT_EQ(a.NW.value(), 3.f);
    EXPECT_EQ(a.SF.value(), 2.2f);
    EXPECT_EQ(a.KOL.value(), 10.f);
    EXPECT_EQ(a.OMEG.value(), 1.1f);
    EXPECT_EQ(a.CONSOL.value(), 0.f);
    EXPECT_EQ(a.TIPRE.value(), 11.f);
    EXPECT_EQ(a.ZAMFS.value(), 24.f);

    // In the file, prompt and answer share one record. The name is cut after "SIDOROVI", its
    // twentieth character, and the short group is filled up with blanks.
    const std::vector<std::string> header = {DEPARTMENT, "          CTУДEHT(Ф.И.O.)IVANOV PETR SIDOROVI",
                                             "          ГPУППA M-31                "};
    // The echo prints one decimal, so UREMA 99.96 appears as 100.0 although the stored value is
    // unchanged, and a zero CONSOL has no digit before its point.
    const std::vector<std::string> echo = {
        "",
        "           ИCX. ДAHHЫE ПOЛЬЗOBATEЛЯ:",
        "   TT=    50.0-BPAЩAЮЩ. MOMEHT HA TИXOX. BAЛУ B H.M.",
        "   NT=    50.0-ЧACTOTA BPAЩEH.TИX. BAЛA B MИH-1",
        "   LH= 10000.0-CPOK CЛУЖБЫ B ЧACAX",
        "   NRR= 1-HOMEP PEЖИMA PAБOTЫ.",
        "   UREMA= 100.0-MAKCИMAЛЬHOE ДOПУCTИMOE ПEPEДATOЧHOE",
        "       OTHOШEHИE PEДУKTOPA",
        "   NW=     3.0-ЧИCЛO ПOTOKOB(ЧИCЛO CATEЛЛИTOB)",
        "   SF=     2.2-KOЭФ.БEЗOПAC.ПO HAПPЯЖ.ИЗГИБA",
        "   KOL=    10.0-KOЛИЧECTBO PEДУKTOPOB B CEPИИ",
        "   OMEG=     1.1-KOЭФ.HEPABH.HAГPУЗKИ ПO ПOTOKAM",
        "   CONSOL=      .0-ШECTEPHЯ HA KOHCOЛИ(1-ECTЬ;0-HET)",
        "   TIPRE=    11.0-TИП PEДУKTOPA",
        "   ZAMFS=  24.0-MAKCИMAЛЬHOE ЧИCЛO ЗУБЬEB COЛHEЧHOЙ ШECTEPHИ",
    };
    // The file gets the header and the echo only; the questions go to the screen alone.
    std::vector<std::string> file_records = header;
    file_records.insert(file_records.end(), echo.begin(), echo.end());
    EXPECT_EQ(out.file(), filed(file_records));

    const std::string screen = out.console();
    // Prompted once and echoed once: the department line stands twice.
    EXPECT_EQ(screen.substr(0, shown({DEPARTMENT, "          CTУДEHT(Ф.И.O.)"}).size()),
              shown({DEPARTMENT, "          CTУДEHT(Ф.И.O.)"}));
    // The UREMA question takes two records but reads one answer, so there are more records here
    // than numbers typed.
    const std::vector<std::string> questions = {
        "         HAБEPИTE ИCXOДHЫE ДAHHЫE:", " BPAЩAЮЩИЙ MOMEHT HA TИXOX.BAЛУ B H.M. TT=",
        " ЧACTOTA BPAЩEH.TИXOXOД.BAЛA B MИH-1 NT=", " CPOK CЛУЖБЫ B ЧACAX  LH=", " HOMEP PEЖИMA PAБOTЫ  NRR=",
        " MAKCИMAЛЬHOE ДOПУCTИMOE ПEPEДATOЧHOE", " OTHOШEHИE PEДУKTOPA UREMA=",
        " ЧИCЛO ПOTOKOB(ЧИCЛO CATEЛЛИTOB) NW=", " KOЭФ.БEЗOПACH.ПO HAПPЯЖ.ИЗГИБA SF=",
        " KOЛИЧECTBO PEДУKTOPOB B CEPИИ KOL=", " KOЭФ.HEPABH.HAГPУЗKИ ПO ПOTOKAM OMEG=",
        " ПPИЗHAK ШECTEPHИ HA KOHCOЛИ CONSOL=", " TИП PEДУKTOPA TIPRE=", " MAKCИM.ЧИCЛO ЗУБЬEB COЛHЦA ZAMFS=",
    };
    // The name is echoed under a second department line before the group is asked for, hence the
    // header records stand between the prompts. The typed text itself is not part of the captured
    // screen.
    EXPECT_EQ(screen, shown({DEPARTMENT, "          CTУДEHT(Ф.И.O.)", header[0], header[1], "          ГPУППA ",
                             header[2]}) +
                          shown(questions) + shown(echo));
}

TEST(PlanetaryDialogue, EmptyAnswersReadZeroAndNothingIsRefused) {
    Answers a;
    // The blank lines answer name, group, NT, LH, UREMA, SF, KOL, OMEG and TIPRE; each still uses
    // up its line, which keeps 9 on NRR and -1. on CONSOL.
    testing_support::CapturedOutput out("\n\n-5\n\n\n9\n\n0.\n\n\n\n-1.\n\n24\n");
    ASSERT_EQ(ask(a), "");
    // The implied decimals apply to a negative number too: -5 reads as -0.05, and no range check
    // stops it.
    EXPECT_EQ(a.TT.value(), -0.05f);
    EXPECT_EQ(a.NT.value(), 0.f);
    EXPECT_EQ(a.NRR, 9);
    EXPECT_EQ(a.NW.value(), 0.f);
    EXPECT_EQ(a.CONSOL.value(), -1.f);
    EXPECT_EQ(a.ZAMFS.value(), 0.24f);  // without a point
}

TEST(PlanetaryDialogue, AnswerThatIsNotANumberEndsTheRun) {
    {
        Answers a;
        // The sixth line, X, meets the integer NRR and gives F6101. Each case has its own block so
        // that one capture ends before the next begins.
        testing_support::CapturedOutput out("A\nB\n100.\n50.\n1000.\nX\n");
        EXPECT_EQ(ask(a), "F6101");
    }
    {
        Answers a;
        // Letters O in place of zeros spoil the real TT, which has a code of its own, F6103. No
        // further answers are needed because the run ends there.
        testing_support::CapturedOutput out("A\nB\n1OO.\n");
        EXPECT_EQ(ask(a), "F6103");
    }
}

}  // namespace
