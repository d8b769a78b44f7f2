/*
 * Plays the scripted answers to a planetary reducer program, then turns its printed report back
 * into numbers and tests them against gear mechanics. A test may alter the preset answer map
 * before the run; the report comes back as UTF-8, which the parser needs to find its Cyrillic
 * headings. Parsing yields variants holding meshes in printed order, and the stage check takes the
 * two meshes of one stage.
 */
#include "tests/support/planetary_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "textio/cp866.h"

namespace testing_support {

namespace {

// Order in which the answers are typed. NP and BETFS are absent because they go in earlier, ahead
// of the name and group.
const char* const QUESTIONS[] = {"TT", "NT", "LH", "NRR", "UREMA", "NW", "SF", "KOL", "OMEG", "CONSOL", "TIPRE",
                                 "ZAMFS"};

// The value of a stage heading's line: "отношение UБ= 4.50",
// "расстоянию PSIBAБ=  .500".
double heading_value(const std::string& line) {
    // strtod skips the blanks after the sign, so "=  .500" gives 0.5. Without a sign the result is
    // NAN, which fails a later EXPECT_NEAR.
    std::size_t eq = line.find('=');
    return eq == std::string::npos ? NAN : std::strtod(line.c_str() + eq + 1, nullptr);
}

}  // namespace

std::map<std::string, std::string> planetary_answers(const std::string& program) {
    std::map<std::string, std::string> a = {
        {"NP", "1"},    {"BETFS", "0."}, {"TT", "500."}, {"NT", "50."},     {"LH", "10000."}, {"NRR", "1"},
        {"UREMA", "40."}, {"NW", "3."},  {"SF", "1.75"}, {"KOL", "10."},    {"OMEG", "1.1"},  {"CONSOL", "0."},
        {"TIPRE", "11."}, {"ZAMFS", "24."}};
    if (program == "TIRN") a["UREMA"] = "30.";
    if (program == "SOLK") {
        a["UREMA"] = "4.8";
        a["TIPRE"] = "10.";
    }
    return a;
}

ReducerRun run_planetary(const std::string& program, const std::map<std::string, std::string>& answers) {
    TempDir dir;
    dir.copy_data("VEMPART.DAT", "VEMPART.DAT");
    std::string typed = answers.at("NP") + "\n" + answers.at("BETFS") + "\nIVANOV I.I.\nMT-31\n";
    for (const std::string& a : in_order(QUESTIONS, answers)) typed += a + "\n";
    ReducerRun r;
    r.result = run(program, dir, typed);
    r.file = textio::cp866_to_utf8(dir.read(program + ".REZ"));
    r.console = textio::cp866_to_utf8(r.result.out);
    return r;
}

std::vector<PrintedVariant> planetary_variants(const std::string& file, bool one_stage) {
    std::vector<PrintedVariant> out;
    bool slow = false;
    int meshes_of_stage = 0;
    double ratio = NAN, psiba = NAN;
    Block* block = nullptr;  // where the labelled values of a line go
    auto new_variant = [&] {
        out.emplace_back();
        // Keeps lines printed before the new variant's first mesh out of the previous variant's
        // last block.
        block = nullptr;
    };
    for (const std::string& line : lines_of(file)) {
        const bool slow_heading = line.find("ТИХОХОДНАЯ СТУПЕНЬ:") != std::string::npos;
        const bool fast_heading = line.find("БЫСТРОХОДНАЯ СТУПЕНЬ:") != std::string::npos;
        const bool sun_heading = line.find("ЗАЦЕПЛЕНИЕ \"A-G\":") != std::string::npos;
        if (one_stage ? sun_heading : slow_heading) new_variant();
        // The line marks the current variant if that one has neither costs nor an earlier failure.
        // Two such lines in a row therefore give two variants.
        if (line.find(NOT_DESIGNED) != std::string::npos) {
            // A variant that fails before it prints anything follows the
            // last one's costs.
            if (out.empty() || !out.back().costs.empty() || out.back().not_designed) new_variant();
            out.back().not_designed = true;
            block = nullptr;
            continue;
        }
        if (out.empty()) continue;
        PrintedVariant& v = out.back();
        if (line.find(OVERLOADED) != std::string::npos) ++v.warnings;
        if (slow_heading || fast_heading) {
            slow = slow_heading;
            meshes_of_stage = 0;
        } else if (line.find("отношение U") != std::string::npos) {
            ratio = heading_value(line);
        } else if (line.find("расстоянию PSIBA") != std::string::npos) {
            psiba = heading_value(line);
        } else if (line.find("ШЕСТЕРНЯ:") != std::string::npos) {
            // Each mesh begins with its first gear; the second of a stage is
            // the satellite-ring mesh.
            v.meshes.push_back({slow, ++meshes_of_stage == 2, ratio, psiba, {slow ? "slow" : "fast", {}}});
            block = &v.meshes.back().values;
        } else if (line.find("масса редуктора MARE") != std::string::npos) {
            v.costs.push_back({COSTS, {}});
            block = &v.costs.back();
        }
        // Runs after the branches, so the line that opens a block also gives its own values to it.
        if (block)
            for (const Labelled& l : labelled_values(line)) block->values.push_back(l);
    }
    return out;
}

void check_planetary_stage(const PrintedMesh& sun, const PrintedMesh& ring, double NW, double OMEG, double TTED) {
    SCOPED_TRACE(sun.slow ? "slow stage" : "fast stage");
    const Block &a = sun.values, &b = ring.values;
    const double deg = M_PI / 180;
    const double SUN = a.at("Z1"), SATELLITE = a.at("Z2"), RING = b.at("Z2");
    // With 18 sun and 63 ring teeth the ratio is 1 + 63/18 = 4.5; a heading of 4.50 allows 0.18
    // either way.
    EXPECT_NEAR(1 + RING / SUN, sun.stage_ratio, 0.04 * sun.stage_ratio);
    // Evenly spaced satellites mesh only if the tooth sum divides by their number: 18 + 63 = 81
    // suits 3.
    EXPECT_EQ(std::fmod(SUN + RING, NW), 0.0);
    EXPECT_EQ(b.at("Z1"), SATELLITE);
    EXPECT_EQ(b.at("AW"), a.at("AW"));
    EXPECT_EQ(b.at("M"), a.at("M"));
    for (const Block* m : {&a, &b}) {
        SCOPED_TRACE(m->heading);
        const double TA = m->at("TA"), TH = m->at("TH"), TB = m->at("TB");
        EXPECT_NEAR(TB, TH - TA, 0.11);
        const double FT = m->at("FT");
        const double T = m == &a ? TA : TB, DW = m == &a ? m->at("DW1") : m->at("DW2");
        // 2000 turns N·m and a diameter in mm into newtons: T 100, OMEG 1.1, NW 3 and DW 50 give
        // about 1467. The tolerance grows with FT because rounding in the printed T and DW scales
        // with it.
        EXPECT_NEAR(FT, 2000 * T * OMEG / (NW * DW), 0.6 + FT * (0.06 / T + 0.006 / DW));
        EXPECT_NEAR(m->at("FR"), FT * std::tan(m->at("ALFW1") * deg), 1.0 + FT * 2e-4);
        const double SGH = m->at("SGH");
        // Contact stress follows the square root of load: at TTED 2.25, 600 becomes 900.
        EXPECT_NEAR(m->at("SGHM"), SGH * std::sqrt(TTED), 1.0 + SGH * 0.003);
    }
}

// Overlapping matches count too: "aa" occurs twice in "aaa".
int count_of(const std::string& in, const std::string& text) {
    int n = 0;
    for (std::size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + 1)) ++n;
    return n;
}

}  // namespace testing_support
