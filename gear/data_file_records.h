// The records that the cylindrical and the planetary data files hold in the
// same shapes, read by one routine for both, and the one check of the values
// that the design routines could not take as read.
//
// Each file has its own records before, between and after them; a data area
// passes here under the usual field names (PMOT, NMOT, ..., COST_TABLE).
#pragma once

#include <span>
#include <string>

#include "gear/data_areas.h"
#include "textio/io.h"

namespace gear {

// All elements of a table, column by column (the first index runs fastest),
// as the data files hold them.
template <std::size_t N, std::size_t M>
std::span<Real> whole(Real (&table)[N][M]) {
    return {&table[0][0], N * M};
}

// The six records of the motor catalogue: PMOT, NMOT, TTMOT, MAMOT,
// D1MOT with L1MOT, H1MOT.
template <class Area>
void read_motor_catalogue(textio::DataFile& f, Area& A) {
    f.read("10F6.2", A.PMOT);
    f.read("10F6.0", whole(A.NMOT));
    f.read("10F4.1", whole(A.TTMOT));
    f.read("10F5.1", whole(A.MAMOT));
    f.read("16F4.0", whole(A.D1MOT), whole(A.L1MOT));
    f.read("16F4.0", whole(A.H1MOT));
}

// The four records behind the materials: MODULE_SERIES, MUH with MUF,
// CENTRE_DISTANCE_SERIES, COST_TABLE.
template <class Area>
void read_series_and_costs(textio::DataFile& f, Area& A) {
    f.read("10F6.2", A.MODULE_SERIES);
    f.read("6F8.3", A.MUH, A.MUF);
    f.read("10F5.1", A.CENTRE_DISTANCE_SERIES);
    f.read("7F6.2", whole(A.COST_TABLE));
}

// After the data file `name` is read and closed: an efficiency KPD that is
// not above 0, or catalogue powers PMOT that fall, end the run with F6200 at
// its read (equal neighbours pass).
void check_data_file(const std::string& name, const Real (&PMOT)[10], const Real& KPD);

}  // namespace gear
