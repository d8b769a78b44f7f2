// Bending stresses at the tooth roots of one gear mesh.
#pragma once

#include "gear/mesh_area.h"

namespace gear {

// Reads EPSB, EPALF, ST, HG, BET, PITCH_ERROR_FACTOR, WHV_LIMIT, KFB, CONSOL,
// Z0, PI of T (as the contact check of the same pass left them); writes KFB
// when it computes it and Z0 when it is 0 or less.
void bending_check(const MeshArea& T, const Real& Z1, const Real& Z2, const Real& X1, const Real& X2,
                   const Real& HRC1, const Real& HRC2, const Real& AW, const Real& M, const Real& BW1,
                   const Real& BW2, const Real& U, const Real& SIGN, const Real& FT, const Real& TTED,
                   const Real& PITCH_LINE_SPEED, const Real& PSIBD, const Real& YEP, const Real& NWR,
                   Real& SGF1, Real& SGFM1, Real& SGF2, Real& SGFM2, Real& KFV);

}  // namespace gear
