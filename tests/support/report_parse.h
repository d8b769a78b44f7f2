// Reads the numbers back out of a results file, for checks on whole runs.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testing_support {

// One labelled value "NAME=  12.34" of a report line, in reading order.
struct Labelled {
    std::string name;
    std::string text;  // as printed
    double value;      // NaN when the field is asterisks
};

// The labelled values of one line (UTF-8).
std::vector<Labelled> labelled_values(const std::string& line);

// Splits UTF-8 text into lines at CR LF (or LF).
std::vector<std::string> lines_of(const std::string& text);

// The console text that the records of the results file make: each record
// after a CR LF, without its first character.
std::string console_view(const std::string& file_text);

}  // namespace testing_support
