/*
 * Runs one calculation from the questions to the stop: the answers are read, echoed and handed to
 * the design passes. The values live in the one object S, so the order of calls in duf_main
 * matters: later steps read what earlier ones stored. The mode R shapes the loops: mode 1 ends
 * after one pass, mode 2 finds its own two series positions, and any other R walks the entered
 * range ID1 to ID2 with several ratio variants at each position.
 */
#include "wave/duf_main.h"

#include "textio/io.h"
#include "textio/student_header.h"
#include "textio/math.h"
#include "wave/design_pass.h"
#include "wave/series.h"
#include "wave/symbol_legend.h"

namespace wave {

using textio::Layout;

namespace {

// The layouts are raw strings delimited by ~ because their texts hold quotes, and some hold a
// bracket directly followed by a quote, as in "(Ф.И.O.)", which would end a raw string without a
// delimiter.
constexpr Layout TITLE = R"~(5X "РАСЧЕТ ВОЛНОВОЙ ПЕРЕДАЧИ:")~";
constexpr textio::StudentHeader STUDENT_HEADER{R"~(3X "ФАМИЛИЯ ПОЛЬЗОВАТЕЛЯ:")~", R"~(5X "ПОЛЬЗОВАТЕЛЬ  (Ф.И.O.)" 5A4)~",
                                              R"~(3X "ГРУППА:")~", R"~(5X "ГPУППA" 5A4)~"};

constexpr Layout Q_R =
    R"~(9X "HAБEPИTE ИCXOДHЫE ДAHHЫE:")~"
    R"~( / " УПP.ПAPAMETP""R""(R=1-CЧИTAETCЯ OДHA ПEPEДAЧA ПPИ")~"
    R"~( / " ЗAДAHHЫX ЧИCЛAX ЗУБЬEB И MOДУЛE;R=2-CЧИTAЮTCЯ ")~"
    R"~( / " ДBE БЛИЖAЙШИE ПEPEДAЧИ ПO ЗAДAHHOMУ BPAЩAЮЩ.MOMEHTУ;")~"
    R"~( / " R=3-CЧИTAETCЯ HECKOЛЬKO ПEPEДAЧ ИЗ CTAHДAPTHOГO")~"
    R"~( / " PЯДA ""DST"" ИЛИ ""RA40"")    R=")~";
constexpr Layout Q_TT = R"~(" BPAЩAЮЩИЙ MOMEHT HA TИXOXOД.BAЛУ B H*M  TT=")~";
constexpr Layout Q_NH = R"~(" ЧACTOTA BPAЩEHИЯ BXOДHOГO BAЛA B MИH-1  NH=")~";
constexpr Layout Q_U = R"~(" ПEPEДATOЧHOE OTHOШEHИE  U=")~";
constexpr Layout Q_LH = R"~(" CPOK CЛУЖБЫ B ЧACAX  LH=")~";
constexpr Layout Q_SGF0 = R"~(" ПPEДEЛ BЫHOCЛИB.ГИБKOГO KOЛECA " "B MПA (420...480)    SGF0=")~";
constexpr Layout Q_DST = R"~(" ПPИЗHAK ГEHEPATOPA BOЛH(DST=1-KУЛAЧKOBЫЙ" / " DST=0-ДИCKOBЫЙ)    DST=")~";
constexpr Layout Q_ID1 =
    R"~(" HOMEP PACПOЛOЖEHИЯ HAЧAЛЬHOГO И ")~"
    R"~( / "KOHEЧHOГO ДИAMETPOB PЯДA ПEPEДAЧ   ID1=")~";
constexpr Layout Q_ID2 = R"~(36X "ID2=")~";
constexpr Layout Q_Z1 = R"~(" ЧИCЛA ЗУБЬEB KOЛEC, MOДУЛЬ: Z1=")~";
constexpr Layout Q_Z2 = R"~(4X "Z2=")~";
constexpr Layout Q_M = R"~(4X "M=")~";

constexpr Layout ECHO_HEADING = R"~(7X "ИCXOДHЫE ДAHHЫE ПOЛЬЗOBATEЛЯ:" /)~";
constexpr Layout ECHO =
    R"~(3X "R=" F4.0 8X "(R=1-CЧИTAETCЯ OДHA ПEPEДAЧA ПPИ")~"
    R"~( / " ЗAДAHHЫX ЧИCЛAX ЗУБЬEB И MOДУЛE;R=2-CЧИTAЮTCЯ ")~"
    R"~( / " ДBE БЛИЖAЙШИE ПEPEДAЧИ ПO ЗAДAHHOMУ BPAЩAЮЩ.MOMEHTУ;")~"
    R"~( / " R=3-CЧИTAETCЯ HECKOЛЬKO ПEPEДAЧ ИЗ CTAHДAPTHOГO")~"
    R"~( / " PЯДA ""DST"" ИЛИ ""RA40"")")~"
    R"~( / 3X "TT=" F10.1 "-BPAЩAЮЩИЙ MOMEHT HA TИXOXOДHOM BAЛУ B H*M")~"
    R"~( / 3X "NH=" F9.1 1X "-ЧACTOTA BPAЩEHИЯ BAЛA ГEHEPATOPA B MИH-1")~"
    R"~( / 3X "U=" F6.1 "-ПEPEДATOЧHOE OTHOШEHИE")~"
    R"~( / 3X "LH=" F10.0 "-CPOK CЛУЖБЫ B ЧACAX")~"
    R"~( / 3X "SGF0=" F6.1 2X "-ПPEДEЛ" " BЫHOCЛИBOCTИ ГИБKOГO KOЛECA B MПA (420...480)")~"
    R"~( / 3X "DST=" F4.0 4X "(DST=1.-ГEHEPATOP KУЛAЧKOBЫЙ, DST=0" "-ДИCKOBЫЙ)")~"
    R"~( / 3X "ID1=" I2 1X "ID2=" I2 "(HOMEP " "PACПOЛOЖEHИЯ HAЧAЛЬHOГO")~"
    R"~( / 2X "И KOHEЧHOГO ДИAMETPOB " "PЯДA ПEPEДAЧ)")~"
    R"~( / 3X "Z1=" F4.0 "Z2=" F4.0 "M=" F5.2 "-ЧИCЛA ЗУБЬEB KOЛEC, MOДУЛЬ B MM")~"
    R"~( / /)~";
constexpr Layout RESULTS_HEADING = R"~(7X "PEЗУЛЬTATЫ CЧETA" /)~";
constexpr Layout NONSTANDARD_BEARING =
    R"~(3X "TPEБУETCЯ HECTAHДAPTHЫЙ ГИБKИЙ" " ПOДШИПHИK DP>480 MM; D1R=" F5.1 " MM")~";

// The values of the run, zero at its start.
DufState S;

void ask(Layout prompt, Real& value) {
    textio::screen_only(prompt);
    textio::read_console("F8.4", value);
}

// The type of the answer picks the overload: ID1 and ID2 are read as two-character integers, the
// other answers as Real.
void ask(Layout prompt, INTEGER& value) {
    textio::screen_only(prompt);
    textio::read_console("I2", value);
}

void student_header() {
    textio::StudentText NAME, GROUP;
    textio::ask_student(STUDENT_HEADER, NAME, GROUP);
}

void questions() {
    ask(Q_R, S.R);
    ask(Q_TT, S.TT);
    ask(Q_NH, S.NH);
    ask(Q_U, S.U);
    ask(Q_LH, S.LH);
    ask(Q_SGF0, S.SGF0);
    ask(Q_DST, S.DST);
    ask(Q_ID1, S.ID1);
    ask(Q_ID2, S.ID2);
    ask(Q_Z1, S.Z1);
    ask(Q_Z2, S.Z2);
    ask(Q_M, S.M);
}

// Mode 2: the required diameter by strength and by the bearing, and the two
// series positions either side of it.  False when the series ends below it.
bool required_diameter_positions() {
    const WaveConstants& K = S.K;
    // The divisor is positive only for U above about 33.3. With TT = 1000, U = 100 and SGF0 = 480
    // it is 0.026, and the diameter comes to about 156.7 mm.
    S.D1R_STRENGTH = 480 / S.SGF0 * textio::pow(100 * S.TT / (0.00039f * S.U - 0.013f), 0.33333f);
    S.CAPACITY_COEF = 0.022f;
    S.CAPACITY_EXPONENT = 0.3571429f;
    // The strength diameter alone picks the pair, as the bearing diameter is not known yet. The
    // exponents are 1/2.8 and 1/2.4: the load on the bearing falls with the diameter, while its
    // capacity in load_variants.cpp grows with the power 1.8 or 1.4 of it.
    if (S.D1R_STRENGTH > 280) {
        S.CAPACITY_COEF = 0.21f;
        S.CAPACITY_EXPONENT = 0.4166667f;
    }
    S.D1R_BEARING = textio::pow(S.TT / S.CAPACITY_COEF / K.ESTIMATE_DIVISOR / K.LOAD_DIVISOR *
                                    textio::pow(S.LH * S.NH, 0.3333f),
                                S.CAPACITY_EXPONENT);
    S.D1R = S.D1R_STRENGTH;
    if (S.D1R_BEARING > S.D1R_STRENGTH) S.D1R = S.D1R_BEARING;
    INTEGER I = position_not_below(diameter_series(S.DST), S.D1R);
    if (I == 0) {
        textio::screen_only(NONSTANDARD_BEARING, S.D1R);
        return false;
    }
    // Positions count from 1, which leaves 0 free to mean that none was found. When the first
    // entry already suffices, ID1 becomes 0 and series_positions skips it, so only one diameter is
    // designed.
    S.ID1 = I - 1;
    S.ID2 = I;
    return true;
}

// The passes of one series position (or the one pass of mode 1).  False
// when the run ends after them.
bool ratio_variants() {
    for (S.RATIO_VARIANT = 1; S.RATIO_VARIANT <= 7; ++S.RATIO_VARIANT) {
        bool designed = design_pass(S);
        if (mode(S, 1)) return false;
        if (mode(S, 2)) break;
        // Variants 6 and 7 run only when the fifth one fails; success in an earlier variant does
        // not shorten the loop.
        if (designed && S.RATIO_VARIANT == 5) break;
    }
    return true;
}

void series_positions() {
    std::span<const Real> series = diameter_series(S.DST);
    // Mode 1 also passes through this loop, so its single pass needs ID1 not above ID2; two zeros
    // are enough. It takes no diameter from the series.
    for (S.SERIES_POSITION = S.ID1; S.SERIES_POSITION <= S.ID2; ++S.SERIES_POSITION) {
        if (!mode(S, 1)) {
            // A position outside the series has no diameter: it is skipped.
            if (S.SERIES_POSITION < 1 || S.SERIES_POSITION > static_cast<INTEGER>(series.size())) continue;
            S.DP = series[static_cast<std::size_t>(S.SERIES_POSITION - 1)];
        }
        if (!ratio_variants()) return;
    }
}

}  // namespace

void duf_main() {
    textio::open_results("DUF.REZ");
    textio::write_both(TITLE);
    student_header();
    questions();
    textio::write_both(ECHO_HEADING);
    textio::write_both(ECHO, S.R, S.TT, S.NH, S.U, S.LH, S.SGF0, S.DST, S.ID1, S.ID2, S.Z1, S.Z2, S.M);
    textio::write_both(RESULTS_HEADING);
    symbol_legend();
    // The passes change U, so the entered ratio is kept before the first of them.
    S.U_INPUT = S.U;
    // This comes after the echo, which therefore shows ID1 and ID2 as they were typed, and before
    // the loop that uses the new ones.
    if (mode(S, 2) && !required_diameter_positions()) textio::stop_run();
    series_positions();
    textio::stop_run();
}

}  // namespace wave
