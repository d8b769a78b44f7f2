#include "textio/line_reader.h"

namespace textio {

bool read_line(std::FILE* f, std::string& line) {
    line.clear();
    // A program reads its streams from one thread: no locking per byte.
    int c = getc_unlocked(f);
    if (c == EOF) return false;
    bool cr_last = false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(f)) {
        if (line.size() < MAX_LINE) line += static_cast<char>(c);
        cr_last = c == '\r';
    }
    if (cr_last && line.size() < MAX_LINE) line.pop_back();
    return true;
}

}  // namespace textio
