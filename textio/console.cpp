// The console unit: records out with carriage control, typed lines in.
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstring>

#include "textio/cp866.h"
#include "textio/io.h"
#include "textio/line_reader.h"
#include "textio/records.h"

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

Console::Console() : in_(stdin), transcode_(utf8_terminal()) { out_.open(stdout, isatty(STDOUT_FILENO)); }

void Console::bind(std::FILE* in, std::FILE* out, bool transcode) {
    flush();
    in_ = in;
    out_.open(out, true);
    transcode_ = transcode;
}

void Console::write(const Records& records) {
    std::string& bytes = out_.bytes();
    std::size_t begin = 0;
    if (transcode_) {
        for (std::size_t end : records.ends) {
            bytes += advance(end > begin ? records.bytes[begin] : ' ');
            if (end > begin + 1) bytes += cp866_to_utf8(records.bytes.substr(begin + 1, end - begin - 1));
            begin = end;
        }
    } else {
        // At most four bytes of line advance stand for the control character.
        std::size_t at = bytes.size();
        bytes.resize(at + records.bytes.size() + 4 * records.ends.size());
        char* p = bytes.data() + at;
        for (std::size_t end : records.ends) {
            for (const char* a = advance(end > begin ? records.bytes[begin] : ' '); *a; ++a) *p++ = *a;
            if (end > begin + 1) p = std::copy(records.bytes.data() + begin + 1, records.bytes.data() + end, p);
            begin = end;
        }
        bytes.resize(static_cast<std::size_t>(p - bytes.data()));
    }
    out_.statement_done(name_);
}

void Console::write_final(const std::string& text) {
    out_.bytes().append("\r\n").append(text).append("\r\n");
    out_.statement_done(name_);
}

std::string Console::next_line() {
    // Everything written so far is out before the program waits.
    flush();
    results().flush();
    std::string line;
    if (!read_line(in_, line)) throw RunError("F6501", ": READ(" + name_ + ")", "end of file encountered", 1);
    return transcode_ ? utf8_to_cp866(line) : line;
}

Console& console() {
    static Console instance;
    return instance;
}

}  // namespace textio
