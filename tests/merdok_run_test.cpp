// Whole runs of MERDOK on scripted answers with the shipped data file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/process.h"
#include "tests/support/report_parse.h"
#include "textio/cp866.h"

using namespace testing_support;

namespace {

// Answers of the 29 questions, in the order they are asked.
struct Answers {
    std::string TT = "500.", NT = "50.", LH = "10000.", NRR = "1", KOL = "100.", U0 = "1.", SF = "1.75",
                PSIBA = ".315", UBUT = "1.", HRC1FS = "45.", HRC2FS = "40.", SGT1FS = "750.", SGT2FS = "650.",
                TIPRE = "5.", NP = "1", BETMI = "8.", BETMA = "18.", OMEG = "1.", NW = "1.", NWR = "1.",
                BKAN = "0.", SIGN = "1.", CONSOL = "0.", UREMA = "40.", ZMIFS = "17.", BETFS = "0.", GAM = "1.",
                CB = "1.", GAM2 = "1.";
    std::string typed() const {
        std::string s = "IVANOV I.I.\nMT-31\n";
        for (const std::string* a : {&TT, &NT, &LH, &NRR, &KOL, &U0, &SF, &PSIBA, &UBUT, &HRC1FS, &HRC2FS,
                                     &SGT1FS, &SGT2FS, &TIPRE, &NP, &BETMI, &BETMA, &OMEG, &NW, &NWR, &BKAN,
                                     &SIGN, &CONSOL, &UREMA, &ZMIFS, &BETFS, &GAM, &CB, &GAM2})
            s += *a + "\n";
        return s;
    }
};

struct Run {
    RunResult result;
    std::string file;     // results file, UTF-8
    std::string console;  // standard output, UTF-8
};

Run run_merdok(const Answers& a) {
    TempDir dir;
    dir.copy_data("QUIBRO.DAT", "QUIBRO.DAT");
    Run r;
    r.result = run("MERDOK", dir, a.typed());
    r.file = textio::cp866_to_utf8(dir.read("MERDOK.REZ"));
    r.console = textio::cp866_to_utf8(r.result.out);
    return r;
}

// The labelled values of the report, grouped into blocks that start at the
// given headings.
struct Block {
    std::string heading;
    std::vector<Labelled> values;
    double at(const std::string& name, int occurrence = 0) const {
        for (const Labelled& v : values)
            if (v.name == name && occurrence-- == 0) return v.value;
        ADD_FAILURE() << "no " << name << " in block " << heading;
        return NAN;
    }
    std::string text(const std::string& name, int occurrence = 0) const {
        for (const Labelled& v : values)
            if (v.name == name && occurrence-- == 0) return v.text;
        return "";
    }
};

std::vector<Block> blocks(const std::string& file) {
    const char* headings[] = {"TBEPДOCTИ KOЛEC", "ТИХОХОДНАЯ СТУПЕНЬ:", "БЫСРОХОДНАЯ СТУПЕНЬ:", "масса редуктора",
                              "ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ"};
    std::vector<Block> out;
    for (const std::string& line : lines_of(file)) {
        for (const char* h : headings)
            if (line.find(h) != std::string::npos) out.push_back({h, {}});
        if (out.empty()) continue;
        for (const Labelled& v : labelled_values(line)) out.back().values.push_back(v);
    }
    return out;
}

double motor_torque_ratio(const std::string& file) {
    for (const std::string& line : lines_of(file))
        for (const Labelled& v : labelled_values(line))
            if (v.name == "TTED") return v.value;
    return NAN;
}

// Identities that every correctly designed stage satisfies, within the
// rounding of the printed values.
void check_stage(const Block& s, double TTED, double SIGN) {
    SCOPED_TRACE(s.heading);
    const double deg = M_PI / 180;
    double Z1 = s.at("Z", 0), Z2 = s.at("Z", 1);
    EXPECT_NEAR(s.at("U"), Z2 / Z1, 0.0051);
    EXPECT_NEAR(s.at("AW"), (s.at("DW", 1) + SIGN * s.at("DW", 0)) / 2, 0.006);
    double FT = s.at("FT");
    EXPECT_NEAR(s.at("FR"), FT * std::tan(s.at("ALFTW") * deg), 1.0 + FT * 2e-4);
    EXPECT_NEAR(s.at("FA"), FT * std::tan(s.at("BET") * deg), 1.0 + FT * 2e-4);
    double SGH = s.at("SGH");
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

// Every record of the results file stands on the console too, in order.
void expect_same_report(const Run& r) {
    std::string console = r.console;
    std::size_t at = 0;
    for (const std::string& record : lines_of(r.file)) {
        std::string shown = "\r\n" + (record.empty() ? std::string() : record.substr(1));
        std::size_t found = console.find(shown, at);
        ASSERT_NE(found, std::string::npos) << "not on the console: " << record;
        at = found + shown.size();
    }
}

}  // namespace

TEST(MerdokRun, OneVariant) {
    Run r = run_merdok(Answers{});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_EQ(r.result.err, "");
    EXPECT_NE(r.console.find("\r\nStop - Program terminated.\r\n"), std::string::npos);
    EXPECT_EQ(r.file.find("Stop"), std::string::npos);
    expect_same_report(r);

    std::vector<Block> b = blocks(r.file);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].heading, std::string("TBEPДOCTИ KOЛEC"));
    EXPECT_EQ(b[1].heading, std::string("ТИХОХОДНАЯ СТУПЕНЬ:"));
    EXPECT_EQ(b[2].heading, std::string("БЫСРОХОДНАЯ СТУПЕНЬ:"));
    EXPECT_EQ(b[3].heading, std::string("масса редуктора"));
    double TTED = motor_torque_ratio(r.file);
    ASSERT_FALSE(std::isnan(TTED));
    check_stage(b[1], TTED, 1);
    check_stage(b[2], TTED, 1);
    check_costs(b[3]);
    // The slow stage reports no input torque, the fast stage no output torque.
    EXPECT_EQ(b[1].text("TVL1"), ".0");
    EXPECT_EQ(b[2].text("TVL3"), ".0");
    EXPECT_NEAR(b[1].at("TVL3"), 500, 0.06);
}

TEST(MerdokRun, EveryVariant) {
    Answers a;
    a.HRC1FS = ".5";
    a.UBUT = "0.";
    a.PSIBA = "0.";
    Run r = run_merdok(a);
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    expect_same_report(r);
    double TTED = motor_torque_ratio(r.file);

    std::vector<Block> b = blocks(r.file);
    int hardness = 0, variants = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i].heading == "TBEPДOCTИ KOЛEC") {
            ++hardness;
        } else if (b[i].heading == "ТИХОХОДНАЯ СТУПЕНЬ:") {
            ASSERT_LT(i + 2, b.size());
            if (b[i + 1].heading == "ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ") continue;
            ASSERT_EQ(b[i + 1].heading, "БЫСРОХОДНАЯ СТУПЕНЬ:");
            check_stage(b[i], TTED, 1);
            check_stage(b[i + 1], TTED, 1);
        } else if (b[i].heading == "масса редуктора") {
            ++variants;
            check_costs(b[i]);
        } else {
            ++variants;
        }
    }
    EXPECT_EQ(hardness, 3);
    EXPECT_EQ(variants, 36);
    // Design warnings go to the console only.
    for (const char* warning : {"ИHTEPФEPEHЦИЯ", "KOЭФФИЦИEHT ПEPEKPЫTИЯ", "ШИPИHA BEHЦA"})
        EXPECT_EQ(r.file.find(warning), std::string::npos) << warning;
}

TEST(MerdokRun, PowerLimitStops) {
    Answers a;
    a.TT = "4000.";  // 4000 N·m at 50 1/min needs 21.81 kW
    Run r = run_merdok(a);
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.file.find(" BEЛИKA MOЩHOCTЬ ЭЛEKTPOДB.(B ПPOГP.PMAX=15KBT)\r\n       PEDR= 21.81\r\n"),
              std::string::npos)
        << r.file;
    EXPECT_EQ(r.file.find("ТИХОХОДНАЯ"), std::string::npos);
    EXPECT_NE(r.console.find("Stop - Program terminated."), std::string::npos);
}

TEST(MerdokRun, NoSpeedSeriesStops) {
    Answers a;
    a.UREMA = "5.";  // even 750 1/min gives a ratio of 15 at 50 1/min
    Run r = run_merdok(a);
    EXPECT_EQ(r.result.exit_code, 0);
    std::size_t count = 0;
    for (std::size_t at = 0; (at = r.file.find("ПEPEДAT.ЧИCЛO PEД. BEЛИKO URE=", at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(r.file.find("общее передаточное"), std::string::npos);
    EXPECT_EQ(r.file.find("TBEPДOCTИ"), std::string::npos);
}
