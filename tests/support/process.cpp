/*
 * Starts a program in a temporary folder through fork and execv, then collects its exit code and
 * the bytes it wrote. One way runs it to the end with files as its standard streams; the other
 * keeps pipes open, so that a test can alternate between waiting for text and typing a line. Both
 * share the same start, exit-code and file-collecting helpers, and keep their stream files as
 * hidden names inside the run's folder, which must therefore outlive the run.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "textio/cp866.h"

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "reducers-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do; the code is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

void TempDir::copy_data(const std::string& name, const std::string& as) const {
    std::filesystem::copy_file(std::string(DATA_DIR) + "/" + name, file(as),
                               std::filesystem::copy_options::overwrite_existing);
}

namespace {
std::string drain(int fd) {
    std::string s;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    return s;
}

// Starts BIN_DIR/<program> in `dir` on the given descriptors, without the
// standard one `closed` (-1: none).
pid_t spawn(const std::string& program, const TempDir& dir, const std::vector<std::string>& args, int in, int out,
            int err, int closed = -1) {
    std::string exe = std::string(BIN_DIR) + "/" + program;
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The child leaves through _exit, which does not flush stdio buffers copied from the
        // parent or run its exit handlers. Code 127 therefore also stands for a folder, descriptor
        // or program that could not be opened.
        if (chdir(dir.path().c_str()) != 0 || in < 0 || out < 0 || err < 0) _exit(127);
        // The callers' descriptors are close-on-exec; the copies made by dup2 are not, so just
        // these survive execv.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (closed >= 0) close(closed);
        std::vector<char*> argv;
        argv.push_back(exe.data());
        // execv wants writable char pointers, so they point into this copy, which has to stay
        // alive until the call.
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

int exit_code_of(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A program killed by a signal gives 128 plus its number, as in a shell: SIGABRT, 6, becomes
    // 134.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string take_file(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY);
    std::string s = fd < 0 ? "" : drain(fd);
    if (fd >= 0) close(fd);
    std::remove(path.c_str());
    return s;
}
}  // namespace

RunResult run(const std::string& program, const TempDir& dir, const std::string& input,
              const std::vector<std::string>& args, const Streams& streams) {
    // Input and output go through files, so that no pipe can fill up and block.
    std::string in_path = dir.path() + "/.stdin", out_path = dir.path() + "/.stdout",
                err_path = dir.path() + "/.stderr";
    dir.write(".stdin", input);
    int in = open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
    // A path given by the caller is opened without O_CREAT and must exist. The hidden output file
    // is then not created, and take_file gives an empty string for it.
    int out = streams.out.empty() ? open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                                  : open(streams.out.c_str(), O_WRONLY | O_CLOEXEC);
    int err = streams.err_to_out ? out : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_t pid = spawn(program, dir, args, in, out, err, streams.closed);
    for (int fd : {in, out, err})
        if (fd >= 0) close(fd);
    RunResult r;
    // Waiting comes first, so the files are complete when they are read.
    r.exit_code = exit_code_of(pid);
    r.out = take_file(out_path);
    r.err = take_file(err_path);
    std::remove(in_path.c_str());
    return r;
}

PipedRun::PipedRun(const std::string& program, const TempDir& dir, const std::vector<std::string>& args)
    : err_path_(dir.path() + "/.stderr") {
    std::signal(SIGPIPE, SIG_IGN);  // typing to a program that has ended fails, it does not kill the test
    int to_child[2], from_child[2];
    if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    int err = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_ = spawn(program, dir, args, to_child[0], from_child[1], err);
    // The parent gives up the child's ends: while it held the write end, reading would never meet
    // the end of output.
    for (int fd : {to_child[0], from_child[1], err})
        if (fd >= 0) close(fd);
    in_ = to_child[1];
    out_ = from_child[0];
}

PipedRun::~PipedRun() {
    if (pid_ > 0) finish();
}

bool PipedRun::read_some() {
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, 60000) <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
}

bool PipedRun::wait_for(const std::string& text) {
    for (;;) {
        // The search restarts at seen_ after each read, so a text split between two reads is still
        // found. With output "A? B? ", waiting for "A?" moves seen_ to 2, and a second wait for
        // "A?" needs a new one.
        std::size_t at = output_.find(text, seen_);
        if (at != std::string::npos) {
            seen_ = at + text.size();
            return true;
        }
        if (!read_some()) return false;
    }
}

void PipedRun::type(const std::string& line) {
    std::string bytes = line + "\n";
    if (in_ >= 0 && ::write(in_, bytes.data(), bytes.size()) < 0) {
        // the program has ended; finish() tells how
    }
}

RunResult PipedRun::finish() {
    RunResult r;
    // Closing the pipe is the child's end of input. The output is drained before waitpid, since a
    // child blocked on a full pipe would not end.
    if (in_ >= 0) close(in_);
    in_ = -1;
    while (read_some()) {
    }
    close(out_);
    r.exit_code = exit_code_of(pid_);
    // Marks the child as collected, so that the destructor does not finish it again.
    pid_ = -1;
    r.out = output_;
    r.err = take_file(err_path_);
    return r;
}

std::string cp866(const std::string& utf8) { return textio::utf8_to_cp866(utf8); }

}  // namespace testing_support
