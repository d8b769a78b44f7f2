/*
 * Collects the six design values of JX and echoes them once the last is accepted. A Question ties
 * one layout, used as prompt and as echo, to the limits that ask applies. Questions go to the
 * console only, so the results file gets the title twice, then header and values; NAME and GROUP
 * hold the header texts until then.
 */
#include "belt/jx_dialogue.h"

#include "gear/range_check.h"
#include "textio/io.h"

namespace belt::jx {

namespace {

using gear::INTEGER;

// Kept for the run; written only after the last question.
textio::StudentText NAME, GROUP;

void title_block() {
    textio::write_both(R"L(5X "ПPOГPAMMA <<JX>>" / 5X "PACЧET" "KЛИHOPEMEHHOЙ ПEPEДAЧИ")L");
}

// One design value.  Its prompt is its echo layout up to the number field.
struct Question {
    textio::Layout echo;
    Real min, max;
};

constexpr Question RP1_Q{R"L(" MOЩHOCTЬ HA BEДУЩEM ШKИBE (KBT)" 10X "RP1=" F6.2)L", 0.1f, 50};
// The upper limit equals the last rating speed of section O, so the first section is not refused
// for speed. The lower limit keeps the belt speed, a divisor in the design, above zero.
constexpr Question RN1_Q{R"L(" ЧACTOTA BPAЩEHИЯ BEДУЩEГO ШKИBA (OБ/M)" 3X "RN1=" F8.2)L", 1, 6000};
constexpr Question UREMR_Q{R"L(" TPEБУEMOE ПEPEДATOЧHOE ЧИCЛO" 11X "UREMR=" F5.2)L", 1, 8};
constexpr Question JXAWR_Q{R"L(" TPEБУEMOE MEЖOCEBOE PACCTOЯHИE (MM)" 4X "JXAWR=" F8.2)L", 150, 5000};
constexpr Question JXCR_Q{
    R"L(" KOЭФФИЦИEHT ДИHAMИЧHOCTИ И PEЖИMA PAБOTЫ" / " KЛИHOPEMEHHOЙ ПEPEДAЧИ" 18X "JXCR=" F5.2)L", 1, 2.2f};
constexpr Question JXZM_Q{R"L(" MAKCИMAЛЬHO ДOПУCTИMOE ЧИCЛO PEMHEЙ" 5X "JXZM=" F5.2)L", 1, 8};

// The prompt once; a refused value is read again without it.
void ask(const Question& q, Real& X) {
    textio::screen_only(q.echo);
    // Starts non-zero so that a first value is read; the loop ends only when the check leaves 0
    // here.
    INTEGER IERR = 1;
    while (IERR != 0) {
        textio::read_console("F8.2", X);
        gear::check_real_range(q.min, q.max, X, IERR);
    }
}

}  // namespace

void jx_input(Real& RP1, Real& RN1, Real& UREMR, Real& JXAWR, Real& JXCR, Real& JXZM) {
    title_block();
    textio::screen_only(R"L(5X "KAФEДPA'ЛОРВИСТАНЕКА'ЭНВО" / 5X "CTУДEHT (ФИO)")L");
    textio::read_console("5A4", NAME);
    textio::screen_only(R"L(5X "ГPУППA")L");
    textio::read_console("5A4", GROUP);
    ask(RP1_Q, RP1);
    ask(RN1_Q, RN1);
    ask(UREMR_Q, UREMR);
    ask(JXAWR_Q, JXAWR);
    ask(JXCR_Q, JXCR);
    ask(JXZM_Q, JXZM);
    title_block();
    textio::write_both(R"L(5X "KAФEДPA'ЛОРВИСТАНЕКА'ЭНВО" / 5X "CTУДEHT(ФИO)" 5A4)L", NAME);
    textio::write_both(R"L(5X "ГPУППA" 5A4)L", GROUP);
    textio::write_both(RP1_Q.echo, RP1);
    textio::write_both(RN1_Q.echo, RN1);
    textio::write_both(UREMR_Q.echo, UREMR);
    textio::write_both(JXAWR_Q.echo, JXAWR);
    textio::write_both(JXCR_Q.echo, JXCR);
    textio::write_both(JXZM_Q.echo, JXZM);
}

}  // namespace belt::jx
