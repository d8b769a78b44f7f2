// Which program of the suite is running.  The gear routines serve several
// programs that differ in small points (field widths, a limit, the module
// search); those points are decided from this value.
#pragma once

namespace gear {

// The programs that run the gear routines.
enum class Program { MERDOK, MERDO, PALVEK, PALVE, TIRNOS, TIRN, SOLK };

// Set once by the main routine before anything else runs.
void set_program(Program p);
Program program();

// The two-stage cylindrical programs (MERDOK, MERDO).
inline bool two_stage() { return program() == Program::MERDOK || program() == Program::MERDO; }
// The single-stage cylindrical programs (PALVEK, PALVE).
inline bool single_stage() { return program() == Program::PALVEK || program() == Program::PALVE; }
// The programs with the wider report fields and the extended module search.
inline bool without_motor_choice() { return program() == Program::MERDO || program() == Program::PALVE; }

}  // namespace gear
