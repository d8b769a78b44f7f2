// Field input: typed text to values, the line rules of a read statement, the
// console and data-file line ends, and the F6xxx errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/process.h"
#include "textio/io.h"

namespace {

using textio::Real;
using textio::RunError;

// Lines from a list; the end of the list is the end of input.
class Lines : public textio::LineSource {
public:
    explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    std::string next_line() override {
        if (taken_ == lines_.size()) throw RunError("F6501", ": READ(TEST)", "end of file encountered", 1);
        return lines_[taken_++];
    }
    // The reader puts this name into its errors, hence READ(TEST) in the expectations.
    const std::string& unit_name() const override { return name_; }
    std::size_t taken() const { return taken_; }

private:
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
    std::string name_ = "TEST";
};

template <class... Args>
void read(Lines& in, textio::Layout layout, Args&... targets) {
    auto t = textio::detail::collect<textio::Target>(targets...);
    textio::read_fields(in, layout, t);
}

float read_f8_3(const std::string& typed) {
    Lines in({typed});
    // A start value that no case expects shows when a read leaves the target untouched.
    Real x = 99.0f;
    read(in, "F8.3", x);
    return x.value();
}

// Joins code and statement for one comparison. Only `RunError` is caught; a `std::logic_error`
// from a wrong layout goes on to the caller.
std::string error_of(const std::function<void()>& read_statement) {
    try {
        read_statement();
    } catch (const RunError& e) {
        return e.code() + e.statement();
    }
    return "no error";
}

TEST(FieldInput, RealFieldValues) {
    const std::pair<const char*, float> cases[] = {
        {"15", 0.015f},   {"15.", 15.0f},    {"", 0.0f},       {"1 5.", 15.0f},   {"2,5", 0.002f},
        {"  -3.25", -3.25f}, {"+.5", 0.5f},  {"   ", 0.0f},    {"-0", 0.0f},      {"5.", 5.0f},
        {"1.5+2", 150.0f}, {"1.5E2", 150.0f}, {"1.5d-1", 0.15f}, {"15E2", 1.5f},  // no point: scaled by 10^-3 as well
        {"1.5 e 2", 150.0f}, {"2.E-1", 0.2f}, {"1234567899", 12345.678f},  // only the first 8 columns count
        {"1e-99", 0.0f},  {"3.4E38", 3.4e38f},
    };
    for (const auto& [typed, value] : cases) EXPECT_EQ(read_f8_3(typed), value) << '"' << typed << '"';
}

TEST(FieldInput, WhatIsNotANumberIsAnError) {
    // A sign or a point without a digit is no number either; only a blank field reads 0.
    for (const char* typed : {"1a", "1.2.3", "1\t5", "1.5E", "1.5E+", "E5", "-E5", "x", "1.5e+-2", "\xA0" "1", "-",
                              "+", ".", "-.", "+.", " - ", "  . ", "- .", ".E5"})
        EXPECT_EQ(error_of([&] { read_f8_3(typed); }), "F6103: READ(TEST)") << '"' << typed << '"';
    for (const char* typed : {"1.e39", "-9.e38", "1e999999999999", "4e41"})
        EXPECT_EQ(error_of([&] { read_f8_3(typed); }), "F6104: READ(TEST)") << typed;
}

TEST(FieldInput, IntegerFields) {
    auto read_int = [](textio::Layout layout, const std::string& typed) {
        Lines in({typed});
        std::int32_t n = 99;
        read(in, layout, n);
        return n;
    };
    EXPECT_EQ(read_int("I1", "12"), 1);  // only the first column counts
    EXPECT_EQ(read_int("I2", "-5"), -5);
    EXPECT_EQ(read_int("I2", ""), 0);
    EXPECT_EQ(read_int("I3", "   "), 0);
    EXPECT_EQ(read_int("I3", " 4 2"), 4);
    EXPECT_EQ(read_int("I11", "-2147483648"), -2147483647 - 1);
    EXPECT_EQ(read_int("I12", "+00000000007"), 7);
    for (const char* typed : {"1.5", "1e2", "a", "\t1", "--1", "-", "+", " - ", ".", "-."})
        EXPECT_EQ(error_of([&] { read_int("I3", typed); }), "F6101: READ(TEST)") << typed;
    for (const char* typed : {"2147483648", "-2147483649", "99999999999"})
        EXPECT_EQ(error_of([&] { read_int("I11", typed); }), "F6100: READ(TEST)") << typed;
}

TEST(FieldInput, CommaEndsTheFieldAndTheNextBeginsBehindIt) {
    Lines in({"2,5,,1.5   7"});
    Real a, b, c, d;
    read(in, "4F6.2", a, b, c, d);
    EXPECT_EQ(a.value(), 0.02f);
    EXPECT_EQ(b.value(), 0.05f);
    EXPECT_EQ(c.value(), 0.0f);
    EXPECT_EQ(d.value(), 1.5f);  // "1.5   " is one field of six; the 7 lies beyond the fields
}

TEST(FieldInput, TextWordsTakeTheirColumnsAsTheyStand) {
    textio::StudentText name;
    Lines in({"IVANOV IVAN PETROVICH-SIDOROV", "Li"});
    read(in, "5A4", name);
    EXPECT_EQ(std::string(name.w[0].c, 20), "IVANOV IVAN PETROVIC");
    // Reading into the same variable shows that a short line fills the rest with blanks instead of
    // leaving old letters.
    read(in, "5A4", name);
    EXPECT_EQ(std::string(name.w[0].c, 4) + std::string(name.w[1].c, 16), "Li" + std::string(18, ' '));
    textio::Word w;
    Lines in2({"1,2 xyz"});
    read(in2, "A2", w);
    EXPECT_EQ(std::string(w.c, 4), "1,  ");  // a comma is a character in a text field
}

TEST(FieldInput, LinesOfAReadStatement) {
    // Every read statement takes a new line; fewer targets than fields ignore the rest.
    Lines in({"  1.00  2.00  3.00", "  4.00", "  5.00", "  6.00", " 7 8", "  9.00"});
    Real x, y;
    read(in, "3F6.2", x);
    EXPECT_EQ(x.value(), 1.0f);
    read(in, "F6.2", x);
    EXPECT_EQ(x.value(), 4.0f);
    // A slash goes on to the next line.
    read(in, "F6.2 / F6.2", x, y);
    EXPECT_EQ(x.value(), 5.0f);
    EXPECT_EQ(y.value(), 6.0f);
    // nX skips columns.
    std::int32_t n = 0;
    read(in, "2X I2", n);
    EXPECT_EQ(n, 8);
    // Three reads took one line each and the one with the slash took two.
    EXPECT_EQ(in.taken(), 5u);
    // The first field takes the sixth and last line; the slash then finds none.
    EXPECT_EQ(error_of([&] { read(in, "F6.2 / F6.2", x, y); }), "F6501: READ(TEST)");
}

TEST(FieldInput, ShortLinesAndSlashesBeforeTheFirstUnusedField) {
    Lines in({"  1.00", "  2.00", "skipped", "  3.00"});
    // Nonzero start values prove that the blank fields are stored as zero, not left alone.
    Real a = 9.0f, b = 9.0f, c = 9.0f;
    read(in, "3F6.2", a, b, c);  // a short line reads as blanks
    EXPECT_EQ(a.value(), 1.0f);
    EXPECT_EQ(b.value(), 0.0f);
    EXPECT_EQ(c.value(), 0.0f);
    // The statement ends at the first field without a target: the slash
    // before it still moves on by one line.
    read(in, "F6.2 / F6.2", a);
    EXPECT_EQ(a.value(), 2.0f);
    // The slash has passed over the line with the word, which would be refused as a number if it
    // were parsed.
    read(in, "F6.2", a);
    EXPECT_EQ(a.value(), 3.0f);
}

// A layout that does not match its targets raises `std::logic_error`, kept apart from the
// `RunError` that typed text can cause.
TEST(FieldInput, ProgrammingErrorsAreRefused) {
    Lines in({"1", "2"});
    std::int32_t n = 0;
    EXPECT_THROW(read(in, "F6.2", n), std::logic_error);
    EXPECT_THROW(read(in, R"(" A")", n), std::logic_error);
}

// A data file in a temporary folder, read from there.
class DataFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.file(name); }
    testing_support::TempDir dir_;
};

TEST_F(DataFileTest, ATableFillsSeveralLinesAndTheNextReadStartsBehindThem) {
    std::string text;
    for (int line = 0; line < 4; ++line) {
        for (int k = 1; k <= 10; ++k) {
            char field[8];
            // Quarters are exact in binary, so the values can be compared without a tolerance.
            std::snprintf(field, sizeof field, "%6.2f", line * 10 + k + 0.25);
            text += field;
        }
        text += "  comment behind the fields\r\n";  // CR LF line ends
    }
    text += "  7.50  ending line without LF";
    dir_.write("T.DAT", text);
    textio::DataFile data(path("T.DAT"));
    Real table[40];
    // Forty targets run through the ten fields four times, each pass on a new line; text behind
    // column 60 is ignored.
    data.read("10F6.2", std::span<Real>(table));
    for (int k = 0; k < 40; ++k) EXPECT_EQ(table[k].value(), static_cast<float>(k + 1) + 0.25f) << k;
    Real next;
    data.read("F6.2", next);
    EXPECT_EQ(next.value(), 7.5f);
    try {
        data.read("F6.2", next);
        FAIL() << "read beyond the end";
    } catch (const RunError& e) {
        EXPECT_EQ(e.message(), "\r\nrun-time error F6501: READ(" + path("T.DAT") + ")\r\n- end of file encountered\r\n");
    }
}

TEST_F(DataFileTest, AHugeLineIsCutButTheNextLineIsIntact) {
    // Only the first six columns matter, but the reader must go on to the LF, or the second read
    // would start among the nines.
    dir_.write("H.DAT", "  1.25" + std::string(3'000'000, '9') + "\n  2.50\n");
    textio::DataFile data(path("H.DAT"));
    Real x, y;
    data.read("F6.2", x);
    data.read("F6.2", y);
    EXPECT_EQ(x.value(), 1.25f);
    EXPECT_EQ(y.value(), 2.5f);
}

// "F6416: OPEN(name) reason" of a data file that does not open; "opened" when it does.
std::string open_error(const std::string& name) {
    try {
        textio::DataFile data(name);
    } catch (const RunError& e) {
        EXPECT_EQ(e.exit_code(), 1);
        return e.code() + e.statement() + " " + e.text();
    }
    return "opened";
}

TEST_F(DataFileTest, AFileThatDoesNotOpenIsF6416WithTheReason) {
    std::filesystem::create_directory(path("DIR.DAT"));
    EXPECT_EQ(open_error(path("NO.DAT")), "F6416: OPEN(" + path("NO.DAT") + ") file not found");
    EXPECT_EQ(open_error(path("DIR.DAT")), "F6416: OPEN(" + path("DIR.DAT") + ") is a folder");
}

// Root reads any file, so the file without read permission is opened by a
// child process that runs as an ordinary user.
TEST_F(DataFileTest, AFileWithoutReadPermissionSaysSo) {
    dir_.write("NOREAD.DAT", "  1.00\n");
    ASSERT_EQ(chmod(path("NOREAD.DAT").c_str(), 0), 0);
    ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
    int result[2];
    ASSERT_EQ(pipe(result), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(result[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        std::string text = open_error(path("NOREAD.DAT"));
        _exit(::write(result[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(result[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(result[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(result[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no ordinary user to switch to";
    EXPECT_EQ(text, "F6416: OPEN(" + path("NOREAD.DAT") + ") permission denied");
}

// The console reading typed lines from a memory stream.
class ConsoleInput : public ::testing::Test {
protected:
    void type(const std::string& text, bool transcode = false) {
        // `fmemopen` reads from this buffer in place, so the text must live as long as the stream.
        typed_ = text;
        in_ = fmemopen(typed_.data(), typed_.size(), "r");
        out_ = open_memstream(&out_buf_, &out_size_);
        textio::console().bind(in_, out_, transcode);
    }
    void TearDown() override {
        // The console gets the standard streams back before the test's own are closed, so it is
        // not left with closed ones. The output buffer is freed last, since `fclose` may still
        // write to it.
        textio::console().bind(stdin, stdout, false);
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        std::free(out_buf_);
    }
    std::string typed_;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    char* out_buf_ = nullptr;
    std::size_t out_size_ = 0;
};

TEST_F(ConsoleInput, EachReadTakesOneTypedLine) {
    // Covers a CR LF end, an LF end, an empty line, which reads as zero, and a last line without
    // LF.
    type("15\r\n15.\n\n7");
    Real a, b, c, d;
    textio::read_console("F8.3", a);
    textio::read_console("F8.3", b);
    textio::read_console("F8.3", c);
    textio::read_console("F8.3", d);
    EXPECT_EQ(a.value(), 0.015f);
    EXPECT_EQ(b.value(), 15.0f);
    EXPECT_EQ(c.value(), 0.0f);
    EXPECT_EQ(d.value(), 0.007f);
    try {
        textio::read_console("F8.3", a);
        FAIL() << "read beyond the end of input";
    } catch (const RunError& e) {
        EXPECT_EQ(e.message(), "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n");
    }
}

TEST_F(ConsoleInput, UtfEightTypingBecomesCodePage866) {
    // Twelve UTF-8 bytes become six, one per letter, leaving 14 of the 20 columns blank.
    type("Иванов\n", true);
    textio::StudentText name;
    textio::read_console("5A4", name);
    EXPECT_EQ(std::string(name.w[0].c, 20), testing_support::cp866("Иванов") + std::string(14, ' '));
}

TEST_F(ConsoleInput, ANumberFieldErrorNamesTheConsole) {
    type("1a\n");
    Real x;
    EXPECT_EQ(error_of([&] { textio::read_console("F8.3", x); }), "F6103: READ(CON)");
}

}  // namespace
