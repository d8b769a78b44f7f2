// The results unit: a file created new, every record whole with CR LF.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "textio/io.h"
#include "textio/records.h"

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
    out_.open(f, false);
    owned_ = true;
    name_ = name;
}

void ResultsFile::write(const Records& records) {
    if (!is_open()) return;  // no results file in this run (a routine tried alone)
    std::string& bytes = out_.bytes();
    std::size_t at = bytes.size();
    bytes.resize(at + records.bytes.size() + 2 * records.ends.size());
    char* p = bytes.data() + at;
    std::size_t begin = 0;
    for (std::size_t end : records.ends) {
        p = std::copy(records.bytes.data() + begin, records.bytes.data() + end, p);
        *p++ = '\r';
        *p++ = '\n';
        begin = end;
    }
    out_.statement_done(name_);
}

int ResultsFile::write_and_close() {
    if (!is_open()) return 0;
    int error = out_.write_out();
    std::FILE* f = out_.release();
    if (owned_ && std::fclose(f) != 0 && error == 0) error = errno;
    return error;
}

void ResultsFile::close() {
    if (int error = write_and_close()) raise_write_error(name_, error);
}

void ResultsFile::close_quietly() { write_and_close(); }

void ResultsFile::bind(std::FILE* f, const std::string& name) {
    close();
    out_.open(f, true);
    owned_ = false;
    name_ = name;
}

ResultsFile& results() {
    static ResultsFile instance;
    return instance;
}

}  // namespace textio
