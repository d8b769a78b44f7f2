// The routines of the JX variant table: the nearest standard pulley, the
// standard belt length of a section and the interpolated power rating.
#include "belt/jx_variants.h"

#include <gtest/gtest.h>

#include "belt/jx_tables.h"

namespace {

using belt::jx::INTEGER;

TEST(JxVariants, NearestStandardDiameter) {
    struct Case {
        float d, nearest;
    };
    const Case cases[] = {
        {64.025f, 63},  // section O's 65 mm pulley at ratio 1
        {88.65f, 90},   {63, 63},   {66.9f, 63},
        {85, 90},       // exactly between 80 and 90: the larger
        {67, 71},       {1379, 1400}, {1700, 1800}, {1800, 1800},
        {1800.001f, 0},  // above the series: none
    };
    for (const Case& c : cases) EXPECT_EQ(belt::jx::nearest_std_diameter(c.d).value(), c.nearest) << c.d;
}

TEST(JxVariants, StandardLengthWithinTheSectionsRange) {
    struct Case {
        INTEGER section;
        float required;
        INTEGER position;  // 0: the section's longest length is too short
    };
    const Case cases[] = {
        // Б's 125 mm pair at 150 mm needs 692.7 mm: its shortest, 800 mm,
        // although 710 mm would reach.
        {3, 692.7f, 13}, {1, 100, 1},     {1, 400.5f, 2},  {1, 2500, 33}, {1, 2500.01f, 0},
        {2, 4000, 41},   {2, 4000.01f, 0}, {4, 500, 19},   {4, 10600, 58}, {4, 10601, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(belt::jx::std_length_position(c.section, c.required), c.position)
            << c.section << " " << c.required;
    EXPECT_EQ(belt::jx::std_length(13), 800);
    EXPECT_EQ(belt::jx::std_length(9), 650);
}

TEST(JxVariants, RatedPowerInterpolatesInTheSpeed) {
    struct Case {
        INTEGER section, J;
        float UREM, RN1;
        double power;
    };
    const Case cases[] = {
        {1, 1, 1, 1450, 0.48},     // a tabulated speed
        {2, 1, 1, 1325, 1.00},     // halfway between 1200 (0.93) and 1450 (1.07)
        {1, 1, 1, 200, 0.09},      // the first tabulated speed
        {1, 1, 1, 100, 0.045},     // below it: on the line through the origin
        {1, 1, 1, 1, 0.00045},
        {4, 1, 1, 25, 0.22},       // B's table starts at 50 1/min
        {4, 1, 1, 2000, 6.34},     // the last tabulated speed
        {1, 6, 1, 1450, 1.128},    // 0.48·(1 + 0.27·5)
        {1, 7, 1, 1450, 1.4016},   // O's larger pulleys: 0.48·(1 + 0.32·6)
        {2, 7, 1, 1450, 2.8034},   // other sections keep 0.27: 1.07·(1 + 0.27·6)
        {1, 1, 2, 1450, 0.5412839},  // 0.48·(1.14 − 0.14/e^2.43)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(belt::jx::rated_power(c.section, c.J, c.UREM, c.RN1).value(), c.power, c.power * 2e-6)
            << c.section << " " << c.J << " " << c.UREM << " " << c.RN1;
}

}  // namespace
