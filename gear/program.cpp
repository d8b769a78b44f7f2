/*
 * Holds the running program's identity, MERDOK until set_program changes it.
 */
#include "gear/program.h"

namespace gear {

namespace {
Program current = Program::MERDOK;
}

void set_program(Program p) { current = p; }
Program program() { return current; }

}  // namespace gear
