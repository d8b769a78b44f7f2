// Runs a program of the suite as a process in a fresh folder, with scripted
// answers on standard input, and gives back what it wrote.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exit_code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// A temporary folder, removed with everything in it at the end of its life.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Copies a shipped data file (from data/) into the folder under `as`.
    void copy_data(const std::string& name, const std::string& as) const;

private:
    std::string path_;
};

// Runs BIN_DIR/<program> with `args` in `dir`, feeding `input` on standard
// input (then end of input).  Standard output is a pipe, not a terminal.
RunResult run(const std::string& program, const TempDir& dir, const std::string& input,
              const std::vector<std::string>& args = {});

// UTF-8 text as the code page 866 bytes the programs write.
std::string cp866(const std::string& utf8);

}  // namespace testing_support
