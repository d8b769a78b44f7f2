// Motor choice from the catalogue and the motor report block.
#include <gtest/gtest.h>

#include "gear/motor.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"

namespace {

using gear::Real;
using testing_support::cp866;

// A catalogue whose every value tells its row and series apart.
struct MotorCatalogue : ::testing::Test {
    gear::TableData T{};
    // No table value is negative, so an output that motor_select leaves unwritten keeps its -1 and
    // fails expect_row.
    Real PED = -1, NED = -1, TTED = -1, D1ED = -1, L1ED = -1, MAED = -1, H1ED = -1;

    MotorCatalogue() {
        const float powers[10] = {0.55f, 0.75f, 1.1f, 1.5f, 2.2f, 3, 4, 5.5f, 7.5f, 15};
        const float speeds[4] = {2900, 1450, 960, 730};
        // The steps per row and per series never overlap: MAMOT goes up by 10 a row but by at most
        // 3 across the series, so 52 can only be row 4, series index 2. A value taken from a wrong
        // cell therefore cannot pass by chance.
        for (int i = 0; i < 10; ++i) {
            T.PMOT[i] = powers[i];
            for (int k = 0; k < 4; ++k) {
                T.NMOT[k][i] = speeds[k] - 5.0f * i;
                T.TTMOT[k][i] = 2.0f + 0.1f * i + 0.01f * k;
                T.MAMOT[k][i] = 10.0f * (i + 1) + k;
                T.D1MOT[k][i] = 14.0f + 2 * i + 100 * k;
                T.L1MOT[k][i] = 30.0f + 5 * i + 100 * k;
                T.H1MOT[k][i] = 71.0f + 10 * i + 100 * k;
            }
        }
    }
    // Here k counts the series from 1, while expect_row takes the table index from 0; a caller
    // passes k to one and k - 1 to the other.
    void select(float pedr, gear::INTEGER k) {
        const Real PEDR = pedr;
        gear::motor_select(gear::motor_catalogue(T), PEDR, k, PED, NED, TTED, D1ED, L1ED, MAED, H1ED);
    }
    void expect_row(int i, int k) {
        EXPECT_EQ(PED.value(), T.PMOT[i].value());
        EXPECT_EQ(NED.value(), T.NMOT[k][i].value());
        EXPECT_EQ(TTED.value(), T.TTMOT[k][i].value());
        EXPECT_EQ(D1ED.value(), T.D1MOT[k][i].value());
        EXPECT_EQ(L1ED.value(), T.L1MOT[k][i].value());
        EXPECT_EQ(MAED.value(), T.MAMOT[k][i].value());
        EXPECT_EQ(H1ED.value(), T.H1MOT[k][i].value());
    }
};

TEST_F(MotorCatalogue, FirstRowWhosePowerCoversTheDemand) {
    // A demand equal to a catalogue power stays on that row: 1.1 gives row 2, while 1.1001 moves
    // on to row 3 with 1.5. The demand 15 is met by the last row, the upper end of the accepted
    // range.
    const struct { float pedr; int row; } cases[] = {
        {0, 0}, {1.1f, 2}, {1.1001f, 3}, {7.5f, 8}, {7.51f, 9}, {15, 9}};
    for (auto c : cases)
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << "PEDR " << c.pedr << " series " << k);
            // Successive calls differ in series, so results left from the call before would not
            // match the expected row.
            select(c.pedr, k);
            expect_row(c.row, k - 1);
        }
}

TEST_F(MotorCatalogue, EachCallRewritesTheSpeedOfItsSeries) {
    // The caller refuses a series by its speed; the next series' call must
    // leave that series' speed, whatever the last call left.
    select(2, 4);
    // A demand of 2 is first covered by 2.2 in row 4, which lowers the series speed by 5 * 4: 710
    // here, 2880 for series 1.
    EXPECT_EQ(NED.value(), 730.0f - 5 * 4);
    select(2, 1);
    EXPECT_EQ(NED.value(), 2900.0f - 5 * 4);
}

TEST_F(MotorCatalogue, DemandBeyondTheCatalogueStopsWithMessage) {
    testing_support::CapturedOutput out;
    EXPECT_THROW(select(15.01f, 2), textio::StopRun);
    const std::string text = cp866(" TPEБУEMAЯ MOЩHOCTЬ ПPEBЫШAET MOЩHOCTЬ ДBИГATEЛEЙ KATAЛOГA");
    EXPECT_EQ(out.file(), text + "\r\n       PEDR= 15.01\r\n");
    // On the console the line break comes before each record and the first column is dropped; in
    // the file the record is whole and the break follows it.
    EXPECT_EQ(out.console(), "\r\n" + text.substr(1) + "\r\n      PEDR= 15.01");
}

TEST(MotorReport, BlockWithFourDigitSpeed) {
    testing_support::CapturedOutput out;
    // A speed of four digits keeps a blank before it; only the unit moves.
    const Real URE = 31.5f, PED = 5.5f, NED = 1450, TTED = 2.2f, H1ED = 132, D1ED = 38, L1ED = 80,
               MAED = 63.5f;
    // H1ED stands before D1ED here but last in motor_select. All arguments are Real, so a swap
    // would compile; the distinct values make it show in the records.
    gear::motor_report(URE, PED, NED, TTED, H1ED, D1ED, L1ED, MAED);
    const std::vector<std::string> records = {
        "",
        cp866("  общее передаточное отношение URE= 31.50"),
        cp866("  мощность электродвигателя PED=  5.50кВт"),
        cp866("  частота вращения вала электродвигателя NED= 1450.00об/мин"),
        cp866("  М max/М ном электродвигателя TTED=  2.20"),
        cp866("  высота оси вала эл.двигателя от пола H1ED=132.00мм"),
        cp866("  диаметр вала эл.двигателя под муфту D1ED= 38.00мм"),
        cp866("  длина вала эл.двигателя под муфту L1ED= 80.00мм"),
        cp866("  масса электродвигателя MAED= 63.50кГ"),
    };
    EXPECT_EQ(out.file(), testing_support::file_bytes(records));
    EXPECT_EQ(out.console(), testing_support::console_bytes(records));
}

}  // namespace
