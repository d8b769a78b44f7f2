// Seeded random answers, ordinary and absurd, for the planetary programs,
// whose dialogue checks nothing: every run ends with the stop message or, when
// an answer leaves the required power or the ratio undefined, with a
// mathematical run-time error; none crashes or hangs.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/planetary_run.h"
#include "tests/support/seeded_answers.h"

using namespace testing_support;

namespace {

// Ordinary answers, then up to two of them replaced by an absurd one.
std::map<std::string, std::string> answers_for(const std::string& program, SeededAnswers& a) {
    const bool solk = program == "SOLK";
    std::map<std::string, std::string> answers = {
        {"NP", a.pick({"1", "3"})},
        {"BETFS", a.pick({"0.", a.real(8, 20)})},
        {"TT", a.real(50, 1500)},
        {"NT", a.real(10, 80)},
        {"LH", a.real(1000, 50000)},
        {"NRR", a.whole(0, 5)},
        {"UREMA", solk ? a.real(3, 10) : a.real(15, 60)},
        {"NW", a.pick({"3.", "4."})},
        {"SF", a.real(1.5, 2.5)},
        {"KOL", a.pick({"1.", "10.", a.real(1, 1000)})},
        {"OMEG", a.real(1, 1.3)},
        {"CONSOL", a.pick({"0.", "1."})},
        {"TIPRE", solk ? a.pick({"1.", "10."}) : a.pick({"11.", "11.5", "13.", "14."})},
        {"ZAMFS", a.whole(18, 40) + "."}};
    const std::map<std::string, std::vector<std::string>> absurd = {
        {"NP", {"0"}},           {"TT", {"0.", "-100.", "99999."}}, {"NT", {"0.", "5000."}},
        {"NRR", {"7"}},          {"UREMA", {"0.", "1.5", "200."}}, {"NW", {"0.", "1.", "12.", "2.5"}},
        {"SF", {"0.", "30."}},   {"KOL", {"0.", "0.5"}},           {"OMEG", {"0."}},
        {"TIPRE", {"0.", "20.", solk ? "11." : "10."}},           {"ZAMFS", {"24", "0.", "300."}}};
    const int changes = std::stoi(a.whole(0, 2));
    for (int c = 0; c < changes; ++c) {
        auto at = absurd.begin();
        std::advance(at, std::stoi(a.whole(0, static_cast<int>(absurd.size()) - 1)));
        answers[at->first] = a.pick(at->second);
    }
    return answers;
}

}  // namespace

TEST(PlanetaryRandomAnswers, EveryRunEndsNormallyOrWithAMathError) {
    for (const std::string program : {"TIRNOS", "TIRN", "SOLK"}) {
        SeededAnswers a(20261226);
        for (int run = 0; run < 20; ++run) {
            const auto answers = answers_for(program, a);
            std::string script;
            for (const auto& [q, v] : answers) script += q + "=" + v + " ";
            SCOPED_TRACE(program + ": " + script);
            ReducerRun r = run_planetary(program, answers);
            if (r.result.exit_code == 0) {
                EXPECT_NE(r.console.find("Stop - Program terminated."), std::string::npos);
                EXPECT_EQ(r.result.err, "");
            } else {
                const int code = r.result.exit_code;
                EXPECT_TRUE(code == 1 || code == 129 || code == 131 || code == 132) << code;
                EXPECT_NE(r.result.err.find("run-time error M6"), std::string::npos) << r.result.err;
            }
        }
    }
}
