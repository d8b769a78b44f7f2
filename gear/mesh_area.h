// The working values of the mesh routines (geometry, contact and bending
// checks), wherever a program keeps them, and the rules in which those
// routines treat a planetary mesh otherwise than a cylindrical one.
//
// The cylindrical programs keep these values in TABLE_DATA; the planetary
// programs split them between their data file's area and the state of the
// mesh being designed.  A MeshArea refers to the fields themselves, so the
// routines read and write the caller's areas directly.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// What the mesh routines do otherwise for one family of programs: each rule
// set to true chooses the planetary way of the point its comment names.
struct MeshRules {
    // An internal gear without a given cutter: AINT(0.3*Z2) cutter teeth and
    // C, ROF kept, instead of the choice from the cutter diameter tables.
    bool cutter_from_ring_teeth;
    // The accuracy degree held within 5 to 9 (a computed one before the
    // transverse load factor is formed), instead of raised to 4.
    bool accuracy_within_5_to_9;
    // PSIBD over the pinion's pitch diameter even when the wheel's is smaller.
    bool face_ratio_of_pinion;
    // The module itself in the pitch-error coefficient, not bounded to 3..10
    // and truncated.
    bool module_in_pitch_error;
    // The limit of the specific dynamic force divided by 100.
    bool dynamic_limit_per_100;
    // KHV and KFV bounded (1.12 and 1.29 helical, 1.5 and 2.25 straight).
    bool dynamic_factor_bounds;
};

inline constexpr MeshRules CYLINDRICAL_RULES{false, false, false, false, true, true};
inline constexpr MeshRules PLANETARY_RULES{true, true, true, true, false, false};

struct MeshArea {
    Real &HA, &HL, &C, &ROF, &HK1, &HK2, &HG;
    Real &BET, &ALF, &ALFT, &ALFTW, &SHIFT_REDUCTION;
    Real &EPS1, &EPS2, &EPSMAX, &EPMI, &EPALF, &EPSB;
    Real &Z0, &X0, &DA0;
    Real &PI, &E1, &E2, &PUAS;
    Real &PITCH_ERROR_FACTOR, &ST, &WHV_LIMIT, &AW_FACTOR;
    Real &CONSOL, &KHB, &KFB;
    // The cutter diameter tables (5 values each); unused, and null, under
    // cutter_from_ring_teeth.
    const Real* SHAPER_DIAMETERS_FINE;
    const Real* SHAPER_DIAMETERS_COARSE;
    MeshRules rules;
};

// The area of the cylindrical programs.
inline MeshArea mesh_area(TableData& T) {
    return {T.HA, T.HL, T.C, T.ROF, T.HK1, T.HK2, T.HG,
            T.BET, T.ALF, T.ALFT, T.ALFTW, T.SHIFT_REDUCTION,
            T.EPS1, T.EPS2, T.EPSMAX, T.EPMI, T.EPALF, T.EPSB,
            T.Z0, T.X0, T.DA0,
            T.PI, T.E1, T.E2, T.PUAS,
            T.PITCH_ERROR_FACTOR, T.ST, T.WHV_LIMIT, T.AW_FACTOR,
            T.CONSOL, T.KHB, T.KFB,
            T.SHAPER_DIAMETERS_FINE, T.SHAPER_DIAMETERS_COARSE,
            CYLINDRICAL_RULES};
}

}  // namespace gear
