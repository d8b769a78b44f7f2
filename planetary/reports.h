// Report blocks of the planetary reducer programs: one mesh of a stage, and
// the masses, costs and efficiency of a design variant.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// One mesh of a stage.  STAGE above 1 is the slow stage (heading with UT),
// otherwise the fast one (heading with UB); SIGN 0 or more is the
// sun-satellite mesh, below 0 the satellite-ring mesh.  ALFTW and BET in
// radians; they print in degrees.  U is not printed.
void stage_report(const Real& UT, const Real& UB, const Real& AW, const Real& M, const Real& ALFTW,
                  const Real& BET, const Real& SGH, const Real& SGHD, const Real& SGHM, const Real& SGHMD,
                  const Real& TA, const Real& TH, const Real& TB, const Real& FT, const Real& FA, const Real& FR,
                  const Real& Z1, const Real& X1, const Real& DW1, const Real& DA1, const Real& DF1,
                  const Real& BW1, const Real& SGF1, const Real& SGF1D, const Real& SGFM1, const Real& SGFM1D,
                  const Real& Z2, const Real& X2, const Real& DW2, const Real& DA2, const Real& DF2,
                  const Real& BW2, const Real& SGF2, const Real& SGF2D, const Real& SGFM2, const Real& SGFM2D,
                  const Real& STAGE, const Real& U, const Real& PSIBA, const Real& SIGN);

// The cylindrical masses-and-costs block, then the reducer's efficiency.
void mass_cost_report(const Real& MARE, const Real& MAKLS, const Real& CENRE, const Real& CENED,
                      const Real& CENEN, const Real& CENSU, const Real& KPD);

}  // namespace planetary
