// Report blocks of the cylindrical reducer programs: exact bytes on the
// console and in the results file, per program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gear/program.h"
#include "gear/reports.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"

namespace {

using gear::Program;
using gear::Real;
using testing_support::cp866;
using Records = std::vector<std::string>;

// Expected texts are kept as UTF-8 literals and turned into code page 866 only here, one record at
// a time, so the lists can still be edited by index before they are compared with the bytes the
// reports write. Order and number of records stay the same, and empty records stay in the list.
Records cp866_records(const Records& utf8) {
    Records out;
    for (const std::string& r : utf8) out.push_back(cp866(r));
    return out;
}

// Fixture for tests that produce one report each. The capture is a member, so it already stands
// when the test body starts. Nothing here selects a program: a test that needs one other than
// MERDOK calls set_program itself, and the destructor puts MERDOK back for the tests that follow.
struct Reports : ::testing::Test {
    testing_support::CapturedOutput out;
    ~Reports() override { gear::set_program(Program::MERDOK); }

    // Checks one list of records against both outputs, which frame it differently. In the file
    // each record is followed by CR LF; on the console CR LF comes before it and its first
    // character is dropped. An empty record is a bare CR LF on both.
    void expect_records(const Records& utf8) {
        const Records records = cp866_records(utf8);
        EXPECT_EQ(out.file(), testing_support::file_bytes(records));
        EXPECT_EQ(out.console(), testing_support::console_bytes(records));
    }
};

// ---- Results heading -------------------------------------------------------

const std::string HEADING = "          РЕЗУЛЬТАТЫ СЧЕТА:";
// The first blank of each line is the column the console drops, so only one of the two blanks
// reaches the screen.
const Records NOTE = {"  B2-суммарная ширина двух полушевронов",
                      "  силы в одном полушевроне : FT2/2;FA/2;FR/2"};

// The bytes are spelled out here instead of going through file_bytes and console_bytes, so this
// test pins the framing itself. MERDOK puts one empty record before the heading, and NWR 2 adds
// the two note lines.
TEST_F(Reports, HeadingOfMerdokWithHerringboneNote) {
    const Real NWR = 2;
    gear::results_heading(NWR);
    EXPECT_EQ(out.file(), cp866("\r\n" + HEADING + "\r\n" + NOTE[0] + "\r\n" + NOTE[1] + "\r\n"));
    // The first CR LF is the empty record and the second opens the heading, so nothing follows the
    // last line. substr(1) may cut the UTF-8 text because its first character is a one-byte blank.
    EXPECT_EQ(out.console(),
              cp866("\r\n\r\n" + HEADING.substr(1) + "\r\n" + NOTE[0].substr(1) + "\r\n" + NOTE[1].substr(1)));
}

// With no empty record the file starts directly with the heading. NWR 1 is not above 1, so the
// note stays away as well.
TEST_F(Reports, HeadingOfPalveHasNoEmptyRecord) {
    gear::set_program(Program::PALVE);
    const Real NWR = 1;
    gear::results_heading(NWR);
    EXPECT_EQ(out.file(), cp866(HEADING + "\r\n"));
    EXPECT_EQ(out.console(), cp866("\r\n" + HEADING.substr(1)));
}

// Runs all sixteen pairs of program and NWR. It uses no fixture because every pair needs a capture
// of its own, opened inside the loop.
TEST(ResultsHeading, EmptyRecordsAndNotePerProgram) {
    const struct { Program program; int empty; } programs[] = {
        {Program::MERDOK, 1}, {Program::MERDO, 1}, {Program::PALVEK, 3}, {Program::PALVE, 0}};
    for (auto p : programs)
        for (float nwr : {0.0f, 1.0f, 1.5f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << "program " << static_cast<int>(p.program) << " NWR " << nwr);
            testing_support::CapturedOutput out;
            gear::set_program(p.program);
            const Real NWR = nwr;
            gear::results_heading(NWR);
            // Starts the list with p.empty empty strings: three for PALVEK, none for PALVE.
            Records expected(p.empty, "");
            expected.push_back(HEADING);
            // The limit is strict and not tied to whole numbers: 1.0 prints no note, 1.5 already
            // does.
            if (nwr > 1) expected.insert(expected.end(), NOTE.begin(), NOTE.end());
            EXPECT_EQ(out.file(), testing_support::file_bytes(cp866_records(expected)));
        }
    // The selected program outlasts the test, and tests such as WholeSlowStageOfMerdok rely on
    // MERDOK without selecting it.
    gear::set_program(Program::MERDOK);
}

// ---- Stage report ----------------------------------------------------------

// Values of a slow stage chosen to show the number rules: zero torque, zero
// helix angle, a wheel diameter beyond F6.2, a negative shift.
struct Stage {
    // Angles are given in radians and printed in degrees: ALFTW 0.349066 appears as 20.00.
    Real AW = 125, M = 2.5f, ALFTW = 0.349066f, BET = 0;
    Real SGH = 850.4f, SGHD = 900, SGHM = 1520.3f, SGHMD = 2240;
    // A zero torque prints as ".0", without a digit before the point. Forces are rounded to whole
    // numbers: FT 9800.4 gives "9800." and FR 3567.6 gives "3568.".
    Real TVL1 = 0, TVL2 = 612.5f, TVL3 = 2450.8f, FT = 9800.4f, FA = 0, FR = 3567.6f;
    Real Z1 = 24, X1 = 0.25f, DW1 = 50.5f, DA1 = 55.5f, DF1 = 44.25f, BW1 = 42;
    Real SGF1 = 210.6f, SGF1D = 294, SGFM1 = 600, SGFM1D = 1200;
    // DW2 needs seven characters as 1010.50, so the six-wide field of MERDOK fills with asterisks,
    // while the nine-wide field of MERDO and PALVE shows the number.
    Real Z2 = 98, X2 = -0.25f, DW2 = 1010.5f, DA2 = 255.5f, DF2 = 244.25f, BW2 = 40;
    Real SGF2 = 198.2f, SGF2D = 270, SGFM2 = 550.7f, SGFM2D = 1100;
    // STAGE picks the heading of the block: 2 the slow stage, 1 the fast one.
    Real STAGE = 2, U = 4.08f, PSIBA = 0.315f, EPALF = 1.652f, ST = 8;

    // The arguments are positional and all of type Real, so two swapped values still compile and
    // show up only as wrong numbers in the expected records.
    void report() const {
        gear::stage_report(AW, M, ALFTW, BET, SGH, SGHD, SGHM, SGHMD, TVL1, TVL2, TVL3, FT, FA, FR, Z1, X1,
                           DW1, DA1, DF1, BW1, SGF1, SGF1D, SGFM1, SGFM1D, Z2, X2, DW2, DA2, DF2, BW2, SGF2,
                           SGF2D, SGFM2, SGFM2D, STAGE, U, PSIBA, EPALF, ST);
    }
};

// The whole block of that stage in MERDOK.
const Records MERDOK_STAGE = {
    "",
    "          ТИХОХОДНАЯ СТУПЕНЬ:",
    "",
    "          ЦИЛИНДРИЧЕСКАЯ ЗУБЧАТАЯ ПЕРЕДАЧА:",
    "  передаточное отношение U= 4.08",
    "    коэфф. ширинызубч. венца относительно межосевого расстояния",
    "                         PSIBA= .315",
    "",
    "     КРУТЯЩИЕ МОМЕНТЫ НА ВАЛАХ:",
    "  на входном TVL1=    .0Н*м",
    "  на промежуточном TVL2= 612.5Н*м",
    "  на выходном TVL3=2450.8Н*м",
    "",
    "     СИЛЫ В ЗАЦЕПЛЕНИИ:",
    "  окружная  FT= 9800.H",
    "  осевая FA=    0.H",
    "  радиальная FR= 3568.H",
    "",
    "     КОНТАКТНЫЕ НАПРЯЖЕНИЯ:",
    "    действующиеSGH=  850.МПа",
    "  допускаемые на усталостнуюпрочность SGHD=  900.МПа",
    "  максимальные приперегрузках SGHM= 1520.МПа",
    "  допускаемыестатические SGHMD= 2240.МПа",
    "",
    "     ГЕОМЕТР. ПАРАМЕТРЫ ПЕРЕДАЧИ:",
    "",
    "  межосевое расстояние AW=125.000мм",
    "          модуль M=  2.50мм",
    "  угол зацепления ALFTW= 20.00град",
    "  угол наклона зуба BET=   .00град",
    "  коэфф. торцевого перекрытия EPALF=  1.652",
    "  степень точности ST=  8.",
    "",
    "        ШЕСТЕРНЯ:",
    "",
    "     ГЕОМЕТР. ПАРАМЕТРЫ ЗУБЧАТОГО КОЛЕСА:",
    "         число зубьев Z=   24.",
    "  коэфф. смещения исходного контура X=   .25",
    "  диаметр начальной окружности DW= 50.50мм",
    "  диаметр окружности по выступам DA= 55.50мм",
    "  диаметр окружности по впадинам DF= 44.25мм",
    "  ширина зубчатого венца BW= 42.00мм",
    "",
    "        КОЛЕСО:",
    "",
    "     ГЕОМЕТР. ПАРАМЕТРЫ ЗУБЧАТОГО КОЛЕСА:",
    "         число зубьев Z=   98.",
    "  коэфф. смещения исходного контура X=  -.25",
    "  диаметр начальной окружности DW=******мм",
    "  диаметр окружности по выступам DA=255.50мм",
    "  диаметр окружности по впадинам DF=244.25мм",
    "  ширина зубчатого венца BW= 40.00мм",
    "",
    "        ШЕСТЕРНЯ:",
    "",
    "     НАПРЯЖЕНИЯ ИЗГИБА В ОСНОВАНИИ ЗУБА:",
    "        действующие SGF=  211.МПа",
    "  допускаемое на усталостную прочность SGFD=  294.МПа",
    "  максим. действующее при перегрузках SGFM=  600.МПа",
    "  допускаемое на статич. прочность SGFMD= 1200.МПа",
    "",
    "        КОЛЕСО:",
    "",
    "     НАПРЯЖЕНИЯ ИЗГИБА В ОСНОВАНИИ ЗУБА:",
    "        действующие SGF=  198.МПа",
    "  допускаемое на усталостную прочность SGFD=  270.МПа",
    "  максим. действующее при перегрузках SGFM=  551.МПа",
    "  допускаемое на статич. прочность SGFMD= 1100.МПа",
};

// MERDO and PALVE: the same block with the wider fields.
Records wide_stage() {
    // The indices below are zero-based positions in MERDOK_STAGE; a record added or removed there
    // shifts them all. Torques and forces grow from six to ten characters, AW from seven to nine,
    // diameters and face widths from six to nine. Stresses, angles and the module keep their
    // fields.
    Records r = MERDOK_STAGE;
    // Works on r by reference, so the edits reach the returned list, and at() throws on an index
    // beyond the block instead of writing past it.
    auto set = [&r](std::size_t i, const std::string& text) { r.at(i) = text; };
    set(9, "  на входном TVL1=        .0Н*м");
    set(10, "  на промежуточном TVL2=     612.5Н*м");
    set(11, "  на выходном TVL3=    2450.8Н*м");
    set(14, "  окружная  FT=     9800.H");
    set(15, "  осевая FA=        0.H");
    set(16, "  радиальная FR=     3568.H");
    set(26, "  межосевое расстояние AW=  125.000мм");
    set(38, "  диаметр начальной окружности DW=    50.50мм");
    set(39, "  диаметр окружности по выступам DA=    55.50мм");
    set(40, "  диаметр окружности по впадинам DF=    44.25мм");
    set(41, "  ширина зубчатого венца BW=    42.00мм");
    set(48, "  диаметр начальной окружности DW=  1010.50мм");
    set(49, "  диаметр окружности по выступам DA=   255.50мм");
    set(50, "  диаметр окружности по впадинам DF=   244.25мм");
    set(51, "  ширина зубчатого венца BW=    40.00мм");
    return r;
}

TEST_F(Reports, WholeSlowStageOfMerdok) {
    Stage().report();
    expect_records(MERDOK_STAGE);
}

// Only record 1 may differ from the slow stage; all numbers and field widths stay as they are.
TEST_F(Reports, FastStageHeading) {
    Stage s;
    s.STAGE = 1;
    s.report();
    Records expected = MERDOK_STAGE;
    expected[1] = "          БЫСРОХОДНАЯ СТУПЕНЬ:";
    expect_records(expected);
}

// Runs the same stage through every program: MERDOK and PALVEK share the narrow block, MERDO and
// PALVE the wide one.
TEST(StageReport, FieldWidthsPerProgram) {
    const struct { Program program; bool wide; } programs[] = {
        {Program::MERDOK, false}, {Program::MERDO, true}, {Program::PALVEK, false}, {Program::PALVE, true}};
    for (auto p : programs) {
        SCOPED_TRACE(testing::Message() << "program " << static_cast<int>(p.program));
        testing_support::CapturedOutput out;
        gear::set_program(p.program);
        Stage().report();
        const Records expected = cp866_records(p.wide ? wide_stage() : MERDOK_STAGE);
        EXPECT_EQ(out.file(), testing_support::file_bytes(expected));
        EXPECT_EQ(out.console(), testing_support::console_bytes(expected));
    }
    gear::set_program(Program::MERDOK);
}

// ---- Masses and costs -------------------------------------------------------

TEST(MassCostReport, PrintOrderAndWidthsPerProgram) {
    // Passed as MARE, CENRE, CENED, CENEN, CENSU, MAKLS; printed with MAKLS
    // second.  The mass, the reducer's price and the total take four digits
    // before the point (F8.2), the rest F6.2.
    const Real MARE = 1234.5f, CENRE = 456.78f, CENED = 85.06f, CENEN = 10, CENSU = 1776.34f, MAKLS = 6.37f;
    const Records narrow = {
        "",
        "  масса редуктора MARE= 1234.50кГ",
        "  масса колес редуктора MAKLS=  6.37кГ",
        "    СТОИМОСТИ:",
        "  редуктора  CENRE=  456.78руб",
        "  электродвигателя CENED= 85.06руб",
        "  энергии потерь на трение CENEN= 10.00руб",
        "  суммарная CENSU= 1776.34руб",
    };
    // MERDO prints the mass ten characters wide and every other number nine wide, whatever its
    // narrow width was.
    const Records merdo = {
        "",
        "  масса редуктора MARE=   1234.50кГ",
        "  масса колес редуктора MAKLS=     6.37кГ",
        "    СТОИМОСТИ:",
        "  редуктора  CENRE=   456.78руб",
        "  электродвигателя CENED=    85.06руб",
        "  энергии потерь на трение CENEN=    10.00руб",
        "  суммарная CENSU=  1776.34руб",
    };
    // PALVE differs from MERDO in one record only: the total takes ten characters instead of nine.
    Records palve = merdo;
    palve[7] = "  суммарная CENSU=   1776.34руб";
    // The table points at the lists above, so MERDOK and PALVEK are held to the very same records.
    const struct { Program program; const Records* records; } programs[] = {
        {Program::MERDOK, &narrow}, {Program::MERDO, &merdo}, {Program::PALVEK, &narrow},
        {Program::PALVE, &palve}};
    for (auto p : programs) {
        SCOPED_TRACE(testing::Message() << "program " << static_cast<int>(p.program));
        testing_support::CapturedOutput out;
        gear::set_program(p.program);
        gear::mass_cost_report(MARE, CENRE, CENED, CENEN, CENSU, MAKLS);
        const Records expected = cp866_records(*p.records);
        EXPECT_EQ(out.file(), testing_support::file_bytes(expected));
        EXPECT_EQ(out.console(), testing_support::console_bytes(expected));
    }
    gear::set_program(Program::MERDOK);
}

}  // namespace
