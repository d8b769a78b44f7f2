// Reading of the data file QUIBRO.DAT: 16 records, one read statement each.
#include <span>
#include <string>

#include "cylindrical/input_dialogue.h"
#include "gear/program.h"
#include "textio/io.h"

namespace cylindrical {

namespace {

// All elements of a table, column by column (the first index runs fastest),
// as the data file holds them.
template <std::size_t N, std::size_t M>
std::span<gear::Real> whole(gear::Real (&table)[N][M]) {
    return {&table[0][0], N * M};
}

// The design routines take the file's values as read; two of them would make
// the run fail far from their cause: a stage efficiency that is not positive
// divides the required power by zero or makes it negative, and a motor
// catalogue out of order picks a motor that is not the smallest sufficient.
void check_values(const std::string& name, const gear::DesignData& D, const gear::TableData& T) {
    auto refuse = [&name](const char* text) { throw textio::RunError("F6200", ": READ(" + name + ")", text, 1); };
    if (!(D.KPD > 0)) refuse("KPD of the data file must be above 0");
    for (int i = 1; i < 10; ++i)
        if (T.PMOT[i] < T.PMOT[i - 1]) refuse("PMOT of the data file must be ascending");
}

}  // namespace

void read_data_file(gear::DesignData& D, gear::TableData& T) {
    const std::string name = gear::single_stage() ? "quibro.dat" : "QUIBRO.DAT";
    textio::DataFile f(name);
    f.read("10F6.2", T.SHAPER_DIAMETERS_FINE, T.SHAPER_DIAMETERS_COARSE);
    f.read("10F6.2", T.PMOT);
    f.read("10F6.0", whole(T.NMOT));
    f.read("10F4.1", whole(T.TTMOT));
    f.read("10F5.1", whole(T.MAMOT));
    f.read("16F4.0", whole(T.D1MOT), whole(T.L1MOT));
    f.read("16F4.0", whole(T.H1MOT));
    f.read("10F6.2", D.HRC1_VARIANTS, D.HRC2_VARIANTS);
    f.read("10F6.0", D.SGT1_VARIANTS, D.SGT2_VARIANTS);
    f.read("10F6.2", T.MODULE_SERIES);
    f.read("6F8.3", T.MUH, T.MUF);
    f.read("10F5.1", T.CENTRE_DISTANCE_SERIES);
    f.read("7F6.2", whole(T.COST_TABLE));
    f.read("F8.5, 2F8.0", T.PI, T.E1, T.E2);
    f.read("10F6.2", T.HA, T.HL, T.C, T.ROF, T.HK1, T.HK2, T.HG, T.ALF, T.EPMI, D.Z0FS, D.X0FS, D.DA0FS, T.PUAS,
           D.STFS, D.KHBFS, D.KFBFS, D.ZETR, D.YR, D.YEP, D.PSI1);
    f.read("10F6.2", D.KFC1, D.KFC2, D.PAR, D.KPD, D.BETFS, D.X1FS, D.X2FS, D.UNUSED_PARAMETERS);
    f.close();
    check_values(name, D, T);
}

}  // namespace cylindrical
