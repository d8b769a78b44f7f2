// The values of one DUF run.  Every routine of the program reads and writes
// them directly; each keeps its value from one pass, load variant or call to
// the next and starts at 0 where no start value is given.
#pragma once

#include "textio/real.h"

namespace wave {

using textio::Ext;
using textio::Real;
using textio::INTEGER;

// The named constants of the design, in the order of their table.  KPD is
// also a variable: each load variant overwrites it with its efficiency.
struct WaveConstants {
    Real PI = 3.141592f;
    Real E = 215000;
    Real G = 80000;
    Real HA = 1;
    Real ALF = 0.34907f;
    Real C_GIVEN = 0;
    Real ROF_GIVEN = 0;
    Real SPACE_FACTOR = 1;
    Real X0 = 0;
    Real D0_GIVEN = 0;
    Real BENDING_FACTOR = 7;
    Real ESTIMATE_DIVISOR = 8;
    Real BEARING_LOAD_FACTOR = 0.78f;
    Real FORCE_FACTOR = 0.65f;
    Real RIGID_RATIO = 3.4f;
    Real CAPACITY_FACTOR = 5;
    Real BALLS = 23;
    Real FACE_WIDTH_RATIO = 0.2f;
    Real LENGTH_RATIO = 0.85f;
    Real KZ = 1;
    Real LOAD_DIVISOR = 1;
    Real WAVE_NUMBER = 2;
    Real SIZE_EXPONENT = -0.08f;
    Real KPD = 0.85f;
    Real FRICTION = 0.05f;
    Real RATIO_LOSS = 0.002f;
    Real LIMIT_VARIATION = 0.1f;
    Real STRESS_VARIATION = 0.18f;
};

struct DufState {
    WaveConstants K;

    // The twelve answers.  TT, U, Z1, Z2 and M are changed by the passes.
    Real R, TT, NH, U, LH, SGF0, DST;
    INTEGER ID1 = 0, ID2 = 0;
    Real Z1, Z2, M;

    // The frame.
    Real U_INPUT;
    INTEGER SERIES_POSITION = 0, RATIO_VARIANT = 0;
    Real DP;
    Real D1R_STRENGTH, D1R_BEARING, D1R, CAPACITY_COEF, CAPACITY_EXPONENT;

    // The design pass.
    Real TORQUE_FACTOR, H1, H0, DEFORMATION_COEF, MODULE_CALC, C, ROF, Z1_CALC, X1, W0, B1;
    Real FLEX_PITCH_DIAMETER, L1, ROOT_FILLET_RADIUS, DEPTH_TERM, HD, DF1, ROOT_CLEARANCE, DA1;
    Real ROOT_ANGLE, ROOT_SPACE_RATIO, SHAPER_LIMIT, SHAPER_DIAMETER, Z0, DA0, LOAD_FRACTION;

    // The load variants.
    INTEGER N = 0;
    Real T_TEK, LOAD_DEFLECTION, TOTAL_DEFLECTION, X2, SHAPER_MESH_INVOLUTE, SHAPER_MESH_ANGLE;
    Real SHAPER_CENTRE_DISTANCE, DF2, DA2, DMAX2, TIP_TOLERANCE, DA2_LIMIT, TIP_ANGLE, SA1, SA2;
    Real BALL_DIAMETER, SGSM, WG_SIZE_TERM, WG_LIFE_TERM, WG, E_GENER, D_DISKA, TOOTH_HEIGHT_1;
    Real LOAD_STRESS_FACTOR, AKD, SIZE_TERM, THEORETICAL_CONCENTRATION, CONCENTRATION_DIVISOR, AKSG;
    Real SHEAR_TERM, SGAM, SF, RELIABILITY_INDEX, NORMAL_PROBABILITY, NORMAL_DENSITY, VERSF;
    Real C_TREB, C_RASCH, VERC;
    Real TPRED_TERM_1, TPRED_TERM_2, TPRED_TERM_3, TPRED_TERM_4, TPRED_TERM_5;
    Real WORKING_DEPTH_1, WORKING_DEPTH_2, B2, DELB, DFLB, DELMA, T_PRED1, T_PRED2;
    Real W1, MRDL1, DRL1, W2, MROL2, DRL2, CHECK_ANGLE, FSUM;
    Real DRIVE_MASS, WHEELS_MASS, GENERATOR_MASS;
};

// The mode is compared with 1, 2 and 3 exactly.
inline bool mode(const DufState& S, int r) { return S.R == Real(r); }

}  // namespace wave
