// The planetary stage loop on the shipped data file: the designed stage and
// its two meshes, the tooth restarts and module scaling, the failed tooth
// search and the overload warnings.
#include "planetary/stage_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "gear/program.h"
#include "planetary/data_file.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"
#include "textio/run_error.h"

namespace {

using planetary::INTEGER;
using planetary::Real;
using testing_support::cp866;
using textio::Ext;

// The data of the shipped file as the main program leaves it (angles in
// radians), and a stage of the main program's hand-over values: a 4.8 stage
// at 480 1/min input and 100 1/min output.
class StageLoop : public ::testing::Test {
protected:
    void SetUp() override {
        gear::set_program(gear::Program::SOLK);
        char* cwd = getcwd(nullptr, 0);
        cwd_ = cwd;
        std::free(cwd);
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        dir.copy_data("VEMPART.DAT", "VEMPART.DAT");
        {
            testing_support::CapturedOutput reading("3\n0\n");
            planetary::read_planetary_data(P);
        }
        P.BETFS = P.BETFS / Ext(57.29578f);
        P.BETMI = P.BETMI / Ext(57.29578f);
        P.ALF = P.ALF / Ext(57.29578f);
        S.BET = P.BETFS;
        S.OMEG = 1.1f;
        S.STAGE = 1;
        L.STAGE_RATIO = 4.8f;
        L.NREL = 380;
        L.TA = 200;
        L.TH = Ext(200) * 4.8f * 0.97f;
        L.ZAMAX = 24;
    }
    void TearDown() override {
        out_.reset();
        EXPECT_EQ(chdir(cwd_.c_str()), 0);
        gear::set_program(gear::Program::MERDOK);
    }

    // Runs the stage; gives the loop's answer.
    bool design() {
        out_.reset();
        out_ = std::make_unique<testing_support::CapturedOutput>();
        return planetary::planetary_stage_loop(P, S, L, k, PSIBA, NW, LH, NRR, SF, TTED, UT, UB);
    }
    std::string screen() { return out_->console(); }
    std::string file() { return out_->file(); }

    testing_support::TempDir dir;
    planetary::PlanetaryData P{};
    planetary::MeshState S{};
    planetary::StageLoop L{};
    INTEGER k = 1, NRR = 1;
    Real PSIBA = 0.5f, NW = 3, LH = 10000, SF = 2.2f, TTED = 2.2f, UT = 0, UB = 4.8f;

private:
    std::string cwd_;
    std::unique_ptr<testing_support::CapturedOutput> out_;
};

std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

const std::string BENDING_WARNING = cp866(" ВНИМАНИЕ: НАПРЯЖЕНИЯ ИЗГИБА ПРЕВЫШАЮТ ДОПУСКАЕМЫЕ");

TEST_F(StageLoop, DesignsBothMeshesOnOneCentreDistance) {
    ASSERT_TRUE(design());
    const double sun = L.SUN_TEETH.value(), ring = L.RING_TEETH.value();
    EXPECT_LE(std::abs(1 + ring / sun - 4.8) / 4.8, 0.04);
    EXPECT_EQ(std::fmod(sun + ring, 3.0), 0.0);
    // The sun-satellite mesh as kept for the closing calls, the satellite-
    // ring mesh in the working values.
    EXPECT_NEAR(L.AW.value(), L.AW_FAST.value(), 2e-6 * L.AW_FAST.value());
    EXPECT_EQ(L.Z1.value(), L.SATELLITE_TEETH.value());
    EXPECT_EQ(L.Z2.value(), ring);
    EXPECT_EQ(L.TB.value(), Real(L.TH - L.TA).value());
    EXPECT_NEAR(L.FT.value(), 2000 * L.TB.value() * 1.1 / (3 * L.DW2.value()), 1e-5 * L.FT.value());
    EXPECT_NEAR(L.DWG_FAST.value(), L.DW1.value(), 2e-6 * L.DW1.value());  // one satellite, both meshes
    EXPECT_EQ(L.DWB_FAST.value(), L.DW2.value());
    EXPECT_EQ(L.BW1.value(), Real(textio::aint(L.BW)).value());
    EXPECT_EQ(L.BW2.value(), Real(textio::aint(P.PSI1 * L.BW)).value());
    EXPECT_GT(L.MESH_LOSS_AG.value(), 0.f);
    EXPECT_GT(L.MESH_LOSS_GB.value(), 0.f);
    EXPECT_EQ(L.DWB_SLOW.value(), 0.f);  // the fast stage touches no slow value
    EXPECT_EQ(L.AW_SLOW.value(), 0.f);
    // The two mesh reports, on both outputs, without a warning.
    EXPECT_EQ(count(file(), "G-B"), 1u);
    EXPECT_EQ(count(file(), cp866("ВНИМАНИЕ")), 0u);
    EXPECT_EQ(count(file(), "\r\n"), count(screen(), "\r\n"));
}

TEST_F(StageLoop, SlowStageKeepsItsValuesForTheClosingCalls) {
    S.STAGE = 2;
    UT = 4.8f;
    ASSERT_TRUE(design());
    EXPECT_EQ(L.AW_SLOW.value(), L.AW_FAST.value());
    EXPECT_EQ(L.DWA_SLOW.value(), L.DWA_FAST.value());
    EXPECT_EQ(L.DWB_SLOW.value(), L.DW2.value());
    EXPECT_EQ(L.DWB_FAST.value(), 0.f);
}

TEST_F(StageLoop, FailedToothSearchSaysSoOnBothOutputs) {
    L.ZAMAX = 0.24f;  // ZAMFS 24 typed without a point
    EXPECT_FALSE(design());
    const std::string line =
        "\r\n" + cp866(" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: ЧИСЛА ЗУБЬЕВ НЕ ПОДОБРАНЫ (ПОСЛЕДНИЕ ZA=   0. ZB=   0.)");
    EXPECT_EQ(screen(), line.substr(0, 2) + line.substr(3));
    EXPECT_EQ(file(), line.substr(2) + "\r\n");
}

TEST_F(StageLoop, HugeSunEndsAsAFailedToothSearchAfterItsRestarts) {
    // ZAMFS typed as 99999999 reads 999999.99: every sun down to 15 teeth
    // fails in bending, a third of a million restarts.  After a thousand the
    // stage has no tooth set.
    L.ZAMAX = 999999.99f;
    EXPECT_FALSE(design());
    EXPECT_GT(L.SUN_TEETH.value(), 990000.f);
    EXPECT_EQ(count(file(), cp866(" ЭТОТ ВАРИАНТ РАССЧИТАТЬ НЕЛЬЗЯ: ЧИСЛА ЗУБЬЕВ НЕ ПОДОБРАНЫ")), 1u);
}

TEST_F(StageLoop, ModuleScalingEndsAtItsBoundWithTheWarning) {
    // With this load the teeth come down to a 15-tooth sun, and the scalings
    // then stall: the satellite's stress stays a hair above its allowable
    // value and the stored module hardly changes.
    L.TA = 1000;
    L.TH = Ext(1000) * 4.8f * 0.97f;
    SF = 5.75f;
    ASSERT_TRUE(design());
    EXPECT_EQ(L.SUN_TEETH.value(), 15.f);
    EXPECT_GT(L.BENDING_EXCESS2.value(), 0.f);  // the last bending check of the sun-satellite mesh
    // Above the largest standard module the scaled module itself stands.
    EXPECT_GT(L.M.value(), 10.f);
    EXPECT_EQ(L.M.value(), L.MODULE_CALC.value());
    // Reported like an accepted mesh, then the warning, before the
    // satellite-ring mesh.
    const std::string f = file();
    EXPECT_EQ(count(f, BENDING_WARNING + "\r\n"), 1u);
    EXPECT_LT(f.find(BENDING_WARNING), f.find("G-B"));
    EXPECT_EQ(count(screen(), "\r\n" + BENDING_WARNING.substr(1)), 1u);
}

TEST_F(StageLoop, RegimeOutsideTheTablesIsAMathError) {
    NRR = 9;
    try {
        design();
        ADD_FAILURE() << "not refused";
    } catch (const textio::RunError& e) {
        EXPECT_TRUE(e.is_math());
    }
}

}  // namespace
