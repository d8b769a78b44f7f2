// Whole runs of TIRNOS, TIRN and SOLK on scripted answers with the shipped
// data file: the variants, the order of the report, the mends and the
// run-time errors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tests/support/planetary_run.h"

using namespace testing_support;

namespace {

const char* const SUN_SATELLITE = "ЗАЦЕПЛЕНИЕ \"A-G\":";
const char* const SATELLITE_RING = "ЗАЦЕПЛЕНИЕ \"G-B\":";
const char* const STOP = "\r\nStop - Program terminated.\r\n";

ReducerRun run_with(const std::string& program, const std::map<std::string, std::string>& changes = {}) {
    auto answers = planetary_answers(program);
    for (const auto& [q, v] : changes) answers[q] = v;
    return run_planetary(program, answers);
}

// Every variant reported in full, every mesh consistent, the costs summed.
void check_designed(const std::vector<PrintedVariant>& variants, std::size_t count, bool one_stage,
                    double TTED, double NW = 3, double OMEG = 1.1) {
    ASSERT_EQ(variants.size(), count);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "variant " << i + 1);
        const PrintedVariant& v = variants[i];
        EXPECT_FALSE(v.not_designed);
        ASSERT_EQ(v.meshes.size(), one_stage ? 2u : 4u);
        ASSERT_EQ(v.costs.size(), 1u);
        for (std::size_t m = 0; m < v.meshes.size(); m += 2) {
            EXPECT_EQ(v.meshes[m].slow, !one_stage && m == 0);
            EXPECT_FALSE(v.meshes[m].ring);
            EXPECT_TRUE(v.meshes[m + 1].ring);
            check_planetary_stage(v.meshes[m], v.meshes[m + 1], NW, OMEG, TTED);
        }
        check_costs(v.costs[0]);
    }
}

// The output torque is KPD * input torque * total ratio, that is KPD times
// the motor's torque brought to the output speed, PED * 9550 / NT.
void expect_output_torque(const PrintedVariant& v, double KPD, double motor_torque) {
    const Block& first = v.meshes.front().values;  // the slow stage, or SOLK's one stage
    EXPECT_NEAR(first.at("TH"), KPD * motor_torque, 0.06 + 0.0006 * motor_torque);
}

// Each variant's torques follow from the efficiency the one before wrote.
void expect_efficiency_carried(const std::vector<PrintedVariant>& variants, double motor_torque) {
    expect_output_torque(variants.at(0), 0.97, motor_torque);  // the data file's KPD
    for (std::size_t i = 1; i < variants.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "variant " << i + 1);
        expect_output_torque(variants[i], variants[i - 1].costs.at(0).at("KPD"), motor_torque);
    }
}

// The order in which the report's headings stand in `text`.
std::string heading_order(const std::string& text) {
    std::string order;
    for (const std::string& line : lines_of(text)) {
        if (line.find("ТИХОХОДНАЯ СТУПЕНЬ:") != std::string::npos) order += 'T';
        if (line.find("БЫСТРОХОДНАЯ СТУПЕНЬ:") != std::string::npos) order += 'B';
        if (line.find(SUN_SATELLITE) != std::string::npos) order += 'a';
        if (line.find(SATELLITE_RING) != std::string::npos) order += 'g';
        if (line.find(HARDNESS) != std::string::npos) order += 'H';
        if (line.find("масса редуктора") != std::string::npos) order += 'C';
    }
    return order;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(TirnosRun, NineVariants) {
    ReducerRun r = run_with("TIRNOS");
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_EQ(r.result.err, "");
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    expect_same_report(r);
    // 50 1/min: the 2840 1/min motor of series 1 gives a ratio of 56.8, on
    // the screen only; series 2 is taken.
    EXPECT_NE(r.console.find("ПEPEДAT.ЧИCЛO PEДУKTOPA BEЛИKO URE=  56.8ПPИ NED= 2840."), std::string::npos);
    EXPECT_EQ(r.file.find("BEЛИKO"), std::string::npos);
    const double URE = first_value(r.file, "URE"), TTED = first_value(r.file, "TTED");
    EXPECT_NEAR(URE, 1435.0 / 50, 0.005);  // the 3 kW motor of series 2
    const double PED = first_value(r.file, "PED");
    EXPECT_EQ(PED, 3.0);
    EXPECT_NE(r.file.find("\r\n  частота вращения вала электродвигателя NED= 1435.00об/мин\r\n"), std::string::npos);
    // The slow stage's satellite-ring mesh has its heading on the screen only.
    const std::string variant_file = "TaBgC", variant_screen = "TgaBgC";
    EXPECT_EQ(heading_order(r.file), repeat("H" + repeat(variant_file, 3), 3));
    EXPECT_EQ(heading_order(r.console), repeat("H" + repeat(variant_screen, 3), 3));

    auto variants = planetary_variants(r.file, false);
    check_designed(variants, 9, false, TTED);
    expect_efficiency_carried(variants, PED * 9550 / 50);
    // PSIBA by the sun's hardness: 28.5, 45 and 56 HRC.
    const double psiba[3] = {0.7, 0.5, 0.3};
    for (std::size_t i = 0; i < variants.size(); ++i)
        for (const PrintedMesh& m : variants[i].meshes)
            if (!m.ring) {
                EXPECT_NEAR(m.psiba, psiba[i / 3], 1e-9) << i;
            }
    // Split 0.7, 1.0, 1.3 of hardness variant 1: UB = sqrt(split * URE).
    const double splits[3] = {0.7, 1.0, 1.3};
    for (int s = 0; s < 3; ++s)
        EXPECT_NEAR(variants[s].meshes[2].stage_ratio, std::min(8.0, std::sqrt(splits[s] * URE)), 0.006);
}

TEST(TirnRun, HardnessLinesOnTheScreenOnly) {
    ReducerRun r = run_with("TIRN");
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    expect_same_report(r);
    EXPECT_EQ(count_of(r.file, HARDNESS), 0);
    EXPECT_EQ(count_of(r.console, HARDNESS), 3);
    EXPECT_EQ(r.file.find("общее передаточное"), std::string::npos);  // no motor
    EXPECT_EQ(heading_order(r.file), repeat("TaBgC", 9));
    EXPECT_EQ(heading_order(r.console), repeat("H" + repeat("TgaBgC", 3), 3));
    auto variants = planetary_variants(r.file, false);
    check_designed(variants, 9, false, 2.2);
    expect_efficiency_carried(variants, 500 / 0.97);
}

TEST(SolkRun, TwelveVariantsOfOneStage) {
    ReducerRun r = run_with("SOLK");
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    expect_same_report(r);
    EXPECT_EQ(heading_order(r.file), repeat("H" + repeat("aBgC", 4), 3));
    EXPECT_EQ(heading_order(r.console), heading_order(r.file));
    auto variants = planetary_variants(r.file, true);
    check_designed(variants, 12, true, 2.2);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(variants[i].meshes[0].stage_ratio, 4.8, 0.001);
        EXPECT_NEAR(variants[i].meshes[0].values.at("TA"), 500 * 50 / 9550.0 / 0.97 * 9550 / 240, 0.06);
        // KPD is taken once per hardness variant: the four face widths share
        // their torques, the next hardness variant takes the last KPD.
        if (i % 4) {
            EXPECT_EQ(variants[i].meshes[0].values.at("TH"), variants[i - 1].meshes[0].values.at("TH"));
        } else {
            expect_output_torque(variants[i], i ? variants[i - 1].costs.at(0).at("KPD") : 0.97, 500 / 0.97);
        }
    }
    // The face width ratios 0.25 to 0.55 in every hardness variant.
    for (std::size_t i = 0; i < variants.size(); ++i)
        EXPECT_NEAR(variants[i].meshes[0].psiba, 0.25 + 0.1 * (i % 4), 1e-9) << i;
}

// ---- The mends --------------------------------------------------------------

TEST(TirnosRun, PowerAboveTheCatalogueStops) {
    ReducerRun r = run_with("TIRNOS", {{"TT", "5000."}});  // 26.99 kW, the catalogue ends at 15
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    EXPECT_NE(r.file.find(" TPEБУEMAЯ MOЩHOCTЬ ПPEBЫШAET MOЩHOCTЬ ДBИГATEЛEЙ KATAЛOГA\r\n       PEDR= 26.99\r\n"),
              std::string::npos);
    EXPECT_EQ(r.file.find("общее передаточное"), std::string::npos);
    EXPECT_EQ(r.file.find(HARDNESS), std::string::npos);
}

// ZAMFS typed without its point reads 0.24: no sun of a whole tooth.  Every
// variant says so and the run goes on.
TEST(TirnRun, FailedToothSearchSkipsEachVariant) {
    ReducerRun r = run_with("TIRN", {{"ZAMFS", "24"}});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    auto variants = planetary_variants(r.file, false);
    ASSERT_EQ(variants.size(), 9u);
    for (const PrintedVariant& v : variants) {
        EXPECT_TRUE(v.not_designed);
        EXPECT_TRUE(v.meshes.empty());
    }
    EXPECT_EQ(count_of(r.file, "ЧИСЛА ЗУБЬЕВ НЕ ПОДОБРАНЫ"), 9);
    expect_same_report(r);
}

// A bending safety factor no module meets: the module scaling ends at its
// bound, the mesh is reported with its warning, and the run goes on.
TEST(TirnosRun, ScalingBoundWarns) {
    ReducerRun r = run_with("TIRNOS", {{"SF", "30."}});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    expect_same_report(r);
    EXPECT_GT(count_of(r.file, " ВНИМАНИЕ: НАПРЯЖЕНИЯ ИЗГИБА ПРЕВЫШАЮТ ДОПУСКАЕМЫЕ\r\n"), 0);
    auto variants = planetary_variants(r.file, false);
    ASSERT_EQ(variants.size(), 9u);
    int warned = 0;
    for (const PrintedVariant& v : variants) {
        EXPECT_TRUE(v.not_designed || v.costs.size() == 1);
        warned += v.warnings > 0;
    }
    EXPECT_GT(warned, 0);
}

// A fast stage of ratio just above 2 leaves its satellites a tooth or so:
// the efficiency comes out below 0.  That variant cannot be designed, the
// efficiency is taken back, and the next variant starts from the one before.
TEST(TirnRun, NoEfficiencyLeftCannotBeDesigned) {
    ReducerRun r = run_with("TIRN", {{"UREMA", "6.8"}, {"SF", "2."}, {"KOL", "1."}});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    expect_same_report(r);
    const std::string line = " ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: К.П.Д. РЕДУКТОРА НЕ БОЛЬШЕ НУЛЯ\r\n";
    EXPECT_EQ(count_of(r.file, line), 2);
    EXPECT_EQ(count_of(r.file, "МАТЕМАТИЧЕСКАЯ ОШИБКА"), 0);
    auto variants = planetary_variants(r.file, false);
    ASSERT_EQ(variants.size(), 9u);
    ASSERT_TRUE(variants[0].not_designed);
    EXPECT_EQ(variants[0].meshes.size(), 4u);
    EXPECT_TRUE(variants[0].costs.empty());
    EXPECT_EQ(variants[1].meshes.at(0).values.at("TH"), variants[0].meshes.at(0).values.at("TH"));
    for (const PrintedVariant& v : variants) {
        if (!v.not_designed) {
            EXPECT_GT(v.costs.at(0).at("KPD"), 0);
        }
    }
}

TEST(SolkRun, TwoStageTypeIsRefused) {
    ReducerRun r = run_with("SOLK", {{"TIPRE", "11."}});
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    const std::string refusal = " SOLK РАССЧИТЫВАЕТ ОДНОСТУПЕНЧАТЫЕ РЕДУКТОРЫ (TIPRE МЕНЬШЕ 11): TIPRE=  11.0\r\n";
    ASSERT_NE(r.file.find(refusal), std::string::npos);
    EXPECT_EQ(r.file.find(refusal) + refusal.size(), r.file.size());  // the file's last line
    EXPECT_NE(r.file.find("TIPRE=    11.0-TИП PEДУKTOPA"), std::string::npos);  // after the echo
    EXPECT_NE(r.console.find(refusal.substr(1)), std::string::npos);
    EXPECT_EQ(r.file.find("РЕЗУЛЬТАТЫ"), std::string::npos);
}

TEST(TirnosRun, NoSatellitesCannotBeDesigned) {
    ReducerRun r = run_with("TIRNOS", {{"NW", "0."}});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    auto variants = planetary_variants(r.file, false);
    ASSERT_EQ(variants.size(), 9u);
    for (const PrintedVariant& v : variants) EXPECT_TRUE(v.not_designed);
    EXPECT_EQ(count_of(r.file, HARDNESS), 3);
    expect_same_report(r);
}

// KOL 0 has no batch price: every variant is designed and reported, then
// cannot be priced.  The efficiency it wrote is taken back, so every split
// has the same torques in all hardness variants.
TEST(TirnosRun, BatchOfNoneIsReportedThenRefused) {
    ReducerRun r = run_with("TIRNOS", {{"KOL", "0."}});
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    auto variants = planetary_variants(r.file, false);
    ASSERT_EQ(variants.size(), 9u);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(variants[i].not_designed);
        ASSERT_EQ(variants[i].meshes.size(), 4u);
        EXPECT_TRUE(variants[i].costs.empty());
        for (std::size_t m = 0; m < 4; ++m)
            for (const char* torque : {"TA", "TH", "TB"})
                EXPECT_EQ(variants[i].meshes[m].values.at(torque), variants[i % 3].meshes[m].values.at(torque));
    }
    for (const PrintedVariant& v : variants) expect_output_torque(v, 0.97, 3 * 9550 / 50.0);
}

// ---- Run-time errors ----------------------------------------------------------

TEST(PlanetaryRun, InputErrorsEndTheRun) {
    const struct {
        std::string program, question, answer, code;
    } cases[] = {{"TIRNOS", "NP", "A", "F6101"}, {"TIRN", "BETFS", "X", "F6103"}, {"SOLK", "TT", "5OO.", "F6103"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " " + c.question);
        ReducerRun r = run_with(c.program, {{c.question, c.answer}});
        EXPECT_EQ(r.result.exit_code, 1);
        EXPECT_EQ(r.result.err, "\r\nrun-time error " + c.code + ": READ(CON)\r\n- invalid " +
                                    (c.code == "F6101" ? "integer" : "real") + "\r\n");
        EXPECT_EQ(r.console.find("Stop"), std::string::npos);
    }
    // A letter for NP: the results file holds the title alone.
    ReducerRun r = run_with("TIRNOS", {{"NP", "A"}});
    EXPECT_EQ(r.file,
              "     ПPOГPAMMA TIRNOS\r\n          PACЧET ДBУXCTУПEHЧATOГO ПЛAHETAPHOГO\r\n"
              "          PEДУKTOPA C BЫБOPOM ЭЛEKTPOДBИГATEЛЯ\r\n");
}

TEST(PlanetaryRun, ExistingResultsFileIsLeftAlone) {
    for (const std::string program : {"TIRNOS", "TIRN", "SOLK"}) {
        TempDir dir;
        dir.copy_data("VEMPART.DAT", "VEMPART.DAT");
        dir.write(program + ".REZ", "earlier run\r\n");
        RunResult r = run(program, dir, "");
        EXPECT_EQ(r.exit_code, 1) << program;
        EXPECT_EQ(r.out, "") << program;
        EXPECT_EQ(r.err, "\r\nrun-time error F6415: OPEN(" + program + ".REZ)\r\n- file already exists\r\n");
        EXPECT_EQ(dir.read(program + ".REZ"), "earlier run\r\n") << program;
    }
}

// A regime number or a reducer type outside the data file's tables: each
// variant meets the domain error where the table is read (the regime before
// any mesh is reported, the type at the costs) and the run goes on.
TEST(TirnRun, ValuesOutsideTheTablesRefuseEachVariant) {
    const struct {
        std::string question, answer;
        std::size_t meshes;
    } cases[] = {{"NRR", "7", 0}, {"TIPRE", "15.", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        ReducerRun r = run_with("TIRN", {{c.question, c.answer}});
        ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
        EXPECT_NE(r.console.find(STOP), std::string::npos);
        const std::string line = " ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: МАТЕМАТИЧЕСКАЯ ОШИБКА В РАСЧЕТЕ\r\n";
        EXPECT_EQ(count_of(r.file, line), 9);
        EXPECT_EQ(count_of(r.file, "К.П.Д. редуктора KPD="), 0);
        EXPECT_EQ(count_of(r.file, SUN_SATELLITE) + count_of(r.file, "ТИХОХОДНАЯ СТУПЕНЬ:"), 9 * c.meshes / 2);
    }
}

TEST(TirnosRun, NoOutputSpeedIsAFatalDivision) {
    ReducerRun r = run_with("TIRNOS", {{"NT", "0."}});
    EXPECT_EQ(r.result.exit_code, 131);
    EXPECT_NE(r.result.err.find("M6103"), std::string::npos) << r.result.err;
    EXPECT_EQ(r.file.find(HARDNESS), std::string::npos);
}

TEST(TirnosRun, NoSpeedSeriesStops) {
    ReducerRun r = run_with("TIRNOS", {{"UREMA", "5."}});  // even 700 1/min gives 14 at 50 1/min
    EXPECT_EQ(r.result.exit_code, 0);
    EXPECT_NE(r.console.find(STOP), std::string::npos);
    EXPECT_EQ(count_of(r.console, "ПEPEДAT.ЧИCЛO PEДУKTOPA BEЛИKO URE="), 4);
    // The file ends with the results heading.
    const std::string heading = "          РЕЗУЛЬТАТЫ СЧЕТА:\r\n";
    ASSERT_GE(r.file.size(), heading.size());
    EXPECT_EQ(r.file.substr(r.file.size() - heading.size()), heading);
}
