// The data unit: an existing file read line by line.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "textio/io.h"
#include "textio/line_reader.h"

namespace textio {

namespace {
// Why the file could not be opened: a missing file keeps its old words.
std::string open_failure(int error) {
    if (error == ENOENT) return "file not found";
    if (error == EISDIR) return "is a folder";
    std::string text = std::strerror(error);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}
}  // namespace

DataFile::DataFile(const std::string& name) : name_(name) {
    file_ = std::fopen(name.c_str(), "rb");
    int error = file_ ? 0 : errno;
    // A folder of that name opens but holds no lines.
    struct stat info;
    if (file_ && fstat(fileno(file_), &info) != 0) error = errno;
    if (file_ && error == 0 && S_ISDIR(info.st_mode)) error = EISDIR;
    if (error != 0) {
        close();
        throw RunError("F6416", ": OPEN(" + name + ")", open_failure(error), 1);
    }
}

DataFile::~DataFile() { close(); }

void DataFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::string DataFile::next_line() {
    if (!file_) throw std::logic_error("read of the closed data file " + name_);
    std::string line;
    if (!read_line(file_, line)) throw RunError("F6501", ": READ(" + name_ + ")", "end of file encountered", 1);
    return line;
}

}  // namespace textio
