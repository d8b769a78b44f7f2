// The design dialogue of the planetary reducer programs: no answer is
// checked and no question repeated.
#include "planetary/input_dialogue.h"

#include "textio/io.h"
#include "textio/student_header.h"

namespace planetary {

namespace {

// Kept for the run; nothing else reads them.
textio::StudentText NAME, GROUP;

constexpr textio::StudentHeader STUDENT_HEADER{
    R"L(10X, "KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО" / 10X, "CTУДEHT(Ф.И.O.)")L",
    R"L(10X, "KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО" / 10X, "CTУДEHT(Ф.И.O.)", 5A4)L",
    R"L(10X, "ГPУППA ")L", R"L(10X, "ГPУППA ", 5A4)L"};
// Most values show one decimal although ask_real reads with two: an OMEG of 1.17 appears as 1.2,
// while the design works with 1.17.
constexpr textio::Layout INPUT_ECHO = R"L(/ 11X, "ИCX. ДAHHЫE ПOЛЬЗOBATEЛЯ:")L"
    R"L( / 3X, "TT=", F8.1, "-BPAЩAЮЩ. MOMEHT HA TИXOX.", " BAЛУ B H.M.")L"
    R"L( / 3X, "NT=", F8.1, "-ЧACTOTA BPAЩEH.TИX.", " BAЛA B MИH-1")L"
    R"L( / 3X, "LH=", F8.1, "-CPOK CЛУЖБЫ B ЧACAX")L"
    R"L( / 3X, "NRR=", I2, "-HOMEP PEЖИMA PAБOTЫ.")L"
    R"L( / 3X, "UREMA=", F6.1, "-MAKCИMAЛЬHOE ДOПУCTИMOE ", "ПEPEДATOЧHOE")L"
    R"L( / 7X, "OTHOШEHИE PEДУKTOPA")L"
    R"L( / 3X, "NW=", F8.1, "-ЧИCЛO ПOTOKOB(ЧИCЛO CATEЛЛИTOB)")L"
    R"L( / 3X, "SF=", F8.1, "-KOЭФ.БEЗOПAC.ПO HAПPЯЖ.ИЗГИБA")L"
    R"L( / 3X, "KOL=", F8.1, "-KOЛИЧECTBO PEДУKTOPOB B CEPИИ")L"
    R"L( / 3X, "OMEG=", F8.1, "-KOЭФ.HEPABH.HAГPУЗKИ ПO ПOTOKAM")L"
    R"L( / 3X, "CONSOL=", F8.1, "-ШECTEPHЯ HA KOHCOЛИ(1-ECTЬ;0-HET)")L"
    R"L( / 3X, "TIPRE=", F8.1, "-TИП PEДУKTOPA")L"
    R"L( / 3X, "ZAMFS=", F6.1, "-MAKCИMAЛЬHOE ЧИCЛO ЗУБЬEB", " COЛHEЧHOЙ ШECTEPHИ")L";

// The question goes to the screen alone; the value reaches the results file through the closing
// echo.
void ask_real(textio::Layout prompt, Real& X) {
    textio::screen_only(prompt);
    textio::read_console("F8.2", X);
}

}  // namespace

void planetary_input(Real& TT, Real& NT, Real& LH, INTEGER& NRR, Real& UREMA, Real& NW, Real& SF, Real& KOL,
                     Real& OMEG, Real& CONSOL, Real& TIPRE, Real& ZAMFS) {
    textio::ask_student(STUDENT_HEADER, NAME, GROUP);

    ask_real(R"L(9X, "HAБEPИTE ИCXOДHЫE ДAHHЫE:" / " BPAЩAЮЩИЙ MOMEHT HA TИXOX.BAЛУ B H.M. TT=")L", TT);
    // With TT this fixes the required power, TT * NT / 9550 / KPD: 1910 N*m at 50 1/min and KPD
    // 0.8 need 12.5 kW.
    ask_real(R"L(" ЧACTOTA BPAЩEH.TИXOXOД.BAЛA B MИH-1 NT=")L", NT);
    ask_real(R"L(" CPOK CЛУЖБЫ B ЧACAX  LH=")L", LH);
    textio::screen_only(R"L(" HOMEP PEЖИMA PAБOTЫ  NRR=")L");
    // A digit above 5 is accepted here, but mass_and_cost raises a math error on it and the
    // variant is refused.
    textio::read_console("I1", NRR);
    ask_real(R"L(" MAKCИMAЛЬHOE ДOПУCTИMOE ПEPEДATOЧHOE" / " OTHOШEHИE PEДУKTOPA UREMA=")L", UREMA);
    ask_real(R"L(" ЧИCЛO ПOTOKOB(ЧИCЛO CATEЛЛИTOB) NW=")L", NW);
    ask_real(R"L(" KOЭФ.БEЗOПACH.ПO HAПPЯЖ.ИЗГИБA SF=")L", SF);
    ask_real(R"L(" KOЛИЧECTBO PEДУKTOPOB B CEPИИ KOL=")L", KOL);
    // Scales the pin force of a satellite, which NW divides: OMEG 1.2 with three satellites loads
    // a pin with 0.4 of the total instead of a third.
    ask_real(R"L(" KOЭФ.HEPABH.HAГPУЗKИ ПO ПOTOKAM OMEG=")L", OMEG);
    ask_real(R"L(" ПPИЗHAK ШECTEPHИ HA KOHCOЛИ CONSOL=")L", CONSOL);
    // Kept as a real and compared as one: below 11 is one stage, exactly 11 two stages in series,
    // above 11 the reducer is evaluated as a whole. SOLK stops the run at 11 or more.
    ask_real(R"L(" TИП PEДУKTOPA TIPRE=")L", TIPRE);
    ask_real(R"L(" MAKCИM.ЧИCЛO ЗУБЬEB COЛHЦA ZAMFS=")L", ZAMFS);

    textio::write_both(INPUT_ECHO, TT, NT, LH, NRR, UREMA, NW, SF, KOL, OMEG, CONSOL, TIPRE, ZAMFS);
}

}  // namespace planetary
