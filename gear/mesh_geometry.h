// Geometry of one external or internal gear mesh, and the shaper cutter of
// an internal gear.
#pragma once

#include "gear/mesh_area.h"

namespace gear {

// Reads BET, ALF, ALFT, ALFTW, HA, HL, C, HG, EPMI, PI, Z0, X0, DA0 of T and
// writes HK1, HK2, SHIFT_REDUCTION (PAR not above 0), EPS1, EPS2, EPSMAX,
// EPALF, and for an internal gear without a given cutter Z0, DA0 (and C, ROF
// when the cutter comes from the diameter tables).  Warns on the console of
// root interference and of a low contact ratio.
void mesh_geometry(const MeshArea& T, const Real& Z1, const Real& Z2, const Real& X1, const Real& X2,
                   const Real& M, const Real& SIGN, Real& AW, Real& DB1, Real& DA1, Real& DF1, Real& DB2,
                   Real& DA2, Real& DF2, Real& CF1, Real& CF2, const Real& WHEEL_SPEED, Real& MESH_LOSS,
                   const Real& PAR);

// Chooses the shaper cutter of an internal gear from the cutter diameters of
// T.  Keeps the diameter chosen last for a later call that finds none.
void cutter_select(const MeshArea& T, const Real& M, const Real& Z2, Real& Z0, Real& C, Real& ROF);

}  // namespace gear
