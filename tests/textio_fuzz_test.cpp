// Arbitrary bytes through the field reader and the line reader: every line
// gives finite values or an F6xxx run-time error, never anything else.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/support/process.h"
#include "textio/io.h"

namespace {

using textio::RunError;

// Holds a single line and then ends the input, whatever bytes the line has; a line feed inside it
// does not split it.
class OneLine : public textio::LineSource {
public:
    explicit OneLine(const std::string& line) : line_(line) {}
    std::string next_line() override {
        if (given_) throw RunError("F6501", ": READ(FUZZ)", "end of file encountered", 1);
        given_ = true;
        return line_;
    }
    const std::string& unit_name() const override { return name_; }

private:
    std::string line_;
    bool given_ = false;
    std::string name_ = "FUZZ";
};

// Lines that look like numbers more often than chance would make them.
std::string random_line(std::mt19937& rng) {
    static const std::string number_bytes = "0123456789+-.eEdD ,";
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> byte(0, 255);
    // `kind` shapes the line: below 5 it starts with 5000 to 14900 bytes, otherwise with 0 to 29.
    // Below 40 the bytes are arbitrary; from 40 on about one in ten is, and the rest come from
    // `number_bytes`.
    int kind = pick(rng);
    std::size_t length = kind < 5 ? 5000 + static_cast<std::size_t>(pick(rng)) * 100 : static_cast<std::size_t>(pick(rng) % 30);
    std::string line;
    for (std::size_t k = 0; k < length; ++k) {
        int p = pick(rng);
        if (kind < 40 || p < 10)
            line += static_cast<char>(byte(rng));  // any byte, control and non-ASCII ones too
        else
            line += number_bytes[static_cast<std::size_t>(p) % number_bytes.size()];
    }
    if (kind % 7 == 0) line += "1e999999999999";
    // Comes after the append, so kinds 0 and 77 end as just this text.
    if (kind % 11 == 0) line = "-.";
    return line;
}

// True when the line read without error.
template <std::size_t N>
bool expect_finite_or_input_error(const std::string& line, textio::Layout layout, bool real) {
    textio::Real reals[N];
    std::int32_t ints[N] = {};
    std::vector<textio::Target> targets;
    for (std::size_t k = 0; k < N; ++k)
        targets.push_back(real ? textio::Target{textio::Target::REAL, &reals[k]}
                               : textio::Target{textio::Target::INTEGER, &ints[k]});
    OneLine in(line);
    try {
        textio::read_fields(in, layout, targets);
        for (const textio::Real& x : reals) EXPECT_TRUE(std::isfinite(x.value()));
        return true;
    } catch (const RunError& e) {
        // Real and integer fields have their own pair of codes. F6501 is in neither, so a layout
        // that needed a second line would fail the test.
        const std::string codes = real ? "F6103 F6104" : "F6100 F6101";
        EXPECT_NE(codes.find(e.code()), std::string::npos) << e.code();
        EXPECT_EQ(e.statement(), ": READ(FUZZ)");
        return false;
    }
}

TEST(Fuzz, ArbitraryLinesThroughNumberFields) {
    // The fixed seed draws the same lines on every run, so a reported line number can be
    // reproduced.
    std::mt19937 rng(20261226);
    int good = 0, refused = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string line = random_line(rng);
        // The braces fix the order of the calls; each layout reads the same line afresh through
        // its own `OneLine`.
        bool ok[] = {expect_finite_or_input_error<1>(line, "F8.3", true),
                     expect_finite_or_input_error<10>(line, "10F6.2", true),
                     expect_finite_or_input_error<1>(line, "F40.0", true),
                     expect_finite_or_input_error<2>(line, "F30.30 F99.5", true),
                     expect_finite_or_input_error<1>(line, "I1", false),
                     expect_finite_or_input_error<3>(line, "3I5", false),
                     expect_finite_or_input_error<1>(line, "I40", false)};
        for (bool b : ok) (b ? good : refused) += 1;
        // The helper's checks do not stop the test, so it stops here at the first bad line and
        // prints at most 200 bytes of it.
        if (HasFailure()) FAIL() << "line " << n << ": " << line.substr(0, 200);
    }
    // The lines are a real mix of numbers and refusals, both paths ran.
    EXPECT_GT(good, 10000);
    EXPECT_GT(refused, 10000);
}

TEST(Fuzz, ArbitraryBytesThroughTheLineReader) {
    std::mt19937 rng(866);
    std::uniform_int_distribution<int> byte(0, 255);
    testing_support::TempDir dir;
    std::string bytes;
    std::size_t lines = 0;
    for (int k = 0; k < 200000; ++k) {
        // The second draw may be LF too, so lines are about 15 bytes long on average.
        char c = static_cast<char>(byte(rng) < 16 ? '\n' : byte(rng));
        bytes += c;
        if (c == '\n') ++lines;
    }
    if (bytes.back() != '\n') ++lines;  // a last line without its LF
    dir.write("R.DAT", bytes);
    textio::DataFile data(dir.file("R.DAT"));
    std::size_t read = 0;
    try {
        // Only an exception ends the loop, and the read that throws is not counted.
        for (;;) {
            textio::Word w;
            data.read("A4", w);
            ++read;
        }
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), "F6501");
    }
    // A lone CR, NUL or other byte taken for a line end or the file's end would make the counts
    // differ.
    EXPECT_EQ(read, lines);
}

}  // namespace
