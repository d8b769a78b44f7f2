// MERDO: two-stage cylindrical gear reducer for a given ratio, without motor choice.
#include "cylindrical/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr cylindrical::ReducerProgram MERDO{
    gear::Program::MERDO, "MERDO.REZ",
    "10X \"ПPOГPAMMA \"\"MERDO\"\"\" / 8X \"PACЧET ДBУXCTУПEHЧATOГO PEДУKTOPA\" / 8X \"БЕЗ BЫБOPА  ЭЛEKTPOДBИГATEЛЯ\""};
}  // namespace

int main() {
    return textio::run_program([] { cylindrical::run_reducer(MERDO); });
}
