// Drives the text layer's stop and error paths as a real process.
//   textio_probe <case>    (the cases are listed in `cases` below)
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "textio/io.h"
#include "textio/math.h"

namespace {

using textio::Ext;
using textio::Real;

void exists() {
    textio::open_results("OUT.REZ");  // the test has created it already
    textio::write_both(R"(" must not appear")");
}

void missing_data() {
    textio::open_results("OUT.REZ");
    textio::write_both(R"(" before")");
    textio::DataFile data("NODATA.DAT");
}

void read_real() {
    textio::open_results("OUT.REZ");
    textio::write_both(R"(" TT=")");
    Real x;
    textio::read_console("F8.3", x);
    textio::write_both("F10.4", x);
    textio::stop_run();
}

void read_int() {
    textio::open_results("OUT.REZ");
    textio::write_both(R"(" NP=")");
    std::int32_t n = 0;
    textio::read_console("I1", n);
    textio::write_both("I4", n);
    textio::stop_run();
}

void sqrt_domain() {
    textio::open_results("OUT.REZ");
    textio::write_both(R"(" before")");
    Real x = -1;
    Real y = textio::sqrt(x);
    textio::write_both("F8.3", y);
}

void divide() {
    Real x = 1, z = 0;
    Real y = x / z;
    textio::screen_only("F8.3", y);
}

void overflow() {
    Real a = 1e30f;
    Real b = a * a;
    textio::screen_only("F8.3", b);
}

void caught() {
    textio::open_results("OUT.REZ");
    try {
        Real x = -1;
        Real y = textio::sqrt(x);
        textio::write_both("F8.3", y);
    } catch (const textio::RunError&) {
        textio::write_both(R"(" caught")");
    }
    textio::stop_run();
}

void returns() { textio::screen_only(R"(" done")"); }

// Numbered records, far more than one block of output.
void many_records(int count) {
    for (int k = 1; k <= count; ++k) textio::write_both(R"(" RECORD" I6)", k);
}

void late_error() {
    textio::open_results("OUT.REZ");
    many_records(5000);
    Real x = -1;
    Real y = textio::sqrt(x);
    textio::write_both("F8.3", y);
}

// The results file may hold no more than 1000 bytes, as on a full disk.
void limit_file() {
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    textio::open_results("OUT.REZ");
}

void file_full_at_stop() {
    limit_file();
    many_records(100);  // 1400 bytes: the file refuses them when it is closed
    textio::stop_run();
}

void file_full_in_run() {
    limit_file();
    many_records(20000);  // the file refuses the first block
    textio::screen_only(R"(" must not appear")");
}

struct Case {
    const char* name;
    void (*routine)();
};
constexpr Case cases[] = {{"exists", exists},
                          {"missing-data", missing_data},
                          {"read-real", read_real},
                          {"read-int", read_int},
                          {"eof", read_real},
                          {"sqrt", sqrt_domain},
                          {"divide", divide},
                          {"overflow", overflow},
                          {"caught", caught},
                          {"returns", returns},
                          {"late-error", late_error},
                          {"file-full-at-stop", file_full_at_stop},
                          {"file-full-in-run", file_full_in_run}};

}  // namespace

int main(int argc, char** argv) {
    for (const Case& c : cases)
        if (argc > 1 && std::strcmp(argv[1], c.name) == 0) return textio::run_program(c.routine);
    return 2;
}
