// Whole runs of JX on scripted answers: the dialogue, the table rows and
// the messages between them, and the error paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "belt/jx_tables.h"
#include "tests/support/reducer_run.h"
#include "tests/support/seeded_answers.h"

using namespace testing_support;

namespace {

ReducerRun run_jx(const std::vector<std::string>& answers, const TempDir& dir) {
    return run_answers("JX", dir, "JXT.REZ", answers);
}

ReducerRun run_jx(const std::vector<std::string>& answers) {
    TempDir dir;
    return run_jx(answers, dir);
}

// Records as the console shows them: each after a line advance, without its
// first character.
std::string shown(const std::vector<std::string>& records) {
    std::string s;
    for (const std::string& r : records) s += "\r\n" + r.substr(1);
    return s;
}
std::string filed(const std::vector<std::string>& records) {
    std::string s;
    for (const std::string& r : records) s += r + "\r\n";
    return s;
}

const std::vector<std::string> TITLE = {"     ПPOГPAMMA <<JX>>", "     PACЧETKЛИHOPEMEHHOЙ ПEPEДAЧИ"};
const std::string PROMPTS = shown({"     KAФEДPA'ЛОРВИСТАНЕКА'ЭНВО", "     CTУДEHT (ФИO)"});
const std::string GROUP_PROMPT = shown({"     ГPУППA"});
const std::string RP1_PROMPT = shown({" MOЩHOCTЬ HA BEДУЩEM ШKИBE (KBT)          RP1="});
const std::string RN1_PROMPT = shown({" ЧACTOTA BPAЩEHИЯ BEДУЩEГO ШKИBA (OБ/M)   RN1="});
const std::string UREMR_PROMPT = shown({" TPEБУEMOE ПEPEДATOЧHOE ЧИCЛO           UREMR="});
const std::string JXAWR_PROMPT = shown({" TPEБУEMOE MEЖOCEBOE PACCTOЯHИE (MM)    JXAWR="});
const std::string JXCR_PROMPT =
    shown({" KOЭФФИЦИEHT ДИHAMИЧHOCTИ И PEЖИMA PAБOTЫ", " KЛИHOPEMEHHOЙ ПEPEДAЧИ                  JXCR="});
const std::string JXZM_PROMPT = shown({" MAKCИMAЛЬHO ДOПУCTИMOE ЧИCЛO PEMHEЙ     JXZM="});
const std::string ALL_PROMPTS =
    PROMPTS + GROUP_PROMPT + RP1_PROMPT + RN1_PROMPT + UREMR_PROMPT + JXAWR_PROMPT + JXCR_PROMPT + JXZM_PROMPT;

const std::string DASHES = " " + std::string(73, '-');
const std::vector<std::string> HEAD = {
    DASHES,
    "  :  NJX  : UREM  : JXD1  : JXD2  :  JXL  : JXAW  :  JXZ  :  RF   : JXCEN :",
    "  :       :       :  MM   :  MM   :  MM   :  MM   :       :   H   :  PУБ  :",
    DASHES,
};
const std::vector<std::string> LEGEND = {
    "  значения идентификаторов в заголовке",
    "  таблицы результатов расчета",
    "  NJX-тип сечения ремня",
    "  UREM-фактическое передаточное отношение",
    "  JXD1-диаметр ведущего шкива",
    "  JXD2-диаметр ведомого шкива",
    "  JXL- длина ремня",
    "  JXAW-фактическое межосевое расстояние",
    "  JXZ-число ремней",
    "  RF-сила,действующая на вал",
    "  JXCEN-стоимость передачи",
};
const std::string STOP = "\r\nStop - Program terminated.\r\n";

// The message texts, by the letter that stands for them in a sequence.
struct Message {
    char letter;
    const char* text;
};
const Message MESSAGES[] = {
    {'s', "ЧACTOTA BPAЩEHИЯ BEДУЩEГO ШKИBA БOЛEE ДOПУCTИMOЙ ДЛЯ PEMHЯ CEЧEHИЯ "},
    {'d', "TPEБЫEMOE MEЖOCEBOE PACCTOЯHИE БOЛEE MAKCИMAЛЬHOГO ДЛЯ CEЧEHИЯ "},
    {'r', "MEЖOCEBOE PACCTOЯHИE KЛИHOPEMEHHOЙ ПEPEДAЧИ-MИHИMAЛЬHO ДOПУCTИMOE   :"},
    {'z', "MOЩHOCTЬ HA BEДУЩEM ШKИBE ЧPEЗMEPHA ДЛЯ ПEPEДAЧИ C CEЧEHИEM PEMHЯ "},
};
const char* const SECTION_NAMES[] = {"O", "A", "Б", "B"};

struct Row {
    int section = 0;  // 1 to 4
    double UREM, D1, D2, L, A, Z, RF, JXCEN;
};

// A table row "  :  O    :  1.02 : ..." of the file, or of the console
// without its first column.
bool parse_row(const std::string& line, Row& row) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ':');) cells.push_back(cell);
    if (cells.size() != 10) return false;
    std::string name = cells[1];
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    for (int s = 0; s < 4; ++s)
        if (name == SECTION_NAMES[s]) row.section = s + 1;
    if (row.section == 0) return false;
    double* values[] = {&row.UREM, &row.D1, &row.D2, &row.L, &row.A, &row.Z, &row.RF, &row.JXCEN};
    for (int i = 0; i < 8; ++i) *values[i] = std::strtod(cells[i + 2].c_str(), nullptr);
    return true;
}

std::vector<Row> rows_of(const std::string& text) {
    std::vector<Row> rows;
    for (const std::string& line : lines_of(text)) {
        Row row;
        if (parse_row(line, row)) rows.push_back(row);
    }
    return rows;
}

// The console's rows and messages in order: a row as its section name, a
// message as its letter.
std::string sequence(const std::string& console) {
    std::string seq;
    for (const std::string& line : lines_of(console)) {
        Row row;
        if (parse_row(line, row)) seq += SECTION_NAMES[row.section - 1];
        for (const Message& m : MESSAGES)
            if (line.find(m.text) != std::string::npos) seq += m.letter;
    }
    return seq;
}

bool is_std_length_of(int section, double L) {
    const belt::jx::Section& s = belt::jx::section(section);
    for (int p = s.FIRST_LENGTH_POSITION; p <= s.LAST_LENGTH_POSITION; ++p)
        if (belt::jx::std_length(p) == L) return true;
    return false;
}

// What every printed variant satisfies, within print rounding.
void check_row(const Row& r, double JXZM) {
    SCOPED_TRACE(std::string(SECTION_NAMES[r.section - 1]) + " " + std::to_string(r.D1));
    const belt::jx::Section& s = belt::jx::section(r.section);
    EXPECT_TRUE(std::count(std::begin(s.VARIANT_DIAMETERS), std::end(s.VARIANT_DIAMETERS), r.D1) == 1);
    EXPECT_NEAR(r.UREM, r.D2 / (0.985 * r.D1), 0.0051);
    EXPECT_TRUE(is_std_length_of(r.section, r.L)) << r.L;
    const double pi = 3.14159, X = r.L - pi * (r.D1 + r.D2) / 2;
    EXPECT_NEAR(r.A, X / 4 + std::sqrt(X * X - 2 * (r.D2 - r.D1) * (r.D2 - r.D1)) / 4, 0.5001);
    EXPECT_EQ(r.Z, std::floor(r.Z));
    EXPECT_GE(r.Z, 1);
    EXPECT_LE(r.Z, JXZM);
    EXPECT_GT(r.RF, 0);
    EXPECT_NEAR(r.JXCEN, s.PRICE_PER_METRE.value() * r.L * r.Z / 1000, 0.0051);
}

struct DesignCase {
    const char* what;
    std::vector<std::string> answers;  // RP1, RN1, UREMR, JXAWR, JXCR, JXZM
    std::string sequence;
};

}  // namespace

// Which variants get a row, and where the messages stand between them.
TEST(JxRun, RowsAndMessagesOfEachSection) {
    const DesignCase cases[] = {
        // Each raise stays for the later diameters and sections: O's 140 mm
        // pair raises 150 to 160, A's four largest to 228, and so on.
        {"raise carried", {".1", "1450.", "1.", "150.", "1.", "8."},
         "OOOOOOOrOAAAArArArArAББББrБrБrБrБBBBrBrBrBrBrB"},
        {"O's last speed", {".1", "6000.", "1.", "150.", "1.", "8."}, "OOOOOOOrOs"},
        {"Б's last speed", {".1", "2900.", "1.", "150.", "1.", "8."}, "OOOOOOOrOAAAArArArArAББББrБrБrБrБs"},
        {"below every first speed but B's", {".1", "100.", "1.", "150.", "1.", "8."},
         "OOOOOOOrOAAAArArArArAББББrБrБrБrБBBBrBrBrBrBrB"},
        // At 100 1/min O's 65 mm pulley needs three belts.
        {"at most two belts", {".1", "100.", "1.", "150.", "1.", "2.5"},
         "OOOOOOrOAAAArArArArAББББrБrБrБrБBBBrBrBrBrBrB"},
        // B's 400 and 450 mm pulleys would need a driven pulley above 1800 mm.
        {"driven pulley above the series", {".1", "1450.", "5.", "150.", "1.", "8."},
         "rOrOrOrOrOrOrOrOAAAArArArArAББББrБrБrБrБBBBrBrBrB"},
        // O's 90 mm pair needs more than 2500 mm and A's 160 mm pair more
        // than 4000 mm: each ends its section; Б and B lose their largest
        // pulleys to the series' end.
        {"longest lengths", {".1", "1450.", "8.", "600.", "1.", "8."}, "OOOAAArArArББrБrБrБrБBrB"},
        {"too many belts", {"50.", "1450.", "1.", "150.", "2.2", "1."}, "rzrrrrzrrrrzrrrrrz"},
        {"distance too large", {".1", "1450.", "1.", "5000.", "1.", "8."}, "dddd"},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReducerRun r = run_jx(c.answers);
        ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
        EXPECT_EQ(r.result.err, "");
        EXPECT_TRUE(r.console.ends_with(STOP));
        EXPECT_EQ(sequence(r.console), c.sequence);
        // The messages stand on the console only; the file ends with the legend.
        for (const Message& m : MESSAGES) EXPECT_EQ(r.file.find(m.text), std::string::npos) << m.letter;
        EXPECT_TRUE(r.file.ends_with(filed(LEGEND)));
        expect_same_report(r);
        double JXZM = std::strtod(c.answers[5].c_str(), nullptr);
        for (const Row& row : rows_of(r.file)) check_row(row, JXZM);
    }
}

TEST(JxRun, TheRaisedDistanceCarriesIntoTheNextSection) {
    ReducerRun r = run_jx({".1", "1450.", "1.", "150.", "1.", "8."});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    // The echo shows the distance as typed.
    EXPECT_NE(r.file.find("JXAWR=  150.00\r\n"), std::string::npos);
    // Б's 125 mm pair starts from A's 228 mm: 2·228 + π·250/2 needs 848.7 mm.
    // One belt carries 2.201 kW·0.9986·(850/2240)^(1/6) = 1.870 kW;
    // F0 = 850·0.1·0.8509/(9.490·0.9986) + 0.14·9.490² = 20.24 N.
    EXPECT_NE(r.file.find("\r\n  :  Б    :  1.02 :  125. :  125. :  850. :  229. :    1. :   40. :   .44 :\r\n" +
                          DASHES + "\r\n"),
              std::string::npos);
    // Б's pairs below 200 mm need no raise of their own: with 228 mm their
    // belts are 850, 900, 1000 and 1060 mm (with the typed 150 mm: 800, 800,
    // 850 and 900 mm).
    std::vector<double> lengths;
    for (const Row& row : rows_of(r.file))
        if (row.section == 3 && row.D1 < 200) lengths.push_back(row.L);
    EXPECT_EQ(lengths, (std::vector<double>{850, 900, 1000, 1060}));
}

TEST(JxRun, BelowTheFirstTabulatedSpeedTheRatingFallsOnALineThroughTheOrigin) {
    // O's 65 mm pulley at 100 1/min carries half its 200 1/min rating:
    // 0.045 kW·1.0002·0.8589 = 0.0387 kW a belt, so 0.1 kW needs three belts
    // (two would do with the full rating, none with the section refused).
    ReducerRun r = run_jx({".1", "100.", "1.", "150.", "1.", "8."});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    std::vector<Row> rows = rows_of(r.file);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].section, 1);
    EXPECT_EQ(rows[0].D1, 65);
    EXPECT_EQ(rows[0].D2, 63);
    EXPECT_EQ(rows[0].L, 530);
    EXPECT_EQ(rows[0].A, 164);
    EXPECT_EQ(rows[0].Z, 3);
}

// The whole console and results file of a run without rows.
TEST(JxRun, DialogueTitleTwiceHeaderAfterTheLastQuestion) {
    ReducerRun r = run_jx({".1", "1450.", "1.", "5000.", "1.", "8."});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    std::vector<std::string> report = TITLE;
    for (const char* line : {"     KAФEДPA'ЛОРВИСТАНЕКА'ЭНВО", "     CTУДEHT(ФИO)IVANOV I.I.         ",
                             "     ГPУППAMT-31               ", " MOЩHOCTЬ HA BEДУЩEM ШKИBE (KBT)          RP1=   .10",
                             " ЧACTOTA BPAЩEHИЯ BEДУЩEГO ШKИBA (OБ/M)   RN1= 1450.00",
                             " TPEБУEMOE ПEPEДATOЧHOE ЧИCЛO           UREMR= 1.00",
                             " TPEБУEMOE MEЖOCEBOE PACCTOЯHИE (MM)    JXAWR= 5000.00",
                             " KOЭФФИЦИEHT ДИHAMИЧHOCTИ И PEЖИMA PAБOTЫ",
                             " KЛИHOPEMEHHOЙ ПEPEДAЧИ                  JXCR= 1.00",
                             " MAKCИMAЛЬHO ДOПУCTИMOE ЧИCЛO PEMHEЙ     JXZM= 8.00"})
        report.push_back(line);
    report.insert(report.end(), HEAD.begin(), HEAD.end());
    std::string messages;
    for (const char* name : {"O", "A", "Б", "B"})
        messages += shown({std::string("  : TPEБЫEMOE MEЖOCEBOE PACCTOЯHИE БOЛEE MAKCИMAЛЬHOГO ДЛЯ CEЧEHИЯ ") + name +
                           "   :"});
    EXPECT_EQ(r.file, filed(TITLE) + filed(report) + filed(LEGEND));
    EXPECT_EQ(r.console, shown(TITLE) + ALL_PROMPTS + shown(report) + messages + shown(LEGEND) + STOP);
}

TEST(JxRun, ARefusedAnswerIsReadAgainWithoutItsPrompt) {
    const std::string ABOVE = shown({" ЗAДAHHAЯ BEЛИЧИHA ПPEBЫШAET MAKCИMAЛЬHOE", " ДOПУCTИMOE ЗHAЧEHИE,PABHOE"});
    const std::string BELOW = shown({" ЗAДAHHAЯ BEЛИЧИHA MEHEE MИHИMAЛЬHOГO", " ДOПУCTИMOГO ЗHAЧEHИЯ,PABHOГO"});
    const std::string REPEAT = shown({" ПOBTOPИTE BBOД BEЛИЧИHЫ"});
    // 1450 without a point reads 14.50; an empty line reads 0; the bounds pass.
    ReducerRun r = run_jx({"60.", ".05", ".1", "1450", "", "1.", "150.", "2.2", "8."});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(GROUP_PROMPT + RP1_PROMPT + ABOVE + "    50.00000" + REPEAT + BELOW + "      .10000" +
                             REPEAT + RN1_PROMPT + UREMR_PROMPT + BELOW + "     1.00000" + REPEAT + JXAWR_PROMPT +
                             JXCR_PROMPT + JXZM_PROMPT + shown(TITLE)),
              std::string::npos);
    for (const char* echo : {"RP1=   .10\r\n", "RN1=   14.50\r\n", "UREMR= 1.00\r\n", "JXCR= 2.20\r\n", "JXZM= 8.00\r\n"})
        EXPECT_NE(r.file.find(echo), std::string::npos) << echo;
}

TEST(JxRun, ErrorsEndTheRunAndKeepWhatWasWritten) {
    {
        SCOPED_TRACE("results file exists");
        TempDir dir;
        dir.write("JXT.REZ", "old");
        ReducerRun r = run_jx({".1", "1450.", "1.", "150.", "1.", "8."}, dir);
        EXPECT_EQ(r.result.exit_code, 1);
        EXPECT_EQ(r.result.out, "");
        EXPECT_NE(r.result.err.find("run-time error F6415: OPEN(JXT.REZ)"), std::string::npos) << r.result.err;
        EXPECT_EQ(r.file, "old");
    }
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        const char* error;
    };
    const Case cases[] = {
        {"a letter", {".1", "14S0."}, "run-time error F6103: READ(CON)"},
        {"input ends while a value is refused", {"60."}, "run-time error F6501: READ(CON)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReducerRun r = run_jx(c.answers);
        EXPECT_EQ(r.result.exit_code, 1);
        EXPECT_NE(r.result.err.find(c.error), std::string::npos) << r.result.err;
        EXPECT_EQ(r.file, filed(TITLE));
    }
}

// Seeded random answers where most runs find drives (the ends of the
// ranges are the cases above): each run ends normally, and every printed
// row is a number and a consistent drive.
TEST(JxRun, RandomAnswersWithinTheBounds) {
    SeededAnswers typed(20261226);
    auto real = [&typed](double lo, double hi) { return typed.real(lo, hi, 2); };
    for (int run = 0; run < 100; ++run) {
        std::vector<std::string> answers = {real(0.1, 10),  real(1, 3000), real(1, 8),
                                            real(150, 900), real(1, 2.2),  real(1, 8)};
        ReducerRun r = run_jx(answers);
        SCOPED_TRACE(::testing::PrintToString(answers));
        ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
        EXPECT_EQ(r.file.find('*'), std::string::npos);
        double JXZM = std::strtod(answers[5].c_str(), nullptr);
        for (const Row& row : rows_of(r.file)) check_row(row, JXZM);
    }
}
