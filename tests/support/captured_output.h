// Binds the console and the results file to memory for the life of one test
// and gives back the bytes that each of them received.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "textio/io.h"

namespace testing_support {

class CapturedOutput {
public:
    // `typed` is what the console reads; `transcode` binds it as a UTF-8 terminal.
    explicit CapturedOutput(const std::string& typed = "", bool transcode = false) : typed_(typed) {
        // fmemopen refuses an empty buffer.
        in_ = typed_.empty() ? std::fopen("/dev/null", "r") : fmemopen(typed_.data(), typed_.size(), "r");
        console_ = open_memstream(&console_bytes_, &console_size_);
        file_ = open_memstream(&file_bytes_, &file_size_);
        textio::console().bind(in_, console_, transcode);
        textio::results().bind(file_, "TEST.REZ");
    }
    ~CapturedOutput() {
        textio::results().close();
        textio::console().bind(stdin, stdout, false);
        std::fclose(in_);
        std::fclose(console_);
        std::fclose(file_);
        std::free(console_bytes_);
        std::free(file_bytes_);
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::string console() {
        std::fflush(console_);
        return std::string(console_bytes_, console_size_);
    }
    // The console bytes written since the last call.
    std::string take_console() {
        std::string s = console();
        std::rewind(console_);
        return s;
    }
    std::string file() {
        std::fflush(file_);
        return std::string(file_bytes_, file_size_);
    }

private:
    std::string typed_;
    std::FILE* in_;
    std::FILE* console_;
    std::FILE* file_;
    char* console_bytes_ = nullptr;
    char* file_bytes_ = nullptr;
    std::size_t console_size_ = 0;
    std::size_t file_size_ = 0;
};

// The bytes that records (code page 866) make in the results file and, when
// each begins with a blank or is empty, on the console.
inline std::string file_bytes(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r + "\r\n";
    return bytes;
}
inline std::string console_bytes(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += "\r\n" + (r.empty() ? r : r.substr(1));
    return bytes;
}

}  // namespace testing_support
