// Output in blocks seen from outside: a redirected console gets the same
// bytes, every prompt before the program waits for its answer, and a console
// that refuses its bytes ends the run with the write error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

using namespace testing_support;

// A MERDOK run over all 36 design variants: several blocks of output.
const std::vector<std::string> ANSWERS = {
    "BENCH", "B-1", "500.", "50.", "10000.", "1", "100.", "1.", "1.75", "0.", "0.", ".5", "40.", "750.", "650.",
    "5.",    "1",   "8.",   "18.", "1.",     "1.", "1.",  "0.", "1.",   "0.", "40.", "17.", "0.", "1.",  "1.", "1."};
// What the console shows last before each answer is read.
const std::vector<std::string> PROMPTS = {
    "CTУДEHT(Ф.И.O.)", "ГPУППA ", "TT=",    "NT=",   "LH=",   "NRR=",   "KOL=",  "U0=",  "SF=",  "PSIBA=", "UBUT=",
    "HRC1FS=",         "HRC2FS=", "SGT1FS=", "SGT2FS=", "TIPRE=", "NP=", "BETMI=", "BETMA=", "OMEG=", "NW=", "NWR=",
    "BKAN=",           "SIGN=",   "CONSOL=", "UREMA=", "ZMIFS=", "BETFS=", "GAM=", "CB=", "GAM2="};

TEST(BlockOutput, PipedDialogueSeesEachPromptAndTheSameBytes) {
    ASSERT_EQ(ANSWERS.size(), PROMPTS.size());
    TempDir piped;
    piped.copy_data("QUIBRO.DAT", "QUIBRO.DAT");
    PipedRun p("MERDOK", piped);
    for (std::size_t i = 0; i < ANSWERS.size(); ++i) {
        ASSERT_TRUE(p.wait_for(cp866(PROMPTS[i]))) << "no prompt " << PROMPTS[i];
        p.type(ANSWERS[i]);
    }
    RunResult r = p.finish();

    TempDir filed;
    filed.copy_data("QUIBRO.DAT", "QUIBRO.DAT");
    std::string typed;
    for (const std::string& a : ANSWERS) typed += a + "\n";
    RunResult f = run("MERDOK", filed, typed);
    ASSERT_EQ(f.exit_code, 0);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_GT(f.out.size(), 100000u);
    EXPECT_EQ(r.out, f.out);
    EXPECT_EQ(piped.read("MERDOK.REZ"), filed.read("MERDOK.REZ"));
}

TEST(BlockOutput, FullConsoleIsAWriteError) {
    TempDir dir;
    dir.copy_data("QUIBRO.DAT", "QUIBRO.DAT");
    std::string typed;
    for (const std::string& a : ANSWERS) typed += a + "\n";
    RunResult r = run("MERDOK", dir, typed, {}, Streams{"/dev/full", false});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "\r\nrun-time error F6420: WRITE(CON)\r\n- no space left on device\r\n");
    // The console refused the title and the first prompt; the file keeps the title.
    EXPECT_EQ(dir.read("MERDOK.REZ").rfind(std::string(15, ' ') + cp866("ПPOГPAMMA \"MERDOK\"\r\n"), 0), 0u);
}

}  // namespace
