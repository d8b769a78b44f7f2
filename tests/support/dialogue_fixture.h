// In-process runs of the programs' data-file reading and dialogues:
// a fresh temporary folder as the current directory, the console bound to
// the typed text and a memory stream, the results file to a memory stream.
// Header only.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "gear/data_areas.h"
#include "gear/program.h"
#include "tests/support/captured_output.h"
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
        capture_.reset();
    }

    // Runs `routine` (D, T) as `program` with `typed` on the console; gives
    // the run-time error's code and statement ("F6416: OPEN(QUIBRO.DAT)"),
    // or "" when the routine returned.
    template <class Routine>
    std::string run(gear::Program program, const std::string& typed, Routine routine) {
        gear::set_program(program);
        D = gear::DesignData{};
        T = gear::TableData{};
        return run_captured(typed, [&] { routine(D, T); });
    }

    // Runs `routine` () with `typed` on the console, as `run` does.
    template <class Routine>
    std::string run_captured(const std::string& typed, Routine routine) {
        capture_.reset();
        capture_ = std::make_unique<CapturedOutput>(typed);
        std::string error;
        try {
            routine();
        } catch (const textio::RunError& e) {
            error = e.code() + e.statement();
        }
        return error;
    }

    // What the console and the results file received, code page 866 bytes.
    std::string screen() { return capture_->console(); }
    std::string file() { return capture_->file(); }

    TempDir dir;
    gear::DesignData D;
    gear::TableData T;

private:
    std::string cwd_;
    std::unique_ptr<CapturedOutput> capture_;
};

}  // namespace testing_support
