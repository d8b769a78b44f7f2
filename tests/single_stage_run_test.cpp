// Whole runs of PALVEK and PALVE on scripted answers with the shipped data file.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tests/support/reducer_run.h"

using namespace testing_support;

namespace {

// The order in which PALVEK asks. Answers are picked from the map by these names, so the list must
// follow the dialogue exactly.
const char* const PALVEK_QUESTIONS[] = {"TT",     "NT",     "LH",    "NRR",  "KOL",   "U0",   "SF",    "PSIBA",
                                        "HRC1FS", "HRC2FS", "SGT1FS", "SGT2FS", "NP",  "BETMI", "BETMA", "NWR",
                                        "BKAN",   "SIGN",   "CONSOL", "UREMA", "ZMIFS", "BETFS"};
// The PALVEK order with TIPRE added after SGT2FS and AW at the end. AW has to stay last because
// run_palve drops it with pop_back.
const char* const PALVE_QUESTIONS[] = {"TT",     "NT",     "LH",     "NRR",    "KOL",   "U0", "SF",    "PSIBA",
                                       "HRC1FS", "HRC2FS", "SGT1FS", "SGT2FS", "TIPRE", "NP", "BETMI", "BETMA",
                                       "NWR",    "BKAN",   "SIGN",   "CONSOL", "UREMA", "ZMIFS", "BETFS", "AW"};

// Returns a fresh basic set that a test can alter before its run. It also holds TIPRE and AW,
// which the PALVEK list does not name. PSIBA "0." leads PALVEK through several face width ratios,
// while a given ratio yields one stage.
std::map<std::string, std::string> answers() {
    return {{"TT", "150."},    {"NT", "150."},    {"LH", "10000."}, {"NRR", "1"},      {"KOL", "100."},
            {"U0", "1."},      {"SF", "1.75"},    {"PSIBA", "0."},  {"HRC1FS", "45."}, {"HRC2FS", "40."},
            {"SGT1FS", "750."}, {"SGT2FS", "650."}, {"TIPRE", "1."}, {"NP", "1"},       {"BETMI", "8."},
            {"BETMA", "18."},  {"NWR", "1."},     {"BKAN", "0."},   {"SIGN", "1."},    {"CONSOL", "0."},
            {"UREMA", "6."},   {"ZMIFS", "17."},  {"BETFS", "0."},  {"AW", "125."}};
}

ReducerRun run_palvek(const std::map<std::string, std::string>& a) {
    return run_reducer("PALVEK", "quibro.dat", "palvek.rez", in_order(PALVEK_QUESTIONS, a));
}

ReducerRun run_palve(const std::map<std::string, std::string>& a) {
    std::vector<std::string> typed = in_order(PALVE_QUESTIONS, a);
    // The answer is compared as text, so a test must write this type exactly as "4."; at() throws
    // if the map has no TIPRE.
    if (a.at("TIPRE") != "4.") typed.pop_back();  // AW is asked for a given centre distance only
    return run_reducer("PALVE", "quibro.dat", "palve.rez", typed);
}

// The stages of a single-stage run: each a fast-stage report and its costs.
std::vector<Block> checked_stages(const ReducerRun& r, double TTED) {
    std::vector<Block> b = blocks(r.file), stages;
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_NE(b[i].heading, NOT_DESIGNED);
        EXPECT_NE(b[i].heading, SLOW_STAGE);
        if (b[i].heading != FAST_STAGE) continue;
        check_stage(b[i], TTED, 1);
        // A single stage has no third shaft, so its moment is reported as zero.
        EXPECT_EQ(b[i].text("TVL3"), ".0");
        // The input moment is the output moment divided by the ratio and an efficiency of 0.98.
        // For example, 150 at U = 4 gives 38.27; the tolerance of 0.06 plus one percent covers the
        // rounding of the printed values.
        EXPECT_NEAR(b[i].at("TVL1"), b[i].at("TVL2") / b[i].at("U") / 0.98, 0.06 + 0.01 * b[i].at("TVL1"));
        // EXPECT_LT records a missing costs block but lets the loop go on, so the next line tests
        // the index again before reading it.
        EXPECT_LT(i + 1, b.size());
        if (i + 1 < b.size()) {
            EXPECT_EQ(b[i + 1].heading, COSTS);
            check_costs(b[i + 1]);
        }
        stages.push_back(b[i]);
    }
    return stages;
}

}  // namespace

TEST(PalvekRun, OneStagePerFaceWidthRatio) {
    ReducerRun r = run_palvek(answers());
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find("\r\nStop - Program terminated.\r\n"), std::string::npos);
    expect_same_report(r);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the program's title.
    EXPECT_EQ(r.file.rfind("               ПPOГPAMMA \"PALVEK\"\r\n", 0), 0u);
    // The first CR LF ends the preceding record and the other three are the empty records PALVEK
    // prints before this heading.
    EXPECT_NE(r.file.find("\r\n\r\n\r\n\r\n          РЕЗУЛЬТАТЫ СЧЕТА:\r\n"), std::string::npos);
    // The first three speed series give ratios of 6 or more at 150 1/min.
    std::size_t refused = 0;
    // The step moves one byte past the last match; without it the search would find the same
    // message forever.
    for (std::size_t at = 0; (at = r.file.find("BEЛИKO URE=", at)) != std::string::npos; ++at) ++refused;
    EXPECT_EQ(refused, 3u);
    double TTED = first_value(r.file, "TTED");
    std::vector<Block> stages = checked_stages(r, TTED);
    // Stops the test here if the count is wrong, because the loop below indexes four stages.
    ASSERT_EQ(stages.size(), 4u);
    const double series[] = {0.1, 0.15, 0.315, 0.4};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(stages[i].at("PSIBA"), series[i]);
    // The single-stage note goes to the console only.
    EXPECT_NE(r.console.find("OДHOCTУПEHЧATЫЙ PEДУKTOP"), std::string::npos);
    EXPECT_EQ(r.file.find("OДHOCTУПEHЧATЫЙ PEДУKTOP"), std::string::npos);
}

TEST(PalvekRun, PowerLimitStops) {
    auto a = answers();
    a["TT"] = "2000.";  // 2000·150/9550/0.98 = 32.05 kW
    a["NT"] = "150.";
    ReducerRun r = run_palvek(a);
    // Exceeding the power limit is a normal end with exit code 0; the message and the absence of
    // any stage show the refusal.
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.file.find("\r\n BEЛИKA MOЩHOCTЬ ЭЛEKTPOДB.(B ПPOГP. PMAX=15 KBT)\r\n       PEDR= 32.05\r\n"),
              std::string::npos);
    EXPECT_EQ(r.file.find(FAST_STAGE), std::string::npos);
}

// TIPRE "4." makes PALVE ask for AW, so the 125 of the basic answers is used. With PSIBA given,
// one stage is expected.
TEST(PalveRun, GivenCentreDistanceIsKept) {
    auto a = answers();
    a["TIPRE"] = "4.";
    a["PSIBA"] = ".315";
    a["UREMA"] = "4.";
    ReducerRun r = run_palve(a);
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    expect_same_report(r);
    std::vector<Block> stages = checked_stages(r, 2.2);
    ASSERT_EQ(stages.size(), 1u);
    // AW is printed with three decimals, so the tolerance allows one unit in the last place but no
    // rounding to another centre distance.
    EXPECT_NEAR(stages[0].at("AW"), 125, 0.0015);
    EXPECT_EQ(r.console.find("OДHOCTУПEHЧATЫЙ PEДУKTOP"), std::string::npos);
    EXPECT_NE(r.console.find("\r\nTIPRE=4."), std::string::npos);
    // Without a motor the design torque is the entered one.
    EXPECT_NEAR(stages[0].at("TVL2"), 150, 0.06);
}

TEST(PalveRun, ReducerTypeNotes) {
    // The first pair names its type, which lets the second be a plain braced list. Each type must
    // show its own note on the console and leave the results file without it.
    for (auto [tipre, note] : {std::pair{"1.", "OДHOCTУПEHЧATЫЙ PEДУKTOP"}, {"10.", "PEДУKTOP ДBУXCTУП.ПЛAHETAPHЫЙ"}}) {
        auto a = answers();
        a["TIPRE"] = tipre;
        a["PSIBA"] = ".315";
        a["UREMA"] = "4.";
        ReducerRun r = run_palve(a);
        ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
        EXPECT_NE(r.console.find(note), std::string::npos) << tipre;
        EXPECT_EQ(r.file.find(note), std::string::npos) << tipre;
        EXPECT_EQ(checked_stages(r, 2.2).size(), 1u);
    }
}
