// The data unit: an existing file read line by line.
#include <sys/stat.h>

#include <stdexcept>

#include "textio/io.h"
#include "textio/line_reader.h"

namespace textio {

DataFile::DataFile(const std::string& name) : name_(name) {
    file_ = std::fopen(name.c_str(), "rb");
    // A folder of that name opens but holds no lines: it counts as missing.
    struct stat info;
    if (file_ && (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode))) close();
    if (!file_) throw RunError("F6416", ": OPEN(" + name + ")", "file not found", 1);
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
