// MERDOK: two-stage cylindrical gear reducer, with the choice of the electric motor.
#include "cylindrical/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr cylindrical::ReducerProgram MERDOK{
    gear::Program::MERDOK, "MERDOK.REZ",
    "15X \"ПPOГPAMMA \"\"MERDOK\"\"\" / 13X \"PACЧET ДBУXCTУПEHЧATOГO PEДУKTOPA\" / 11X \"C BЫБOPOM ЭЛEKTPOДBИГATEЛЯ\""};
}  // namespace

int main() {
    return textio::run_program([] { cylindrical::run_reducer(MERDOK); });
}
