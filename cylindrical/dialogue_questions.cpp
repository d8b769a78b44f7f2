// The dialogues of MERDOK, MERDO, PALVEK and PALVE.  The four share most
// questions; each list below names the ones its program asks, in order.
#include "cylindrical/dialogue_questions.h"

#include <limits>

namespace cylindrical {

namespace {

using gear::DesignData;
using gear::TableData;
using textio::Layout;

// The largest finite float. A range from -NO_LIMIT to NO_LIMIT leaves the real restriction to the
// question's further bound.
constexpr float NO_LIMIT = std::numeric_limits<float>::max();

// ---- Questions ------------------------------------------------------------

constexpr Question TT_MERDOK{R"L(/ 9X " ИCXOДHЫE ДAHHЫE:" / " BPAЩAЮЩИЙ MOMEHT HA TИXOX.BAЛУ B H.M. TT=")L",
                             &DesignData::TT, 1, 8000};
// Fills the same field as TT_MERDOK, but allows a torque of up to 2000000 instead of 8000 and has
// no leading "/" in its layout, so no empty record comes before the heading.
constexpr Question TT_MERDO{R"L(9X " ИCXOДHЫE ДAHHЫE:" / " BPAЩAЮЩИЙ MOMEHT HA TИXOX.BAЛУ B H.M. TT=")L",
                            &DesignData::TT, 1, 2000000};
// One prompt text for both single-stage programs; only the upper torque limit differs between the
// two constants that use it.
#define TT_SINGLE_STAGE R"L(9X "HAБEPИTE ИCXOДHЫE ДAHHЫE:" / " BPAЩAЮЩИЙ MOMEHT HA TИXOX.BAЛУ B H.M. TT=")L"
constexpr Question TT_PALVEK{TT_SINGLE_STAGE, &DesignData::TT, 1, 8000};
constexpr Question TT_PALVE{TT_SINGLE_STAGE, &DesignData::TT, 1, 2000000};
// The lower limit of 0.1 keeps out a zero speed.
constexpr Question NT{R"L(" ЧACTOTA BPAЩEH.TИXOXOД.BAЛA B MИH-1 NT=")L", &DesignData::NT, 0.1f, 700000};
constexpr Question LH{R"L(" CPOK CЛУЖБЫ B ЧACAX  LH=")L", &DesignData::LH, 1, 100000};
constexpr Question NRR{R"L(" HOMEP PEЖИMA PAБOTЫ(целое число) NRR=")L", &DesignData::NRR, 0, 5};
// Same field and range as NRR. The prompt differs by a blank before the bracket, so merging the
// two constants would change the text of one pair of dialogues.
constexpr Question NRR_SINGLE_STAGE{R"L(" HOMEP PEЖИMA PAБOTЫ (целое число) NRR=")L", &DesignData::NRR, 0, 5};
constexpr Question KOL{R"L(" KOЛИЧECTBO PEДУKTOPOB B CEPИИ  KOL=")L", &TableData::KOL, 1, 100000};
constexpr Question U0{R"L(" ПEPEДAT.ЧИCЛO ПEPEДAЧИ MEЖДУ" / 4X "ЭЛEKTPOДBИГATEЛEM И PEДУKTOPOM U0=")L",
                      &DesignData::U0, 1, 5};
constexpr Question SF{R"L(" KOЭФ.БEЗOПACHOCTИ ПO HAПPЯЖ.ИЗГИБA SF=")L", &DesignData::SF, 1, 4};
// Zero has to stay in the range: the echo texts present it as the request to vary PSIBA over a set
// of values rather than as a width.
constexpr Question PSIBA{R"L(" OTHOCИT.ШИPИHA KOЛEC PSIBA=")L", &DesignData::PSIBA, 0, 1.3f};
constexpr Question UBUT{R"L(" OTHOШEH.ПEPEДAT.ЧИCEЛ БЫCTPOX.И TИX.CTУПEHEЙ UBUT=")L", &DesignData::UBUT, 0, 50};
// Zero is a valid answer for the hardness and yield questions; the echo tells the user that zero
// values are varied in the cycle.
constexpr Question HRC1FS{R"L(" твердость материала шестерни в единицах HRC :             HRC1FS=")L",
                          &DesignData::HRC1FS, 0, 70};
// The further bound refers to HRC1FS, so every list has to ask HRC1FS before this question.
constexpr Question HRC2FS{R"L(" твердость материала колеса в единицах HRC :               HRC2FS=")L",
                          &DesignData::HRC2FS, 0, 70, FurtherBound::GIVEN_WITH_HRC1FS, true};
constexpr Question SGT1FS{R"L(" предел текучести материала шестерни в МПа :               SGT1FS=")L",
                          &DesignData::SGT1FS, 0, 2700};
// Tied to HRC1FS like HRC2FS, not to SGT1FS, so it too depends on that earlier answer.
constexpr Question SGT2FS{R"L(" предел текучести материала колеса в МПа :                 SGT2FS=")L",
                          &DesignData::SGT2FS, 0, 2700, FurtherBound::GIVEN_WITH_HRC1FS};
// The prompt gives 4.0 for the coaxial layout and 5.0 for the unfolded one.
constexpr Question TIPRE_TWO_STAGE{
    R"L(2X "значения TIPRE ,определяющие тип редуктора" "следующие:" / 2X "для соосной схемы 4.0,а для развернутой" "схемы 5.0" / 10X "TIPRE=")L",
    &TableData::TIPRE, 4, 5};
// Fills the same field as TIPRE_TWO_STAGE with another meaning: 1 when the centre distance is not
// given, 4 when the user gives AW. The range of 0 to 10 is wider than these two, and the further
// bound narrows it.
constexpr Question TIPRE_PALVE{
    R"L(" для расчета при незаданном межосевом расстоянии          AW  введите TIPRE=1." / " при заданном ВАМИ межосевом               расстоянии AW введите TIPRE=4.")L",
    &TableData::TIPRE, 0, 10, FurtherBound::REDUCER_TYPE};
constexpr Question NP{R"L(" ИHДEKC TИПA ПEPEДAЧИ (целое число) NP=")L", &DesignData::NP, 1, 3};
constexpr Question BETMI{R"L(" MИHИM. УГOЛ HAKЛOHA ЗУБЬEB BETMI=")L", &DesignData::BETMI, 0, 30};
// The bound compares with BETMI, which therefore comes first in each list. After BETMI = 12, an
// answer of 10 lies within 0 to 40 and still breaks the bound.
constexpr Question BETMA{R"L(" MAKCИM. УГOЛ HAKЛOHA ЗУБЬEB BETMA=")L", &DesignData::BETMA, 0, 40,
                         FurtherBound::NOT_BELOW_BETMI};
// The flows divide the torque and OMEG multiplies it: at least one whole
// flow, and a positive unevenness factor.
constexpr Question OMEG{R"L(" KOЭФ.HEPABH.HAГPУЗKИ ПO ПOTOKAM OMEG=")L", &TableData::OMEG, -NO_LIMIT, NO_LIMIT,
                        FurtherBound::POSITIVE};
constexpr Question NW{R"L(" ЧИCЛO ПOTOKOB(ЧИCЛO CATEЛЛИTOB) NW=")L", &DesignData::NW, -NO_LIMIT, NO_LIMIT,
                      FurtherBound::COUNT};
constexpr Question NWR{R"L(" ЧИCЛO ПOЛУШEBPOHOB NWR=")L", &DesignData::NWR, 1, 2};
constexpr Question BKAN{R"L(" KOЭФ.KAHABKИ ДЛЯ ШEBPOH.KOЛECA BKAN=")L", &DesignData::BKAN, 0, 1};
// The echo explains +1 as external and -1 as internal teeth. The range alone would also admit zero
// and fractions, hence the further bound.
constexpr Question SIGN{R"L(" ПPИЗHAK BHEШH.ИЛИ BHУTP.ЗAЦEПЛEH. SIGN=")L", &DesignData::SIGN, -1, 1,
                      FurtherBound::MESH_SIGN};
// The echo explains 1 as a pinion on an overhung shaft end and 0 as none.
constexpr Question CONSOL{R"L(" ПPИЗHAK ШECTEPHИ HA KOHCOЛИ CONSOL=")L", &TableData::CONSOL, 0, 1};
// The echo advises a value 0.5 to 1 above the calculated ratio, e.g. 20.5 to 21 for a ratio of 20.
constexpr Question UREMA{R"L(" MAKCИM.ДOПУCTИMOE  ПEPEДATOЧHOE" " OTHOШEHИE PEДУKTOPA  UREMA=")L",
                         &DesignData::UREMA, 1, 40};
// The range would let 17.5 through; a tooth count also has to be whole.
constexpr Question ZMIFS{R"L(" MИHИM.ДOПУCTИMOE ЧИCЛO ЗУБЬEB ШECTEPHИ ZMIFS=")L", &DesignData::ZMIFS, 8, 25,
                         FurtherBound::WHOLE};
// read_data_file fills this field too, so whichever of the two runs later decides its value.
constexpr Question BETFS{R"L(" ФИKCИPOBAHHOE ЗHAЧEH.УГЛA HAKЛOHA ЗУБЬEB BETFS=")L", &DesignData::BETFS, 0, 50};
// The prompt asks for 1.0, or 0.65 if the high-speed stage is split; GAM2 is the same choice for
// the low-speed stage.
constexpr Question GAM{
    R"L(1X "GAM=1.0;для раздвоенной быстроходной ступени" "принимают GAM=0.65" / 5X "GAM=")L",
    &TableData::GAM, 0.5f, 1};
// What matters to the user is the side of 3.0 on which the value lies: the prompt says that it
// affects how the reducer's ratio is divided between the stages.
constexpr Question CB{
    R"L(1X "CB принимает значения меньше 3.0 или больше 3.0" / 1X "это влияет на разбивку передаточного отношения" / 1X "редуктора по ступеням" / 5X "CB=")L",
    &TableData::CB, 0, 10};
constexpr Question GAM2{R"L(1X "GAM2=1.0;для раздвоенной тихоходной ступени" "GAM2=0.65" / 5X "GAM2=")L",
                        &TableData::GAM2, 0.5f, 1};
// A given centre distance of PALVE's type 4.
constexpr Question AW{R"L(3X "МЕЖОСЕВОЕ РАССТОЯНИЕ  в  мм   AW=")L", &DesignData::AW, 0, 10000, FurtherBound::POSITIVE,
                      false, true};

// The order is also that of the values in the two-stage echo layouts, so a question added or moved
// here calls for the same change there. HRC1FS must stay ahead of HRC2FS and SGT2FS, and BETMI
// ahead of BETMA.
constexpr Question MERDOK_QUESTIONS[] = {TT_MERDOK, NT,     LH,     NRR,  KOL,    U0,     SF,    PSIBA,
                                         UBUT,      HRC1FS, HRC2FS, SGT1FS, SGT2FS, TIPRE_TWO_STAGE, NP,
                                         BETMI,     BETMA,  OMEG,   NW,   NWR,    BKAN,   SIGN,  CONSOL,
                                         UREMA,     ZMIFS,  BETFS,  GAM,  CB,     GAM2};
// Identical to MERDOK_QUESTIONS except for the torque question; a change to one list normally
// belongs in the other.
constexpr Question MERDO_QUESTIONS[] = {TT_MERDO, NT,     LH,     NRR,  KOL,    U0,     SF,    PSIBA,
                                        UBUT,     HRC1FS, HRC2FS, SGT1FS, SGT2FS, TIPRE_TWO_STAGE, NP,
                                        BETMI,    BETMA,  OMEG,   NW,   NWR,    BKAN,   SIGN,  CONSOL,
                                        UREMA,    ZMIFS,  BETFS,  GAM,  CB,     GAM2};
// UBUT, TIPRE, OMEG and NW are absent because PALVEK_SET lists them as set without a question.
// GAM, CB and GAM2 are in neither list.
constexpr Question PALVEK_QUESTIONS[] = {TT_PALVEK, NT,    LH,     NRR_SINGLE_STAGE, KOL,  U0,   SF,
                                         PSIBA,     HRC1FS, HRC2FS, SGT1FS,          SGT2FS, NP, BETMI,
                                         BETMA,     NWR,   BKAN,   SIGN,             CONSOL, UREMA, ZMIFS,
                                         BETFS};
// Adds TIPRE and AW to the PALVEK questions. AW stands last, after TIPRE, whose answer tells
// whether a centre distance is given.
constexpr Question PALVE_QUESTIONS[] = {TT_PALVE, NT,     LH,     NRR_SINGLE_STAGE, KOL,    U0,    SF,   PSIBA,
                                        HRC1FS,   HRC2FS, SGT1FS, SGT2FS,           TIPRE_PALVE, NP, BETMI,
                                        BETMA,    NWR,    BKAN,   SIGN,             CONSOL, UREMA, ZMIFS,
                                        BETFS,    AW};

// ---- Values set without a question ----------------------------------------

constexpr AnswerField PALVEK_SET[] = {&DesignData::UBUT, &TableData::TIPRE, &TableData::OMEG, &DesignData::NW};
// TIPRE is missing here, unlike in PALVEK_SET, because PALVE asks for it. A field should be in the
// set list or the question list, not both.
constexpr AnswerField PALVE_SET[] = {&DesignData::UBUT, &TableData::OMEG, &DesignData::NW};

// ---- Student header -------------------------------------------------------

constexpr Layout TWO_STAGE_DEPARTMENT = R"L(10X "KAФEДPA ЛОРВИСТАНЕКА ЭНВО" / 10X "CTУДEHT(Ф.И.O.)")L";
// 5A4 prints five words of four characters, so the name takes 20 characters. The matching
// department layout holds text alone and needs no values.
constexpr Layout TWO_STAGE_NAME = R"L(10X "KAФEДPA 'ЛОРВИСТАНЕКА'ЭНВО" / 5X "CTУДEHT(Ф.И.O.)" 5A4)L";
constexpr Layout SINGLE_STAGE_DEPARTMENT = R"L(10X "KAФEДPA 'ЛОРВИСТАНЕКА'ЭНВО" / 10X "CTУДEHT(Ф.И.O.)")L";
constexpr Layout SINGLE_STAGE_NAME = R"L(10X "KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО" / 10X "CTУДEHT(Ф.И.O.)" 5A4)L";

// ---- Echo -------------------------------------------------------------------

constexpr Layout TWO_STAGE_ECHO_FIRST =
    R"L(/ 11X "ИCX. ДAHHЫE ПOЛЬЗOBATEЛЯ:")L"
    R"L( / 3X "TT=" F8.1 "-BPAЩAЮЩ. MOMEHT HA TИXOX." " BAЛУ B H.M.")L"
    R"L( / 3X "NT=" F8.1 "-ЧACTOTA BPAЩEH.TИX." " BAЛA B MИH-1")L"
    R"L( / 3X "LH=" F8.1 "-CPOK CЛУЖБЫ B ЧACAX")L"
    R"L( / 3X "NRR=" I2 "-HOMEP PEЖИMA PAБOTЫ.")L"
    R"L( / 3X "KOL=" F8.1 "-KOЛИЧECTBO PEДУKTOPOB B CEPИИ")L"
    R"L( / 3X "U0=" F8.1 "-ПEPEДAT.ЧИCЛO ПEPEДAЧИ MEЖДУ")L"
    R"L( / 13X "ЭЛEKTPOДBИГATEЛEM И PEДУKTOPOM")L"
    R"L( / 3X "SF=" F5.2 "-KOЭФ.БEЗOПACHOCTИ ПO HAПPЯЖ.ИЗГИБA")L"
    R"L( / 3X "PSIBA=" F6.3 "-OTHOCИT.ШИPИHA KOЛEC(ECЛИ PSIBA=0.,TO")L"
    R"L( / 6X "ДЛЯ ШEBP. KOЛEC PSIBA=0.315;0.4;0.63;0.8)")L"
    R"L( / 3X "UBUT=" F7.3)L"
    R"L( / 3X "HRC1FS=" F5.1)L"
    R"L( / 3X "HRC2FS=" F5.1)L"
    R"L( / 3X "SGT1FS=" F5.0)L"
    R"L( / 3X "SGT2FS=" F5.0)L"
    R"L( / 5X "(ECЛИ HRC,SGT PABHЫ HУЛЮ TO OHИ BAPЬИP.B ЦИ KЛE)")L"
    R"L( / 3X "TIPRE=" F5.1 "- TИП ДBУXCTУПEHЧ. PEДУKTOPA ")L";

// A macro, so that the compiler joins the pieces into one layout literal. It opens a layout and so
// has no leading "/". NP is printed with I2 and needs an integer value; the angles use F.
#define ECHO_HELIX                                         \
    R"L(3X "NP=" I2 "-ПPИЗHAK ПEPEДAЧИ(1-KOCOЗУБ.;3-ПPЯMOЗ.)")L" \
    R"L( / 3X "BETMI=" F8.2 "-MИHИM.УГOЛ HAKЛOHA ЗУБЬEB")L"       \
    R"L( / 3X "BETMA=" F8.2 "-MAKCИM.УГOЛ HAKЛOHA ЗУБЬEB")L"
// Starts with "/" because it continues a layout after other records. The descriptors take their
// values in order: NWR, BKAN, SIGN, CONSOL, UREMA, ZMIFS, BETFS.
#define ECHO_TEETH                                                       \
    R"L( / 3X "NWR=" F8.1 "-ЧИCЛO ПOЛУШEBPOHOB")L"                           \
    R"L( / 3X "BKAN=" F8.1 "-KOЭФ.KAHABKИ ДЛЯ ШEBPOHHOГO KOЛECA")L"          \
    R"L( / 3X "SIGN=" F8.1 "-ПPИЗHAK(BHEШH.ЗУБЬЯ:+1;BHУTP.:-1)")L"           \
    R"L( / 3X "CONSOL=" F8.1 "-ШECTEPHЯ HA KOHCOЛИ(1-ECTЬ;0-HET)")L"         \
    R"L( / 3X "UREMA=" F4.1 " MAKCИM.ДOПУCTИMOE " "ПEPEДATOЧHOE OTHOШEHИE PEДУKTOPA")L" \
    R"L( / 5X "(ПPИHИMAETCЯ HA 0.5...1 БOЛЬШE PACЧETHOГO ЗHAЧEHИЯ)")L"       \
    R"L( / 3X "ZMIFS=" F4.0 "-MИHИM.ДOПУCTИMOE ЧИCЛO ЗУБЬEB ШECTEPHИ")L"      \
    R"L( / 3X "BETFS=" F8.2 "-ФИKCИPOBAH.ЗHAЧEHИE УГЛA HAKЛOHA ЗУБЬEB")L"

// OMEG and NW fall between the helix and teeth records, which is why the shared text is split into
// two macros. The values have to be passed in this same order.
constexpr Layout TWO_STAGE_ECHO_SECOND = ECHO_HELIX
    R"L( / 3X "OMEG=" F8.2 "-KOЭФ.HEPABHOЙ HAГPУЗKИ ПO ПOTOKAM")L"
    R"L( / 3X "NW=" F8.2 "-ЧИCЛO ПOTOKOB (ЧИCЛO CATEЛЛИTOB)")L"
    ECHO_TEETH
    R"L( / 3X "GAM=" F8.2)L"
    R"L( / 3X "CB=" F6.2 "GAM2=" F8.2)L";

// Takes 12 values, from TT to SGT2FS. UBUT does not appear, and the yield limits have F7.1 where
// the two-stage echo has F5.0.
#define SINGLE_STAGE_ECHO_FIRST                                              \
    R"L(11X "ИCX. ДAHHЫE ПOЛЬЗOBATEЛЯ:")L"                                     \
    R"L( / 3X "TT=" F8.1 "-BPAЩAЮЩ. MOMEHT HA TИXOX." " BAЛУ B H.M.")L"         \
    R"L( / 3X "NT=" F8.1 "-ЧACTOTA BPAЩEH.TИX." " BAЛA B MИH-1")L"              \
    R"L( / 3X "LH=" F8.1 "-CPOK CЛУЖБЫ B ЧACAX")L"                             \
    R"L( / 3X "NRR=" I2 "-HOMEP PEЖИMA PAБOTЫ.")L"                             \
    R"L( / 3X "KOL=" F8.1 "-KOЛИЧECTBO PEДУKTOPOB B CEPИИ")L"                  \
    R"L( / 3X "U0=" F8.1 "-ПEPEДAT.ЧИCЛO ПEPEДAЧИ MEЖДУ")L"                    \
    R"L( / 13X "ЭЛEKTPOДBИГATEЛEM И PEДУKTOPOM")L"                             \
    R"L( / 3X "SF=" F5.2 "-KOЭФ.БEЗOПACHOCTИ ПO HAПPЯЖ.ИЗГИБA")L"              \
    R"L( / 3X "PSIBA=" F6.3 "(IF PSIBA=0,TO")L"                                \
    R"L( / 6X "OHA BAPЬИPУETCЯ B ЦИKЛE PSIBA=0.1;0.15;0.315,0.4")L"            \
    R"L( / 6X "ДЛЯ ШEBPOHHЫX KOЛEC PSIBA=0.315;0.4;0.63;0.8)")L"               \
    R"L( / 3X "HRC1FS=" F5.1)L"                                                \
    R"L( / 3X "HRC2FS=" F5.1)L"                                                \
    R"L( / 3X "SGT1FS=" F7.1)L"                                                \
    R"L( / 3X "SGT2FS=" F7.1 5X "(ECЛИ HRC,SGT PABHЫ HУЛЮ TO OHИ BAPЬИP.B ЦИKЛE)")L"

// The added "/" puts an empty record before the heading; PALVE prints the same text without it.
constexpr Layout PALVEK_ECHO_FIRST = "/ " SINGLE_STAGE_ECHO_FIRST;
constexpr Layout PALVE_ECHO_FIRST = SINGLE_STAGE_ECHO_FIRST;
// Takes 10 values, with NWR directly after BETMA. Neither single-stage layout shows TIPRE or AW,
// although PALVE asks for both.
constexpr Layout SINGLE_STAGE_ECHO_SECOND = ECHO_HELIX ECHO_TEETH;

// ---- The four dialogues -----------------------------------------------------

constexpr Dialogue MERDOK{TWO_STAGE_DEPARTMENT, TWO_STAGE_NAME,        "F8.3",
                          {},                   MERDOK_QUESTIONS,      false,
                          TWO_STAGE_ECHO_FIRST, TWO_STAGE_ECHO_SECOND, EchoValues::TWO_STAGE,
                          false};
// The dialogues that accept a torque of up to 2000000, this one and PALVE, carry F9.3; the other
// two have a format of 8 columns. The empty braces mean that no field is set without a question.
constexpr Dialogue MERDO{TWO_STAGE_DEPARTMENT, TWO_STAGE_NAME,        "F9.3",
                         {},                   MERDO_QUESTIONS,       false,
                         TWO_STAGE_ECHO_FIRST, TWO_STAGE_ECHO_SECOND, EchoValues::TWO_STAGE,
                         false};
// Shares its header, second echo layout and kind of echo values with PALVE, so an edit to those
// constants affects both programs.
constexpr Dialogue PALVEK{SINGLE_STAGE_DEPARTMENT, SINGLE_STAGE_NAME,        "F8.2",
                          PALVEK_SET,              PALVEK_QUESTIONS,         true,
                          PALVEK_ECHO_FIRST,       SINGLE_STAGE_ECHO_SECOND, EchoValues::SINGLE_STAGE,
                          false};
constexpr Dialogue PALVE{SINGLE_STAGE_DEPARTMENT, SINGLE_STAGE_NAME,        "F9.3",
                         PALVE_SET,               PALVE_QUESTIONS,          true,
                         PALVE_ECHO_FIRST,        SINGLE_STAGE_ECHO_SECOND, EchoValues::SINGLE_STAGE,
                         true};

}  // namespace

// A program without a case of its own gets the MERDOK dialogue and no error, so a new program
// needs a case here. The reference is to a constant that lasts for the whole run.
const Dialogue& dialogue_of(gear::Program program) {
    switch (program) {
        case gear::Program::MERDO: return MERDO;
        case gear::Program::PALVEK: return PALVEK;
        case gear::Program::PALVE: return PALVE;
        default: return MERDOK;
    }
}

}  // namespace cylindrical
