// DUF: wave gear drive with a flexible wheel.
#include "textio/io.h"
#include "wave/duf_main.h"

int main() { return textio::run_program(wave::duf_main); }
