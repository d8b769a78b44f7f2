/*
 * Holds the constants the JX design reads and turns its 1-based numbers into array indexes. A
 * section row names its usable belts by position in STD_LENGTHS, so the two tables must change
 * together. The accessors index directly, so arguments must lie within the tables.
 */
#include "belt/jx_tables.h"

#include "belt/text_word.h"

namespace belt::jx {

namespace {

// Positions 1 to 33 of section O mean 400 to 2500 mm. Speeds and ratings pair by index, and speeds
// must rise strictly because rated_power divides by their differences: section O at 1000 1/min,
// first pulley, ratio 1, gives 0.34 + 50 · 0.07 / 250 = 0.354 kW.
const Section SECTION_TABLE[SECTIONS] = {
    {{65, 71, 80, 90, 100, 112, 125, 140}, 1320, 0.26f, 1, 33, 6.f,
     {200, 400, 700, 800, 950, 1200, 1450, 1600, 2000, 2400, 2800, 3200, 3600, 4000, 4500, 5000, 5500, 6000},
     {0.09f, 0.17f, 0.27f, 0.3f, 0.34f, 0.41f, 0.48f, 0.51f, 0.61f, 0.7f, 0.78f, 0.85f, 0.91f, 0.97f, 1.03f,
      1.07f, 1.1f, 1.11f}},
    {{90, 100, 112, 125, 140, 160, 180, 200}, 1700, 0.33f, 7, 41, 8.f,
     {200, 400, 700, 800, 950, 1200, 1450, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3200, 3600, 4000, 4500},
     {0.22f, 0.39f, 0.61f, 0.68f, 0.77f, 0.93f, 1.07f, 1.15f, 1.24f, 1.34f, 1.42f, 1.5f, 1.58f, 1.64f, 1.75f,
      1.83f, 1.87f, 1.88f}},
    {{125, 140, 160, 180, 200, 224, 250, 280}, 2240, 0.52f, 13, 49, 10.5f,
     {200, 300, 400, 500, 600, 700, 800, 950, 1000, 1200, 1450, 1600, 1800, 2000, 2200, 2400, 2600, 2900},
     {0.48f, 0.67f, 0.84f, 1.f, 1.16f, 1.3f, 1.44f, 1.64f, 1.7f, 1.93f, 2.19f, 2.33f, 2.5f, 2.64f, 2.76f,
      2.85f, 2.92f, 2.96f}},
    {{200, 224, 250, 280, 315, 355, 400, 450}, 3750, 0.73f, 19, 58, 13.5f,
     {50, 100, 200, 300, 400, 500, 600, 700, 800, 950, 1000, 1100, 1200, 1300, 1450, 1600, 1800, 2000},
     {0.44f, 0.79f, 1.39f, 1.92f, 2.41f, 2.87f, 3.3f, 3.69f, 4.07f, 4.58f, 4.73f, 5.03f, 5.29f, 5.53f, 5.84f,
      6.07f, 6.28f, 6.34f}},
};

// The ninth length is 650, not 630.
const INTEGER STD_LENGTHS[STD_LENGTH_COUNT] = {
    400,  425,  450,  475,  500,  530,  560,  600,  650,  670,  710,  750,  800,  850,  900,
    950,  1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120,
    2240, 2360, 2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000,
    5300, 5600, 6000, 6300, 6700, 7100, 7500, 8000, 8500, 9000, 9500, 10000, 10600};

// Ascending, since nearest_std_diameter stops at the first value not below the one sought. Past
// 1800 it finds none: ratio 8 on a 450 mm pulley asks for 3546 mm, and that variant gets no row.
const INTEGER STD_DIAMETERS[STD_DIAMETER_COUNT] = {
    63,  71,  80,  90,  100, 112, 125, 140, 160, 180, 200, 224,  250,  280,  315,
    355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800};

}  // namespace

const Section& section(INTEGER SECTION) { return SECTION_TABLE[SECTION - 1]; }

// The order of the names matches SECTION_TABLE; the array is static, so the returned reference
// stays valid after the call.
const textio::Word& section_name(INTEGER SECTION) {
    // O, A and B are Latin letters, Б is Cyrillic.
    static const textio::Word NAMES[SECTIONS] = {text_word("O   "), text_word("A   "), text_word("Б   "),
                                                 text_word("B   ")};
    return NAMES[SECTION - 1];
}

INTEGER std_length(INTEGER position) { return STD_LENGTHS[position - 1]; }
INTEGER std_diameter(INTEGER position) { return STD_DIAMETERS[position - 1]; }

}  // namespace belt::jx
