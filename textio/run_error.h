// The fatal error path of the text layer.
//
// Every run-time error is raised as a RunError.  A caller may catch one where
// it can carry on (a design variant that cannot be designed catches the math
// and floating-point errors); otherwise run_program (io.h) reports it on
// standard error and ends the run with its exit code.
#pragma once

#include <stdexcept>
#include <string>

namespace textio {

class RunError : public std::runtime_error {
public:
    // code: "F6415", "M6201", ...; statement: ": OPEN(MERDOK.REZ)" or ": MATH";
    // text: what stands behind "- "; exit_code: 1, or 128 + n for M610n.
    RunError(std::string code, std::string statement, std::string text, int exit_code);

    const std::string& code() const { return code_; }
    const std::string& statement() const { return statement_; }
    const std::string& text() const { return text_; }
    int exit_code() const { return exit_code_; }
    // A mathematical error or floating-point fault (M62xx, M61xx).
    bool is_math() const { return !code_.empty() && code_[0] == 'M'; }
    // The bytes written to standard error.
    std::string message() const;

private:
    std::string code_, statement_, text_;
    int exit_code_;
};

// Raises the math error `code` (6201 DOMAIN, 6202 SING, 6203 OVERFLOW,
// 6205 TLOSS) of the function named `function`.
[[noreturn]] void raise_math_error(int code, const char* function);

}  // namespace textio
