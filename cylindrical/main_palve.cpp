// PALVE: single-stage cylindrical gear reducer for a given ratio, without motor choice.
#include "cylindrical/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr cylindrical::ReducerProgram PALVE{
    gear::Program::PALVE, "palve.rez",
    "15X \"ПPOГPAMMA \"\"PALVE\"\"\" / 13X \"PACЧET OДHOCTУПEHЧATOГO PEДУKTOPA\" / 11X \"БEЗ BЫБOPA ЭЛEKTPOДBИГATEЛЯ УHИBEPCAЛЬHAЯ\""};
}  // namespace

int main() {
    return textio::run_program([] { cylindrical::run_reducer(PALVE); });
}
