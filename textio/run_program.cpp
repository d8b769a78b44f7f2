// The end of a run: the stop message or the run-time error, and the exit code.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "textio/io.h"

namespace textio {

namespace {
// A standard stream closed at the start would give its descriptor to the
// first file the program opens, and the console's bytes would land in that
// file.  Each closed one is taken by the read end of a pipe without a
// writer: as standard input it reads as the end of input, as standard
// output or error it refuses every write (a console that refuses bytes).
void occupy_closed_standard_streams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        int ends[2];
        if (pipe(ends) != 0) continue;
        // The read end is the lowest free descriptor, this one; the write
        // end may take a later standard one, which the loop then takes again.
        close(ends[1]);
        if (ends[0] != fd) {
            dup2(ends[0], fd);
            close(ends[0]);
        }
    }
}

// The end of a run by a run-time error: what the units gathered goes out
// first (a unit that refuses it now cannot change the error being
// reported), and the results file keeps what was written.
int report(const RunError& e) {
    console().flush_quietly();
    results().close_quietly();
    std::string message = e.message();
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fflush(stderr);
    return e.exit_code();
}
}  // namespace

int run_program(void (*main_routine)()) {
    occupy_closed_standard_streams();
    try {
        try {
            main_routine();
        } catch (const StopRun&) {
            // the normal end; a main routine that simply returns ends the same way
        }
        // The file is closed first: a file that refuses its last bytes is an
        // error, never followed by the stop message.
        results().close();
        console().write_final("Stop - Program terminated.");
        console().flush();
    } catch (const RunError& e) {
        return report(e);
    }
    return 0;
}

}  // namespace textio
