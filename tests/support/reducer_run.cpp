/*
 * Plays a reducer run and turns its report into numbers to check. The program's file and console
 * output become UTF-8 first, then `blocks` cuts the file text at its headings, and the checks look
 * values up by label and occurrence. A failed check is recorded in the running test, not returned.
 */
#include "tests/support/reducer_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "textio/cp866.h"

namespace testing_support {

// Headings are found by exact bytes, so a Latin letter in place of its Cyrillic look-alike makes a
// different heading.
const char* const HARDNESS = "TBEPДOCTИ KOЛEC";
const char* const SLOW_STAGE = "ТИХОХОДНАЯ СТУПЕНЬ:";
const char* const FAST_STAGE = "БЫСРОХОДНАЯ СТУПЕНЬ:";
const char* const COSTS = "масса редуктора";
const char* const NOT_DESIGNED = "ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ";
const char* const OVERLOADED = "ВНИМАНИЕ:";

ReducerRun run_answers(const std::string& program, const TempDir& dir, const std::string& results_name,
                       const std::vector<std::string>& answers) {
    std::string typed = "IVANOV I.I.\nMT-31\n";
    for (const std::string& a : answers) typed += a + "\n";
    ReducerRun r;
    r.result = run(program, dir, typed);
    r.file = textio::cp866_to_utf8(dir.read(results_name));
    r.console = textio::cp866_to_utf8(r.result.out);
    return r;
}

ReducerRun run_reducer(const std::string& program, const std::string& data_name,
                       const std::string& results_name, const std::vector<std::string>& answers) {
    TempDir dir;
    dir.copy_data("QUIBRO.DAT", data_name);
    return run_answers(program, dir, results_name, answers);
}

// Only entries with this name count down `occurrence`: for Z, U, Z and occurrence 1, the second Z
// is returned. A missing label fails the test and gives NaN, which no tolerance accepts.
double Block::at(const std::string& name, int occurrence) const {
    for (const Labelled& v : values)
        if (v.name == name && occurrence-- == 0) return v.value;
    ADD_FAILURE() << "no " << name << " in block " << heading;
    return NAN;
}

std::string Block::text(const std::string& name, int occurrence) const {
    for (const Labelled& v : values)
        if (v.name == name && occurrence-- == 0) return v.text;
    return "";
}

std::vector<Block> blocks(const std::string& file) {
    std::vector<Block> out;
    for (const std::string& line : lines_of(file)) {
        for (const char* h : {HARDNESS, SLOW_STAGE, FAST_STAGE, COSTS, NOT_DESIGNED, OVERLOADED})
            if (line.find(h) != std::string::npos) out.push_back({h, {}});
        // Values before the first heading are dropped; those on a heading's own line belong to its
        // block.
        if (out.empty()) continue;
        for (const Labelled& v : labelled_values(line)) out.back().values.push_back(v);
    }
    return out;
}

double first_value(const std::string& text, const std::string& name) {
    for (const std::string& line : lines_of(text))
        for (const Labelled& v : labelled_values(line))
            if (v.name == name) return v.value;
    return NAN;
}

void check_stage(const Block& s, double TTED, double SIGN) {
    SCOPED_TRACE(s.heading);
    const double deg = M_PI / 180;
    double Z1 = s.at("Z", 0), Z2 = s.at("Z", 1);
    // The tolerances allow for printed rounding: teeth 20 and 63 give 3.15, and U may differ by
    // just over half a hundredth.
    EXPECT_NEAR(s.at("U"), Z2 / Z1, 0.0051);
    EXPECT_NEAR(s.at("AW"), (s.at("DW", 1) + SIGN * s.at("DW", 0)) / 2, 0.006);
    double FT = s.at("FT");
    EXPECT_NEAR(s.at("FR"), FT * std::tan(s.at("ALFTW") * deg), 1.0 + FT * 2e-4);
    EXPECT_NEAR(s.at("FA"), FT * std::tan(s.at("BET") * deg), 1.0 + FT * 2e-4);
    double SGH = s.at("SGH");
    // With TTED 2.25 and SGH 400, SGHM must be 600 within 2.2.
    EXPECT_NEAR(s.at("SGHM"), SGH * std::sqrt(TTED), 1.0 + SGH * 0.003);
    for (int gear = 0; gear < 2; ++gear) {
        double SGF = s.at("SGF", gear);
        EXPECT_NEAR(s.at("SGFM", gear), TTED * SGF, 0.6 + SGF * 0.006 + 0.5 * TTED);
        EXPECT_EQ(s.at("Z", gear), std::floor(s.at("Z", gear)));
        EXPECT_EQ(s.at("BW", gear), std::floor(s.at("BW", gear)));
    }
    double ST = s.at("ST");
    EXPECT_EQ(ST, std::floor(ST));
    EXPECT_GE(ST, 4);
}

void check_costs(const Block& c) {
    EXPECT_NEAR(c.at("CENSU"), c.at("CENRE") + c.at("CENED") + c.at("CENEN"), 0.016);
}

void expect_same_report(const ReducerRun& r) {
    std::size_t at = 0;
    for (const std::string& record : lines_of(r.file)) {
        // The first character is carriage control and is not shown. An empty record is handled
        // apart because `substr(1)` would throw on it.
        std::string shown = "\r\n" + (record.empty() ? std::string() : record.substr(1));
        std::size_t found = r.console.find(shown, at);
        ASSERT_NE(found, std::string::npos) << "not on the console: " << record;
        // Searching on from here keeps the order and makes a repeated record appear twice, while
        // prompts may stand between records.
        at = found + shown.size();
    }
}

}  // namespace testing_support
