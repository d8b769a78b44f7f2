// The two shared data areas of the cylindrical reducer programs.
//
// DESIGN_DATA holds the loading data, the entered and variant design values
// and the results of the stage being designed; TABLE_DATA the mesh
// coefficients, the tables of the data file and the working values of the
// mesh routines.  Both are zero at the start of a run.  Tables are indexed
// from 0 here; a table T(i, j) of the data file is T[j-1][i-1].
#pragma once

#include "textio/real.h"

namespace gear {

using textio::Real;
using textio::INTEGER;

struct DesignData {
    Real TT, NT, LH;
    INTEGER NRR = 0;
    Real U0;
    INTEGER NP = 0;
    Real BETMI, BETMA, NW, NZAC1, NZAC2, NWR, BKAN, SIGN;
    Real HRC1FS, HRC2FS, SGT1FS, SGT2FS, ZMIFS;
    Real UNUSED_PARAMETERS[7];  // the last seven changeable parameters of the data file
    Real HRC1_VARIANTS[3], HRC2_VARIANTS[3], SGT1_VARIANTS[3], SGT2_VARIANTS[3];
    Real SF, KFC1, KFC2, PAR, KPD, BETFS, X1FS, X2FS;
    Real ZETR, YR, YEP, PSI1, PSIM, KHBFS, KFBFS, STFS, Z0FS, X0FS, DA0FS;
    Real UREMA, PSIBA, UBUT, WHEEL_SPEED, U, HRC1, HRC2, SGT1, SGT2;
    Real WHEEL_TORQUE, TTED, AWFS, Z2_SLOW, PITCH_LINE_SPEED, M, KHV;
    Real Z1, Z2, X1, X2, AW, MNEW, BW, BW1, BW2, PSIBD;
    Real SGHD, SGF1D, SGF2D, SGHMD, SGFM1D, SGFM2D;
    Real SGH, SGHM, SGF1, SGF2, SGFM1, SGFM2;
    Real FT, FA, FR, KFV, DW1, DW2, DB1, DA1, DF1, DB2, DA2, DF2;
    Real SIGN0;
};

struct TableData {
    Real HA, HL, C, ROF, HK1, HK2, HG;
    Real BET, ALF, ALFT, ALFTW, SHIFT_REDUCTION;
    Real EPS1, EPS2, EPSMAX, EPMI, EPALF, EPSB;
    Real Z0, X0, DA0;
    Real SHAPER_DIAMETERS_FINE[5], SHAPER_DIAMETERS_COARSE[5];
    Real PMOT[10];
    Real NMOT[4][10], TTMOT[4][10], MAMOT[4][10];  // [speed series][power step]
    Real D1MOT[4][10], L1MOT[4][10], H1MOT[4][10];
    Real MODULE_SERIES[21];
    Real CENTRE_DISTANCE_SERIES[80];
    Real MUH[6], MUF[12];
    Real TIPRE;
    Real COST_TABLE[3][14];  // [hardness class][reducer type]
    Real KOL;
    Real PI, E1, E2, PUAS;
    Real PITCH_ERROR_FACTOR, ST, WHV_LIMIT, AW_FACTOR;
    Real OMEG, CONSOL, KHB, KFB, STAGE;
    Real GAM, CB, GAM2;  // two-stage programs only
};

}  // namespace gear
