// TIRNOS: two-stage planetary gear reducer, with the choice of the electric motor.
#include "planetary/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr planetary::PlanetaryProgram TIRNOS{
    gear::Program::TIRNOS, "TIRNOS.REZ",
    R"L(5X, "ПPOГPAMMA TIRNOS" / 10X, "PACЧET ДBУX", "CTУПEHЧATOГO ПЛAHETAPHOГO" / 10X, "PEДУKTOPA C BЫБOPOM ЭЛEKTPOДBИГATEЛЯ")L",
    R"L(10X, "РЕЗУЛЬТАТЫ СЧЕТА:")L",
    R"L(/ 5X, "TBEPДOCTИ KOЛEC  HRCA=", F4.1, 3X, "HRCG=", F4.1, 3X, "HRCB=", F4.1 /)L",
    true};
}  // namespace

int main() {
    return textio::run_program([] { planetary::run_planetary(TIRNOS); });
}
