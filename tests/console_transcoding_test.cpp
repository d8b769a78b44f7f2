// The console of a UTF-8 terminal: code page 866 out as UTF-8, typed UTF-8
// in as code page 866; the results file keeps code page 866.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "textio/cp866.h"
#include "textio/io.h"

namespace {

struct Streams {
    char* out_bytes = nullptr;
    std::size_t out_size = 0;
    char* file_bytes = nullptr;
    std::size_t file_size = 0;
    std::FILE* in;
    std::FILE* out = open_memstream(&out_bytes, &out_size);
    std::FILE* file = open_memstream(&file_bytes, &file_size);
    explicit Streams(const std::string& typed) : in(fmemopen(const_cast<char*>(typed.data()), typed.size(), "r")) {
        textio::console().bind(in, out, true);
        textio::results().bind(file, "TEST.REZ");
    }
    ~Streams() {
        textio::results().close();
        textio::console().bind(stdin, stdout, false);
        std::fclose(in);
        std::fclose(out);
        std::fclose(file);
        std::free(out_bytes);
        std::free(file_bytes);
    }
    std::string console() {
        std::fflush(out);
        return std::string(out_bytes, out_size);
    }
    std::string results() {
        std::fflush(file);
        return std::string(file_bytes, file_size);
    }
};

}  // namespace

TEST(ConsoleTranscoding, Utf8TerminalShowsUtf8AndReadsNamesAsCodePage866) {
    // A Cyrillic name of 20 letters typed in UTF-8 (40 bytes) fills the
    // five words of 5A4 exactly.
    std::string name = "ИВАНОВАЛЕКСАНДРПЕТРО";
    std::string typed = name + "ВИЧ\n";
    Streams s(typed);
    textio::StudentText text;
    textio::read_console("5A4", text);
    std::string read(&text.w[0].c[0], 20);
    EXPECT_EQ(read, textio::utf8_to_cp866(name));

    textio::write_both("5X \"CTУДEHT(Ф.И.O.)\" 5A4", text);
    EXPECT_EQ(s.console(), "\r\n    CTУДEHT(Ф.И.O.)" + name);
    EXPECT_EQ(s.results(), textio::utf8_to_cp866("     CTУДEHT(Ф.И.O.)" + name) + "\r\n");
}
