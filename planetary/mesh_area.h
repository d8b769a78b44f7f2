// The working values of the shared mesh routines in the planetary data areas.
#pragma once

#include "gear/mesh_area.h"
#include "planetary/data_areas.h"

namespace planetary {

// The basic rack, materials and tip shortening from the data file's area,
// the mesh factors from the state of the mesh; no cutter tables: an internal
// gear's cutter follows from its teeth.
inline gear::MeshArea mesh_area(PlanetaryData& P, MeshState& S) {
    return {P.HA, P.HL, P.C, P.ROF, P.HK1, P.HK2, P.HG,
            S.BET, P.ALF, S.ALFT, S.ALFTW, S.SHIFT_REDUCTION,
            S.EPS1, S.EPS2, S.EPSMAX, P.EPMI, S.EPALF, S.EPSB,
            S.Z0, S.X0, S.DA0,
            P.PI, P.E1, P.E2, P.PUAS,
            S.PITCH_ERROR_FACTOR, S.ST, S.WHV_LIMIT, S.AW_FACTOR,
            S.CONSOL, S.KHB, S.KFB,
            nullptr, nullptr,
            gear::PLANETARY_RULES};
}

}  // namespace planetary
