// The bytes a unit writes, gathered in memory and handed to its stream in
// large blocks, or after every statement where someone watches them appear
// (a terminal).  Every write to the stream is checked.
#pragma once

#include <cstdio>
#include <string>

namespace textio {

class BlockOutput {
public:
    // Takes over `stream`; `at_once`: every statement is written as it ends.
    void open(std::FILE* stream, bool at_once);
    // Forgets the stream (and what is not written yet) and gives it back.
    std::FILE* release();
    std::FILE* stream() const { return stream_; }

    // Where a statement appends its bytes.
    std::string& bytes() { return pending_; }
    // At the end of a statement: writes what is gathered once it is due.
    void statement_done(const std::string& unit) {
        if (at_once_ || pending_.size() >= BLOCK) flush(unit);
    }
    // Writes everything gathered; a stream that refuses the bytes raises the
    // write error of `unit`.
    void flush(const std::string& unit);
    // As flush, but gives the error number instead (0 when all is written).
    int write_out();

private:
    static constexpr std::size_t BLOCK = 1 << 16;
    std::FILE* stream_ = nullptr;
    bool at_once_ = true;
    std::string pending_;
};

// The run-time error of a write statement whose unit refuses its bytes.
[[noreturn]] void raise_write_error(const std::string& unit, int error_number);

}  // namespace textio
