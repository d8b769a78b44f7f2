// The report block of one V-belt or poly-V belt variant (15 records, both outputs).
#pragma once

#include "belt/std_series.h"
#include "textio/io.h"

namespace belt {

void vbelt_report(const textio::Word& SECTION_NAME, const Real& D1, const Real& D2, const Real& L, const Real& A,
                  const Real& AMIN, const Real& AMAX, const Real& AOPT, const Real& UACT, const Real& Z,
                  const Real& FN, const Real& FQ, const Real& BCH, const Real& OB, const Real& CENRM);

// The console line that ends a section at a limit: "V>VMAX" or "Z>ZMAX".
void section_limit(const textio::Word& SECTION_NAME, bool speed);

}  // namespace belt
