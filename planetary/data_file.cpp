// Reading of the data file VEMPART.DAT (14 records, one read statement
// each) and its check, the two console answers that replace file values, and
// the echo.
#include "planetary/data_file.h"

#include "gear/data_file_records.h"
#include "textio/io.h"

namespace planetary {

namespace {

constexpr textio::Layout NP_PROMPT = R"L(2X, "NP=1 для косозуб.передачи,NP=3 для прямозуб." / 5X, "NP=")L";
constexpr textio::Layout BETFS_PROMPT = R"L(2X, "фикс.угол наклона зуба BETFS" / 5X, "BETFS=")L";
// The 23 fields match the arguments in data_echo one for one, with NP the only integer, so a value
// added or moved must change in both places.
constexpr textio::Layout PARAMETERS_ECHO = R"L(/ 11X, " ИCXOДHЫE ПAPAMETPЫ :")L"
    R"L( / 3X, " NP=", I2, " NWR=", F4.0, " BKAN=", F3.0)L"
    R"L( / " BETFS=", F6.2, " BETMI=", F6.2)L"
    R"L( / 1X, " BETMA=", F6.2, " KPD=", F4.2, " ZETR=", F4.2)L"
    R"L( / 1X, "YR=", F4.1, " PSI1=", F4.1, " PAR=", F4.1)L"
    R"L( / 1X, " GAM=", F5.2, " FTRPD=", F6.3)L"
    R"L( / 1X, " XAFS=", F5.2, " XGFS=", F5.2, " XBFS=", F5.2, " Z0FS=", F5.0)L"
    R"L( / 1X, " X0FS=", F5.2, " DA0FS=", F6.2, " STFS=", F5.1, " KHBFS=", F4.1)L"
    R"L( / 1X, " KFBFS=", F4.1, " YEP=", F4.1)L";
constexpr textio::Layout CONSTANTS_ECHO = R"L(5X, " PI=", F8.5, " E1=", F8.0, " E2=", F8.0)L"
    R"L( / 1X, " PUAS=", F5.2, " HA=", F5.2, " HL=", F5.2)L"
    R"L( / 1X, " C=", F5.2, " ROF=", F5.2, " HK1=", F5.2, " HK2=", F5.2)L"
    R"L( / "HG=", F5.2, " ALF=", F5.2, " EPMI=", F5.2)L";

// The values of the first two records as they now stand (angles in degrees).
void data_echo(const PlanetaryData& P) {
    textio::write_both(PARAMETERS_ECHO, P.NP, P.NWR, P.BKAN, P.BETFS, P.BETMI, P.BETMA, P.KPD, P.ZETR, P.YR,
                       P.PSI1, P.PAR, P.GAM, P.FTRPD, P.XAFS, P.XGFS, P.XBFS, P.Z0FS, P.X0FS, P.DA0FS, P.STFS,
                       P.KHBFS, P.KFBFS, P.YEP);
    textio::write_both(CONSTANTS_ECHO, P.PI, P.E1, P.E2, P.PUAS, P.HA, P.HL, P.C, P.ROF, P.HK1, P.HK2, P.HG,
                       P.ALF, P.EPMI);
}

}  // namespace

// The reads go through the file once from top to bottom, so their order is the file's layout;
// moving one would hand its records to other fields.
void read_planetary_data(PlanetaryData& P) {
    textio::DataFile f("VEMPART.DAT");
    // Three lines of 9, 10 and 4 values: NP to YR, PSI1 to DA0FS, STFS to YEP. FTRPD alone has
    // three decimals.
    f.read("I2, 8F5.2 / 3F5.2, F6.3, 6F5.2 / 4F5.2", P.NP, P.NWR, P.BKAN, P.BETFS, P.BETMI, P.BETMA, P.KPD,
           P.ZETR, P.YR, P.PSI1, P.PAR, P.GAM, P.FTRPD, P.XAFS, P.XGFS, P.XBFS, P.Z0FS, P.X0FS, P.DA0FS, P.STFS,
           P.KHBFS, P.KFBFS, P.YEP);
    f.read("F8.5, 2F8.0, 6F5.2 / 4F5.2", P.PI, P.E1, P.E2, P.PUAS, P.HA, P.HL, P.C, P.ROF, P.HK1, P.HK2, P.HG,
           P.ALF, P.EPMI);
    gear::read_motor_catalogue(f, P);
    // Nine of the ten fields are used: three variants for the sun, three for the satellite, three
    // for the ring. hardness_variants later takes index k - 1 from each.
    f.read("10F6.2", P.HRCA_VARIANTS, P.HRCG_VARIANTS, P.HRCB_VARIANTS);
    f.read("10F6.0", P.SGTA_VARIANTS, P.SGTG_VARIANTS, P.SGTB_VARIANTS);
    gear::read_series_and_costs(f, P);
    f.close();
    // Done before the questions, so a refused file ends the run before anything is typed. KPD
    // matters early: run_planetary divides the required power by it.
    gear::check_data_file("VEMPART.DAT", P.PMOT, P.KPD);

    textio::screen_only(NP_PROMPT);
    textio::read_console("I2", P.NP);
    textio::screen_only(BETFS_PROMPT);
    // Typed in degrees; run_planetary converts it to radians after this function returns.
    textio::read_console("F7.2", P.BETFS);
    // Comes last so that the echo shows the NP and BETFS just typed.
    data_echo(P);
}

}  // namespace planetary
