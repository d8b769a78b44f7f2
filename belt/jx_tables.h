// Constant tables of JX: the four V-belt sections, the standard belt
// lengths, the power ratings of one belt and the standard pulley diameters.
// Sections and positions are counted from 1, as the report names them.
#pragma once

#include "gear/data_areas.h"
#include "textio/io.h"

namespace belt::jx {

using gear::INTEGER;
using gear::Real;

constexpr INTEGER SECTIONS = 4;           // O, A, Б, B
constexpr INTEGER DIAMETER_POSITIONS = 8;  // driving pulleys tried per section
constexpr INTEGER RATING_POINTS = 18;     // speeds of a section's rating table
constexpr INTEGER STD_LENGTH_COUNT = 58;
constexpr INTEGER STD_DIAMETER_COUNT = 30;

struct Section {
    INTEGER VARIANT_DIAMETERS[DIAMETER_POSITIONS];  // mm, tried in this order
    INTEGER BASE_LENGTH;           // mm, the length of length factor 1
    Real PRICE_PER_METRE;          // roubles/m
    INTEGER FIRST_LENGTH_POSITION, LAST_LENGTH_POSITION;  // range in STD_LENGTHS
    Real BELT_HEIGHT;              // mm
    INTEGER RATING_SPEEDS[RATING_POINTS];     // 1/min, ascending
    Real POWER_RATINGS[RATING_POINTS];        // kW of one belt on the section's first diameter
};

// The section of number 1 to 4.
const Section& section(INTEGER SECTION);
// Its name as a text word: "O", "A", "Б" or "B", blank-filled.
const textio::Word& section_name(INTEGER SECTION);
// The standard belt length at position 1 to 58, mm.
INTEGER std_length(INTEGER position);
// The standard pulley diameter at position 1 to 30, mm.
INTEGER std_diameter(INTEGER position);

}  // namespace belt::jx
