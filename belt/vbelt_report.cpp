/*
 * Prints the results shared by the V-belt and poly-V designs: the full variant block goes to both
 * outputs, while the limit message goes to the screen only.
 */
#include "belt/vbelt_report.h"

namespace belt {

void vbelt_report(const textio::Word& SECTION_NAME, const Real& D1, const Real& D2, const Real& L, const Real& A,
                  const Real& AMIN, const Real& AMAX, const Real& AOPT, const Real& UACT, const Real& Z,
                  const Real& FN, const Real& FQ, const Real& BCH, const Real& OB, const Real& CENRM) {
    // The values are matched to the format by position, 15 fields for 15 arguments, so a field and
    // its argument must be added, moved or removed together.
    textio::write_both(
        R"L(5X "тип сечения ремня" A2)L"
        R"L( / 2X "диаметр ведущего шкива D1=" F5.0 "мм")L"
        R"L( / 2X "диаметр ведомого шкива D2=" F5.0 "мм")L"
        R"L( / 2X "расчетная длина ремня  L=" F5.0 "мм")L"
        R"L( / 2X "расчетное" "межосевое расстояние A=" F6.0 "мм")L"
        R"L( / 2X "минимальное" " межосевое расстояние AMIN=" F6.0 "мм")L"
        R"L( / 2X "максимальное" " межосевое расстояние AMAX=" F6.0 "мм")L"
        R"L( / 2X "миним." "возможн.межосевое расстояние AOPT=" F5.0 "мм")L"
        R"L( / 2X "фактич.передаточное отношение U=" F6.2)L"
        R"L( / 2X "число ремней" " или канавок на шкиве Z=" F5.0)L"
        R"L( / 2X "начальное натяжение" "ремня FN=" F5.0 "H")L"
        R"L( / 2X "ралиальная сила на валу FQ=" F5.0 "H")L"
        R"L( / 2X "ширина шкива BCH=" F5.0 "мм")L"
        R"L( / 2X "условный об""ём шкивов OB=" F7.4 "м3")L"
        R"L( / 2X "цена ремней" " CENRM=" F6.0 "руб")L",
        SECTION_NAME, D1, D2, L, A, AMIN, AMAX, AOPT, UACT, Z, FN, FQ, BCH, OB, CENRM);
}

// The flag only selects the text. The poly-V design passes true for a belt speed above 40 m/s, the
// V-belt design when no useful stress is left.
void section_limit(const textio::Word& SECTION_NAME, bool speed) {
    if (speed)
        textio::screen_only(R"(2X "тип сечения ремня" A2 "при:  V>VMAX")", SECTION_NAME);
    else
        textio::screen_only(R"(2X "тип сечения ремня" A2 "при:  Z>ZMAX")", SECTION_NAME);
}

}  // namespace belt
