// The end of a run: the stop message or the run-time error, and the exit code.
#include <cstdio>

#include "textio/io.h"

namespace textio {

namespace {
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
