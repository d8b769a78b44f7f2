// The input dialogues of MERDOK, MERDO, PALVEK and PALVE, typed on the
// console in process, with the shipped data file: exact console and results
// bytes, the re-asking of refused answers, the restart, and the set values.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "cylindrical/input_dialogue.h"
#include "tests/support/dialogue_fixture.h"

namespace {

using gear::Program;
using testing_support::cp866;

// n must not be negative: the cast would turn it into a huge count and the string constructor
// would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Records (UTF-8) as the console shows them: the line advance, then the
// record without its first character.
std::string shown(std::initializer_list<std::string> records) {
    // The first character is cut after the conversion, because a Cyrillic letter is two bytes in
    // UTF-8 but one in CP866. An empty record stands for a bare line advance and is tested first,
    // as substr(1) on an empty string throws. So " NT=" becomes CR LF "NT=", and "" becomes CR LF
    // alone.
    std::string s;
    for (const std::string& r : records) s += "\r\n" + (r.empty() ? "" : cp866(r).substr(1));
    return s;
}
// The braces in shown({r}) pick the initializer_list overload, which list initialization prefers
// over a vector, so this function does not call itself.
std::string shown(const std::vector<std::string>& records) {
    std::string s;
    for (const std::string& r : records) s += shown({r});
    return s;
}
// Records as the results file holds them: whole, each with CR LF.
std::string filed(const std::vector<std::string>& records) {
    // Unlike the console form, the first character stays and CR LF follows the record instead of
    // preceding it. The same list of records can therefore be expected on both outputs, once
    // through shown() and once through filed().
    std::string s;
    for (const std::string& r : records) s += cp866(r) + "\r\n";
    return s;
}

// ---- Prompts ----------------------------------------------------------------

const std::map<std::string, std::vector<std::string>> PROMPTS = {
    {"NT", {" ЧACTOTA BPAЩEH.TИXOXOД.BAЛA B MИH-1 NT="}},
    {"LH", {" CPOK CЛУЖБЫ B ЧACAX  LH="}},
    {"NRR", {" HOMEP PEЖИMA PAБOTЫ(целое число) NRR="}},
    {"KOL", {" KOЛИЧECTBO PEДУKTOPOB B CEPИИ  KOL="}},
    {"U0", {" ПEPEДAT.ЧИCЛO ПEPEДAЧИ MEЖДУ", blanks(4) + "ЭЛEKTPOДBИГATEЛEM И PEДУKTOPOM U0="}},
    {"SF", {" KOЭФ.БEЗOПACHOCTИ ПO HAПPЯЖ.ИЗГИБA SF="}},
    {"PSIBA", {" OTHOCИT.ШИPИHA KOЛEC PSIBA="}},
    {"UBUT", {" OTHOШEH.ПEPEДAT.ЧИCEЛ БЫCTPOX.И TИX.CTУПEHEЙ UBUT="}},
    {"HRC1FS", {" твердость материала шестерни в единицах HRC :             HRC1FS="}},
    {"HRC2FS", {" твердость материала колеса в единицах HRC :               HRC2FS="}},
    {"SGT1FS", {" предел текучести материала шестерни в МПа :               SGT1FS="}},
    {"SGT2FS", {" предел текучести материала колеса в МПа :                 SGT2FS="}},
    {"TIPRE",
     {"  значения TIPRE ,определяющие тип редуктораследующие:", "  для соосной схемы 4.0,а для развернутойсхемы 5.0",
      blanks(10) + "TIPRE="}},
    {"NP", {" ИHДEKC TИПA ПEPEДAЧИ (целое число) NP="}},
    {"BETMI", {" MИHИM. УГOЛ HAKЛOHA ЗУБЬEB BETMI="}},
    {"BETMA", {" MAKCИM. УГOЛ HAKЛOHA ЗУБЬEB BETMA="}},
    {"OMEG", {" KOЭФ.HEPABH.HAГPУЗKИ ПO ПOTOKAM OMEG="}},
    {"NW", {" ЧИCЛO ПOTOKOB(ЧИCЛO CATEЛЛИTOB) NW="}},
    {"NWR", {" ЧИCЛO ПOЛУШEBPOHOB NWR="}},
    {"BKAN", {" KOЭФ.KAHABKИ ДЛЯ ШEBPOH.KOЛECA BKAN="}},
    {"SIGN", {" ПPИЗHAK BHEШH.ИЛИ BHУTP.ЗAЦEПЛEH. SIGN="}},
    {"CONSOL", {" ПPИЗHAK ШECTEPHИ HA KOHCOЛИ CONSOL="}},
    {"UREMA", {" MAKCИM.ДOПУCTИMOE  ПEPEДATOЧHOE OTHOШEHИE PEДУKTOPA  UREMA="}},
    {"ZMIFS", {" MИHИM.ДOПУCTИMOE ЧИCЛO ЗУБЬEB ШECTEPHИ ZMIFS="}},
    {"BETFS", {" ФИKCИPOBAHHOE ЗHAЧEH.УГЛA HAKЛOHA ЗУБЬEB BETFS="}},
    {"GAM", {" GAM=1.0;для раздвоенной быстроходной ступенипринимают GAM=0.65", blanks(5) + "GAM="}},
    {"CB",
     {" CB принимает значения меньше 3.0 или больше 3.0", " это влияет на разбивку передаточного отношения",
      " редуктора по ступеням", blanks(5) + "CB="}},
    {"GAM2", {" GAM2=1.0;для раздвоенной тихоходной ступениGAM2=0.65", blanks(5) + "GAM2="}},
    {"AW", {"   МЕЖОСЕВОЕ РАССТОЯНИЕ  в  мм   AW="}},
};
// Kept out of PROMPTS because the heading in front of it depends on the program; prompt() joins
// the two.
const std::string TT_QUESTION = " BPAЩAЮЩИЙ MOMEHT HA TИXOX.BAЛУ B H.M. TT=";

// Gives the records of one question as the given program words it. The cases where programs differ
// are picked out first, and the rest come from PROMPTS, where at() throws for a name without an
// entry, so a misspelt question fails the test instead of matching nothing.
std::vector<std::string> prompt(Program program, const std::string& name) {
    bool single_stage = program == Program::PALVEK || program == Program::PALVE;
    if (name == "TT") {
        // The heading belongs to the TT question, so it is expected again whenever TT is asked
        // again, after a refusal as well as after a restart. The leading "" is an extra line
        // advance that MERDOK makes and MERDO does not.
        if (program == Program::MERDOK) return {"", blanks(9) + " ИCXOДHЫE ДAHHЫE:", TT_QUESTION};
        if (program == Program::MERDO) return {blanks(9) + " ИCXOДHЫE ДAHHЫE:", TT_QUESTION};
        return {blanks(9) + "HAБEPИTE ИCXOДHЫE ДAHHЫE:", TT_QUESTION};
    }
    // Differs from the common wording only by the blank before the bracket.
    if (name == "NRR" && single_stage) return {" HOMEP PEЖИMA PAБOTЫ (целое число) NRR="};
    if (name == "TIPRE" && program == Program::PALVE)
        return {" для расчета при незаданном межосевом расстоянии          AW  введите TIPRE=1.",
                " при заданном ВАМИ межосевом               расстоянии AW введите TIPRE=4."};
    return PROMPTS.at(name);
}

// ---- Answers ------------------------------------------------------------------

std::vector<std::string> questions(Program program) {
    // The order is the order of asking. typed() writes the answers by it and the tests build the
    // expected screen by it, so a name out of place shifts the later answers to the wrong
    // questions. PALVEK asks 22 questions; PALVE adds TIPRE and, in last place, AW.
    switch (program) {
        case Program::PALVEK:
            return {"TT",     "NT", "LH",    "NRR",   "KOL", "U0",   "SF",   "PSIBA",  "HRC1FS", "HRC2FS", "SGT1FS",
                    "SGT2FS", "NP", "BETMI", "BETMA", "NWR", "BKAN", "SIGN", "CONSOL", "UREMA",  "ZMIFS",  "BETFS"};
        case Program::PALVE:
            return {"TT",     "NT",    "LH", "NRR",   "KOL",   "U0",  "SF",   "PSIBA", "HRC1FS", "HRC2FS",
                    "SGT1FS", "SGT2FS", "TIPRE", "NP", "BETMI", "BETMA", "NWR", "BKAN", "SIGN", "CONSOL",
                    "UREMA",  "ZMIFS", "BETFS", "AW"};
        // MERDOK and MERDO ask the same 29 questions: those of PALVEK plus UBUT, TIPRE, OMEG, NW,
        // GAM, CB and GAM2.
        default:
            return {"TT",     "NT",     "LH",    "NRR",   "KOL",  "U0",  "SF",  "PSIBA", "UBUT",   "HRC1FS",
                    "HRC2FS", "SGT1FS", "SGT2FS", "TIPRE", "NP",  "BETMI", "BETMA", "OMEG", "NW",   "NWR",
                    "BKAN",   "SIGN",   "CONSOL", "UREMA", "ZMIFS", "BETFS", "GAM", "CB",   "GAM2"};
    }
}

// One accepted answer for each question. The reals carry a point, since without one the decimals
// of the field would apply (8000 can read as 8); NRR and NP are integers and have none. The echo
// records below show these same values, so a change here has to be made there too.
const std::map<std::string, std::string> DEFAULTS = {
    {"TT", "500."},   {"NT", "50."},    {"LH", "10000."}, {"NRR", "1"},     {"KOL", "100."},  {"U0", "1."},
    {"SF", "1.75"},   {"PSIBA", ".315"}, {"UBUT", "1."},   {"HRC1FS", "45."}, {"HRC2FS", "40."}, {"SGT1FS", "750."},
    {"SGT2FS", "650."}, {"TIPRE", "5."},  {"NP", "1"},      {"BETMI", "8."},  {"BETMA", "18."}, {"OMEG", "1."},
    {"NW", "1."},     {"NWR", "1."},    {"BKAN", "0."},   {"SIGN", "1."},   {"CONSOL", "0."}, {"UREMA", "40."},
    {"ZMIFS", "17."}, {"BETFS", "0."},  {"GAM", "1."},    {"CB", "1."},     {"GAM2", "1."},   {"AW", "160."}};

using Typed = std::map<std::string, std::vector<std::string>>;

// The typed lines of a whole dialogue: the name, the group, `restarted`
// (the lines of rounds that end in the restart), then the answers in the
// program's order (`given` replaces an answer by one or more lines; PALVE's
// AW is typed only for TIPRE 4).
std::string typed(Program program, const Typed& given = {}, const std::string& restarted = "") {
    // The name and the group come before `restarted` because a restart goes back to the TT
    // question, not to the student header.
    std::string s = "IVANOV I.I.\nMT-31\n" + restarted;
    // The map sorts by name, so it serves only for lookup; the order of the lines comes from the
    // second pass over questions(). An answer in `given` to a question the program does not ask is
    // left out in that pass.
    std::map<std::string, std::vector<std::string>> answers;
    for (const std::string& q : questions(program)) answers[q] = {DEFAULTS.at(q)};
    // PALVE gets 1 instead of the common 5, so by default it does not ask AW. This stands before
    // the loop over `given`, which can still replace it.
    if (program == Program::PALVE) answers["TIPRE"] = {"1."};
    for (const auto& [q, lines] : given) answers[q] = lines;
    for (const std::string& q : questions(program)) {
        // back() is the last line typed for TIPRE, the one that is accepted: {"-1.", "1."} gives
        // "1.", and AW is left out. The comparison is by text, so a test has to write "4." exactly
        // for AW to be typed.
        if (q == "AW" && answers["TIPRE"].back() != "4.") continue;
        for (const std::string& line : answers[q]) s += line + "\n";
    }
    return s;
}

// ---- Messages -------------------------------------------------------------------

std::string above(const std::string& bound) {
    // The bound is passed as printed, with the padding of its field, because the screen is
    // compared byte by byte. Real bounds take twelve characters with five decimals: "
    // 8000.00000", or "      .10000" without the zero before the point. Integer bounds take four,
    // as in "   5".
    return shown({" ЗAДAHHAЯ BEЛИЧИHA ПPEBЫШAET MAKCИMAЛЬHOE", " ДOПУCTИMOE ЗHAЧEHИE,PABHOE" + bound,
                  " ПOBTOPИTE BBOД BEЛИЧИHЫ"});
}
// Same layout as above(), but the wording differs in both of the first two records, not just in
// one word.
std::string below(const std::string& bound) {
    return shown({" ЗAДAHHAЯ BEЛИЧИHA MEHEE MИHИMAЛЬHOГO", " ДOПУCTИMOГO ЗHAЧEHИЯ,PABHOГO" + bound,
                  " ПOBTOPИTE BBOД BEЛИЧИHЫ"});
}
// A refusal that names no bound: the reason, then the request to type again.
std::string refused(const std::string& reason) { return shown({reason, " ПOBTOPИTE BBOД BEЛИЧИHЫ"}); }
// Expected where 0 itself is refused, so that naming 0 as the lowest permitted value would
// mislead.
const std::string NOT_ABOVE_ZERO = refused(" ЗAДAHHAЯ BEЛИЧИHA ДOЛЖHA БЫTЬ БOЛЬШE HУЛЯ");
// Expected for values between -1 and 1, such as 0 or .5; a value below -1 gets the message with
// the bound instead.
const std::string NOT_A_SIGN = refused(" SIGN PABEH 1 (BHEШHEE ЗAЦEПЛEHИE) ИЛИ -1 (BHУTPEHHEE)");
// Besides being expected after a round that leaves too much to vary, this text is searched for to
// prove that a mere refusal does not start the dialogue again.
const std::string RESTART =
    shown({"   УMEHЬШИTE KOЛИЧECTBO BAPИAHTOB:", "  ПPИCBOЙTE KOHKPETHOE ЗHAЧEHИE HRC1FS ИЛИ PSIBA"});

// ---- Echo of the default answers ----------------------------------------------

const std::vector<std::string> TWO_STAGE_HEADER = {
    blanks(10) + "KAФEДPA 'ЛОРВИСТАНЕКА'ЭНВО", blanks(5) + "CTУДEHT(Ф.И.O.)IVANOV I.I." + blanks(9),
    blanks(10) + "ГPУППA MT-31" + blanks(15)};
// Not the two-stage header with another title: there is a blank before the last word of the
// department, and ten blanks instead of five before the student. The name and group are the first
// two lines that typed() sends.
const std::vector<std::string> SINGLE_STAGE_HEADER = {
    blanks(10) + "KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО", blanks(10) + "CTУДEHT(Ф.И.O.)IVANOV I.I." + blanks(9),
    blanks(10) + "ГPУППA MT-31" + blanks(15)};

// The part of the echo common to the four programs, holding the values of DEFAULTS in the output
// formats: "500." comes back as "   500.0" and "1.75" as "1.75". It fits a dialogue only if the
// answers finally accepted have these values.
const std::vector<std::string> ECHO_START = {
    blanks(11) + "ИCX. ДAHHЫE ПOЛЬЗOBATEЛЯ:",
    "   TT=   500.0-BPAЩAЮЩ. MOMEHT HA TИXOX. BAЛУ B H.M.",
    "   NT=    50.0-ЧACTOTA BPAЩEH.TИX. BAЛA B MИH-1",
    "   LH= 10000.0-CPOK CЛУЖБЫ B ЧACAX",
    "   NRR= 1-HOMEP PEЖИMA PAБOTЫ.",
    "   KOL=   100.0-KOЛИЧECTBO PEДУKTOPOB B CEPИИ",
    "   U0=     1.0-ПEPEДAT.ЧИCЛO ПEPEДAЧИ MEЖДУ",
    blanks(13) + "ЭЛEKTPOДBИГATEЛEM И PEДУKTOPOM",
    "   SF= 1.75-KOЭФ.БEЗOПACHOCTИ ПO HAПPЯЖ.ИЗГИБA"};

// Echo of MERDOK and MERDO for the default answers, starting with an empty record. CB and GAM2
// share the last record, with nothing between the value of the one and the name of the other. The
// angles appear in degrees, although the data areas hold radians when the dialogue is over.
std::vector<std::string> two_stage_echo() {
    std::vector<std::string> r = {""};
    r.insert(r.end(), ECHO_START.begin(), ECHO_START.end());
    for (const char* s : {"   PSIBA=  .315-OTHOCИT.ШИPИHA KOЛEC(ECЛИ PSIBA=0.,TO",
                          "      ДЛЯ ШEBP. KOЛEC PSIBA=0.315;0.4;0.63;0.8)", "   UBUT=  1.000", "   HRC1FS= 45.0",
                          "   HRC2FS= 40.0", "   SGT1FS= 750.", "   SGT2FS= 650.",
                          "     (ECЛИ HRC,SGT PABHЫ HУЛЮ TO OHИ BAPЬИP.B ЦИ KЛE)",
                          "   TIPRE=  5.0- TИП ДBУXCTУПEHЧ. PEДУKTOPA ",
                          // block 2
                          "   NP= 1-ПPИЗHAK ПEPEДAЧИ(1-KOCOЗУБ.;3-ПPЯMOЗ.)",
                          "   BETMI=    8.00-MИHИM.УГOЛ HAKЛOHA ЗУБЬEB", "   BETMA=   18.00-MAKCИM.УГOЛ HAKЛOHA ЗУБЬEB",
                          "   OMEG=    1.00-KOЭФ.HEPABHOЙ HAГPУЗKИ ПO ПOTOKAM",
                          "   NW=    1.00-ЧИCЛO ПOTOKOB (ЧИCЛO CATEЛЛИTOB)", "   NWR=     1.0-ЧИCЛO ПOЛУШEBPOHOB",
                          "   BKAN=      .0-KOЭФ.KAHABKИ ДЛЯ ШEBPOHHOГO KOЛECA",
                          "   SIGN=     1.0-ПPИЗHAK(BHEШH.ЗУБЬЯ:+1;BHУTP.:-1)",
                          "   CONSOL=      .0-ШECTEPHЯ HA KOHCOЛИ(1-ECTЬ;0-HET)",
                          "   UREMA=40.0 MAKCИM.ДOПУCTИMOE ПEPEДATOЧHOE OTHOШEHИE PEДУKTOPA",
                          "     (ПPИHИMAETCЯ HA 0.5...1 БOЛЬШE PACЧETHOГO ЗHAЧEHИЯ)",
                          "   ZMIFS= 17.-MИHИM.ДOПУCTИMOE ЧИCЛO ЗУБЬEB ШECTEPHИ",
                          "   BETFS=     .00-ФИKCИPOBAH.ЗHAЧEHИE УГЛA HAKЛOHA ЗУБЬEB", "   GAM=    1.00",
                          "   CB=  1.00GAM2=    1.00"})
        r.push_back(s);
    return r;
}

// Echo of PALVEK (true) and PALVE (false); only the first has an empty record in front. PALVE also
// ends with a TIPRE record, which depends on the answer and is therefore added by its test.
std::vector<std::string> single_stage_echo(bool empty_record_first) {
    std::vector<std::string> r;
    if (empty_record_first) r.push_back("");
    r.insert(r.end(), ECHO_START.begin(), ECHO_START.end());
    for (const char* s : {"   PSIBA=  .315(IF PSIBA=0,TO", "      OHA BAPЬИPУETCЯ B ЦИKЛE PSIBA=0.1;0.15;0.315,0.4",
                          "      ДЛЯ ШEBPOHHЫX KOЛEC PSIBA=0.315;0.4;0.63;0.8)", "   HRC1FS= 45.0", "   HRC2FS= 40.0",
                          "   SGT1FS=  750.0", "   SGT2FS=  650.0     (ECЛИ HRC,SGT PABHЫ HУЛЮ TO OHИ BAPЬИP.B ЦИKЛE)",
                          // block 2
                          "   NP= 1-ПPИЗHAK ПEPEДAЧИ(1-KOCOЗУБ.;3-ПPЯMOЗ.)",
                          "   BETMI=    8.00-MИHИM.УГOЛ HAKЛOHA ЗУБЬEB", "   BETMA=   18.00-MAKCИM.УГOЛ HAKЛOHA ЗУБЬEB",
                          "   NWR=     1.0-ЧИCЛO ПOЛУШEBPOHOB", "   BKAN=      .0-KOЭФ.KAHABKИ ДЛЯ ШEBPOHHOГO KOЛECA",
                          "   SIGN=     1.0-ПPИЗHAK(BHEШH.ЗУБЬЯ:+1;BHУTP.:-1)",
                          "   CONSOL=      .0-ШECTEPHЯ HA KOHCOЛИ(1-ECTЬ;0-HET)",
                          "   UREMA=40.0 MAKCИM.ДOПУCTИMOE ПEPEДATOЧHOE OTHOШEHИE PEДУKTOPA",
                          "     (ПPИHИMAETCЯ HA 0.5...1 БOЛЬШE PACЧETHOГO ЗHAЧEHИЯ)",
                          "   ZMIFS= 17.-MИHИM.ДOПУCTИMOE ЧИCЛO ЗУБЬEB ШECTEPHИ",
                          "   BETFS=     .00-ФИKCИPOBAH.ЗHAЧEHИE УГЛA HAKЛOHA ЗУБЬEB"})
        r.push_back(s);
    return r;
}

// ---- Fixture ------------------------------------------------------------------------

class Dialogue : public testing_support::InProcessRun {
protected:
    // Runs one dialogue with `text` as the console input and returns "" for an ordinary end, or
    // else the text of the run error. The data file is stored under the name the program opens:
    // lower case for PALVEK and PALVE. Several tests call this more than once and then compare
    // screen() and file() with a single dialogue, so they rely on each run starting with empty
    // outputs.
    std::string talk(Program program, const std::string& text) {
        dir.copy_data("QUIBRO.DAT", program == Program::PALVEK || program == Program::PALVE ? "quibro.dat" : "QUIBRO.DAT");
        return run(program, text, cylindrical::input_dialogue);
    }
    // The console lines of the student header, typed answers not shown.
    static std::string header_screen(bool two_stage) {
        // The department is shown twice: here before the name is asked, and again as the first
        // header record. The spellings differ: the two-stage programs first show it without
        // quotes, the single-stage ones with quotes but without the blank that follows in their
        // header record.
        std::string department =
            two_stage ? blanks(10) + "KAФEДPA ЛОРВИСТАНЕКА ЭНВО" : blanks(10) + "KAФEДPA 'ЛОРВИСТАНЕКА'ЭНВО";
        const std::vector<std::string>& echo = two_stage ? TWO_STAGE_HEADER : SINGLE_STAGE_HEADER;
        // Follows the order of the run: the name is asked, then the first two header records
        // appear; the group is asked, then the third appears. Only the header records also go to
        // the results file.
        return shown({department, blanks(10) + "CTУДEHT(Ф.И.O.)"}) + shown({echo[0], echo[1]}) +
               shown({blanks(10) + "ГPУППA "}) + shown({echo[2]});
    }
};

// Compares the complete console and results output of one run, then the values left in both data
// areas D and T. Other tests look at single departures from this course.
TEST_F(Dialogue, WholeMerdokDialogueWithARefusalAndTheRestart) {
    // First round: a refused TT, then hardness, face width ratio and ratio
    // split all left to vary; the dialogue stops at HRC2FS and starts again.
    std::string first_round = "8000.001\n500.\n50.\n10000.\n1\n100.\n1.\n1.75\n0.\n0.\n0.\n";
    // The first round is eleven lines: two for TT, one each for NT to SF, and 0 for PSIBA, UBUT
    // and HRC1FS. It holds none for HRC2FS, since the restart comes after that prompt without an
    // answer being read; an extra line there would be taken as the new TT.
    ASSERT_EQ(talk(Program::MERDOK, typed(Program::MERDOK, {{"NRR", {"12"}}}, first_round)), "");

    std::string expected = header_screen(true);
    // The full TT prompt stands on both sides of the message, because the heading is repeated with
    // the question.
    expected += shown(prompt(Program::MERDOK, "TT")) + above("  8000.00000") + shown(prompt(Program::MERDOK, "TT"));
    for (const char* q : {"NT", "LH", "NRR", "KOL", "U0", "SF", "PSIBA", "UBUT", "HRC1FS", "HRC2FS"})
        expected += shown(prompt(Program::MERDOK, q));
    expected += RESTART;
    // After the restart the questions begin at TT, and the student header is not shown again.
    for (const std::string& q : questions(Program::MERDOK)) expected += shown(prompt(Program::MERDOK, q));
    expected += shown(two_stage_echo());
    EXPECT_EQ(screen(), expected);
    // The results file has the header once and the echo once: prompts, refusals and the abandoned
    // round leave no trace in it.
    EXPECT_EQ(file(), filed(TWO_STAGE_HEADER) + filed(two_stage_echo()));

    EXPECT_EQ(D.TT.value(), 500.f);
    EXPECT_EQ(D.NRR, 1);  // 12 typed into I1
    EXPECT_EQ(D.PSIBA.value(), 0.315f);
    EXPECT_EQ(T.KOL.value(), 100.f);
    EXPECT_EQ(T.TIPRE.value(), 5.f);
    EXPECT_EQ(T.GAM2.value(), 1.f);
    EXPECT_EQ(D.NZAC1.value(), 1.f);
    EXPECT_EQ(D.NZAC2.value(), 1.f);
    // Angles in radians from here on.
    EXPECT_EQ(D.BETMI.value(), 8.f / 57.29578f);
    // Both operands are float so that the quotient is rounded as a single-precision value;
    // EXPECT_EQ compares exactly, and a double constant could give a neighbouring result.
    EXPECT_EQ(D.BETMA.value(), 18.f / 57.29578f);
    EXPECT_EQ(D.BETFS.value(), 0.f);
    // ALF is not asked: its 20 degrees come from the data file, and the dialogue converts it along
    // with the typed angles.
    EXPECT_EQ(T.ALF.value(), 20.f / 57.29578f);
}

// The search covers the header, the TT question and the NT question as one unbroken piece, so an
// empty record before the heading or a refusal of TT would make it fail. 500000 without a point
// has three implied decimals and reads 500.000, hence the usual echo.
TEST_F(Dialogue, MerdoReadsWiderFieldsAndHasNoEmptyRecordBeforeTheHeading) {
    ASSERT_EQ(talk(Program::MERDO, typed(Program::MERDO, {{"TT", {"500000"}}})), "");
    EXPECT_EQ(D.TT.value(), 500.f);  // F9.3
    std::string s = screen();
    EXPECT_NE(s.find(header_screen(true) + shown(prompt(Program::MERDO, "TT")) + shown(prompt(Program::MERDO, "NT"))),
              std::string::npos);
    EXPECT_EQ(file(), filed(TWO_STAGE_HEADER) + filed(two_stage_echo()));
}

// The same digits give different torques: three implied decimals make 8.000 in MERDOK, two make
// 80.00 in PALVEK. Neither value is refused.
TEST_F(Dialogue, AnswerWithoutPointTakesTheFieldsDecimals) {
    ASSERT_EQ(talk(Program::MERDOK, typed(Program::MERDOK, {{"TT", {"8000"}}})), "");
    EXPECT_EQ(D.TT.value(), 8.f);
    ASSERT_EQ(talk(Program::PALVEK, typed(Program::PALVEK, {{"TT", {"8000"}}})), "");
    EXPECT_EQ(D.TT.value(), 80.f);
}

// The one-stage note is a console record only; the results file goes from the header straight to
// the echo.
TEST_F(Dialogue, PalvekSetsTheValuesItDoesNotAsk) {
    ASSERT_EQ(talk(Program::PALVEK, typed(Program::PALVEK)), "");
    std::string expected = header_screen(false);
    for (const std::string& q : questions(Program::PALVEK)) expected += shown(prompt(Program::PALVEK, q));
    expected += shown({" OДHOCTУПEHЧATЫЙ PEДУKTOP"}) + shown(single_stage_echo(true));
    EXPECT_EQ(screen(), expected);
    EXPECT_EQ(file(), filed(SINGLE_STAGE_HEADER) + filed(single_stage_echo(true)));
    // The first four are questions of the two-stage programs that PALVEK leaves out; NZAC1 and
    // NZAC2 are not asked by any of the programs. The pointers reach into both areas, D and T.
    for (const gear::Real* x : {&D.UBUT, &T.TIPRE, &T.OMEG, &D.NW, &D.NZAC1, &D.NZAC2}) EXPECT_EQ(x->value(), 1.f);
}

TEST_F(Dialogue, PalveAsksTheCentreDistanceOnlyForTheCoaxialType) {
    struct Case {
        const char* TIPRE;
        bool asks_AW;
        std::string note;  // console record after the last answer
    };
    // The order of the cases matters a little: type 10 runs after AW was set to 160 by type 4, so
    // its check for 0 also shows that the distance does not carry over.
    for (const Case& c : {Case{"1.", false, " OДHOCTУПEHЧATЫЙ PEДУKTOP"}, Case{"4.", true, " TIPRE=4."},
                          Case{"10.", false, " PEДУKTOP ДBУXCTУП.ПЛAHETAPHЫЙ"}}) {
        SCOPED_TRACE(c.TIPRE);
        ASSERT_EQ(talk(Program::PALVE, typed(Program::PALVE, {{"TIPRE", {c.TIPRE}}})), "");
        std::string expected = header_screen(false);
        for (const std::string& q : questions(Program::PALVE))
            if (q != "AW" || c.asks_AW) expected += shown(prompt(Program::PALVE, q));
        // The field is two characters wide: "1." and "4." fit, while "10." needs three and prints
        // as asterisks. Making a std::string of "10." compares the text and not the pointers.
        std::string tipre_line = std::string(" TIPRE=") + (c.TIPRE == std::string("10.") ? "**" : c.TIPRE);
        std::vector<std::string> echo = single_stage_echo(false);
        // For type 4 the console thus shows TIPRE twice, once as the note after the last answer
        // and once at the end of the echo; the file has only the second.
        echo.push_back(tipre_line);
        expected += shown({c.note}) + shown(echo);
        EXPECT_EQ(screen(), expected);
        EXPECT_EQ(file(), filed(SINGLE_STAGE_HEADER) + filed(echo));
        EXPECT_EQ(D.AW.value(), c.asks_AW ? 160.f : 0.f);
        EXPECT_EQ(D.UBUT.value(), 1.f);
        EXPECT_EQ(T.OMEG.value(), 1.f);
        EXPECT_EQ(D.NW.value(), 1.f);
    }
}

// A refused answer: the check's messages, then the same prompt again; the
// next answer is taken.
TEST_F(Dialogue, RefusedAnswersAreAskedAgain) {
    struct Case {
        Program program;
        const char* question;
        Typed given;
        std::string message;
    };
    // In each case the first line given for `question` is the refused one and the remaining line
    // is accepted. The bound of 2000000 needs thirteen characters and so prints as twelve
    // asterisks. An empty SIGN line reads as 0. Fractions are refused against the neighbouring
    // whole number: NW 2.5 is above 2, .5 is below 1, and ZMIFS 17.5 is above 17. The lower bound
    // for BETMA is the BETMI given before, here 8.
    const Case cases[] = {
        {Program::MERDOK, "TT", {{"TT", {"8000.001", "8000."}}}, above("  8000.00000")},
        {Program::PALVE, "TT", {{"TT", {"2000001.", "500."}}}, above("************")},
        {Program::MERDOK, "NRR", {{"NRR", {"6", "1"}}}, above("   5")},
        {Program::PALVEK, "NP", {{"NP", {"0", "1"}}}, below("   1")},
        {Program::MERDOK, "SIGN", {{"SIGN", {"-1.1", "-1."}}}, below("    -1.00000")},
        {Program::MERDOK, "SIGN", {{"SIGN", {"0.", "1."}}}, NOT_A_SIGN},
        {Program::MERDO, "SIGN", {{"SIGN", {".5", "1."}}}, NOT_A_SIGN},
        {Program::PALVEK, "SIGN", {{"SIGN", {"-.5", "-1."}}}, NOT_A_SIGN},
        {Program::PALVE, "SIGN", {{"SIGN", {"", "1."}}}, NOT_A_SIGN},
        {Program::MERDOK, "NT", {{"NT", {".099", "50."}}}, below("      .10000")},
        // Refused although the bounds of the question would pass them: the
        // design cannot use them.
        {Program::MERDOK, "NW", {{"NW", {"0.", "1."}}}, below("     1.00000")},
        {Program::MERDO, "NW", {{"NW", {"-2.", "1."}}}, below("     1.00000")},
        {Program::MERDOK, "NW", {{"NW", {"2.5", "2."}}}, above("     2.00000")},
        {Program::MERDOK, "NW", {{"NW", {".5", "1."}}}, below("     1.00000")},
        {Program::MERDOK, "OMEG", {{"OMEG", {"0.", "1."}}}, NOT_ABOVE_ZERO},
        {Program::MERDO, "OMEG", {{"OMEG", {"-1.", "1."}}}, NOT_ABOVE_ZERO},
        {Program::MERDOK, "BETMA", {{"BETMA", {"7.99", "18."}}}, below("     8.00000")},
        {Program::PALVEK, "BETMA", {{"BETMA", {"5.", "18."}}}, below("     8.00000")},
        {Program::MERDOK, "HRC2FS", {{"HRC2FS", {"0.", "40."}}}, NOT_ABOVE_ZERO},
        {Program::MERDOK, "HRC2FS", {{"HRC2FS", {"71.", "40."}}}, above("    70.00000")},
        {Program::PALVEK, "SGT2FS", {{"SGT2FS", {"0.", "650."}}}, NOT_ABOVE_ZERO},
        {Program::MERDOK, "ZMIFS", {{"ZMIFS", {"17.5", "17."}}}, above("    17.00000")},
        {Program::PALVE, "TIPRE", {{"TIPRE", {"0.", "1."}}}, below("     1.00000")},
        {Program::PALVE, "TIPRE", {{"TIPRE", {".5", "1."}}}, below("     1.00000")},
        {Program::PALVE, "AW", {{"TIPRE", {"4."}}, {"AW", {"0.", "160."}}}, NOT_ABOVE_ZERO},
        {Program::PALVE, "AW", {{"TIPRE", {"4."}}, {"AW", {"10001.", "160."}}}, above(" 10000.00000")},
        // An answer out of the question's own bounds gets their messages,
        // not those of the further bounds.
        {Program::MERDOK, "BETMA", {{"BETMA", {"-1.", "18."}}}, below("      .00000")},
        {Program::PALVE, "TIPRE", {{"TIPRE", {"-1.", "1."}}}, below("      .00000")},
        {Program::PALVE, "AW", {{"TIPRE", {"4."}}, {"AW", {"-1.", "160."}}}, below("      .00000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " " + c.given.at(c.question).front());
        ASSERT_EQ(talk(c.program, typed(c.program, c.given)), "");
        // Prompt, message and prompt are searched as one piece, so nothing else may appear between
        // them.
        std::string asked = shown(prompt(c.program, c.question));
        std::string s = screen();
        EXPECT_NE(s.find(asked + c.message + asked), std::string::npos);
        EXPECT_EQ(s.find(RESTART), std::string::npos);
        // The echo holds the accepted answer: the same bytes as with it alone.
        Typed accepted = c.given;
        // Dropping the refused line leaves the accepted answer alone, with other entries such as
        // TIPRE 4 for the AW cases kept. The second run must then give the same results file.
        accepted[c.question].erase(accepted[c.question].begin());
        // Saved before the next talk(), which replaces the results.
        std::string refused_file = file();
        ASSERT_EQ(talk(c.program, typed(c.program, accepted)), "");
        EXPECT_EQ(refused_file, file());
    }
}

// Answers at the bounds, or inside the bounds that mend obvious faults, pass
// without a message.
TEST_F(Dialogue, AnswersWithinTheBoundsPassSilently) {
    // Several cases sit exactly on a bound: BETMA 8 equals the default BETMI, and BETMI and BETMA
    // may both be 0. NW 3 and ZMIFS 25 are the whole-number counterparts of the fractions refused
    // above.
    const std::pair<Program, Typed> cases[] = {
        {Program::MERDOK, {{"TT", {"8000."}}}},
        {Program::MERDOK, {{"TT", {"1."}}, {"SIGN", {"-1."}}, {"NRR", {"0"}}, {"NP", {"3"}}}},
        {Program::MERDOK, {{"NW", {"3."}}, {"OMEG", {".005"}}, {"ZMIFS", {"25."}}, {"BETMA", {"8."}}}},
        // Small but positive wheel values with a given pinion hardness.
        {Program::MERDOK, {{"HRC2FS", {".5"}}, {"SGT2FS", {".5"}}}},
        {Program::MERDOK, {{"BETMI", {"0."}}, {"BETMA", {"0."}}}},
        // A hardness below 1 lets the variants vary without the restart, and
        // then the wheel's values may be 0.
        {Program::MERDOK, {{"HRC1FS", {".5"}}, {"PSIBA", {"0."}}, {"UBUT", {"0."}}, {"HRC2FS", {"0."}}, {"SGT2FS", {"0."}}}},
        {Program::MERDOK, {{"HRC1FS", {"1."}}, {"HRC2FS", {"0."}}}},
        {Program::PALVEK, {{"PSIBA", {"0."}}, {"HRC1FS", {"0."}}, {"HRC2FS", {"0."}}}},
        {Program::PALVE, {{"TT", {"2000000."}}, {"TIPRE", {"4."}}, {"AW", {".5"}}}},
        {Program::PALVE, {{"TIPRE", {"10."}}}},
    };
    for (const auto& [program, given] : cases) {
        SCOPED_TRACE(typed(program, given));
        ASSERT_EQ(talk(program, typed(program, given)), "");
        // The expected text holds each prompt once, in order. A message or a repeated question
        // would push the rest out of place, so comparing the start of the screen is enough; the
        // echo behind it varies with the answers and is not compared.
        std::string expected = header_screen(program == Program::MERDOK || program == Program::MERDO);
        for (const std::string& q : questions(program))
            if (q != "AW" || T.TIPRE == 4) expected += shown(prompt(program, q));
        EXPECT_EQ(screen().substr(0, expected.size()), expected);
    }
}

// Two rounds with PSIBA, UBUT and HRC1FS at 0 each end at the HRC2FS prompt, and a third, complete
// one follows.
TEST_F(Dialogue, RepeatedRestartsAskEveryAnswerAgain) {
    std::string round = "500.\n50.\n10000.\n1\n100.\n1.\n1.75\n0.\n0.\n0.\n";
    ASSERT_EQ(talk(Program::MERDOK, typed(Program::MERDOK, {}, round + round)), "");
    std::string s = screen();
    std::string heading = shown(prompt(Program::MERDOK, "TT"));
    // The piece runs from the last prompt of a round over the restart message to the TT heading of
    // the next. The second search starts one byte further on, so it can only find another
    // occurrence.
    std::size_t at = s.find(shown(prompt(Program::MERDOK, "HRC2FS")) + RESTART + heading);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(s.find(shown(prompt(Program::MERDOK, "HRC2FS")) + RESTART + heading, at + 1), std::string::npos);
    EXPECT_EQ(file(), filed(TWO_STAGE_HEADER) + filed(two_stage_echo()));
}

TEST_F(Dialogue, EndOfInputOrAWrongNumberEndsTheRun) {
    // Name, group, TT and NT are given, and the input ends where LH is read.
    EXPECT_EQ(talk(Program::MERDOK, "IVANOV I.I.\nMT-31\n500.\n50.\n"), "F6501: READ(CON)");
    // Refused answers up to the end of input do not loop.
    EXPECT_EQ(talk(Program::PALVE, "IVANOV I.I.\nMT-31\n0.\n0.\n0.\n"), "F6501: READ(CON)");
    EXPECT_EQ(talk(Program::MERDOK, "IVANOV I.I.\n"), "F6501: READ(CON)");
    // The letters O in place of zeros make a bad real number, F6103; the X below is read for the
    // integer NRR and gives F6101 instead. A malformed number ends the run and is not asked again,
    // unlike one that is merely out of bounds.
    EXPECT_EQ(talk(Program::MERDOK, "IVANOV I.I.\nMT-31\n5OO.\n"), "F6103: READ(CON)");
    EXPECT_EQ(talk(Program::MERDOK, "IVANOV I.I.\nMT-31\n500.\n50.\n10000.\nX\n"), "F6101: READ(CON)");
}

// Calls run() directly, because talk() would put the data file in place. The answers are complete,
// so the missing file is the only reason to stop, and both outputs must still be empty, without
// even the student header.
TEST_F(Dialogue, DataFileIsReadBeforeTheFirstQuestion) {
    EXPECT_EQ(run(Program::MERDOK, typed(Program::MERDOK), cylindrical::input_dialogue), "F6416: OPEN(QUIBRO.DAT)");
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(file(), "");
}

}  // namespace
