// Whole runs of MERDOK on scripted answers with the shipped data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tests/support/reducer_run.h"

using namespace testing_support;

namespace {

// The 29 answers of the two-stage dialogue, in the order they are asked.
const char* const QUESTIONS[] = {"TT",    "NT",    "LH",    "NRR",    "KOL",   "U0",   "SF",    "PSIBA",
                                 "UBUT",  "HRC1FS", "HRC2FS", "SGT1FS", "SGT2FS", "TIPRE", "NP",   "BETMI",
                                 "BETMA", "OMEG",  "NW",    "NWR",    "BKAN",  "SIGN", "CONSOL", "UREMA",
                                 "ZMIFS", "BETFS", "GAM",   "CB",     "GAM2"};

std::map<std::string, std::string> one_variant() {
    return {{"TT", "500."},   {"NT", "50."},     {"LH", "10000."},  {"NRR", "1"},      {"KOL", "100."},
            {"U0", "1."},     {"SF", "1.75"},    {"PSIBA", ".315"}, {"UBUT", "1."},    {"HRC1FS", "45."},
            {"HRC2FS", "40."}, {"SGT1FS", "750."}, {"SGT2FS", "650."}, {"TIPRE", "5."},  {"NP", "1"},
            {"BETMI", "8."},  {"BETMA", "18."},  {"OMEG", "1."},    {"NW", "1."},      {"NWR", "1."},
            {"BKAN", "0."},   {"SIGN", "1."},    {"CONSOL", "0."},  {"UREMA", "40."},  {"ZMIFS", "17."},
            {"BETFS", "0."},  {"GAM", "1."},     {"CB", "1."},      {"GAM2", "1."}};
}

ReducerRun run_with(const std::map<std::string, std::string>& answers, const std::string& program = "MERDOK") {
    return run_reducer(program, "QUIBRO.DAT", program + ".REZ", in_order(QUESTIONS, answers));
}

// Checks every printed variant and counts the hardness lines and variants.
void check_variants(const ReducerRun& r, double TTED, int hardness_lines, int variants) {
    std::vector<Block> b = blocks(r.file);
    int hardness = 0, designed = 0, failed = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i].heading == HARDNESS) ++hardness;
        if (b[i].heading == NOT_DESIGNED) ++failed;
        if (b[i].heading != SLOW_STAGE) continue;
        ASSERT_LT(i + 2, b.size());
        ASSERT_EQ(b[i + 1].heading, FAST_STAGE);
        ASSERT_EQ(b[i + 2].heading, COSTS);
        check_stage(b[i], TTED, 1);
        check_stage(b[i + 1], TTED, 1);
        check_costs(b[i + 2]);
        ++designed;
    }
    EXPECT_EQ(hardness, hardness_lines);
    EXPECT_EQ(designed + failed, variants);
    EXPECT_EQ(failed, 0);
}

}  // namespace

TEST(MerdokRun, OneVariant) {
    ReducerRun r = run_with(one_variant());
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_EQ(r.result.err, "");
    EXPECT_NE(r.console.find("\r\nStop - Program terminated.\r\n"), std::string::npos);
    EXPECT_EQ(r.file.find("Stop"), std::string::npos);
    expect_same_report(r);
    double TTED = first_value(r.file, "TTED");
    ASSERT_FALSE(std::isnan(TTED));
    check_variants(r, TTED, 1, 1);

    std::vector<Block> b = blocks(r.file);
    ASSERT_EQ(b.size(), 4u);
    // The slow stage reports no input torque, the fast stage no output torque.
    EXPECT_EQ(b[1].text("TVL1"), ".0");
    EXPECT_EQ(b[2].text("TVL3"), ".0");
    // The output torque is what the chosen 3 kW motor delivers through both
    // stages: 3·9550/50·0.98².
    EXPECT_NEAR(b[1].at("TVL3"), 550.3, 0.06);
    // Its speed, four digits, stands in the motor report.
    EXPECT_NE(r.file.find("\r\n  частота вращения вала электродвигателя NED= 1435.00об/мин\r\n"), std::string::npos);
}

TEST(MerdokRun, EveryVariant) {
    auto a = one_variant();
    a["HRC1FS"] = ".5";
    a["UBUT"] = "0.";
    a["PSIBA"] = "0.";
    ReducerRun r = run_with(a);
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    expect_same_report(r);
    check_variants(r, first_value(r.file, "TTED"), 3, 36);
    // Design warnings go to the console only.
    for (const char* warning : {"ИHTEPФEPEHЦИЯ", "KOЭФФИЦИEHT ПEPEKPЫTИЯ", "ШИPИHA BEHЦA"})
        EXPECT_EQ(r.file.find(warning), std::string::npos) << warning;
}

TEST(MerdokRun, PowerLimitStops) {
    auto a = one_variant();
    a["TT"] = "4000.";  // 4000 N·m at 50 1/min needs 21.81 kW
    ReducerRun r = run_with(a);
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.file.find(" BEЛИKA MOЩHOCTЬ ЭЛEKTPOДB.(B ПPOГP.PMAX=15KBT)\r\n       PEDR= 21.81\r\n"),
              std::string::npos);
    EXPECT_EQ(r.file.find(SLOW_STAGE), std::string::npos);
    EXPECT_NE(r.console.find("Stop - Program terminated."), std::string::npos);
}

// The required power is one expression over both stage efficiencies: here
// 272.481·501.54/9550/0.98/0.98 rounds to the limit 14.9 itself, while a
// value stored after the first division would fall one step below it.
TEST(MerdokRun, PowerAtTheLimitStops) {
    auto a = one_variant();
    a["TT"] = "272.481";
    a["NT"] = "501.540";
    ReducerRun r = run_with(a);
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.file.find(" BEЛИKA MOЩHOCTЬ ЭЛEKTPOДB.(B ПPOГP.PMAX=15KBT)\r\n       PEDR= 14.90\r\n"),
              std::string::npos);
    EXPECT_EQ(r.file.find("общее передаточное"), std::string::npos);
}

TEST(MerdokRun, NoSpeedSeriesStops) {
    auto a = one_variant();
    a["UREMA"] = "5.";  // even 750 1/min gives a ratio of 15 at 50 1/min
    ReducerRun r = run_with(a);
    EXPECT_EQ(r.result.exit_code, 0);
    std::size_t count = 0;
    for (std::size_t at = 0; (at = r.file.find("ПEPEДAT.ЧИCЛO PEД. BEЛИKO URE=", at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(r.file.find("общее передаточное"), std::string::npos);
    EXPECT_EQ(r.file.find(HARDNESS), std::string::npos);
}

// A variant whose formulas break down (here a spur fast stage of three flows,
// whose tooth sum leaves the centre distance) is reported as such; the run
// goes on to the end.
TEST(MerdokRun, VariantThatCannotBeDesignedIsSkipped) {
    auto a = one_variant();
    for (auto [q, v] : {std::pair{"TT", "3000."}, {"NT", "20."}, {"PSIBA", "0."}, {"UBUT", "0."}, {"HRC1FS", "55."},
                        {"HRC2FS", "50."}, {"NP", "3"}, {"BETMI", "0."}, {"BETMA", "0."}, {"NW", "3."}, {"ZMIFS", "8."}})
        a[q] = v;
    ReducerRun r = run_with(a);
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find("\r\nStop - Program terminated.\r\n"), std::string::npos);
    expect_same_report(r);
    int designed = 0, failed = 0;
    for (const Block& b : blocks(r.file)) {
        designed += b.heading == COSTS;
        failed += b.heading == NOT_DESIGNED;
    }
    EXPECT_GT(failed, 0);
    EXPECT_EQ(designed + failed, 12);  // three ratio splits, four face-width ratios
}

// A stage that the pass limit ends while still overloaded is reported with a
// warning behind it, on both outputs; stages within their limits are not.
TEST(MerdokRun, OverloadedStageIsMarked) {
    auto a = one_variant();
    for (auto [q, v] : {std::pair{"TT", "200."}, {"PSIBA", "0."}, {"UBUT", "0."}, {"TIPRE", "4."}, {"NP", "3"},
                        {"BETMA", "30."}, {"NW", "2."}, {"SIGN", "-1."}, {"ZMIFS", "8."}})
        a[q] = v;
    ReducerRun r = run_with(a);
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    expect_same_report(r);
    std::vector<Block> b = blocks(r.file);
    int warnings = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if (b[i].heading != SLOW_STAGE && b[i].heading != FAST_STAGE) continue;
        double contact = std::max(b[i].at("SGH") / b[i].at("SGHD"), b[i].at("SGHM") / b[i].at("SGHMD"));
        double bending = 0;
        for (int gear = 0; gear < 2; ++gear)
            bending = std::max({bending, b[i].at("SGF", gear) / b[i].at("SGFD", gear),
                                b[i].at("SGFM", gear) / b[i].at("SGFMD", gear)});
        bool marked = b[i + 1].heading == OVERLOADED;
        warnings += marked;
        // Within the rounding of the printed stresses.
        if (contact > 1.04 || bending > 1.04) {
            EXPECT_TRUE(marked) << "stage " << i;
        }
        if (marked) {
            EXPECT_GT(std::max(contact, bending), 1.02) << "stage " << i;
        }
    }
    EXPECT_GT(warnings, 0);
}

TEST(MerdoRun, RatioGivenWithoutMotor) {
    auto a = one_variant();
    a["UREMA"] = "20.";
    ReducerRun r = run_with(a, "MERDO");
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    expect_same_report(r);
    EXPECT_EQ(r.file.find("общее передаточное"), std::string::npos);  // no motor report
    check_variants(r, 2.2, 1, 1);
    std::vector<Block> b = blocks(r.file);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(b[1].at("TVL3"), 500, 0.06);  // the entered output torque
    // The actual total ratio goes to the console only and is the product of
    // the two stage ratios.
    EXPECT_EQ(r.file.find("UF="), std::string::npos);
    double UF = first_value(r.console, "UF");
    EXPECT_NEAR(UF, b[1].at("U") * b[2].at("U"), 0.005 + 0.005 * (b[1].at("U") + b[2].at("U")));
    EXPECT_NE(r.console.find("\r\n фактич. передаточное отноншение редуктораUF="), std::string::npos);
}

// The file errors of a real run: an existing results file is left as it was
// and nothing is written; a missing data file ends the run after the title.
TEST(MerdokRun, FileErrors) {
    TempDir dir;
    dir.copy_data("QUIBRO.DAT", "QUIBRO.DAT");
    dir.write("MERDOK.REZ", "earlier run\r\n");
    RunResult existing = run("MERDOK", dir, "");
    EXPECT_EQ(existing.exit_code, 1);
    EXPECT_EQ(existing.out, "");
    EXPECT_EQ(existing.err, "\r\nrun-time error F6415: OPEN(MERDOK.REZ)\r\n- file already exists\r\n");
    EXPECT_EQ(dir.read("MERDOK.REZ"), "earlier run\r\n");

    TempDir empty;
    RunResult missing = run("MERDOK", empty, "");
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.err, "\r\nrun-time error F6416: OPEN(QUIBRO.DAT)\r\n- file not found\r\n");
    EXPECT_NE(empty.read("MERDOK.REZ").find("MERDOK"), std::string::npos);  // the title stays
}
