// Whole runs of BELT on scripted answers, and the identities that every
// printed variant must satisfy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/reducer_run.h"
#include "tests/support/seeded_answers.h"

using namespace testing_support;

namespace {

// Typing order of one pass. ZMAX has to stay last, because pass() drops it by removing the final
// answer.
const char* const QUESTIONS[] = {"TIPRM", "P1", "N1", "U", "A", "KSUT", "KNAG", "TIPDV", "ZMAX"};

// Everyday data: 5 kW at 1450 1/min, ratio 3, centre distance 500 mm.
std::map<std::string, std::string> everyday(const std::string& kind) {
    // The numbers carry a decimal point on purpose: the program reads a number typed without one
    // as if its last three digits were decimals, so "1450" would arrive as 1.450.
    return {{"TIPRM", kind}, {"P1", "5."},   {"N1", "1450."}, {"U", "3."},   {"A", "500."},
            {"KSUT", ".5"},  {"KNAG", "150."}, {"TIPDV", "1."},  {"ZMAX", "6."}};
}

// The answers of one pass of the questions (ZMAX only for the V-belt kinds).
std::vector<std::string> pass(const std::map<std::string, std::string>& a) {
    std::vector<std::string> typed = in_order(QUESTIONS, a);
    // The kinds are compared as text, which works because each is a single digit. "0", "1" and "2"
    // keep ZMAX, since kind 0 includes the V-belts; "3" to "5" drop it. An answer too many or too
    // few would shift what the next pass reads.
    if (a.at("TIPRM") > "2") typed.pop_back();
    return typed;
}

using BeltRun = ReducerRun;

// Each run gets a temporary directory of its own, because the program refuses to start when
// BELT.REZ already exists.
BeltRun run_belt(const std::vector<std::string>& answers) {
    return run_answers("BELT", TempDir(), "BELT.REZ", answers);
}

BeltRun run_belt(const std::map<std::string, std::string>& a) { return run_belt(pass(a)); }

// The search resumes one byte after each hit, so overlapping matches are counted too: "aa" occurs
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// One printed variant: its kind ('N' normal and 'U' narrow V-belt, 'P'
// poly-V, 'T' toothed, 'F' film), section and labelled values.
struct Variant {
    char kind;
    std::string section;
    // Values by printed label, such as D1 or FQ. A value printed as asterisks is stored as NaN, so
    // it must be tested with isnan before it is compared.
    std::map<std::string, double> v;
};

// Splits a report into variants. A heading sets the kind for the blocks that follow it, a section,
// module or thickness line opens a new variant, and labelled values go to the variant opened last.
// A label that occurs twice in one block keeps its later value.
std::vector<Variant> variants(const std::string& file) {
    // The word endings matter: the echoed menu names the same belts in another case (ПЛEHOЧHЫЙ,
    // not ПЛEHOЧHЫM) and must not be taken for a heading. The texts mix Latin and Cyrillic letters
    // that look alike, so retyping them in one alphabet would stop them from matching.
    const std::pair<const char*, char> headings[] = {{"PEMHЯMИ HOPMAЛЬHOГO", 'N'}, {"PEMHЯMИ УЗKOГO", 'U'},
                                                     {"ПOЛИKЛИHOBЫM", 'P'},        {"ЗУБЧATЫM", 'T'},
                                                     {"ПЛEHOЧHЫM", 'F'}};
    std::vector<Variant> out;
    char kind = '?';
    for (const std::string& line : lines_of(file)) {
        for (const auto& [text, k] : headings)
            if (line.find(text) != std::string::npos) kind = k;
        // The section name follows the label at once ("ремняУO") or after a blank (" O").
        const std::string section_line = "тип сечения ремня";
        if (std::size_t at = line.find(section_line); at != std::string::npos) {
            std::string name = line.substr(at + section_line.size());
            // Leading blanks go first, then trailing ones. For a name of blanks alone the first
            // erase empties the string, and in the second npos + 1 wraps to 0, which is still a
            // valid position, so the section becomes empty without an exception.
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            out.push_back({kind, name, {}});
        }
        else if (line.find("модуль зубчатого ремня") != std::string::npos ||
                 line.find("толщина пленочного ремня") != std::string::npos)
            out.push_back({kind, "", {}});
        // The echo of the input also holds labels such as U= and A=. They come before the first
        // variant and are skipped here, which also keeps back() from being called on an empty
        // vector.
        if (out.empty()) continue;
        for (const Labelled& l : labelled_values(line)) out.back().v[l.name] = l.value;
    }
    return out;
}

constexpr double PI = 3.1416;

// Solves L = 2a + W + Y*Y/a for a and takes the larger root. For L = 1800, D1 = 125 and D2 = 355,
// W is 753.98 and Y is 115, so a = (1046.02 + 994.16) / 4 = 510.04. A belt too short for its
// pulleys gives NaN, which fails the comparison that uses it.
double centre_distance(double L, double D1, double D2) {
    double W = PI * (D1 + D2) / 2, Y = (D2 - D1) / 2;
    return ((L - W) + std::sqrt((L - W) * (L - W) - 8 * Y * Y)) / 4;
}

// The position of a value matters as well as the value, because some belts may take just the even
// places. Inserting or removing an entry would swap the allowed and refused lengths behind it.
const double SERIES[72] = {28,   32,   36,   40,   45,   50,   56,   63,   71,   80,   90,   100,  112,  125,  140,
                           160,  180,  200,  224,  250,  280,  315,  355,  400,  425,  450,  475,  500,  530,  560,
                           600,  630,  670,  710,  750,  800,  850,  900,  950,  1000, 1060, 1120, 1180, 1250, 1320,
                           1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120, 2240, 2360, 2500, 2650, 2800, 3000, 3150,
                           3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000, 5300, 6000, 6300, 6700};
// Tooth counts allowed for a toothed belt. Its length is not looked up in SERIES but divided by
// the pitch PI * M and compared with this table.
const double TEETH[33] = {40,  42,  45,  48,  50,  53,  56,  60,  63,  67,  71,  75,  80,  85,  90,  95, 100,
                          105, 112, 115, 125, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 235, 250};

bool standard_length(double L, int step) {
    // Places are counted from 1, so step 2 visits the 2nd, 4th and so on: 1800 is the 50th and
    // passes, 3350 is the 61st and is refused. The exact comparison works because the series
    // consists of whole numbers, which survive printing unchanged.
    for (int i = step; i <= 72; i += step)
        if (SERIES[i - 1] == L) return true;
    return false;
}

// Length range in millimetres, both ends allowed, and the step through SERIES that the belt uses.
struct Limits {
    double shortest, longest;
    int step;
};

// With step 2 the shortest length itself stands at an even place (250 is the 20th, 630 the 32nd,
// 800 the 36th), so a belt raised to its section's minimum still counts as standard. Toothed
// variants must not be passed in, as they have neither an entry nor a section name.
Limits limits(const Variant& x) {
    static const std::map<std::string, Limits> V = {{"O", {400, 2500, 1}},  {"A", {560, 4000, 1}},
                                                    {"Б", {800, 6300, 1}},  {"УO", {630, 3550, 2}},
                                                    {"УA", {800, 4500, 2}}, {"K", {400, 2000, 1}},
                                                    {"Л", {1250, 4000, 1}}, {"M", {2000, 4000, 1}}};
    // Film belts have no section name and must be answered before the lookup. An unknown section
    // makes at() throw, which fails the test instead of letting the variant through unchecked.
    if (x.kind == 'F') return {250, 4000, 2};
    return V.at(x.section);
}

// The identities of every printed variant, within print rounding, for a run
// on power P1 (kW) and speed N1 (1/min).
void check_variants(const std::vector<Variant>& all, double P1, double N1) {
    std::map<std::string, double> last_count;
    for (const Variant& x : all) {
        SCOPED_TRACE(testing::Message() << x.kind << " " << x.section << " D1 " << x.v.at("D1"));
        const auto& v = x.v;
        // A label missing from the report makes at() throw, so an incomplete block cannot pass
        // unnoticed.
        double D1 = v.at("D1"), D2 = v.at("D2"), L = v.at("L"), A = v.at("A");
        // A force too large for its field prints as asterisks (NaN here).
        double FQ = v.at("FQ");
        bool printed = !std::isnan(FQ);
        if (x.kind == 'T') {
            double M = v.at("M"), Z1 = v.at("Z1"), Z2 = v.at("Z2");
            // Tolerances are half a unit of the last printed digit plus a little slack: 0.051 for
            // one decimal, 0.0051 for two. Example: M = 4 with 39 and 117 teeth gives diameters
            // 156.0 and 468.0 and a ratio of 3.00.
            EXPECT_NEAR(D1, M * Z1, 0.051);
            EXPECT_NEAR(D2, M * Z2, 0.051);
            EXPECT_NEAR(v.at("U"), Z2 / Z1, 0.0051);
            double teeth = L / (PI * M);
            // The belt must have a whole number of teeth before the table is searched for the
            // rounded count. 2136.29 / (3.1416 * 4) is 170.0002, so rounding in print stays well
            // inside 0.001.
            EXPECT_NEAR(teeth, std::round(teeth), 0.001);
            EXPECT_NE(std::find(std::begin(TEETH), std::end(TEETH), std::round(teeth)), std::end(TEETH));
            EXPECT_NEAR(A, centre_distance(L, D1, D2), 0.006 + A * 1e-5);
            // Belt speed in m/s, from mm and 1/min. For 1450 1/min and 156 mm it is 11.84, so at 5
            // kW the shaft force is 1.2 * 5000 / 11.84 = 507 N, as printed.
            double V = N1 * PI * D1 / 60000;
            if (printed) {
                EXPECT_NEAR(FQ, 1.2 * P1 * 1000 / V, 0.51 + FQ * 1e-5);
            }
            continue;
        }
        // Sliding makes the actual ratio larger than D2 / D1. A film belt with 125 and 355 mm
        // gives 355 / (125 * 0.99) = 2.87; a V-belt with 112 and 315 mm gives 315 / (112 * 0.985)
        // = 2.86.
        double sliding = x.kind == 'F' ? 0.01 : 0.015;
        EXPECT_NEAR(v.at("U"), D2 / (D1 * (1 - sliding)), 0.0051);
        Limits lim = limits(x);
        EXPECT_TRUE(standard_length(L, lim.step)) << L;
        EXPECT_GE(L, lim.shortest);
        EXPECT_LE(L, lim.longest);
        EXPECT_NEAR(A, centre_distance(L, D1, D2), 0.51);
        if (x.kind == 'F') {
            // Torque in N·m times 2000 / D1 is the circumferential force in N. For 5 kW, 1450
            // 1/min and 125 mm: 32.93 * 16 = 526.9, and three times that prints as 1581.
            double FT = P1 * 9550 / N1 * 2000 / D1;
            if (printed) {
                EXPECT_NEAR(FQ, 3 * FT, 0.51 + FQ * 1e-5);
            }
            continue;
        }
        // FQ from the printed FN and A, each within half a unit of its value.
        double Z = v.at("Z"), FN = v.at("FN");
        double belts = x.kind == 'P' ? 1 : Z;  // a poly-V belt is one belt of Z ribs
        // The shaft load grows with both tension and distance, so the low ends of the two rounding
        // intervals bound it from below and the high ends from above. A fixed tolerance would not
        // do, since the rounding of FN is multiplied by the belts: with Z = 5, half a newton in FN
        // moves the load by about 5 N.
        auto shaft_load = [&](double tension, double distance) {
            return 2 * tension * belts * std::sin((PI - 2 * std::asin((D2 - D1) / 2 / distance)) / 2);
        };
        if (printed) {
            EXPECT_GE(FQ, shaft_load(FN - 0.5, A - 0.5) - 0.5);
            EXPECT_LE(FQ, shaft_load(FN + 0.5, A + 0.5) + 0.5);
        } else {
            // Asterisks are accepted only when the load could really round to five digits, so a
            // force lost for another reason still fails.
            EXPECT_GE(shaft_load(FN + 0.5, A + 0.5), 9999.5);
        }
        // A section reports a diameter only for fewer belts than before.
        std::string key = std::string(1, x.kind) + x.section;
        // The first diameter of a section has nothing to be compared with. Reading the map with []
        // straight away would create an entry of 0, and any belt count would then fail.
        if (last_count.count(key)) {
            EXPECT_LT(Z, last_count[key]);
        }
        last_count[key] = Z;
    }
}

int kinds(const std::vector<Variant>& all, char kind) {
    int n = 0;
    for (const Variant& x : all) n += x.kind == kind;
    return n;
}

// The start of every results file: title, student header and input heading.
const std::string HEADER =
    "     программа BELT-расчет ременных передач\r\n"
    "     KAФEДPA 'ЛОРВИСТАНЕКА' ЭНВО\r\n"
    "     CTУДEHT(Ф.И.O.)IVANOV I.I.         \r\n"
    "     ГPУППA MT-31               \r\n"
    "     ИCXOДHЫE ДAHHЫE ДЛЯ PACЧETA\r\n";

// The kind is passed with its leading blank, as in " 1", and N1 as its whole ten-character field.
// The other values are fixed to those of everyday(), so runs that change them cannot be compared
// with this text.
std::string echo(const std::string& kind, const std::string& N1 = " 1450.000") {
    return "      TИП PEMHЯ:\r\n"
           "  1 - KЛИHOBOЙ HOPMAЛЬHOГO CEЧEHИЯ,\r\n"
           "  2 - KЛИHOBOЙ УЗKИЙ\r\n"
           "  3 - ПOЛИKЛИHOBOЙ\r\n"
           "  4 - ЗУБЧATЫЙ\r\n"
           "  5 - ПЛEHOЧHЫЙ\r\n"
           "  0 - BCE ПEPEЧИCЛEHHЫE\r\n"
           "    TIPRM=" + kind + "\r\n"
           "  MOЩHOCTЬ HA BEДУЩEM BAЛУ (KBT)  P1=    5.000\r\n"
           "  ЧACTOTA BPAЩEHИЯ BEДУЩEГO BAЛA (1/MИH)  N1=" + N1 + "\r\n"
           "   ПEPEДATOЧHOE ЧИCЛO ПEPEДAЧИ  U=    3.000\r\n"
           "  HEOБXOДИMOE MEЖOCEBOE PACCTOЯHИE (MM)  A=  500.000\r\n"
           "  KOЭФ. ИCПOЛЬЗOBAHИЯ ПPИBOДA B CУTKИ  KSUT=     .500\r\n"
           "   MAKC. KPATKOBPEMEHHAЯ HAГPУЗKA B % OT\r\n"
           "   HOMИHAЛЬHOЙ HAГPУЗKИ    KNAG=  150.000\r\n"
           "     TИП ДBИГATEЛЯ:\r\n"
           "   1 - ЭЛ.ДBИГATEЛЬ ACИHXPOHHЫЙ OБЫЧHЫЙ;\r\n"
           "   ЭЛ.ДBИГATEЛЬ ПOCTOЯHHOГO TOKA ШУHTOBOЙ;\r\n"
           "   TУPБИHA.\r\n"
           "   2 - ЭЛ. ДBИГATEЛЬ ПOCTOЯHHOГO TOKA\r\n"
           "   KOMПAУHДHЫЙ; ДBC (N>600 1/MИH).\r\n"
           "   3 - ЭЛ.ДBИГATEЛЬ ACИHXPOHHЫЙ C ПOBЫШEHHЫM\r\n"
           "   ПУCKOBЫM MOMEHTOM; ЭЛ.ДBИГATEЛЬ ПOCTOЯHHOГO\r\n"
           "   TOKA CEPИECHЫЙ; ДBC (N<600 1/MИH).\r\n"
           "     TIPDV= 1.\r\n";
}

const std::string ZMAX_ECHO = "\r\n MAKC. ЧИCЛO PEMHEЙ B KЛИHOPEMEHHOЙ ПEPEДAЧE   ZMAX=  6.";
// The menu; the echo of the belt kind repeats it.
const std::string MENU = "\r\n     TИП PEMHЯ:\r\n 1 - KЛИHOBOЙ HOPMAЛЬHOГO CEЧEHИЯ,";
const std::string INPUT_ERROR = "\r\n  OШИБKA BBOДA,ПOПЫTKA ПPOBECTИ\r\n  PACЧET ПPИ ";
const std::string STOP = "\r\nStop - Program terminated.\r\n";

// The exit code alone is not enough: a run whose variants could not be designed also ends with 0
// and says so in the results file, hence the count of that line.
void expect_normal_end(const BeltRun& r) {
    EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_EQ(r.result.err, "");
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    EXPECT_EQ(count(r.file, "ЭТОТ ВАРИАНТ"), 0u);
}

// Gives an empty string when the heading is missing. Callers that compare two such parts must
// first check that one is not empty, or two missing parts would count as equal.
std::string from(const std::string& text, const std::string& heading) {
    std::size_t at = text.find(heading);
    return at == std::string::npos ? "" : text.substr(at);
}

}  // namespace

TEST(BeltRun, EachKindAlone) {
    struct Case {
        const char* kind;
        char variant_kind;
        int blocks;
        const char* heading;
    } cases[] = {
        {"1", 'N', 10, "\r\n  ПEPEДAЧA KЛИHOBЫMИ PEMHЯMИ HOPMAЛЬHOГO CEЧEHИЯ\r\n"},
        {"2", 'U', 8, "  ПEPEДAЧA KЛИHOBЫMИ PEMHЯMИ УЗKOГO CEЧEHИЯ\r\n"},
        {"3", 'P', 12, "\r\n  ПEPEДAЧA ПOЛИKЛИHOBЫM PEMHEM\r\n"},
        {"4", 'T', 7, "\r\n  ПEPEДAЧA ЗУБЧATЫM PEMHEMпри P1>PMAX\r\n"},
        {"5", 'F', 3, "\r\n  ПEPEДAЧA ПЛEHOЧHЫM PEMHEM\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BeltRun r = run_belt(everyday(c.kind));
        expect_normal_end(r);
        EXPECT_TRUE(r.file.starts_with(HEADER + echo(std::string(" ") + c.kind) + c.heading));
        std::vector<Variant> all = variants(r.file);
        EXPECT_EQ(static_cast<int>(all.size()), c.blocks);
        // Checking the total and the count of this kind together shows that no variant of another
        // kind was printed.
        EXPECT_EQ(kinds(all, c.variant_kind), c.blocks);
        check_variants(all, 5, 1450);
        // ZMAX is echoed on the console only, and only for the V-belt kinds.
        EXPECT_EQ(count(r.console, ZMAX_ECHO), c.kind[0] <= '2' ? 1u : 0u);
        EXPECT_EQ(count(r.file, "ZMAX="), 0u);
        expect_same_report({r.result, r.file, r.console});
    }
}

TEST(BeltRun, AllKindsInOrder) {
    BeltRun r = run_belt(everyday("0"));
    expect_normal_end(r);
    EXPECT_TRUE(r.file.starts_with(HEADER + echo(" 0") + "\r\n  ПEPEДAЧA KЛИHOBЫMИ PEMHЯMИ HOPMAЛЬHOГO"));
    std::vector<Variant> all = variants(r.file);
    check_variants(all, 5, 1450);
    // Runs of one kind collapse to a single letter, so a kind that came back after another would
    // add a letter and break the comparison.
    std::string order;
    for (const Variant& x : all)
        if (order.empty() || order.back() != x.kind) order += x.kind;
    EXPECT_EQ(order, "NUPTF");
    EXPECT_EQ(all.size(), 10u + 8 + 12 + 7 + 3);
    EXPECT_EQ(count(r.console, ZMAX_ECHO), 1u);
    EXPECT_EQ(count(r.file, "ZMAX="), 0u);
    // Every kind designs from the same data: the film part is that of a film run.
    std::string film = from(r.file, "ПEPEДAЧA ПЛEHOЧHЫM PEMHEM");
    EXPECT_NE(film, "");
    EXPECT_EQ(film, from(run_belt(everyday("5")).file, "ПEPEДAЧA ПЛEHOЧHЫM PEMHEM"));
}

namespace {

// A refused pass of the questions followed by a good one: the message,
// the menu again at once, and a file that holds only the good pass.
void expect_refused_then_designed(const std::map<std::string, std::string>& refused, const std::string& reason) {
    // The refused pass is typed to its end, including ZMAX for the V-belt kinds, because the data
    // are judged after the last answer. The good pass then starts again at the menu.
    std::vector<std::string> typed = pass(refused);
    for (const std::string& a : pass(everyday("5"))) typed.push_back(a);
    BeltRun r = run_belt(typed);
    expect_normal_end(r);
    EXPECT_NE(r.console.find(INPUT_ERROR + reason + MENU), std::string::npos) << reason;
    // Three menus: the first question, the one after the refusal, and the echo of the accepted
    // pass.
    EXPECT_EQ(count(r.console, MENU), 3u);
    EXPECT_EQ(count(r.console, "OШИБKA"), 1u);
    EXPECT_TRUE(r.file.starts_with(HEADER + echo(" 5") + "\r\n  ПEPEДAЧA ПЛEHOЧHЫM PEMHEM\r\n")) << reason;
    EXPECT_EQ(count(r.file, "TIPRM="), 1u);
}

}  // namespace

TEST(BeltDialogue, JointCheckOfRatioUseAndOverload) {
    const std::string reason = "U>10, KSUT>1 ИЛИ KNAG>350";
    for (auto [name, bound, above] : {std::tuple{"U", "10.", "10.001"}, std::tuple{"KSUT", "1.", "1.001"},
                                      std::tuple{"KNAG", "350.", "350.001"}}) {
        SCOPED_TRACE(name);
        auto a = everyday("5");
        // The bound itself must be accepted and the next value in three decimals refused. The
        // other answers keep their everyday values, so the refusal can come from this one alone.
        a[name] = bound;
        BeltRun r = run_belt(a);
        expect_normal_end(r);
        EXPECT_EQ(count(r.console, "OШИБKA"), 0u);
        a[name] = above;
        expect_refused_then_designed(a, reason);
    }
}

TEST(BeltDialogue, DataThatCannotBeDesignedWithIsRefused) {
    struct Case {
        const char* name;
        const char* typed;
        const char* reason;
    } cases[] = {
        {"N1", "", "N1<=0"},       // an empty line reads 0
        {"N1", "-1450.", "N1<=0"},
        {"U", "3", "U<=0.137"},    // 0.003: the V-belt ratio factor would be negative
        {"U", ".137", "U<=0.137"},
        {"KSUT", "-2.", "0.6*KSUT+0.1*TIPDV+0.7<=0"},
        {"P1", "0", "P1<=0"},
        {"P1", "-5.", "P1<=0"},
    };
    // The cases include the bound itself: a ratio of .137 is refused and .138, tried below,
    // passes. KSUT = -2 with TIPDV = 1 gives -1.2 + 0.1 + 0.7 = -0.4, which is not above 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        auto a = everyday("1");
        a[c.name] = c.typed;
        expect_refused_then_designed(a, c.reason);
    }
    // The lowest ratio passes.
    auto a = everyday("5");
    a["U"] = ".138";
    BeltRun r = run_belt(a);
    expect_normal_end(r);
    EXPECT_EQ(count(r.console, "OШИБKA"), 0u);
}

TEST(BeltDialogue, KindBeyondTheMenuShowsItAgain) {
    std::vector<std::string> typed = {"7", "9"};
    for (const std::string& a : pass(everyday("5"))) typed.push_back(a);
    BeltRun r = run_belt(typed);
    expect_normal_end(r);
    // A kind outside the menu brings the menu back without an error message and without the other
    // questions. That makes three questions and one echo.
    EXPECT_EQ(count(r.console, MENU), 4u);
    EXPECT_EQ(count(r.console, "OШИБKA"), 0u);
    EXPECT_TRUE(r.file.starts_with(HEADER + echo(" 5") + "\r\n  ПEPEДAЧA ПЛEHOЧHЫM PEMHEM\r\n"));
}

TEST(BeltDialogue, NumbersAsTyped) {
    // Without a point the field's three decimals are implied.
    auto a = everyday("5");
    a["N1"] = "1450";
    BeltRun r = run_belt(a);
    expect_normal_end(r);
    EXPECT_TRUE(r.file.starts_with(HEADER + echo(" 5", "    1.450")));

    // A letter in a number field ends the run; what was written stays.
    a["P1"] = "5,x";
    a["N1"] = "1450.";
    EXPECT_EQ(run_belt(a).result.exit_code, 0);  // the comma ends the field
    a["P1"] = "5x";
    r = run_belt(a);
    EXPECT_EQ(r.result.exit_code, 1);
    EXPECT_EQ(r.result.err, "\r\nrun-time error F6103: READ(CON)\r\n- invalid real\r\n");
    // Just the header is there: it is written before the questions, while the echo of the answers
    // follows an accepted pass.
    EXPECT_EQ(r.file, HEADER);
}

TEST(BeltDialogue, InputEndingInARepeatedQuestionEndsTheRun) {
    auto refused = everyday("1");
    refused["U"] = "20.";
    // Two ways back to the menu: a kind that is not on it, and a complete pass refused for U = 20.
    // In both the input runs out at the repeated question.
    const std::vector<std::string> menu_again = {"7"};
    for (const std::vector<std::string>& typed : {menu_again, pass(refused)}) {
        SCOPED_TRACE(typed.size());
        BeltRun r = run_belt(typed);
        EXPECT_EQ(r.result.exit_code, 1);
        EXPECT_NE(r.result.err.find("run-time error F6501: READ(CON)"), std::string::npos) << r.result.err;
        EXPECT_EQ(r.file, HEADER);
    }
}

TEST(BeltRun, HugeBeltCountsEndAtOnce) {
    // 0.001 1/min: a torque of 477 million N·m and millions of belts a pulley.
    auto a = everyday("1");
    // Typed without a point on purpose, so that it is read as 0.001.
    a["N1"] = "1";
    a["P1"] = "50.";
    a["ZMAX"] = "99999999.";
    BeltRun r = run_belt(a);
    expect_normal_end(r);
    // The heading is the last text in the file, so no variant was printed. A search that counted
    // belts one by one up to this ZMAX would hold up the test here.
    EXPECT_TRUE(r.file.ends_with("\r\n  ПEPEДAЧA KЛИHOBЫMИ PEMHЯMИ HOPMAЛЬHOГO CEЧEHИЯ\r\n"));
}

TEST(BeltRun, VariantsThatOverflowCannotBeDesigned) {
    // At 10^30 1/min the useful stress of every V-belt is beyond a REAL.
    auto a = everyday("1");
    a["N1"] = "1E30";
    BeltRun r = run_belt(a);
    // expect_normal_end() cannot be used, as it demands that no variant failed. The run must still
    // exit with 0: a failed variant is reported and the next one is tried.
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_EQ(count(r.file, "\r\n ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: МАТЕМАТИЧЕСКАЯ ОШИБКА В РАСЧЕТЕ\r\n"), 27u);
    EXPECT_EQ(count(r.console, "при:  V>VMAX"), 3u);
}

TEST(BeltRun, ExistingResultsFileIsNotTouched) {
    TempDir dir;
    dir.write("BELT.REZ", "old");
    RunResult r = run("BELT", dir, "");
    EXPECT_EQ(r.exit_code, 1);
    // Nothing is printed to the console either, so the file is opened before the title and the
    // first question.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("run-time error F6415: OPEN(BELT.REZ)"), std::string::npos);
    EXPECT_EQ(dir.read("BELT.REZ"), "old");
}

TEST(BeltRun, SeededEverydayDataKeepEveryIdentity) {
    // The fixed seed gives the same thirty data sets in each run, so a failure can be repeated.
    // The ranges stay inside the limits of the dialogue, because a refused pass would leave the
    // program waiting for more input.
    SeededAnswers answers(20261226);
    auto real = [&answers](double lo, double hi) { return answers.real(lo, hi); };
    for (int run = 0; run < 30; ++run) {
        std::map<std::string, std::string> a = {{"TIPRM", "0"},
                                                {"P1", real(0.5, 30)},
                                                {"N1", real(500, 3000)},
                                                {"U", real(1, 10)},
                                                {"A", real(0, 1500)},
                                                {"KSUT", real(0, 1)},
                                                {"KNAG", real(0, 350)},
                                                {"TIPDV", std::to_string(run % 3 + 1) + "."},
                                                {"ZMAX", real(1, 10)}};
        SCOPED_TRACE(testing::Message() << "P1 " << a["P1"] << " N1 " << a["N1"] << " U " << a["U"] << " A "
                                        << a["A"]);
        BeltRun r = run_belt(a);
        expect_normal_end(r);
        // The identities are checked against the typed text converted back to numbers, so the test
        // and the program start from the same rounded values.
        check_variants(variants(r.file), std::stod(a["P1"]), std::stod(a["N1"]));
    }
}

TEST(BeltRun, ReportBlocksOfEverydayData) {
    // 5 kW at 1450 1/min, ratio 3: the first variant of the normal V-belt,
    // the toothed and the film kind, worked out apart from the program in
    // 32-bit steps.
    const std::string vbelt =
        "     тип сечения ремня O\r\n"
        "  диаметр ведущего шкива D1= 112.мм\r\n"
        "  диаметр ведомого шкива D2= 315.мм\r\n"
        "  расчетная длина ремня  L=1700.мм\r\n"
        "  расчетноемежосевое расстояние A=  504.мм\r\n"
        "  минимальное межосевое расстояние AMIN=  487.мм\r\n"
        "  максимальное межосевое расстояние AMAX=  552.мм\r\n"
        "  миним.возможн.межосевое расстояние AOPT= 333.мм\r\n"
        "  фактич.передаточное отношение U=  2.86\r\n"
        "  число ремней или канавок на шкиве Z=   5.\r\n"
        "  начальное натяжениеремня FN= 117.H\r\n"
        "  ралиальная сила на валу FQ=1142.H\r\n"
        "  ширина шкива BCH=  64.мм\r\n"
        "  условный об\"ём шкивов OB=  .0056м3\r\n"
        "  цена ремней CENRM=    3.руб\r\n"
        "     тип сечения ремня O\r\n";
    // The expected blocks run on into the opening line of the next variant, which shows that
    // nothing else is printed between the two.
    const std::string toothed =
        "\r\n  ПEPEДAЧA ЗУБЧATЫM PEMHEMпри P1>PMAX\r\n"
        "  модуль зубчатого ремня M=   4.00мм\r\n"
        "  ширина ремня B=  32.0мм\r\n"
        "  диаметр ведущего шкива D1= 156.0мм\r\n"
        "  диаметр ведомого шкива D2= 468.0\r\n"
        "  число зубьев ведущего шкива Z1=  39.\r\n"
        "  число зубьевведомого шкива Z2= 117.\r\n"
        "  расчетная длина ремня L=2136.29мм\r\n"
        "  расч.межосевое расстояние A= 556.18мм\r\n"
        "  диаметр вершин зубьев ведущего шкива DA1=154.47мм\r\n"
        "  диаметр вершин зубьев ведомого шкива DA2=466.61мм\r\n"
        "  фактич.передаточное отношение U=  3.00\r\n"
        "  числопробегов ремня W=    6.1/с\r\n"
        "  ширина шкива BCH= 36.000мм\r\n"
        "  условный об\"ём шкивов OB=  .0069м3\r\n"
        "  радиальная сила на валу FQ= 507.H\r\n"
        "  цена ремней CENRM=    7.руб\r\n"
        "  модуль зубчатого ремня M=   4.00мм\r\n";
    const std::string film =
        "\r\n  ПEPEДAЧA ПЛEHOЧHЫM PEMHEM\r\n"
        "  толщина пленочного ремня DELTA=   1.0мм\r\n"
        "  диаметр ведущего шкива D1=  125.мм\r\n"
        "  диаметр ведомого шкива D2=  355.мм\r\n"
        "  ширина ремня B= 100.мм\r\n"
        "  ширина шкива BCH= 112.мм\r\n"
        "  длина ремня L= 1800.0мм\r\n"
        "  расчетн.межосевое расстояние A=  510.мм\r\n"
        "  макс.межосевое расстояние AMAX=  547.мм\r\n"
        "  фактич.передаточн.отноншение U=   2.87\r\n"
        "  число пробегов ремня W=     5.1/c\r\n"
        "  радиальная сила на валу FQ=1581.H\r\n"
        "  условнный об\"ём шкивов  OB= .01245м3\r\n"
        "  толщина пленочного ремня DELTA=   1.1мм\r\n";
    BeltRun r = run_belt(everyday("0"));
    expect_normal_end(r);
    for (const std::string* block : {&vbelt, &toothed, &film})
        EXPECT_NE(r.file.find(*block), std::string::npos) << *block;
    // The toothed "1/с" has a Cyrillic с, the film "1/c" a Latin one.
    EXPECT_NE(r.file.find("W=    6.1/\xd1\x81\r\n"), std::string::npos);
    EXPECT_NE(r.file.find("W=     5.1/c\r\n"), std::string::npos);
    // The messages of the limits go to the console only.
    EXPECT_NE(r.console.find("\r\n DELT= .4  :  D1>D1MAX\r\n DELT= .5  :  D1>D1MAX\r\n DELT= .6  :  D1>D1MAX"),
              std::string::npos);
    // The search text ends in "DELT=", so the label "DELTA=" of the film variants does not match
    // it.
    EXPECT_EQ(count(r.file, "DELT="), 0u);
}
