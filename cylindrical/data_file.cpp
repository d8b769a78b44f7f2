// Reading of the data file QUIBRO.DAT: 16 records, one read statement each.
#include <string>

#include "cylindrical/input_dialogue.h"
#include "gear/data_file_records.h"
#include "gear/program.h"
#include "textio/io.h"

namespace cylindrical {

void read_data_file(gear::DesignData& D, gear::TableData& T) {
    // The two spellings name different files on a case-sensitive file system.
    const std::string name = gear::single_stage() ? "quibro.dat" : "QUIBRO.DAT";
    textio::DataFile f(name);
    // The reads take the records in file order, so moving a statement or swapping two fields puts
    // numbers into the wrong parameters.
    f.read("10F6.2", T.SHAPER_DIAMETERS_FINE, T.SHAPER_DIAMETERS_COARSE);
    gear::read_motor_catalogue(f, T);
    f.read("10F6.2", D.HRC1_VARIANTS, D.HRC2_VARIANTS);
    f.read("10F6.0", D.SGT1_VARIANTS, D.SGT2_VARIANTS);
    gear::read_series_and_costs(f, T);
    f.read("F8.5, 2F8.0", T.PI, T.E1, T.E2);
    f.read("10F6.2", T.HA, T.HL, T.C, T.ROF, T.HK1, T.HK2, T.HG, T.ALF, T.EPMI, D.Z0FS, D.X0FS, D.DA0FS, T.PUAS,
           D.STFS, D.KHBFS, D.KFBFS, D.ZETR, D.YR, D.YEP, D.PSI1);
    f.read("10F6.2", D.KFC1, D.KFC2, D.PAR, D.KPD, D.BETFS, D.X1FS, D.X2FS, D.UNUSED_PARAMETERS);
    f.close();
    // Must follow the last read, which supplies D.KPD.
    gear::check_data_file(name, T.PMOT, D.KPD);
}

}  // namespace cylindrical
