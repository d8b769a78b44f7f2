// TIRN: two-stage planetary gear reducer for a given ratio, without motor choice.
#include "planetary/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr planetary::PlanetaryProgram TIRN{
    gear::Program::TIRN, "TIRN.REZ",
    R"L(15X, "ПPOГPAMMA TIRN" / 8X, "PACЧET ДBУX", "CTУПEHЧATOГO ПЛAHETAPHOГO РЕДУКТОРА")L",
    R"L(10X, "РЕЗУЛЬТАТЫ СЧЕТА:")L",
    R"L(/ 5X, "TBEPДOCTИ KOЛEC  HRCA=", F4.1, 3X, "HRCG=", F4.1, 3X, "HRCB=", F4.1 /)L",
    false};
}  // namespace

int main() {
    return textio::run_program([] { planetary::run_planetary(TIRN); });
}
