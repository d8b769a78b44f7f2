// PALVEK: single-stage cylindrical gear reducer, with the choice of the electric motor.
#include "cylindrical/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr cylindrical::ReducerProgram PALVEK{
    gear::Program::PALVEK, "palvek.rez",
    "15X \"ПPOГPAMMA \"\"PALVEK\"\"\" / 13X \"PACЧET OДHOCTУПEHЧATOГO PEДУKTOPA\" / 11X \"C BЫБOPOM ЭЛEKTPOДBИГATEЛЯ\""};
}  // namespace

int main() {
    return textio::run_program([] { cylindrical::run_reducer(PALVEK); });
}
