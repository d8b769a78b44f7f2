// The stop and the run-time errors of a real process: standard output,
// standard error, the exit code and what the results file keeps.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/process.h"

namespace {

using testing_support::run;
using testing_support::Streams;
using testing_support::TempDir;

const std::string STOP = "\r\nStop - Program terminated.\r\n";

TEST(RunEnd, ExistingResultsFileIsLeftUntouched) {
    TempDir dir;
    dir.write("OUT.REZ", "old contents\r\n");
    auto r = run("textio_probe", dir, "", {"exists"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "\r\nrun-time error F6415: OPEN(OUT.REZ)\r\n- file already exists\r\n");
    EXPECT_EQ(dir.read("OUT.REZ"), "old contents\r\n");
}

TEST(RunEnd, MissingDataFile) {
    TempDir dir;
    auto r = run("textio_probe", dir, "", {"missing-data"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "\r\nbefore");
    EXPECT_EQ(r.err, "\r\nrun-time error F6416: OPEN(NODATA.DAT)\r\n- file not found\r\n");
    EXPECT_EQ(dir.read("OUT.REZ"), " before\r\n");
}

TEST(RunEnd, TypedValuesAndTheStop) {
    TempDir dir;
    auto r = run("textio_probe", dir, "15\n", {"read-real"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "\r\nTT=\r\n    .0150" + STOP);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read("OUT.REZ"), " TT=\r\n     .0150\r\n");

    TempDir dir2;
    r = run("textio_probe", dir2, "12\r\n", {"read-int"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(dir2.read("OUT.REZ"), " NP=\r\n   1\r\n");
}

struct ErrorCase {
    const char* probe;
    const char* input;
    int exit_code;
    const char* err;
    const char* file;  // what the results file keeps
};

TEST(RunEnd, RunTimeErrors) {
    const ErrorCase cases[] = {
        {"read-real", "1a\n", 1, "\r\nrun-time error F6103: READ(CON)\r\n- invalid real\r\n", " TT=\r\n"},
        {"read-int", "x\n", 1, "\r\nrun-time error F6101: READ(CON)\r\n- invalid integer\r\n", " NP=\r\n"},
        {"read-real", "-\n", 1, "\r\nrun-time error F6103: READ(CON)\r\n- invalid real\r\n", " TT=\r\n"},
        {"read-int", "-\n", 1, "\r\nrun-time error F6101: READ(CON)\r\n- invalid integer\r\n", " NP=\r\n"},
        {"eof", "", 1, "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n", " TT=\r\n"},
        {"sqrt", "", 1, "run-time error M6201: MATH\r\n- sqrt: DOMAIN error\r\n", " before\r\n"},
        {"divide", "", 131, "run-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n", nullptr},
        {"overflow", "", 132, "run-time error M6104: MATH\r\n- floating-point error: overflow\r\n", nullptr},
    };
    for (const ErrorCase& c : cases) {
        TempDir dir;
        auto r = run("textio_probe", dir, c.input, {c.probe});
        EXPECT_EQ(r.exit_code, c.exit_code) << c.probe;
        EXPECT_EQ(r.err, c.err) << c.probe;
        EXPECT_EQ(r.out.find("Stop"), std::string::npos) << c.probe;
        if (c.file) {
            EXPECT_EQ(dir.read("OUT.REZ"), c.file) << c.probe;
        }
    }
}

TEST(RunEnd, CaughtMathErrorThenNormalStop) {
    TempDir dir;
    auto r = run("textio_probe", dir, "", {"caught"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "\r\ncaught" + STOP);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read("OUT.REZ"), " caught\r\n");
}

TEST(RunEnd, MainRoutineThatReturnsStopsNormally) {
    TempDir dir;
    auto r = run("textio_probe", dir, "", {"returns"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "\r\ndone" + STOP);
}

// The records " RECORD" I6 that the probe writes, numbered from 1.
std::string numbered(int count, const char* line_start, const char* line_end) {
    std::string bytes;
    char record[32];
    for (int k = 1; k <= count; ++k) {
        std::snprintf(record, sizeof record, "%sRECORD%6d%s", line_start, k, line_end);
        bytes += record;
    }
    return bytes;
}

// Many blocks of output, then an error: nothing written is lost, and on a
// console that joins both streams the error follows the last record.
TEST(RunEnd, ErrorAfterManyRecordsComesLast) {
    TempDir dir;
    auto r = run("textio_probe", dir, "", {"late-error"}, Streams{"", true});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, numbered(5000, "\r\n", "") + "run-time error M6201: MATH\r\n- sqrt: DOMAIN error\r\n");
    EXPECT_EQ(dir.read("OUT.REZ"), numbered(5000, " ", "\r\n"));
}

// A results file that takes no more than 1000 bytes, refusing the rest at
// the stop or in the middle of the run.
TEST(RunEnd, ResultsFileThatRefusesBytes) {
    for (const char* probe : {"file-full-at-stop", "file-full-in-run"}) {
        TempDir dir;
        // Standard output is a device: the size limit of the probe does not touch it.
        auto r = run("textio_probe", dir, "", {probe}, Streams{"/dev/null", false});
        EXPECT_EQ(r.exit_code, 1) << probe;
        EXPECT_EQ(r.err, "\r\nrun-time error F6420: WRITE(OUT.REZ)\r\n- write refused\r\n") << probe;
        EXPECT_EQ(dir.read("OUT.REZ"), numbered(100, " ", "\r\n").substr(0, 1000)) << probe;
    }
}

// A program of each family with a short run that ends normally, and the
// data file it opens.
struct FamilyRun {
    const char* program;
    const char* results;
    const char* data;  // shipped data file, nullptr for none
    const char* answers;
};
const FamilyRun FAMILY_RUNS[] = {
    {"MERDOK", "MERDOK.REZ", "QUIBRO.DAT",
     "S\nG\n500.\n50.\n10000.\n1\n100.\n1.\n1.75\n.315\n1.\n45.\n40.\n750.\n650.\n5.\n1\n8.\n18.\n1.\n1.\n1.\n"
     "0.\n1.\n0.\n40.\n17.\n0.\n1.\n1.\n1.\n"},
    {"TIRNOS", "TIRNOS.REZ", "VEMPART.DAT", "1\n0.\nS\nG\n500.\n50.\n10000.\n1\n40.\n3.\n1.75\n10.\n1.1\n0.\n11.\n24.\n"},
    {"BELT", "BELT.REZ", nullptr, "S\nG\n1\n5.\n1450.\n3.\n500.\n.5\n150.\n1.\n6.\n"},
    {"DUF", "DUF.REZ", nullptr, "S\nG\n1.\n0.\n1000.\n100.\n10000.\n450.\n0.\n1\n1\n200.\n202.\n.5\n"},
};

testing_support::RunResult run_in_fresh_folder(const FamilyRun& f, const std::string& answers, int closed,
                                               std::string& file) {
    TempDir dir;
    if (f.data) dir.copy_data(f.data, f.data);
    auto r = run(f.program, dir, answers, {}, Streams{"", false, closed});
    file = dir.read(f.results);
    return r;
}

// A standard stream closed at the start: the results file never takes its
// descriptor and holds its own records only, those a normal run writes first.
TEST(RunEnd, ClosedStandardStreams) {
    for (const FamilyRun& f : FAMILY_RUNS) {
        SCOPED_TRACE(f.program);
        std::string whole, file;
        auto normal = run_in_fresh_folder(f, f.answers, -1, whole);
        ASSERT_EQ(normal.exit_code, 0) << normal.err;
        auto expect_prefix = [&](const std::string& part) {
            EXPECT_FALSE(part.empty());
            EXPECT_EQ(whole.substr(0, part.size()), part);
        };

        // No input: the end of input at the first question.
        auto r = run_in_fresh_folder(f, f.answers, 0, file);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n");
        expect_prefix(file);
        EXPECT_LT(file.size(), whole.size());

        // No output: a console that refuses its first block.
        r = run_in_fresh_folder(f, f.answers, 1, file);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "\r\nrun-time error F6420: WRITE(CON)\r\n- write refused\r\n");
        expect_prefix(file);
        EXPECT_LT(file.size(), whole.size());

        // No error stream: a normal run is whole, and a run cut short by the
        // end of its input keeps its exit code.
        r = run_in_fresh_folder(f, f.answers, 2, file);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(file, whole);
        EXPECT_EQ(r.out, normal.out);
        const std::string answers = f.answers;
        r = run_in_fresh_folder(f, answers.substr(0, answers.size() / 2), 2, file);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "");
        expect_prefix(file);
        EXPECT_LT(file.size(), whole.size());
    }
}

}  // namespace
