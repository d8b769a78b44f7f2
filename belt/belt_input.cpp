// The dialogue of BELT: title, student header, belt kind and design data,
// the checks of the data and their echo.
#include "belt/belt_input.h"

#include "belt/mode_factor.h"
#include "textio/io.h"
#include "textio/student_header.h"

namespace belt {

namespace {

constexpr textio::Layout TITLE =
    R"L(5X "программа BELT-расчет ременных передач")L";
constexpr textio::StudentHeader STUDENT_HEADER{
    R"L(5X "KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО" / 10X "CTУДEHT(Ф.И.O.)")L",
    R"L(5X "KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО" / 5X "CTУДEHT(Ф.И.O.)" 5A4)L",
    R"L(5X "ГPУППA")L", R"L(5X "ГPУППA " 5A4)L"};
constexpr textio::Layout DATA_PROMPT =
    R"L(5X "BBOДИTE ИCXOДHЫE ДAHЫE ДЛЯ PACЧETA" / 5X "PEMEHHOЙ ПEPEДAЧИ")L";
constexpr textio::Layout DATA_HEADING =
    R"L(5X "ИCXOДHЫE ДAHHЫE ДЛЯ PACЧETA")L";
// The texts that a question and the echo of its answer share; the echo
// adds the value.
#define MENU_TEXT \
    R"L(5X " TИП PEMHЯ:" / 2X "1 - KЛИHOBOЙ HOPMAЛЬHOГO CEЧEHИЯ," / 2X "2 - KЛИHOBOЙ УЗKИЙ" / 2X "3 - ПOЛИKЛИHOBOЙ" / 2X "4 - ЗУБЧATЫЙ" / 2X "5 - ПЛEHOЧHЫЙ" / 2X "0 - BCE ПEPEЧИCЛEHHЫE" / 4X "TIPRM=")L"
#define P1_TEXT \
    R"L(2X "MOЩHOCTЬ HA BEДУЩEM BAЛУ (KBT)" 2X "P1=")L"
#define N1_TEXT \
    R"L(2X "ЧACTOTA BPAЩEHИЯ BEДУЩEГO BAЛA (1/MИH)" 2X "N1=")L"
#define U_TEXT \
    R"L(2X " ПEPEДATOЧHOE ЧИCЛO ПEPEДAЧИ" 2X "U=")L"
#define KSUT_TEXT \
    R"L(2X "KOЭФ. ИCПOЛЬЗOBAHИЯ ПPИBOДA B CУTKИ" 2X "KSUT=")L"
#define KNAG_TEXT \
    R"L(2X " MAKC. KPATKOBPEMEHHAЯ HAГPУЗKA B % OT" / 2X " HOMИHAЛЬHOЙ HAГPУЗKИ" 4X "KNAG=")L"
#define TIPDV_TEXT \
    R"L(4X " TИП ДBИГATEЛЯ:" / 2X " 1 - ЭЛ.ДBИГATEЛЬ ACИHXPOHHЫЙ OБЫЧHЫЙ;" / 2X " ЭЛ.ДBИГATEЛЬ ПOCTOЯHHOГO TOKA ШУHTOBOЙ;" / 2X " TУPБИHA." / 2X " 2 - ЭЛ. ДBИГATEЛЬ ПOCTOЯHHOГO TOKA" / 2X " KOMПAУHДHЫЙ; ДBC (N>600 1/MИH)." / 2X " 3 - ЭЛ.ДBИГATEЛЬ ACИHXPOHHЫЙ C ПOBЫШEHHЫM" / 2X " ПУCKOBЫM MOMEHTOM; ЭЛ.ДBИГATEЛЬ ПOCTOЯHHOГO" / 2X " TOKA CEPИECHЫЙ; ДBC (N<600 1/MИH)." / 5X "TIPDV=")L"
// The input error: the reason follows "ПPИ " on the second line.
#define INPUT_ERROR_TEXT R"L(2X " OШИБKA BBOДA,ПOПЫTKA ПPOBECTИ" / 2X " PACЧET ПPИ ")L"

constexpr textio::Layout MENU = MENU_TEXT;
constexpr textio::Layout PROMPT_P1 = P1_TEXT;
constexpr textio::Layout PROMPT_N1 = N1_TEXT;
constexpr textio::Layout PROMPT_U = U_TEXT;
constexpr textio::Layout PROMPT_KSUT = KSUT_TEXT;
constexpr textio::Layout PROMPT_KNAG = KNAG_TEXT;
constexpr textio::Layout PROMPT_TIPDV = TIPDV_TEXT;
constexpr textio::Layout PROMPT_A =
    R"L(2X " HEOБXOДИMOE MEЖOCEBOE PACCTOЯHИE (MM)" 2X "A=")L";
constexpr textio::Layout PROMPT_ZMAX =
    R"L(2X " MAKC. ЧИCЛO PEMHEЙ B KЛИHOPEMEHHOЙ ПEPEДAЧE" / 5X "ZMAX=")L";
constexpr textio::Layout ECHO_TIPRM = MENU_TEXT " I2";
constexpr textio::Layout ECHO_P1 = P1_TEXT " F9.3";
constexpr textio::Layout ECHO_N1 = N1_TEXT " F9.3";
constexpr textio::Layout ECHO_U = U_TEXT " F9.3";
constexpr textio::Layout ECHO_KSUT = KSUT_TEXT " F9.3";
constexpr textio::Layout ECHO_KNAG = KNAG_TEXT " F9.3";
constexpr textio::Layout ECHO_TIPDV = TIPDV_TEXT " F3.0";
// Unlike their questions, the echo of A has no blank before its text and
// that of ZMAX puts label and value on one line.
constexpr textio::Layout ECHO_A =
    R"L(2X "HEOБXOДИMOE MEЖOCEBOE PACCTOЯHИE (MM)" 2X "A=" F9.3)L";
constexpr textio::Layout ECHO_ZMAX =
    R"L(2X "MAKC. ЧИCЛO PEMHEЙ B KЛИHOPEMEHHOЙ ПEPEДAЧE" 3X "ZMAX=" F4.0)L";
constexpr textio::Layout INPUT_ERROR = INPUT_ERROR_TEXT R"L( "U>10, KSUT>1 ИЛИ KNAG>350")L";
constexpr textio::Layout INPUT_ERROR_P1 = INPUT_ERROR_TEXT R"L( "P1<=0")L";
constexpr textio::Layout INPUT_ERROR_N1 = INPUT_ERROR_TEXT R"L( "N1<=0")L";
constexpr textio::Layout INPUT_ERROR_U = INPUT_ERROR_TEXT R"L( "U<=0.137")L";
constexpr textio::Layout INPUT_ERROR_DENOMINATOR = INPUT_ERROR_TEXT R"L( "0.6*KSUT+0.1*TIPDV+0.7<=0")L";

// Kept for the run; nothing else reads them.
textio::StudentText NAME, GROUP;

// The belt kind; the menu offers 0 to 5, and another digit shows it again.
void ask_belt_kind(INTEGER& TIPRM) {
    do {
        textio::screen_only(MENU);
        textio::read_console("I1", TIPRM);
    } while (TIPRM > 5);
}

void ask(textio::Layout prompt, Real& X) {
    textio::screen_only(prompt);
    textio::read_console("F9.3", X);
}

// The questions from the belt kind on, once; false when the answers cannot
// be designed with (the reason is on the console).
bool ask_all(INTEGER& TIPRM, Real& P1, Real& N1, Real& U, Real& A, Real& KSUT, Real& KNAG, Real& TIPDV,
             Real& ZMAX) {
    ask_belt_kind(TIPRM);
    ask(PROMPT_P1, P1);
    ask(PROMPT_N1, N1);
    ask(PROMPT_U, U);
    ask(PROMPT_A, A);
    ask(PROMPT_KSUT, KSUT);
    ask(PROMPT_KNAG, KNAG);
    ask(PROMPT_TIPDV, TIPDV);
    if (TIPRM <= 2) ask(PROMPT_ZMAX, ZMAX);
    if (U > 10 || KSUT > 1 || KNAG > 350) {
        textio::screen_only(INPUT_ERROR);
        return false;
    }
    // No load, no speed, a ratio that leaves a V-belt no capacity, or a mode
    // factor that is not positive: nothing could be designed.
    if (P1 <= 0) {
        textio::screen_only(INPUT_ERROR_P1);
        return false;
    }
    if (N1 <= 0) {
        textio::screen_only(INPUT_ERROR_N1);
        return false;
    }
    if (U <= 0.137f) {
        textio::screen_only(INPUT_ERROR_U);
        return false;
    }
    if (mode_denominator(KSUT, TIPDV, overload_term(KNAG)) <= 0) {
        textio::screen_only(INPUT_ERROR_DENOMINATOR);
        return false;
    }
    return true;
}

void echo(const INTEGER& TIPRM, const Real& P1, const Real& N1, const Real& U, const Real& A, const Real& KSUT,
          const Real& KNAG, const Real& TIPDV, const Real& ZMAX) {
    textio::write_both(ECHO_TIPRM, TIPRM);
    textio::write_both(ECHO_P1, P1);
    textio::write_both(ECHO_N1, N1);
    textio::write_both(ECHO_U, U);
    textio::write_both(ECHO_A, A);
    textio::write_both(ECHO_KSUT, KSUT);
    textio::write_both(ECHO_KNAG, KNAG);
    textio::write_both(ECHO_TIPDV, TIPDV);
    if (TIPRM <= 2) textio::screen_only(ECHO_ZMAX, ZMAX);
}

}  // namespace

void belt_input(INTEGER& TIPRM, Real& P1, Real& N1, Real& U, Real& A, Real& KSUT, Real& KNAG, Real& TIPDV,
                Real& ZMAX) {
    textio::write_both(TITLE);
    textio::ask_student(STUDENT_HEADER, NAME, GROUP);
    textio::screen_only(DATA_PROMPT);
    textio::write_both(DATA_HEADING);
    while (!ask_all(TIPRM, P1, N1, U, A, KSUT, KNAG, TIPDV, ZMAX)) {
    }
    echo(TIPRM, P1, N1, U, A, KSUT, KNAG, TIPDV, ZMAX);
}

}  // namespace belt
