// The end of a run: the stop message or the run-time error, and the exit code.
#include <cstdio>

#include "textio/io.h"

namespace textio {

int run_program(void (*main_routine)()) {
    try {
        main_routine();
    } catch (const StopRun&) {
        // the normal end; a main routine that simply returns ends the same way
    } catch (const RunError& e) {
        std::string message = e.message();
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fflush(stderr);
        results().close();  // what was written stays in the file
        return e.exit_code();
    }
    console().write_final("Stop - Program terminated.");
    results().close();
    return 0;
}

}  // namespace textio
