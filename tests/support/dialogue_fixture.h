// In-process runs of the cylindrical programs' data-file reading and dialogue:
// a fresh temporary folder as the current directory, the console bound to
// the typed text and a memory stream, the results file to a memory stream.
// Header only: each test program builds from one source file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gear/data_areas.h"
#include "gear/program.h"
#include "tests/support/process.h"
#include "textio/io.h"

namespace testing_support {

class InProcessRun : public ::testing::Test {
protected:
    void SetUp() override {
        char* cwd = getcwd(nullptr, 0);
        cwd_ = cwd;
        std::free(cwd);
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
    }

    void TearDown() override {
        EXPECT_EQ(chdir(cwd_.c_str()), 0);
        release();
    }

    // Runs `routine` (D, T) as `program` with `typed` on the console; gives
    // the run-time error's code and statement ("F6416: OPEN(QUIBRO.DAT)"),
    // or "" when the routine returned.
    template <class Routine>
    std::string run(gear::Program program, const std::string& typed, Routine routine) {
        gear::set_program(program);
        D = gear::DesignData{};
        T = gear::TableData{};
        release();
        typed_ = typed;
        // fmemopen refuses an empty buffer.
        std::FILE* in = typed_.empty() ? std::fopen("/dev/null", "r") : fmemopen(typed_.data(), typed_.size(), "r");
        screen_ = open_memstream(&screen_buf_, &screen_size_);
        file_ = open_memstream(&file_buf_, &file_size_);
        textio::console().bind(in, screen_, false);
        textio::results().bind(file_, "TEST.REZ");
        std::string error;
        try {
            routine(D, T);
        } catch (const textio::RunError& e) {
            error = e.code() + e.statement();
        }
        textio::console().bind(stdin, stdout, false);
        textio::results().bind(nullptr, "");
        std::fclose(in);
        return error;
    }

    // What the console and the results file received, code page 866 bytes.
    std::string screen() {
        std::fflush(screen_);
        return std::string(screen_buf_, screen_size_);
    }
    std::string file() {
        std::fflush(file_);
        return std::string(file_buf_, file_size_);
    }

    TempDir dir;
    gear::DesignData D;
    gear::TableData T;

private:
    void release() {
        if (screen_) std::fclose(screen_);
        if (file_) std::fclose(file_);
        std::free(screen_buf_);
        std::free(file_buf_);
        screen_ = file_ = nullptr;
        screen_buf_ = file_buf_ = nullptr;
        screen_size_ = file_size_ = 0;
    }

    std::string cwd_, typed_;
    std::FILE* screen_ = nullptr;
    std::FILE* file_ = nullptr;
    char* screen_buf_ = nullptr;
    char* file_buf_ = nullptr;
    std::size_t screen_size_ = 0, file_size_ = 0;
};

}  // namespace testing_support
