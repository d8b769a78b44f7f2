// The console unit: records out with carriage control, typed lines in.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include "textio/cp866.h"
#include "textio/io.h"
#include "textio/line_reader.h"

namespace textio {

namespace {
// A terminal that shows UTF-8 needs the code page 866 texts turned into
// UTF-8; a pipe or file gets the bytes as they are.
bool utf8_terminal() {
    if (!isatty(STDOUT_FILENO)) return false;
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    std::string saved = current ? current : "C";
    std::setlocale(LC_CTYPE, "");
    bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, saved.c_str());
    return utf8;
}

// The line advance that the first character of a record selects.
const char* advance(char control) {
    switch (control) {
        case '0': return "\r\n\r\n";
        case '1': return "\r\n\f";
        case '+': return "\r";
        default: return "\r\n";
    }
}
}  // namespace

Console::Console() : in_(stdin), out_(stdout), transcode_(utf8_terminal()) {}

void Console::bind(std::FILE* in, std::FILE* out, bool transcode) {
    in_ = in;
    out_ = out;
    transcode_ = transcode;
}

void Console::write_records(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& record : records) {
        bytes += advance(record.empty() ? ' ' : record[0]);
        if (record.size() > 1) {
            if (transcode_)
                bytes += cp866_to_utf8(record.substr(1));
            else
                bytes.append(record, 1);
        }
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out_);
    std::fflush(out_);
}

void Console::write_final(const std::string& text) {
    std::string bytes = "\r\n" + text + "\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), out_);
    std::fflush(out_);
}

std::string Console::next_line() {
    std::string line;
    if (!read_line(in_, line)) throw RunError("F6501", ": READ(" + name_ + ")", "end of file encountered", 1);
    return transcode_ ? utf8_to_cp866(line) : line;
}

Console& console() {
    static Console instance;
    return instance;
}

}  // namespace textio
