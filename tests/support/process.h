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

// Where a run's output goes, when not to the files that RunResult reads.
struct Streams {
    std::string out;          // a path for standard output ("/dev/full"); out stays empty
    bool err_to_out = false;  // standard error joins standard output, in the order written
    int closed = -1;          // a standard descriptor (0, 1 or 2) the program starts without
};

// Runs BIN_DIR/<program> with `args` in `dir`, feeding `input` on standard
// input (then end of input).  Standard output is a file, not a terminal.
RunResult run(const std::string& program, const TempDir& dir, const std::string& input,
              const std::vector<std::string>& args = {}, const Streams& streams = {});

// A run whose standard input and output are pipes, driven line by line as a
// user at the keyboard would: wait for a prompt, then type the answer.
class PipedRun {
public:
    PipedRun(const std::string& program, const TempDir& dir, const std::vector<std::string>& args = {});
    ~PipedRun();
    PipedRun(const PipedRun&) = delete;
    PipedRun& operator=(const PipedRun&) = delete;
    // Reads output until `text` stands behind what earlier waits found;
    // false when the program ends or stays silent for a minute first.
    bool wait_for(const std::string& text);
    void type(const std::string& line);  // the line and its line end
    // Ends the input, reads the rest of the output and waits for the end.
    RunResult finish();

private:
    bool read_some();
    int pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string out_path_;
    std::string err_path_;
    std::string output_;
    std::size_t seen_ = 0;
};

// UTF-8 text as the code page 866 bytes the programs write.
std::string cp866(const std::string& utf8);

}  // namespace testing_support
