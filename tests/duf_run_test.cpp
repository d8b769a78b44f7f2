// Whole runs of DUF on scripted answers, and the identities every printed
// drive must satisfy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/reducer_run.h"
#include "tests/support/seeded_answers.h"
#include "textio/cp866.h"

using namespace testing_support;

namespace {

// The order here is the order the answers are typed in: in_order and the cut-off scripts of the
// input error test both go by it, so a swapped pair would feed answers to the wrong questions.
const char* const QUESTIONS[] = {"R", "TT", "NH", "U", "LH", "SGF0", "DST", "ID1", "ID2", "Z1", "Z2", "M"};

// Mode 2 with the cam generator; the modules and teeth are left empty.
std::map<std::string, std::string> answers(std::map<std::string, std::string> changes = {}) {
    std::map<std::string, std::string> a = {{"R", "2."},    {"TT", "500."},  {"NH", "1000."}, {"U", "100."},
                                            {"LH", "10000."}, {"SGF0", "450."}, {"DST", "1."},  {"ID1", ""},
                                            {"ID2", ""},     {"Z1", ""},      {"Z2", ""},      {"M", ""}};
    // at() throws on a key that is not among the defaults, so a misspelled answer name fails the
    // test instead of leaving the default in force unnoticed.
    for (const auto& [k, v] : changes) a.at(k) = v;
    return a;
}

// Two lines for the user's name and group come before the twelve answers. Each run gets its own
// directory, since a DUF.REZ already there would end it at once, and the file is read back before
// that directory goes out of scope. File and console are converted from CP866 so that the literals
// below can be searched for.
ReducerRun run_duf(const std::map<std::string, std::string>& a) {
    TempDir dir;
    std::string typed = "IVANOV I.I.\nMT-31\n";
    for (const std::string& line : in_order(QUESTIONS, a)) typed += line + "\n";
    ReducerRun r;
    r.result = run("DUF", dir, typed);
    r.file = textio::cp866_to_utf8(dir.read("DUF.REZ"));
    r.console = textio::cp866_to_utf8(r.result.out);
    return r;
}

// Several of these labels mix Latin and Cyrillic letters of the same shape. Retyping one can look
// right and still match nothing, which would make passes() return no drives or a count of 0 pass
// for the wrong reason.
const char* const PARAMETERS = "ПAPAMETPЫ  ДЛЯ DP=";
const char* const VARIANT = "НОМЕР ВАРИАНТА ПО НАГРУЗКЕ N=";
const char* const TOOTH_DEPTH = "BEЛИЧИHA ЗAXOДA MEHЬШE MOДУЛЯ HD=";
const char* const LOW_SAFETY = "MAЛ ЗAПAC ПPOЧHOCTИ SF=";
const char* const MASSES = "MACCЫ B KГ: PEДУKTOPA -";
const char* const NOT_DESIGNABLE = " ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: НЕТ ПОДХОДЯЩЕГО СТАНДАРТНОГО МОДУЛЯ";
const char* const STOP = "Stop - Program terminated.";
// Title, name, group, echo and legend: the records before the first pass.
const std::size_t RECORDS_BEFORE_PASSES = 56;

// Reads the number after the first occurrence of the label; strtod skips the padding and stops at
// the next text. A missing label gives NAN, which fails every comparison made with it, where 0
// might pass for a printed value.
double number_after(const std::string& line, const std::string& label) {
    std::size_t at = line.find(label);
    if (at == std::string::npos) return NAN;
    return std::strtod(line.c_str() + at + label.size(), nullptr);
}

// The labelled values of a variant record: each label follows two blanks
// (or more) and may hold one blank itself ("T TEK", "C ТРЕБ").
void add_values(const std::string& line, std::map<std::string, double>& values) {
    // Each equals sign closes one label. Searching backwards for two blanks finds where the label
    // starts without cutting at a single blank inside it: in "  T TEK= 300.  SF= 1.50" the labels
    // are "T TEK" and "SF". A label that comes twice in one variant keeps its later value.
    for (std::size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
        std::size_t start = line.rfind("  ", eq);
        std::string label = line.substr(start + 2, eq - start - 2);
        label.erase(0, label.find_first_not_of(' '));
        std::string text = line.substr(eq + 1);
        // A field of asterisks holds no number. strtod would turn it into 0, while NAN keeps the
        // label in the map and fails the checks that use it.
        values[label] = text.find_first_not_of(' ') != std::string::npos && text[text.find_first_not_of(' ')] == '*'
                            ? NAN
                            : std::strtod(text.c_str(), nullptr);
    }
}

// One designed drive as printed: the values of its parameter record, then one map per load
// variant, keyed by the printed label, with the variant number under "N".
struct Pass {
    double DP, U, M;
    std::string text;  // the records of the pass
    std::vector<std::map<std::string, double>> variants;
};

// Splits the report in one pass over its records. A parameter record opens a drive, a variant
// record opens a map in the newest drive, and later records fill that map. Records before the
// first drive are dropped; those between a parameter record and its first variant go into the text
// only.
std::vector<Pass> passes(const std::string& file) {
    std::vector<Pass> out;
    for (const std::string& line : lines_of(file)) {
        if (line.find(PARAMETERS) != std::string::npos) {
            out.push_back({number_after(line, "DP="), number_after(line, "U="), number_after(line, "M="), "", {}});
        } else if (out.empty()) {
            continue;
        } else if (line.find(VARIANT) != std::string::npos) {
            out.back().variants.push_back({{"N", number_after(line, "N=")}});
        } else if (!out.back().variants.empty()) {
            add_values(line, out.back().variants.back());
        }
        // Reached from every branch but the skipped one, so the text also holds the parameter and
        // variant records themselves. Comparing two texts therefore compares the whole printed
        // drives.
        out.back().text += line + "\n";
    }
    return out;
}

// The search resumes one byte after each hit, so overlapping occurrences count too.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Standard normal distribution function through erfc, independent of the polynomial or table the
// program may use: 0 gives 0.5 and 1.96 gives about 0.975.
double normal_lower_tail(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// Expected strength reliability in percent, capped at 99.7. The index turns negative above SF = 1,
// so the result rises with SF: SF = 1 gives 50, and SF = 1.5 gives an index of about -2.13 and
// about 98.4.
double versf(double SF) {
    double index = (1 - SF) / std::sqrt(0.01 * SF * SF + 0.18 * 0.18);
    return std::min(99.7, 100 * (1 - normal_lower_tail(index)));
}

// Expected bearing reliability in percent for the ratio of required to rated capacity, with the
// same cap. It falls as the ratio grows: 1 gives 90 and 0.5 gives about 99.67.
double verc(double ratio) { return std::min(99.7, 100 * std::pow(0.9, std::pow(ratio, 5))); }

// The tolerance covers rounding to three decimals. Neighbouring rollers differ by at least 0.028,
// so a printed value cannot match the wrong one.
bool is_table_roller(double printed) {
    static const double ROLLERS[] = {0.142, 0.17,  0.201, 0.232, 0.26,  0.291, 0.343, 0.402, 0.433,  0.461, 0.511,
                                     0.572, 0.724, 0.796, 0.866, 1.008, 1.047, 1.157, 1.302, 1.441,  1.553, 1.591,
                                     1.732, 1.833, 2.02,  2.071, 2.217, 2.311, 2.595, 2.886, 3.106,  3.468, 3.666,
                                     4.211, 4.773, 5.176, 5.493, 6.212, 6.585, 8.282, 8.767, 10.353, 10.95};
    for (double d : ROLLERS)
        if (std::fabs(printed - d) < 0.0006) return true;
    return false;
}

// Identities of every printed drive, within print rounding.  `TT` is the
// pass torque when the test knows it, else 0 (then the printed torques are
// checked against the first variant's).
void check_drives(const std::vector<Pass>& all, bool teeth_from_diameter, double SGF0, double TT = 0) {
    for (const Pass& p : all) {
        SCOPED_TRACE("pass at DP " + std::to_string(p.DP));
        // Starts at infinity so that the first variant passes; after that the depth HD may not
        // grow from one load to the next within a drive.
        double HD_before = INFINITY;
        for (const auto& v : p.variants) {
            SCOPED_TRACE("variant " + std::to_string(v.at("N")));
            double N = v.at("N"), Z1 = v.at("Z1"), T = v.at("T TEK");
            // The load factor is 0.6 for N = 1 and grows by 0.2: with TT = 500 the variants carry
            // 300, 400, 500 and so on. Without TT, dividing by 0.6 scales the first variant's
            // printed torque up to variant N.
            double torque = TT > 0 ? (0.4 + 0.2 * N) * TT : (0.4 + 0.2 * N) / 0.6 * p.variants[0].at("T TEK");
            // Half a unit allows for the whole-number print of this torque. When the first variant
            // is the base, its own rounding is scaled along: at N = 6 the factor is 1.6 / 0.6,
            // which adds about 1.33.
            EXPECT_NEAR(T, torque, 0.5 + 1e-5 * torque + (TT > 0 ? 0 : 0.5 * (0.4 + 0.2 * N) / 0.6));
            // From here on the exact torque replaces the printed one, which lets the SGSM and FSUM
            // checks use a much tighter relative tolerance.
            if (TT > 0) T = torque;
            if (teeth_from_diameter) {
                // Holds only when the program chose the teeth: the rings differ by two teeth, so
                // the ratio Z1 / (Z2 - Z1) is Z1 / 2. Typed teeth and a typed ratio need not
                // agree.
                EXPECT_NEAR(p.U, Z1 / 2, 0.006);
                EXPECT_EQ(v.at("Z2"), Z1 + 2);
            }
            EXPECT_NEAR(v.at("DF1"), p.DP + 2 * v.at("H1"), 0.016);
            EXPECT_NEAR(v.at("B1"), 0.2 * p.DP, 0.006);
            EXPECT_NEAR(v.at("B2"), 1.2 * v.at("B1"), 0.013);
            EXPECT_NEAR(v.at("L1"), 0.85 * p.DP, 0.5);
            double SGAM = v.at("SGAM"), SF = v.at("SF");
            // SGAM is printed to one decimal, so it may be off by 0.05. The second term carries
            // that error through the division: at SGF0 = 450 and SGAM = 300 it is 0.00025, on top
            // of the rounding of SF itself.
            EXPECT_NEAR(SF, SGF0 / SGAM, 0.0051 + SGF0 * 0.05 / (SGAM * SGAM));
            EXPECT_GE(SF, 1);
            double VERSF = v.at("VERSF");
            // versf rises with SF, and SF falls as SGAM grows. The upper end of SGAM's rounding
            // interval therefore gives the lower bound and the lower end gives the upper bound.
            EXPECT_GE(VERSF, versf(SGF0 / (SGAM + 0.05)) - 0.0006);
            EXPECT_LE(VERSF, versf(SGF0 / (SGAM - 0.05)) + 0.0006);
            double CT = v.at("C ТРЕБ"), CR = v.at("C РАСЧ"), VERC = v.at("VERC");
            double ball = 0.09 * p.DP;
            // Rated capacity with a ball of 0.09 DP; the ball's coefficient and exponent change
            // together at DP = 281. For DP = 100 the ball is 9 and the rating comes to about
            // 20800.
            double rating = 5 * std::pow(0.98, 0.7) * std::pow(23, 0.6667) *
                            (p.DP >= 281 ? 36.47 * std::pow(ball, 1.4) : 10 * std::pow(ball, 1.8));
            // Raising to the power 1.8 multiplies a relative error by 1.8, hence that factor on
            // the rounding of DP.
            EXPECT_NEAR(CR, rating, 0.5 + rating * (1e-5 + 1.8 * 0.005 / p.DP));  // DP printed to .01
            // verc falls as the ratio grows, so the largest ratio the rounded CT and CR allow
            // gives the lower bound and the smallest gives the upper one.
            EXPECT_GE(VERC, verc((CT + 0.5) / (CR - 0.5)) - 0.0006);
            EXPECT_LE(VERC, verc((CT - 0.5) / (CR + 0.5)) + 0.0006);
            EXPECT_LE(VERSF, 99.7);
            EXPECT_LE(VERC, 99.7);
            // For T = 500 and M * Z1 = 100 this is 25. When T is only known as printed, its
            // relative error 0.5 / T passes unchanged into the tolerance, because SGSM is
            // proportional to T.
            double M = p.M, SGSM = 50000 * T / std::pow(M * Z1, 3);
            EXPECT_NEAR(v.at("SGSM"), SGSM, 0.051 + SGSM * (TT > 0 ? 1e-5 : 0.5 / T));
            double FSUM = 650 * T / (p.DP + v.at("H1"));
            EXPECT_NEAR(v.at("FSUM"), FSUM, 0.5 + FSUM * (TT > 0 ? 1e-4 : 0.5 / T));
            EXPECT_LE(v.at("HD"), HD_before);
            HD_before = v.at("HD");
            EXPECT_TRUE(is_table_roller(v.at("DRL1"))) << v.at("DRL1");
            EXPECT_TRUE(is_table_roller(v.at("DRL2"))) << v.at("DRL2");
        }
    }
}

// A normal end: the stop message, and every record of the file on the console.
void expect_stopped(const ReducerRun& r) {
    // Every test of a normal end goes through here, including runs that design nothing: a drive
    // that cannot be designed is reported or skipped, and the exit code stays 0.
    EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    EXPECT_EQ(r.result.err, "");
    expect_same_report(r);
}

// The legend's 33 records follow the results heading and its empty record.
TEST(DufRun, HeaderEchoAndLegend) {
    ReducerRun r = run_duf(answers({{"R", "1."}, {"ID1", "2"}, {"ID2", "1"}}));
    expect_stopped(r);
    std::vector<std::string> lines = lines_of(r.file);
    ASSERT_EQ(lines.size(), RECORDS_BEFORE_PASSES);  // ID1 > ID2: no pass
    EXPECT_EQ(lines[0], "     РАСЧЕТ ВОЛНОВОЙ ПЕРЕДАЧИ:");
    EXPECT_EQ(lines[1], "     ПОЛЬЗОВАТЕЛЬ  (Ф.И.O.)IVANOV I.I.         ");
    EXPECT_EQ(lines[2], "     ГPУППAMT-31               ");
    EXPECT_EQ(lines[5], "   R=  1.        (R=1-CЧИTAETCЯ OДHA ПEPEДAЧA ПPИ");
    EXPECT_EQ(lines[9], " PЯДA \"DST\" ИЛИ \"RA40\")");
    EXPECT_EQ(lines[16], "   ID1= 2 ID2= 1(HOMEP PACПOЛOЖEHИЯ HAЧAЛЬHOГO");
    EXPECT_EQ(lines[18], "   Z1=  0.Z2=  0.M=  .00-ЧИCЛA ЗУБЬEB KOЛEC, MOДУЛЬ B MM");
    EXPECT_EQ(lines[21], "       PEЗУЛЬTATЫ CЧETA");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23], "   T TEK -MOMEHT BPAЩ. HA TИXOXOДHOM BAЛУ (TEKУЩ.)");
    EXPECT_EQ(lines[55], "   MROL1-PAЗMEPЫ ПO POЛИKAM ");
    // The prompts stay on the console: the second line of the ID1 prompt loses its first letter.
    EXPECT_NE(r.console.find("\r\nOHEЧHOГO ДИAMETPOB PЯДA ПEPEДAЧ   ID1="), std::string::npos);
}

TEST(DufRun, ModeTwoTakesTheSeriesDiametersEitherSideOfTheRequiredOne) {
    ReducerRun r = run_duf(answers());
    expect_stopped(r);
    // The required diameter is the larger of a strength and a life value. Here strength gives
    // about 132.6, which also selects the pair for diameters up to 280, and the second formula
    // gives about 116.6. So 132.6 decides, between 125 and 150 in the series.
    double D1R_STRENGTH = 480 / 450.0 * std::pow(100 * 500 / (0.00039 * 100 - 0.013), 0.33333);
    double coef = D1R_STRENGTH > 280 ? 0.21 : 0.022, exponent = D1R_STRENGTH > 280 ? 0.4166667 : 0.3571429;
    double D1R = std::max(D1R_STRENGTH, std::pow(500 / coef / 8 * std::pow(1e7, 0.3333), exponent));
    std::vector<Pass> p = passes(r.file);
    ASSERT_EQ(p.size(), 2u);
    const std::vector<double> DST = {42, 52, 62, 72, 80, 100, 120, 125, 150, 160, 200, 240, 300, 320, 400, 420, 480};
    auto upper = std::lower_bound(DST.begin(), DST.end(), D1R);
    // Both ends must be ruled out before the next lines dereference upper - 1 and upper.
    ASSERT_TRUE(upper != DST.begin() && upper != DST.end());
    EXPECT_EQ(p[0].DP, *(upper - 1));
    EXPECT_EQ(p[1].DP, *upper);
    for (const Pass& pass : p) {
        // Every pass reports its loads until the safety factor falls below 1.
        EXPECT_GE(pass.variants.size(), 1u);
        EXPECT_LT(pass.variants.size(), 15u);
    }
    EXPECT_EQ(count(r.console, LOW_SAFETY), 2u);
    EXPECT_EQ(count(r.console, MASSES), 2u);
    // The masses go to the console only. The report comparison runs from file to console, so it
    // would not notice them missing from the file.
    EXPECT_EQ(count(r.file, MASSES), 0u);
    check_drives(p, true, 450, 500);
}

TEST(DufRun, ModeThreeWithTheRatioSeries) {
    ReducerRun r = run_duf(answers({{"R", "3."}, {"U", "0."}, {"ID1", "3"}, {"ID2", "3"}, {"TT", "5."}}));
    expect_stopped(r);
    std::vector<Pass> p = passes(r.file);
    ASSERT_EQ(p.size(), 5u);  // ratios 60 to 160, all completed
    const double RATIOS[] = {60, 80, 100, 125, 160};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].DP, 62);
        // The printed ratio is half of a whole number of teeth at a standard module, so it lands
        // near the series ratio and not exactly on it.
        EXPECT_NEAR(p[i].U, RATIOS[i], 0.05 * RATIOS[i]);
    }
    check_drives(p, true, 450);
}

TEST(DufRun, ModeThreeFailingPassesWriteNothing) {
    // Depth of engagement below the module in every ratio variant.
    ReducerRun r = run_duf(answers({{"R", "3."}, {"U", "40."}, {"ID1", "3"}, {"ID2", "3"}, {"TT", "5."}}));
    expect_stopped(r);
    EXPECT_EQ(lines_of(r.file).size(), RECORDS_BEFORE_PASSES);
    // The shallow engagement is passed over without a message in this mode; the same answers under
    // another mode print it once per pass.
    EXPECT_EQ(count(r.console, TOOTH_DEPTH), 0u);
    EXPECT_EQ(count(r.console, MASSES), 0u);
}

TEST(DufRun, ModeThreeWithAGivenRatioReportsTheSameDriveFiveTimes) {
    ReducerRun r =
        run_duf(answers({{"R", "3."}, {"U", "50."}, {"DST", "0."}, {"ID1", "3"}, {"ID2", "3"}, {"TT", ".5"}}));
    expect_stopped(r);
    std::vector<Pass> p = passes(r.file);
    ASSERT_EQ(p.size(), 5u);
    // DST = 0 selects the finer diameter series, whose third value is 22, where the other series
    // has 62.
    EXPECT_EQ(p[0].DP, 22);
    // At this small torque the safety factor stays at 1 or above through the last variant, N = 15,
    // whose load is 3.4 * 0.5 = 1.7.
    EXPECT_EQ(p[0].variants.size(), 15u);
    for (const Pass& pass : p) EXPECT_EQ(pass.text, p[0].text);
    check_drives(p, true, 450, 0.5);
}

TEST(DufRun, ModeOneDesignsOneDriveWithTheTypedRatio) {
    // Z1/(Z2 - Z1) would be 100; the typed 80 is what the drive is designed and printed with.
    ReducerRun r = run_duf(answers(
        {{"R", "1."}, {"U", "80."}, {"Z1", "200."}, {"Z2", "202."}, {"M", ".5"}, {"ID1", "1"}, {"ID2", "5"}}));
    expect_stopped(r);
    std::vector<Pass> p = passes(r.file);
    // Positions 1 to 5 are asked for, yet mode 1 takes its diameter from M * Z1 and designs a
    // single drive.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].U, 80);
    EXPECT_EQ(p[0].M, 0.5);
    ASSERT_GE(p[0].variants.size(), 1u);
    // The ratio check is switched off below because the typed 80 is not Z1 / 2 = 100. The capacity
    // torque works out at 157.5, so the first variant carries 94.5.
    EXPECT_EQ(p[0].variants[0].at("Z1"), 200);
    EXPECT_EQ(p[0].variants[0].at("Z2"), 202);
    // The capacity torque of DP = M * Z1 = 100 replaces the typed one.
    check_drives(p, false, 450, 100.0 * 100 * 100 * 35 * 450 * 1e-8);
}

TEST(DufRun, ModeOneWithRatioZeroEndsAtTheMassesWithTheVariantsKept) {
    ReducerRun r = run_duf(answers({{"R", "1."}, {"U", "0."}, {"Z1", "200."}, {"Z2", "202."}, {"M", ".5"}}));
    EXPECT_EQ(r.result.exit_code, 131);
    EXPECT_EQ(r.result.err, "run-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n");
    EXPECT_EQ(r.console.find(STOP), std::string::npos);
    std::vector<Pass> p = passes(r.file);
    ASSERT_EQ(p.size(), 1u);
    // The division by the ratio comes in the masses step, after the variants are written, so they
    // survive in the file although the run fails.
    EXPECT_GE(p[0].variants.size(), 1u);
    EXPECT_EQ(count(r.console, MASSES), 0u);
}

TEST(DufRun, ModeOneWithoutTeethOrModuleEndsInTheFloatingPointFault) {
    const struct {
        const char *Z1, *M;
        int exit_code;
        const char* err;
    } cases[] = {
        {"", ".5", 131, "run-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n"},
        {"200.", "", 129, "run-time error M6101: MATH\r\n- floating-point error: invalid\r\n"},  // 0/0
    };
    for (const auto& c : cases) {
        ReducerRun r = run_duf(answers({{"R", "1."}, {"Z1", c.Z1}, {"Z2", "202."}, {"M", c.M}}));
        EXPECT_EQ(r.result.exit_code, c.exit_code);
        EXPECT_EQ(r.result.err, c.err);
        // The fault comes before the first parameter record, so only the opening records are in
        // the file.
        EXPECT_EQ(lines_of(r.file).size(), RECORDS_BEFORE_PASSES);
    }
}

TEST(DufRun, OtherModeReportsDrivesThatFailTheSecondDepthCheck) {
    // "3" without a point reads 0.0003: neither 1, 2 nor 3.
    ReducerRun r = run_duf(answers({{"R", "3"}, {"U", "40."}, {"ID1", "3"}, {"ID2", "3"}, {"TT", "5."}}));
    expect_stopped(r);
    std::vector<Pass> p = passes(r.file);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(count(r.console, TOOTH_DEPTH), 5u);
    for (const Pass& pass : p) {
        ASSERT_GE(pass.variants.size(), 1u);
        // Since HD may not grow with the load, a first variant below the module means that the
        // later ones are below it too.
        EXPECT_LT(pass.variants[0].at("HD"), pass.M);
    }
    check_drives(p, true, 450, 5);
}

TEST(DufRun, ModeTwoWithTooSmallARatioEndsInTheMathError) {
    // The strength formula divides by 0.00039 * U - 0.013. At U = 30 that is -0.0013, and a
    // negative base under a fractional power is a domain error.
    ReducerRun r = run_duf(answers({{"U", "30."}}));
    EXPECT_EQ(r.result.exit_code, 1);
    EXPECT_EQ(r.result.err, "run-time error M6201: MATH\r\n- pow: DOMAIN error\r\n");
    EXPECT_EQ(lines_of(r.file).size(), RECORDS_BEFORE_PASSES);
}

TEST(DufRun, ModeTwoAboveTheSeriesStopsWithTheMessage) {
    // With U = 40 the divisor is 0.0026, and 480 / 450 times the cube root of 100 * 10000 / 0.0026
    // gives the 775.7 in the message, well past the last series value of 480.
    ReducerRun r = run_duf(answers({{"TT", "10000."}, {"U", "40."}}));
    expect_stopped(r);
    EXPECT_NE(r.console.find("TPEБУETCЯ HECTAHДAPTHЫЙ ГИБKИЙ ПOДШИПHИK DP>480 MM; D1R=775.7 MM"), std::string::npos);
    EXPECT_EQ(lines_of(r.file).size(), RECORDS_BEFORE_PASSES);
}

TEST(DufRun, ModeTwoWithoutAFittingModuleCannotBeDesigned) {
    ReducerRun r = run_duf(answers({{"TT", "10000."}, {"U", "40."}, {"DST", "0."}}));
    expect_stopped(r);
    std::vector<std::string> lines = lines_of(r.file);
    // The finer series does reach 775.7, so a diameter on either side of it is tried, and each
    // leaves one record in place of a drive.
    ASSERT_EQ(lines.size(), RECORDS_BEFORE_PASSES + 2);
    EXPECT_EQ(lines[RECORDS_BEFORE_PASSES], NOT_DESIGNABLE);
    EXPECT_EQ(lines[RECORDS_BEFORE_PASSES + 1], NOT_DESIGNABLE);
    EXPECT_EQ(count(r.console, MASSES), 0u);
}

TEST(DufRun, LargeDiscGeneratorDrivesTakeTableRollers) {
    ReducerRun r = run_duf(answers({{"TT", "20000."}, {"U", "60."}, {"DST", "0."}}));
    expect_stopped(r);
    std::vector<Pass> p = passes(r.file);
    ASSERT_EQ(p.size(), 2u);
    // The required diameter is about 615.7, which lies between these two neighbours of the finer
    // series.
    EXPECT_EQ(p[0].DP, 600);
    EXPECT_EQ(p[1].DP, 630);
    EXPECT_EQ(r.file.find("DRL1=    .000"), std::string::npos);
    check_drives(p, true, 450, 20000);
}

TEST(DufRun, OnlyPositionsInTheSeriesAreComputed) {
    // A small torque needs less than the first diameter: position 0 has none.
    ReducerRun small = run_duf(answers({{"TT", "1."}}));
    expect_stopped(small);
    std::vector<Pass> p = passes(small.file);
    // The required diameter is only about 16.7, so the first value not below it is position 1 and
    // its lower neighbour would be position 0.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].DP, 42);
    check_drives(p, true, 450, 1);

    ReducerRun wide = run_duf(answers({{"R", "3."}, {"ID1", "15"}, {"ID2", "99"}, {"TT", "5."}}));
    expect_stopped(wide);
    p = passes(wide.file);
    ASSERT_EQ(p.size(), 15u);
    const double LAST_THREE[] = {400, 420, 480};
    // Only positions 15 to 17 of the asked 15 to 99 exist. Each is designed for five ratio
    // variants in a row, so i / 5 picks the diameter.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].DP, LAST_THREE[i / 5]);
    check_drives(p, true, 450, 5);
}

// A results file already there ends the run before anything is written; a
// bad answer or the end of the input ends it with the read error, what was
// written before it kept in the file (the title, name and group records).
TEST(DufRun, InputErrorsEndTheRunWithWhatWasWrittenKept) {
    {
        TempDir dir;
        dir.write("DUF.REZ", "old");
        RunResult r = run("DUF", dir, "IVANOV I.I.\nMT-31\n");
        EXPECT_EQ(r.exit_code, 1);
        // Nothing is printed before the error, so the results file is opened ahead of the first
        // question.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "\r\nrun-time error F6415: OPEN(DUF.REZ)\r\n- file already exists\r\n");
        EXPECT_EQ(dir.read("DUF.REZ"), "old");
    }
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        // Counts up to and including the bad answer: 2 ends with TT and 8 with ID1. In the last
        // case all three are good and the input simply stops.
        std::size_t typed;  // the answers typed, in the order asked
        const char* err;
    };
    const Case cases[] = {
        {"a letter in a real", {{"TT", "5OO."}}, 2, "\r\nrun-time error F6103: READ(CON)\r\n- invalid real\r\n"},
        {"a point in an integer", {{"ID1", "1."}}, 8,
         "\r\nrun-time error F6101: READ(CON)\r\n- invalid integer\r\n"},
        {"the input ends", {}, 3, "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string typed = "IVANOV I.I.\nMT-31\n";
        std::map<std::string, std::string> a = answers(c.changes);
        for (std::size_t i = 0; i < c.typed; ++i) typed += a.at(QUESTIONS[i]) + "\n";
        RunResult r = run("DUF", dir, typed);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, c.err);
        std::vector<std::string> lines = lines_of(textio::cp866_to_utf8(dir.read("DUF.REZ")));
        // The echo of the answers is missing, which shows that it is written only after all of
        // them have been read.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], "     ГPУППAMT-31               ");
        EXPECT_EQ(textio::cp866_to_utf8(r.out).find(STOP), std::string::npos);
    }
}

// Seeded random answers of every mode: a run ends normally or with a math
// error of the numeric model (typed values can reach one), never with a
// crash, a hang or a value that is not a number.
TEST(DufRun, RandomAnswersEndNormallyOrWithAMathError) {
    SeededAnswers typed(20261226);
    auto real = [&typed](double lo, double hi) { return typed.real(lo, hi); };
    auto whole = [&typed](int lo, int hi) { return typed.whole(lo, hi); };
    auto pick = [&typed](std::vector<std::string> choices) { return typed.pick(std::move(choices)); };
    for (int run = 0; run < 40; ++run) {
        // Elements of a braced list are evaluated left to right, so the draws come in a fixed
        // order and a seed gives the same answers with any compiler. R includes two values that
        // are no mode, and ID1 and ID2 reach past both ends of the series.
        std::map<std::string, std::string> a = answers({{"R", pick({"1.", "2.", "3.", "0.", "3"})},
                                                        {"TT", real(0.1, 30000)},
                                                        {"NH", real(100, 3000)},
                                                        {"U", pick({"0.", real(1, 300)})},
                                                        {"LH", real(100, 50000)},
                                                        {"SGF0", real(300, 500)},
                                                        {"DST", pick({"0.", "1."})},
                                                        {"ID1", whole(-9, 70)},
                                                        {"ID2", whole(-9, 99)},
                                                        {"Z1", pick({"", real(20, 400)})},
                                                        {"Z2", real(20, 400)},
                                                        {"M", pick({"", real(0.1, 6)})}});
        std::string script;
        for (const std::string& line : in_order(QUESTIONS, a)) script += line + " ";
        // Puts the typed answers into the failure message, so that a failing run can be repeated
        // by hand.
        SCOPED_TRACE(script);
        ReducerRun r = run_duf(a);
        if (r.result.exit_code == 0) {
            EXPECT_NE(r.console.find(STOP), std::string::npos);
        } else {
            // rfind from position 0 can match only at the start, so this is a prefix test. It
            // accepts the math errors and turns down the F6xxx input and file errors.
            EXPECT_EQ(r.result.err.rfind("run-time error M6", 0), 0u) << r.result.err;
            EXPECT_TRUE(r.result.exit_code == 1 || r.result.exit_code == 129 || r.result.exit_code == 131 ||
                        r.result.exit_code == 132)
                << r.result.exit_code;
        }
        for (const char* bad : {"nan", "NAN", "inf", "INF"}) EXPECT_EQ(r.file.find(bad), std::string::npos);
    }
}

}  // namespace
