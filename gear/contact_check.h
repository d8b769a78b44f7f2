// Contact stress of one gear mesh.
#pragma once

#include "gear/mesh_area.h"

namespace gear {

// Reads ST, KHB, BET, ALF, ALFTW, EPALF, HG, CONSOL, E1, E2, PUAS, PI of T;
// writes ST, KHB, PITCH_ERROR_FACTOR, WHV_LIMIT, EPSB and AW_FACTOR.  The
// rules of T decide the points in which the planetary check differs.
void contact_check(const MeshArea& T, const Real& Z1, const Real& Z2, const Real& X1, const Real& X2,
                   const Real& HRC1, const Real& HRC2, const Real& AW, const Real& M, const Real& BW,
                   const Real& U, const Real& WHEEL_SPEED, const Real& SIGN, const Real& WHEEL_TORQUE,
                   const Real& TTED, Real& PITCH_LINE_SPEED, Real& PSIBD, Real& SGH, Real& SGHM, Real& DW1,
                   Real& DW2, Real& FT, Real& FA, Real& FR, Real& KHV, const Real& NWR);

}  // namespace gear
