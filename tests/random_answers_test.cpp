// Seeded random answers inside the dialogues' bounds: every run of every
// cylindrical program ends normally (or, when an answer was refused and the
// script ran out, with the end-of-input error), never crashes or hangs, and
// never prints a value that is not a number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/reducer_run.h"
#include "tests/support/seeded_answers.h"

using namespace testing_support;

namespace {

// TT, NT, LH, NRR, KOL, U0, SF, PSIBA
std::vector<std::string> loading(SeededAnswers& a) {
    // The order is the order of the questions, and a braced list is evaluated left to right, so
    // the draws from the generator follow it too. The real inside a pick is drawn even when the
    // pick takes "0.".
    return {a.real(1, 3000), a.real(1, 1000), a.real(1, 100000), a.whole(0, 5),
            a.real(1, 1000), a.real(1, 5),    a.real(1, 4),      a.pick({"0.", a.real(0.05, 1.3)})};
}

// HRC1FS, HRC2FS, SGT1FS, SGT2FS
std::vector<std::string> materials(SeededAnswers& a) {
    return {a.pick({".5", a.real(20, 65)}), a.real(20, 65), a.real(200, 2700), a.real(200, 2700)};
}

// Builds one script in question order. MERDOK and MERDO share a script and return early; PALVEK
// and PALVE share the rest, apart from TIPRE and AW. Moving an entry gives later questions the
// wrong answers.
std::vector<std::string> answers_for(const std::string& program, SeededAnswers& a) {
    std::vector<std::string> s = loading(a);
    auto add = [&s](std::vector<std::string> more) { s.insert(s.end(), more.begin(), more.end()); };
    if (program == "MERDOK" || program == "MERDO") {
        s.push_back(a.pick({"0.", a.real(0.2, 3)}));  // UBUT
        add(materials(a));
        add({a.pick({"4.", "5."}), a.whole(1, 3), a.real(0, 30), a.real(30, 40), a.real(0.5, 2), a.whole(1, 4) + ".",
             a.pick({"1.", "2."}), a.real(0, 1), a.pick({"1.", "-1."}), a.pick({"0.", "1."}), a.real(5, 40),
             a.whole(8, 25) + ".", a.pick({"0.", a.real(0, 50)}), a.real(0.5, 1), a.real(0, 10), a.real(0.5, 1)});
        return s;
    }
    add(materials(a));
    // Drawn for PALVEK as well, though only PALVE's script receives it, because AW below depends
    // on the same value.
    std::string tipre = a.pick({"1.", "2.", "4.", "10."});
    if (program == "PALVE") s.push_back(tipre);
    add({a.whole(1, 3), a.real(0, 30), a.real(30, 40), a.pick({"1.", "2."}), a.real(0, 1), a.pick({"1.", "-1."}),
         a.pick({"0.", "1."}), a.real(3, 40), a.whole(8, 25) + ".", a.pick({"0.", a.real(0, 50)})});
    // AW comes last and only for TIPRE "4.", the one type for which PALVE asks for it.
    if (program == "PALVE" && tipre == "4.") s.push_back(a.real(40, 800));
    return s;
}

}  // namespace

TEST(RandomAnswers, EveryProgramEndsNormally) {
    const struct {
        const char* program;
        const char* data;
        const char* results;
    } programs[] = {{"MERDOK", "QUIBRO.DAT", "MERDOK.REZ"},
                    {"MERDO", "QUIBRO.DAT", "MERDO.REZ"},
                    {"PALVEK", "quibro.dat", "palvek.rez"},
                    {"PALVE", "quibro.dat", "palve.rez"}};
    for (const auto& p : programs) {
        // Each program starts again from the same seed, so a failing run can be repeated and does
        // not depend on how many draws another program used.
        SeededAnswers a(20261226);
        for (int run = 0; run < 25; ++run) {
            std::vector<std::string> answers = answers_for(p.program, a);
            ReducerRun r = run_reducer(p.program, p.data, p.results, answers);
            std::string script;
            for (const std::string& s : answers) script += s + " ";
            // A failure inside this iteration prints the program and its whole script, enough to
            // replay the run by hand.
            SCOPED_TRACE(std::string(p.program) + ": " + script);
            // A refused answer shifts the script and may use it up, so exit code 1 is accepted,
            // but only together with F6501 on the error output.
            if (r.result.exit_code == 0) {
                EXPECT_NE(r.console.find("Stop - Program terminated."), std::string::npos);
            } else {
                EXPECT_EQ(r.result.exit_code, 1);
                EXPECT_NE(r.result.err.find("F6501"), std::string::npos) << r.result.err;
            }
            for (const char* bad : {"nan", "NAN", "inf", "INF"}) EXPECT_EQ(r.file.find(bad), std::string::npos);
        }
    }
}
