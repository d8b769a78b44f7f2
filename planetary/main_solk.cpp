// SOLK: single-stage planetary gear reducer for a given ratio, without motor choice.
#include "planetary/reducer_main.h"
#include "textio/io.h"

namespace {
constexpr planetary::PlanetaryProgram SOLK{
    gear::Program::SOLK, "SOLK.REZ",
    R"L(15X, "ПPOГPAMMA SOLK" / 10X, "PACЧET OДHO", "CTУПEHЧATOГO ПЛAHETAPHOГO" / 10X, "PEДУKTOPA БEЗ BЫБOPA ЭЛEKTPOДBИГATEЛЯ")L",
    R"L(/ 10X, "РЕЗУЛЬТАТЫ СЧЕТА:" /)L",
    R"L(/ 2X, "TBEPДOCTИ KOЛEC  HRCA=", F4.1, 3X, "HRCG=", F4.1, 3X, "HRCB=", F4.1 /)L",
    true};
}  // namespace

int main() {
    return textio::run_program([] { planetary::run_planetary(SOLK); });
}
