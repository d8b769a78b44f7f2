#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "textio/cp866.h"

namespace testing_support {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "reducers-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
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
}  // namespace

RunResult run(const std::string& program, const TempDir& dir, const std::string& input,
              const std::vector<std::string>& args) {
    // Input and output go through files, so that no pipe can fill up and block.
    std::string in_path = dir.path() + "/.stdin", out_path = dir.path() + "/.stdout",
                err_path = dir.path() + "/.stderr";
    dir.write(".stdin", input);
    std::string exe = std::string(BIN_DIR) + "/" + program;
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0) _exit(127);
        int in = open(in_path.c_str(), O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    int fd = open(out_path.c_str(), O_RDONLY);
    r.out = drain(fd);
    close(fd);
    fd = open(err_path.c_str(), O_RDONLY);
    r.err = drain(fd);
    close(fd);
    for (const std::string& p : {in_path, out_path, err_path}) std::remove(p.c_str());
    return r;
}

std::string cp866(const std::string& utf8) { return textio::utf8_to_cp866(utf8); }

}  // namespace testing_support
