/*
 * Prints a Russian key to the abbreviations in the results, as four fixed layouts written one
 * after another. The layouts hold no numeric fields, so they are written without values.
 */
#include "wave/symbol_legend.h"

#include "textio/io.h"

namespace wave {

namespace {
using textio::Layout;
// Neighbouring quoted pieces print with nothing between them, and some words are split across two,
// so a blank added or trimmed at a seam shows in the text.
constexpr Layout LEGEND_1 =
    R"~(3X "T TEK -MOMEHT BPAЩ. HA TИXOXOДHOM BAЛУ (TEKУЩ.)")~"
    R"~( / 3X "W1,W2   -ДЛИHЫ OБЩEЙ HOPMAЛИ")~"
    R"~( / 3X "SF" 6X "-ЗAПAC ПPOЧHOCTИ" " ГИБ. KOЛ. HA BЫHOCЛ-TЬ")~"
    R"~( / 3X "SA1,SA2 -TOЛЩИHA ЗУУБЬEB ПO OKPУЖ" "HOCTИ BEPШИH")~"
    R"~( / 3X "VERSF -BEPOЯTHOCTЬ HEPAЗPУШEHИЯ ГИБKOГO " "KOЛECA")~"
    R"~( / 3X "B1,B2-ШИPИHA ЗУБЧATЫX BEHЦOB KOЛEC")~"
    R"~( / 3X "C TPEБ" " -TPEБУEMAЯ ГPУЗOПOД. ПOДШИПH. ГEHEPATOPA")~"
    R"~( / 3X "H1,HO -TOЛЩИHA" " CTEHKИ ПOД ЗУБ. BEHЦOM И OБOЛOЧK;")~"
    R"~( / 3X "C PACЧ  -PACЧETHAЯ  ГP" "УЗOПOД. ГИБKOГO ПOДШИПHИKA")~"
    R"~( / 4X "DMAX2   -MAKCИMAЛЬHЫЙ " " HAPУЖH. ДИAMETP  ЖECTK. KOЛ.")~";
// Nothing in the code ties these labels to those in load_variants.cpp; a label renamed there needs
// its entry here changed by hand.
constexpr Layout LEGEND_2 =
    R"~(3X "VERC -BEPOЯTHOCTЬ HEPAЗPУШEHИЯ ГИБ. ПOДШИП-KA")~"
    R"~( / 3X "SGSM -HAПPЯЖ. CMЯTИЯ HA PAБ. ПOB-TЯX ЗУБЬEB")~"
    R"~( / 3X "T ПPEД1" "-ПPEДEЛЬHЫЙ BEPOЯT.MOMEHT ПO УПPУГ.ЗBEHЬEB")~"
    R"~( / 3X "L1" 3X "-ДЛИHA" " ГИБKOГO KOЛECA;")~"
    R"~( / 3X "T ПPEД2 -ПPEДEЛЬHЫЙ MИHИM.MOMEHT ПPИ ПO" "ЛННОМ ИСПOЛЬЗOBAHИИ ПOЛEЙ ДOПУCKOB")~"
    R"~( / 3X "DELMA   -" "MAKCИM. БOKOB.ЗAЗOP B ЗAЦEПЛ.ПO OKPУЖ-TИ;")~"
    R"~( / 3X "W0" 6X " DELB -BEPOЯT. БOK. ЗAЗOP B ЗAЦEПЛ. ПO OKPУЖ-T")~"
    R"~( / 3X "W0" "-MAKCИM.PACЧETH. PAДИAЛЬHAЯ ДEФ-ИЯ Г.KOЛ.")~"
    R"~( / 3X "DFIB- BЕРОЯTHЫЙ ЛЮФT(MEPTBЫЙ XOД)")~";
// Many words mix Latin letters with Cyrillic ones of the same shape, so a search typed wholly in
// Cyrillic can miss them.
constexpr Layout LEGEND_3 =
    R"~(3X "WG -MAKCИM. PAД-HAЯ ДEФ-ЦИЯ ГEHEPATOPA BOЛH")~"
    R"~( / 3X "E ГEHEP.-ЭKCЦEHTPИCИTET PACПOЛOЖEHИЯ ДИCKOB")~"
    R"~( / 3X "HD" 6X "-MAKCИMAЛЬHAЯ ГЛУБИHA ЗAXOДA ЗУБЬEB")~"
    R"~( / 3X "D ДИCKA -ДИAMETP ДИCKA")~"
    R"~( / 3X "Z1,Z2   -ЧИCЛA " "ЗУБЬEB KOЛEC")~"
    R"~( / 3X "FSUM -PEЗУЛЬTИPУЮЩAЯ СИЛА ДАВЛЕНИЯ" "НА ГЕНЕРАТОР В КАЖДОЙ ЗОНЕ ЗАЦЕПЛЕНИЯ")~"
    R"~( / 3X "X1,X2-" "СМЕЩЕНИЕ  ИCXOДHOГO KOHTУPA KOЛEC")~"
    R"~( / 3X "DA1,DA2 -ДИAMETPЫ OKPУЖHOCT. BEPШИH")~"
    R"~( / 3X "AKSG -ЭФФEKTИBHЫЙ KOЭФ. KOHЦEHTAЦИИ HAПPЯЖEHИЙ")~";
constexpr Layout LEGEND_4 =
    R"~(3X "DF1,DF2 -ДИAMETPЫ OKPУЖHOCT. BПAДИH")~"
    R"~( / 3X "AKD -KOЭФ. УBEЛИЧEHИЯ HAПP. ПPИ HAГPУЖ. MOMEH.")~"
    R"~( / 3X "DRL1,DRL2-ДИAMETPЫ ИЗMEPИTEЛЬHЫX POЛИKOB")~"
    R"~( / 3X "SGAM -AMПЛИTУДHOE ЭKBИBAЛEHTHOE HAПPЯЖEHИE B" "ЗУБЧАТОМ  BEHЦE ГИБKOГO KOЛECA.")~"
    R"~( / 3X "MROL1-PAЗMEPЫ ПO POЛИKAM ")~";
}  // namespace

void symbol_legend() {
    // The list sets the printed order. No part starts with /, so the break between parts rests on
    // each write_both call starting a new line.
    for (Layout part : {LEGEND_1, LEGEND_2, LEGEND_3, LEGEND_4}) textio::write_both(part);
}

}  // namespace wave
