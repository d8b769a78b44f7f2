// Report blocks of the cylindrical reducer programs, written to the console
// and the results file.  Field widths and empty records differ per program.
#pragma once

#include "gear/data_areas.h"

namespace gear {

void results_heading(const Real& NWR);

// ALFTW and BET in radians; they print in degrees.
void stage_report(const Real& AW, const Real& M, const Real& ALFTW, const Real& BET, const Real& SGH,
                  const Real& SGHD, const Real& SGHM, const Real& SGHMD, const Real& TVL1, const Real& TVL2,
                  const Real& TVL3, const Real& FT, const Real& FA, const Real& FR, const Real& Z1,
                  const Real& X1, const Real& DW1, const Real& DA1, const Real& DF1, const Real& BW1,
                  const Real& SGF1, const Real& SGF1D, const Real& SGFM1, const Real& SGFM1D, const Real& Z2,
                  const Real& X2, const Real& DW2, const Real& DA2, const Real& DF2, const Real& BW2,
                  const Real& SGF2, const Real& SGF2D, const Real& SGFM2, const Real& SGFM2D,
                  const Real& STAGE, const Real& U, const Real& PSIBA, const Real& EPALF, const Real& ST);

void mass_cost_report(const Real& MARE, const Real& CENRE, const Real& CENED, const Real& CENEN,
                      const Real& CENSU, const Real& MAKLS);

}  // namespace gear
