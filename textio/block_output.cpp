/*
 * Moves the gathered bytes to the stream given to open. flush turns a non-zero result of write_out
 * into the F6420 error; a direct caller of write_out gets the number itself. Without a stream the
 * bytes are dropped and this counts as success.
 */
#include "textio/block_output.h"

#include <cerrno>

#include "textio/run_error.h"

namespace textio {

void BlockOutput::open(std::FILE* stream, bool at_once) {
    stream_ = stream;
    at_once_ = at_once;
    pending_.clear();
    if (!at_once) pending_.reserve(BLOCK + BLOCK / 4);
}

std::FILE* BlockOutput::release() {
    std::FILE* f = stream_;
    stream_ = nullptr;
    pending_.clear();
    return f;
}

int BlockOutput::write_out() {
    if (!stream_) {
        pending_.clear();
        return 0;
    }
    errno = 0;
    bool written = pending_.empty() || std::fwrite(pending_.data(), 1, pending_.size(), stream_) == pending_.size();
    // fflush stands first so that it runs even after a short fwrite.
    written = std::fflush(stream_) == 0 && written;
    // What a stream refused once is not offered again.
    pending_.clear();
    if (written) return 0;
    std::clearerr(stream_);
    return errno != 0 ? errno : EIO;
}

void BlockOutput::flush(const std::string& unit) {
    if (int error = write_out()) raise_write_error(unit, error);
}

void raise_write_error(const std::string& unit, int error_number) {
    throw RunError("F6420", ": WRITE(" + unit + ")",
                   error_number == ENOSPC ? "no space left on device" : "write refused", 1);
}

}  // namespace textio
