// The variant table of JX: its head, one row, the legend of its column
// labels (all to both outputs) and the four messages that stand between
// the rows on the console only.
#pragma once

#include "gear/data_areas.h"

namespace belt::jx {

using gear::INTEGER;
using gear::Real;

void variant_table_head();
void variant_table_row(const INTEGER& SECTION, const Real& UREM, const Real& D1, const Real& D2, const Real& L,
                       const Real& A, const Real& Z, const Real& RF, const Real& JXCEN);
void variant_table_legend();

void msg_speed_too_high(const INTEGER& SECTION);
void msg_distance_too_large(const INTEGER& SECTION);
void msg_distance_raised();
void msg_section_overloaded(const INTEGER& SECTION);

}  // namespace belt::jx
