/*
 * Splits report text into lines, picks labelled numbers out of a line, and rebuilds the console
 * form of a results file. The other two functions work on single lines without their line ends, so
 * `lines_of` comes first. Text that does not form a label and a value is passed over without an
 * error.
 */
#include "tests/support/report_parse.h"

#include <cmath>
#include <cctype>
#include <cstdlib>

namespace testing_support {

std::vector<Labelled> labelled_values(const std::string& line) {
    // A label is an upper-case Latin word directly before "="; the value
    // follows after optional blanks.
    std::vector<Labelled> out;
    for (std::size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
        std::size_t start = eq;
        while (start > 0 && (std::isupper(static_cast<unsigned char>(line[start - 1])) ||
                             std::isdigit(static_cast<unsigned char>(line[start - 1]))))
            --start;
        // A label may hold digits but not start with one: M1=5 counts, 2X=5 does not.
        if (start == eq || !std::isupper(static_cast<unsigned char>(line[start]))) continue;
        std::size_t v = eq + 1;
        while (v < line.size() && line[v] == ' ') ++v;
        std::size_t end = v;
        while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.' ||
                                     line[end] == '-' || line[end] == '*'))
            ++end;
        std::string text = line.substr(v, end - v);
        if (text.empty() || text == "." || text == "-") continue;
        // Asterisks stand for a number too wide for its field, so there is no value to give.
        double value = text[0] == '*' ? NAN : std::strtod(text.c_str(), nullptr);
        out.push_back({line.substr(start, eq - start), text, value});
    }
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A last line without LF is kept; a final LF adds no empty line.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string console_view(const std::string& file_text) {
    std::string out;
    for (const std::string& record : lines_of(file_text)) {
        // An empty record acts like a blank control character. For 0ZERO the result is two line
        // ends, then ZERO.
        char control = record.empty() ? ' ' : record[0];
        out += control == '0' ? "\r\n\r\n" : control == '1' ? "\r\n\f" : control == '+' ? "\r" : "\r\n";
        if (!record.empty()) out += record.substr(1);
    }
    return out;
}

}  // namespace testing_support
