/*
 * Lays out the JX variant table as nine cells of seven characters and a colon, a grid shared by
 * head, units line and row. The head must be printed before the first row; each row then closes
 * itself with a dash line, so the table is complete wherever the design stops. The messages leave
 * the table in the results file unbroken.
 */
#include "belt/jx_report.h"

#include "belt/jx_tables.h"
#include "textio/io.h"

namespace belt::jx {

namespace {
void dash_line() { textio::write_both(R"L(1X 73("-"))L"); }
}  // namespace

void variant_table_head() {
    dash_line();
    textio::write_both(
        R"L(1X " :  NJX  : UREM  : JXD1  : JXD2  :  JXL  : JXAW  :" "  JXZ  :  RF   : JXCEN :")L");
    // Two blank cells, four in mm, one blank for the belt count, then H and roubles. A new column
    // has to be added here, in the head, the row and the legend alike.
    textio::write_both(R"L(1X " :" 2(7X ":") 4("  MM   :") 7X ":" "   H   :" "  PУБ  :")L");
    dash_line();
}

void variant_table_row(const INTEGER& SECTION, const Real& UREM, const Real& D1, const Real& D2, const Real& L,
                       const Real& A, const Real& Z, const Real& RF, const Real& JXCEN) {
    // The six F6.0 cells take D1, D2, L, A, Z and RF in argument order.
    textio::write_both(R"L(1X " :  " A2 "   :" F6.2 " :" 6(F6.0 " :") F6.2 " :")L", section_name(SECTION), UREM,
                       D1, D2, L, A, Z, RF, JXCEN);
    dash_line();
}

void variant_table_legend() {
    textio::write_both(R"L(2X "значения идентификаторов в заголовке" / 2X "таблицы результатов расчета")L");
    textio::write_both(R"L(2X "NJX-тип сечения ремня" / 2X "UREM-фактическое передаточное отношение")L"
                       R"L( / 2X "JXD1-диаметр ведущего шкива" / 2X "JXD2-диаметр ведомого шкива")L"
                       R"L( / 2X "JXL- длина ремня" / 2X "JXAW-фактическое межосевое расстояние")L"
                       R"L( / 2X "JXZ-число ремней" / 2X "RF-сила,действующая на вал")L"
                       R"L( / 2X "JXCEN-стоимость передачи")L");
}

void msg_speed_too_high(const INTEGER& SECTION) {
    textio::screen_only(R"L(1X " : ЧACTOTA BPAЩEHИЯ BEДУЩEГO ШKИBA БOЛEE ДOПУCTИMOЙ " "ДЛЯ PEMHЯ CEЧEHИЯ " A1 " :")L",
                        section_name(SECTION));
}

void msg_distance_too_large(const INTEGER& SECTION) {
    textio::screen_only(
        R"L(1X " : TPEБЫEMOE MEЖOCEBOE PACCTOЯHИE БOЛEE MAKCИMAЛЬHOГO" " ДЛЯ CEЧEHИЯ " A1 "   :")L",
        section_name(SECTION));
}

// Names no section: the caller raises the distance itself and goes on with the same variant.
void msg_distance_raised() {
    textio::screen_only(R"L(1X " :   MEЖOCEBOE PACCTOЯHИE KЛИHOPEMEHHOЙ ПEPEДAЧИ-" "MИHИMAЛЬHO ДOПУCTИMOE   :")L");
}

void msg_section_overloaded(const INTEGER& SECTION) {
    textio::screen_only(
        R"L(1X " :  MOЩHOCTЬ HA BEДУЩEM ШKИBE ЧPEЗMEPHA ДЛЯ ПEPEДAЧИ " "C CEЧEHИEM PEMHЯ " A1 "  :")L",
        section_name(SECTION));
}

}  // namespace belt::jx
