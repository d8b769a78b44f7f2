// The results unit: a file created new, every record whole with CR LF.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "textio/io.h"

namespace textio {

void ResultsFile::open(const std::string& name) {
    close();
    // O_EXCL: an existing file is never touched, not even truncated.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    std::FILE* f = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!f) {
        const char* text = errno == EEXIST ? "file already exists" : "cannot create file";
        if (fd >= 0) ::close(fd);
        throw RunError("F6415", ": OPEN(" + name + ")", text, 1);
    }
    file_ = f;
    owned_ = true;
    name_ = name;
}

void ResultsFile::write_records(const std::vector<std::string>& records) {
    if (!file_) return;  // no results file in this run (a routine tried alone)
    std::string bytes;
    for (const std::string& record : records) bytes += record + "\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::fflush(file_);
}

void ResultsFile::close() {
    if (!file_) return;
    if (owned_)
        std::fclose(file_);
    else
        std::fflush(file_);
    file_ = nullptr;
}

void ResultsFile::bind(std::FILE* f, const std::string& name) {
    close();
    file_ = f;
    owned_ = false;
    name_ = name;
}

ResultsFile& results() {
    static ResultsFile instance;
    return instance;
}

}  // namespace textio
