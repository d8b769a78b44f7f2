// Reading of QUIBRO.DAT: the shipped file, the reading rules, and the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cylindrical/input_dialogue.h"
#include "tests/support/dialogue_fixture.h"

namespace {

using gear::Program;

class DataFile : public testing_support::InProcessRun {
protected:
    std::string read(Program program = Program::MERDOK) {
        return run(program, "", cylindrical::read_data_file);
    }
    // The shipped file with lines replaced (numbered from 1).
    void write_with_lines(const std::vector<std::pair<int, std::string>>& replaced) {
        std::vector<std::string> lines = shipped_lines();
        for (const auto& [number, line] : replaced) lines.at(number - 1) = line;
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\n";
        dir.write("QUIBRO.DAT", bytes);
    }
    std::vector<std::string> shipped_lines() {
        dir.copy_data("QUIBRO.DAT", ".shipped");
        std::string bytes = dir.read(".shipped");
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(bytes.substr(at, end - at));
        return lines;
    }
};

template <std::size_t N>
bool ascending(const gear::Real (&x)[N]) {
    for (std::size_t i = 1; i < N; ++i)
        if (!(x[i] > x[i - 1])) return false;
    return true;
}

TEST_F(DataFile, ShippedFileFillsEveryFieldOfItsRecord) {
    dir.copy_data("QUIBRO.DAT", "QUIBRO.DAT");
    ASSERT_EQ(read(), "");
    EXPECT_EQ(shipped_lines().size(), 49u);
    // Record 1: fine cutters, then coarse ones, largest first.
    EXPECT_EQ(T.SHAPER_DIAMETERS_FINE[0].value(), 50.f);
    EXPECT_EQ(T.SHAPER_DIAMETERS_FINE[4].value(), 10.f);
    EXPECT_EQ(T.SHAPER_DIAMETERS_COARSE[0].value(), 200.f);
    EXPECT_EQ(T.SHAPER_DIAMETERS_COARSE[4].value(), 25.f);
    // Records 2 to 7: the catalogue, one speed series per line.
    EXPECT_TRUE(ascending(T.PMOT));
    EXPECT_EQ(T.PMOT[0].value(), 0.75f);
    EXPECT_GE(T.PMOT[9].value(), 14.9f);
    EXPECT_EQ(T.NMOT[0][0].value(), 2840.f);
    EXPECT_EQ(T.NMOT[0][9].value(), 2940.f);
    EXPECT_EQ(T.NMOT[3][0].value(), 700.f);
    EXPECT_EQ(T.TTMOT[2][0].value(), 2.f);
    EXPECT_EQ(T.TTMOT[3][0].value(), 1.7f);
    EXPECT_EQ(T.MAMOT[3][9].value(), 185.f);
    // Record 6 runs on across its lines: D1MOT, then L1MOT.
    EXPECT_EQ(T.D1MOT[0][9].value(), 42.f);
    EXPECT_EQ(T.D1MOT[1][6].value(), 32.f);  // first value of the second line
    EXPECT_EQ(T.D1MOT[3][9].value(), 55.f);
    EXPECT_EQ(T.L1MOT[0][0].value(), 40.f);
    EXPECT_EQ(T.L1MOT[3][9].value(), 110.f);
    EXPECT_EQ(T.H1MOT[0][0].value(), 71.f);
    EXPECT_EQ(T.H1MOT[3][9].value(), 180.f);
    // Records 8 and 9: six values of a ten-field line.
    EXPECT_EQ(D.HRC1_VARIANTS[0].value(), 28.5f);
    EXPECT_EQ(D.HRC2_VARIANTS[2].value(), 52.f);
    EXPECT_EQ(D.SGT1_VARIANTS[2].value(), 800.f);
    EXPECT_EQ(D.SGT2_VARIANTS[0].value(), 640.f);
    // Series: ascending; the modules run from 1 to 10, beyond which MERDO
    // and PALVE take the larger modules.
    EXPECT_TRUE(ascending(T.MODULE_SERIES));
    EXPECT_EQ(T.MODULE_SERIES[0].value(), 1.f);
    EXPECT_EQ(T.MODULE_SERIES[20].value(), 10.f);
    EXPECT_TRUE(ascending(T.CENTRE_DISTANCE_SERIES));
    EXPECT_EQ(T.CENTRE_DISTANCE_SERIES[0].value(), 40.f);
    EXPECT_EQ(T.CENTRE_DISTANCE_SERIES[79].value(), 3750.f);
    // Record 11: MUH, then MUF of the softer and of the harder materials.
    EXPECT_EQ(T.MUH[0].value(), 1.f);
    EXPECT_EQ(T.MUH[5].value(), 0.063f);
    EXPECT_EQ(T.MUF[6].value(), 1.f);
    EXPECT_EQ(T.MUF[11].value(), 0.004f);
    // Record 13: column by column.
    EXPECT_EQ(T.COST_TABLE[0][0].value(), 9.5f);
    EXPECT_EQ(T.COST_TABLE[0][7].value(), 12.f);
    EXPECT_EQ(T.COST_TABLE[2][13].value(), 24.f);
    EXPECT_EQ(T.PI.value(), 3.14159f);
    EXPECT_EQ(T.E1.value(), 210000.f);
    EXPECT_EQ(T.E2.value(), 210000.f);
    // Record 15 goes to both areas.
    EXPECT_EQ(T.HA.value(), 1.f);
    EXPECT_EQ(T.HL.value(), 2.f);
    EXPECT_EQ(T.C.value(), 0.25f);
    EXPECT_EQ(T.ROF.value(), 0.38f);
    EXPECT_EQ(T.ALF.value(), 20.f);
    EXPECT_EQ(T.EPMI.value(), 1.2f);
    EXPECT_EQ(T.PUAS.value(), 0.3f);
    EXPECT_EQ(D.ZETR.value(), 1.f);
    EXPECT_EQ(D.PSI1.value(), 1.1f);
    // Record 16.
    EXPECT_EQ(D.KFC1.value(), 1.f);
    EXPECT_EQ(D.KFC2.value(), 1.f);
    EXPECT_EQ(D.KPD.value(), 0.98f);
    EXPECT_EQ(D.BETFS.value(), 0.f);
}

TEST_F(DataFile, SingleStageProgramsReadTheLowerCaseName) {
    dir.copy_data("QUIBRO.DAT", "quibro.dat");
    EXPECT_EQ(read(Program::PALVEK), "");
    EXPECT_EQ(D.KPD.value(), 0.98f);
    EXPECT_EQ(read(Program::MERDO), "F6416: OPEN(QUIBRO.DAT)");
}

TEST_F(DataFile, MissingFileEndsTheRunAtTheOpen) {
    EXPECT_EQ(read(Program::MERDOK), "F6416: OPEN(QUIBRO.DAT)");
    EXPECT_EQ(read(Program::PALVE), "F6416: OPEN(quibro.dat)");
}

TEST_F(DataFile, ValuesWithoutPointTakeTheImpliedDecimals) {
    // PMOT in F6.2: 25 reads 0.25; NMOT in F6.0: 1450 reads 1450.
    write_with_lines({{2, "    25   1.1   1.5   2.2    3.    4.   5.5   7.5   11.   15."},
                      {3, "  1450 2810. 2850. 2850. 2840. 2880. 2880. 2900. 2900. 2940."}});
    ASSERT_EQ(read(), "");
    EXPECT_EQ(T.PMOT[0].value(), 0.25f);
    EXPECT_EQ(T.NMOT[0][0].value(), 1450.f);
}

TEST_F(DataFile, ShortLinesAndCommentsLeaveTheRecordsInStep) {
    // Record 10's last line holds one value of ten fields; a comment behind
    // it is not read, and the next record starts on the next line.
    write_with_lines({{27, "    9. 99.99 99.99 is not read"}});
    ASSERT_EQ(read(), "");
    EXPECT_EQ(T.MODULE_SERIES[20].value(), 9.f);
    EXPECT_EQ(T.MUH[0].value(), 1.f);
    EXPECT_EQ(T.MUH[1].value(), 0.5f);
}

TEST_F(DataFile, FileEndingEarlyIsAReadError) {
    std::vector<std::string> lines = shipped_lines();
    std::string bytes;
    for (std::size_t i = 0; i < 48; ++i) bytes += lines[i] + "\n";
    dir.write("QUIBRO.DAT", bytes);
    EXPECT_EQ(read(), "F6501: READ(QUIBRO.DAT)");
}

TEST_F(DataFile, FieldThatIsNotANumberIsAReadError) {
    write_with_lines({{2, "  0.75   1.1   1.5   2.2    3.    4.   5.5   7.5   11.   1S."}});
    EXPECT_EQ(read(), "F6103: READ(QUIBRO.DAT)");
}

TEST_F(DataFile, UnusableEfficiencyOrCatalogueEndsTheRun) {
    auto refusal = [this] {
        EXPECT_EQ(read(), "F6200: READ(QUIBRO.DAT)");
        try {
            cylindrical::read_data_file(D, T);
        } catch (const textio::RunError& e) {
            EXPECT_EQ(e.exit_code(), 1);
            return e.text();
        }
        return std::string("not refused");
    };
    for (const char* kpd : {"    0.", "  -.98"}) {
        write_with_lines({{48, "    1.    1.    0." + std::string(kpd) + "    0.    0.    0.    0.    0.    0."}});
        EXPECT_EQ(refusal(), "KPD of the data file must be above 0") << kpd;
    }
    write_with_lines({{2, "  0.75   1.1   1.5   2.2    3.    4.   5.5   7.5   11.    5."}});
    EXPECT_EQ(refusal(), "PMOT of the data file must be ascending");
}

}  // namespace
