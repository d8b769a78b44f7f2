#include "tests/support/report_parse.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace testing_support {

std::vector<Labelled> labelled_values(const std::string& line) {
    static const std::regex field(R"(([A-Z][A-Z0-9]*)= *(-?[0-9]*\.?[0-9]*|\*+))");
    std::vector<Labelled> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[2];
        if (text.empty() || text == "." || text == "-") continue;
        double v = text[0] == '*' ? NAN : std::strtod(text.c_str(), nullptr);
        out.push_back({(*it)[1], text, v});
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
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string console_view(const std::string& file_text) {
    std::string out;
    for (const std::string& record : lines_of(file_text)) {
        char control = record.empty() ? ' ' : record[0];
        out += control == '0' ? "\r\n\r\n" : control == '1' ? "\r\n\f" : control == '+' ? "\r" : "\r\n";
        if (!record.empty()) out += record.substr(1);
    }
    return out;
}

}  // namespace testing_support
