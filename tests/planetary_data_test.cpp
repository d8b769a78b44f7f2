// Reading of VEMPART.DAT, the two console answers that replace file values,
// and the echo of the data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "planetary/data_file.h"
#include "tests/support/dialogue_fixture.h"

namespace {

using testing_support::cp866;

class PlanetaryDataFile : public testing_support::InProcessRun {
protected:
    // Reads the data file with `typed` on the console; gives the run-time
    // error's code and statement, or "" when the routine returned.
    std::string read(const std::string& typed) {
        P = planetary::PlanetaryData{};
        return run_captured(typed, [&] { planetary::read_planetary_data(P); });
    }

    // The shipped file with lines replaced (numbered from 1), and only its
    // first `kept` lines.
    void write_with_lines(const std::vector<std::pair<int, std::string>>& replaced, std::size_t kept = 48) {
        dir.copy_data("VEMPART.DAT", ".shipped");
        const std::string shipped = dir.read(".shipped");
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = shipped.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(shipped.substr(at, end - at));
        ASSERT_EQ(lines.size(), 48u);
        for (const auto& [number, line] : replaced) lines.at(number - 1) = line;
        lines.resize(kept);
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\n";
        dir.write("VEMPART.DAT", bytes);
    }

    planetary::PlanetaryData P;
};

// The echo of the shipped file with NP typed as 3 and BETFS as 15 (without a
// point: 0.15 degrees), each record whole, as the results file holds it.
const std::vector<std::string> ECHO = {
    "",
    "            ИCXOДHЫE ПAPAMETPЫ :",
    "    NP= 3 NWR=  1. BKAN= 0.",
    " BETFS=   .15 BETMI=  8.00",
    "  BETMA= 20.00 KPD= .97 ZETR=1.00",
    " YR= 1.0 PSI1= 1.1 PAR= 1.0",
    "  GAM= 7.85 FTRPD=  .005",
    "  XAFS=  .00 XGFS=  .00 XBFS=  .00 Z0FS=   0.",
    "  X0FS=  .00 DA0FS=   .00 STFS=   .0 KHBFS=  .0",
    "  KFBFS=  .0 YEP= 1.0",
    "      PI= 3.14159 E1= 210000. E2= 210000.",
    "  PUAS=  .30 HA= 1.00 HL= 2.00",
    "  C=  .25 ROF=  .38 HK1=  .00 HK2=  .00",
    "HG=  .00 ALF=20.00 EPMI= 1.20",
};

TEST_F(PlanetaryDataFile, ShippedFileAnswersAndEchoOnBothOutputs) {
    dir.copy_data("VEMPART.DAT", "VEMPART.DAT");
    ASSERT_EQ(read("3\n15\n"), "");

    // The prompts, then the echo; every record loses its first column on the
    // screen, so "HG=" shows as "G=".
    std::string prompts = "\r\n" + cp866(" NP=1 для косозуб.передачи,NP=3 для прямозуб.") + "\r\n    NP=" + "\r\n" +
                          cp866(" фикс.угол наклона зуба BETFS") + "\r\n    BETFS=";
    std::string shown, filed;
    for (const std::string& r : ECHO) {
        shown += "\r\n" + (r.empty() ? "" : cp866(r).substr(1));
        filed += cp866(r) + "\r\n";
    }
    EXPECT_EQ(screen(), prompts + shown);
    EXPECT_EQ(file(), filed);

    // The typed values replace the file's; the angles stay in degrees.
    EXPECT_EQ(P.NP, 3);
    EXPECT_EQ(P.BETFS.value(), 0.15f);
    EXPECT_EQ(P.ALF.value(), 20.f);
    EXPECT_EQ(P.BETMI.value(), 8.f);
    // One value of each later record, and the ends of the runs over lines.
    EXPECT_EQ(P.PMOT[9].value(), 15.f);
    EXPECT_EQ(P.NMOT[3][9].value(), 730.f);
    EXPECT_EQ(P.TTMOT[3][0].value(), 1.7f);
    EXPECT_EQ(P.MAMOT[3][9].value(), 185.f);
    EXPECT_EQ(P.D1MOT[3][9].value(), 55.f);
    EXPECT_EQ(P.L1MOT[0][0].value(), 40.f);
    EXPECT_EQ(P.H1MOT[3][9].value(), 180.f);
    EXPECT_EQ(P.HRCA_VARIANTS[0].value(), 28.5f);
    EXPECT_EQ(P.HRCG_VARIANTS[1].value(), 42.f);
    EXPECT_EQ(P.HRCB_VARIANTS[2].value(), 32.f);
    EXPECT_EQ(P.SGTA_VARIANTS[2].value(), 800.f);
    EXPECT_EQ(P.SGTB_VARIANTS[0].value(), 640.f);
    EXPECT_EQ(P.MODULE_SERIES[20].value(), 10.f);
    EXPECT_EQ(P.MUH[5].value(), 0.063f);
    EXPECT_EQ(P.MUF[11].value(), 0.004f);
    EXPECT_EQ(P.CENTRE_DISTANCE_SERIES[79].value(), 3750.f);
    EXPECT_EQ(P.COST_TABLE[2][13].value(), 24.f);
}

TEST_F(PlanetaryDataFile, AnswersReplaceTheFileValuesAsTyped) {
    dir.copy_data("VEMPART.DAT", "VEMPART.DAT");
    struct Case {
        const char* typed;
        int NP;
        float BETFS;
    };
    const Case cases[] = {
        {"3\n0\n", 3, 0},          // spur, no helix, whatever the file holds
        {"1\n15.\n", 1, 15},       // with the point: degrees
        {"\n\n", 0, 0},            // empty answers read 0
        {"12\n12.5\n", 12, 12.5f}, // NP takes two columns
    };
    for (const Case& c : cases) {
        ASSERT_EQ(read(c.typed), "") << c.typed;
        EXPECT_EQ(P.NP, c.NP) << c.typed;
        EXPECT_EQ(P.BETFS.value(), c.BETFS) << c.typed;
    }
}

TEST_F(PlanetaryDataFile, ValueWithoutPointTakesTheImpliedDecimals) {
    // ALF in F5.2 (line 5, columns 11-15): 20 reads 0.20 degrees.
    write_with_lines({{5, "   0.   0.   20  1.2"}});
    ASSERT_EQ(read("1\n0\n"), "");
    EXPECT_EQ(P.ALF.value(), 0.2f);
    EXPECT_EQ(P.EPMI.value(), 1.2f);
}

TEST_F(PlanetaryDataFile, ErrorsOfTheFileAndOfTheAnswers) {
    EXPECT_EQ(read("1\n0\n"), "F6416: OPEN(VEMPART.DAT)");
    EXPECT_EQ(screen() + file(), "");  // not a prompt before the open fails

    write_with_lines({}, 47);
    EXPECT_EQ(read("1\n0\n"), "F6501: READ(VEMPART.DAT)");

    dir.copy_data("VEMPART.DAT", "VEMPART.DAT");
    EXPECT_EQ(read("A\n0\n"), "F6101: READ(CON)");
    EXPECT_EQ(read("1\nX\n"), "F6103: READ(CON)");
}

// The cylindrical reader's check, from the same routine: right after the
// close, before the questions, so nothing is written.
TEST_F(PlanetaryDataFile, UnusableEfficiencyOrCatalogueEndsTheRunAtTheRead) {
    const std::string line1 = " 1   1.   0.   0.   8.  20. 0.97   1.   1.";
    auto with_kpd = [&line1](const char* kpd) { return line1.substr(0, 27) + kpd + line1.substr(32); };
    struct Case {
        int line;
        std::string replaced;
        const char* text;  // "" when accepted
    };
    const Case cases[] = {
        {1, with_kpd("   0."), "KPD of the data file must be above 0"},
        {1, with_kpd("  -.5"), "KPD of the data file must be above 0"},
        {6, "  0.75   1.1   1.5    3.   2.2    4.   5.5   7.5   11.   15.", "PMOT of the data file must be ascending"},
        {6, "  0.75   1.1   1.5   2.2   2.2    4.   5.5   7.5   11.   15.", ""},  // equal neighbours
    };
    for (const Case& c : cases) {
        write_with_lines({{c.line, c.replaced}});
        std::string text;
        int exit_code = 0;
        const std::string error = run_captured("1\n0\n", [&] {
            try {
                planetary::read_planetary_data(P);
            } catch (const textio::RunError& e) {
                text = e.text();
                exit_code = e.exit_code();
                throw;
            }
        });
        EXPECT_EQ(text, c.text) << c.replaced;
        if (*c.text == 0) {
            EXPECT_EQ(error, "") << c.replaced;
            continue;
        }
        EXPECT_EQ(error, "F6200: READ(VEMPART.DAT)") << c.replaced;
        EXPECT_EQ(exit_code, 1) << c.replaced;
        EXPECT_EQ(screen() + file(), "") << c.replaced;
    }
}

TEST(PlanetaryDataFileRun, MissingFileEndsTheRunAfterTheTitle) {
    for (const std::string program : {"TIRNOS", "TIRN", "SOLK"}) {
        testing_support::TempDir dir;
        const testing_support::RunResult r = testing_support::run(program, dir, "1\n0\n");
        EXPECT_EQ(r.exit_code, 1) << program;
        EXPECT_EQ(r.err, "\r\nrun-time error F6416: OPEN(VEMPART.DAT)\r\n- file not found\r\n") << program;
        // The title stands in the file and on the screen, nothing after it.
        const std::string file = dir.read(program + ".REZ");
        EXPECT_NE(file.find(cp866("ПPOГPAMMA " + program)), std::string::npos) << program;
        EXPECT_EQ(file.find(cp866("ИCXOДHЫE")), std::string::npos) << program;
        EXPECT_EQ(r.out.find("NP="), std::string::npos) << program;
    }
}

TEST(PlanetaryDataFileRun, SwappedMotorPowersEndTheRunBeforeTheQuestions) {
    testing_support::TempDir dir;
    dir.copy_data("VEMPART.DAT", ".shipped");
    std::string bytes = dir.read(".shipped");
    const std::string powers = "   2.2    3.";
    ASSERT_NE(bytes.find(powers), std::string::npos);
    bytes.replace(bytes.find(powers), powers.size(), "    3.   2.2");
    dir.write("VEMPART.DAT", bytes);
    const testing_support::RunResult r = testing_support::run("TIRNOS", dir, "1\n0\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "\r\nrun-time error F6200: READ(VEMPART.DAT)\r\n- PMOT of the data file must be ascending\r\n");
    EXPECT_EQ(r.out.find("NP="), std::string::npos);
}

}  // namespace
