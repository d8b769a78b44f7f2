// The design of one planetary stage: tooth numbers, the sizing passes of the
// sun-satellite mesh until it is accepted, the satellite-ring mesh on the same
// centre distance and module, and the reports of both meshes.
#pragma once

#include "planetary/data_areas.h"

namespace planetary {

// The values of the stage loop, which are the main program's: the hand-over
// values it sets before each stage, the working values of the current mesh,
// and the values it keeps for the closing calls.  Zero at the start of a run;
// every value keeps its last value between stages and variants.
struct StageLoop {
    // Set by the main program before each stage (ZAMAX is lowered by the loop).
    Real STAGE_RATIO;
    INTEGER NREL = 0;  // speed of the sun relative to the carrier, 1/min
    Real TA, TH, ZAMAX;

    // Teeth, shifts, working angles and shift reductions of the stage.
    Real SUN_TEETH, SATELLITE_TEETH, RING_TEETH, SUN_SHIFT, SATELLITE_SHIFT, RING_SHIFT;
    Real ALFTW_AG, ALFTW_GB, SHIFT_REDUCTION_AG, SHIFT_REDUCTION_GB;

    // The current mesh.
    Real Z1, Z2, X1, X2, HRC1, HRC2, SGT1, SGT2, U, WHEEL_SPEED, WHEEL_TORQUE, TB;
    Real NZAC1, NZAC2, KFC1, KFC2, SIGN;
    Real AW, BW, BW1, BW2, M, ZSUM, MODULE_CALC;
    INTEGER PASS = 0;
    Real CONTACT_EXCESS, BENDING_EXCESS1, BENDING_EXCESS2, BENDING_EXCESS;
    Real SGHD, SGHMD, SGF1D, SGF2D, SGFM1D, SGFM2D;
    Real DB1, DA1, DF1, DB2, DA2, DF2, CF1, CF2, MESH_LOSS;
    Real PITCH_LINE_SPEED, PSIBD, SGH, SGHM, DW1, DW2, FT, FA, FR, KHV;
    Real SGF1, SGFM1, SGF2, SGFM2, KFV;

    // Kept for the closing calls: the slow stage, the fast stage (written by
    // both stages, so the fast stage's stand last) and the mesh losses.
    Real AW_SLOW, BW_SLOW, DWA_SLOW, DWG_SLOW, DWB_SLOW;
    Real AW_FAST, BW_FAST, DWA_FAST, DWG_FAST, DWB_FAST;
    Real MESH_LOSS_AG, MESH_LOSS_GB;
    // The sums of the two mesh losses of a stage that the main program forms.
    Real SLOW_MESH_LOSS, FAST_MESH_LOSS;
};

// Designs and reports the stage that STAGE (in S), the hand-over values of L
// and the hardness variant k (1 to 3) describe.  Gives false, after a line on
// both outputs, when no tooth set is found (or a thousand restarts after
// bending failures have not reached one that holds): the variant cannot be
// designed.
// A mesh that ends overloaded (the contact stress beyond its band after the
// fifth contact check, the bending stress after the last module scaling, or
// either in the satellite-ring mesh) is followed by its warning line.
bool planetary_stage_loop(PlanetaryData& P, MeshState& S, StageLoop& L, INTEGER k, const Real& PSIBA,
                          const Real& NW, const Real& LH, const INTEGER& NRR, const Real& SF, const Real& TTED,
                          const Real& UT, const Real& UB);

}  // namespace planetary
