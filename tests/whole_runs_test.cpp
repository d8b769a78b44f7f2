// Whole runs pinned byte for byte.  Every folder tests/runs/<PROGRAM>/<case>/
// holds the typed lines of one run (`typed`), optionally the data file it
// runs on (`data`, else the shipped one; `no-data` for none at all), and what
// the program wrote: `results`, `console`, `stderr` and `exit`.  The test runs
// every case in a fresh folder and shows the first record that differs.
//
// PIN_RUNS=<PROGRAM>/<case> (or a prefix of it) writes the expected files of
// the matching cases from the program as built instead of comparing them: a
// change of what they hold is a change of behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "textio/cp866.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Program {
    const char* name;
    const char* data;     // shipped data file, "" for none
    const char* data_as;  // the name the program opens it by
    const char* results;
};

constexpr Program PROGRAMS[] = {
    {"MERDOK", "QUIBRO.DAT", "QUIBRO.DAT", "MERDOK.REZ"}, {"MERDO", "QUIBRO.DAT", "QUIBRO.DAT", "MERDO.REZ"},
    {"PALVEK", "QUIBRO.DAT", "quibro.dat", "palvek.rez"}, {"PALVE", "QUIBRO.DAT", "quibro.dat", "palve.rez"},
    {"TIRNOS", "VEMPART.DAT", "VEMPART.DAT", "TIRNOS.REZ"}, {"TIRN", "VEMPART.DAT", "VEMPART.DAT", "TIRN.REZ"},
    {"SOLK", "VEMPART.DAT", "VEMPART.DAT", "SOLK.REZ"},    {"BELT", "", "", "BELT.REZ"},
    {"JX", "", "", "JXT.REZ"},                             {"DUF", "", "", "DUF.REZ"},
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// What one run wrote, by the name of the file that pins it.
using Outputs = std::vector<std::pair<std::string, std::string>>;

Outputs run_case(const Program& program, const fs::path& dir) {
    TempDir folder;
    if (fs::exists(dir / "data"))
        folder.write(program.data_as, read_file(dir / "data"));
    else if (*program.data && !fs::exists(dir / "no-data"))
        folder.copy_data(program.data, program.data_as);
    RunResult r = run(program.name, folder, read_file(dir / "typed"));
    return {{"results", folder.read(program.results)},
            {"console", r.out},
            {"stderr", r.err},
            {"exit", std::to_string(r.exit_code) + "\n"}};
}

std::vector<std::string> records(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        end = end == std::string::npos ? bytes.size() : end + 1;
        r.push_back(bytes.substr(at, end - at));
        at = end;
    }
    return r;
}

std::string shown(const std::string& record) {
    std::string s = textio::cp866_to_utf8(record), out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return "\"" + out + "\"";
}

// "" when the bytes are the same, else where and how they first differ.
std::string first_difference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    std::vector<std::string> e = records(expected), a = records(actual);
    std::size_t i = 0;
    while (i < e.size() && i < a.size() && e[i] == a[i]) ++i;
    std::ostringstream s;
    s << "record " << i + 1 << " of " << e.size() << " expected: "
      << (i < e.size() ? shown(e[i]) : "(no more records)") << "\n    written: "
      << (i < a.size() ? shown(a[i]) : "(no more records)");
    return s.str();
}

TEST(WholeRuns, EveryCaseWritesItsPinnedBytes) {
    const char* pin = std::getenv("PIN_RUNS");
    if (pin && !*pin) pin = nullptr;  // an empty prefix would pin every case
    int cases = 0, differing = 0;
    std::string first;
    for (const Program& program : PROGRAMS) {
        fs::path root = fs::path(CASES_DIR) / program.name;
        if (!fs::exists(root)) continue;
        std::vector<fs::path> dirs;
        for (const fs::directory_entry& e : fs::directory_iterator(root))
            if (e.is_directory()) dirs.push_back(e.path());
        std::sort(dirs.begin(), dirs.end());
        for (const fs::path& dir : dirs) {
            ++cases;
            std::string name = std::string(program.name) + "/" + dir.filename().string();
            Outputs outputs = run_case(program, dir);
            if (pin && name.rfind(pin, 0) == 0) {
                for (const auto& [file, bytes] : outputs) write_file(dir / file, bytes);
                continue;
            }
            for (const auto& [file, bytes] : outputs) {
                std::string d = first_difference(read_file(dir / file), bytes);
                if (d.empty()) continue;
                if (differing++ == 0) first = name + ", " + file + ": " + d;
                break;
            }
        }
    }
    EXPECT_GT(cases, 0) << "no case under " << CASES_DIR;
    EXPECT_EQ(differing, 0) << differing << " of " << cases << " cases differ; the first is " << first;
}

}  // namespace
