/*
 * Composes the texts of a fatal run-time error, one line for what() and a CR LF report for
 * standard error, and maps math error numbers to their names.
 */
#include "textio/run_error.h"

namespace textio {

// The base is initialised first, so what() is joined from the strings before they are moved away.
RunError::RunError(std::string code, std::string statement, std::string text, int exit_code)
    : std::runtime_error(code + statement + " - " + text),
      code_(std::move(code)),
      statement_(std::move(statement)),
      text_(std::move(text)),
      exit_code_(exit_code) {}

std::string RunError::message() const {
    // Input, file and format errors start on a line of their own.
    std::string lead = code_[0] == 'F' ? "\r\n" : "";
    return lead + "run-time error " + code_ + statement_ + "\r\n- " + text_ + "\r\n";
}

void raise_math_error(int code, const char* function) {
    const char* kind = code == 6201 ? "DOMAIN" : code == 6202 ? "SING" : code == 6203 ? "OVERFLOW" : "TLOSS";
    throw RunError("M" + std::to_string(code), ": MATH", std::string(function) + ": " + kind + " error", 1);
}

}  // namespace textio
