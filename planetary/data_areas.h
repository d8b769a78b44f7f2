// The two shared data areas of the planetary reducer programs.
//
// PLANETARY_DATA holds every value of the data file VEMPART.DAT in the order
// of the file (two of them replaced from the console, some rewritten during
// the run); MESH_STATE the working values of the mesh being designed, under
// the names the cylindrical programs give them.  Both are zero at the start
// of a run.  Tables are indexed from 0 here; a table T(i, j) of the data file
// is T[j-1][i-1].
#pragma once

#include "gear/data_areas.h"

namespace planetary {

using gear::INTEGER;
using gear::Real;

struct PlanetaryData {
    // Design parameters and switches.
    INTEGER NP = 0;
    Real NWR, BKAN, BETFS, BETMI, BETMA, KPD, ZETR, YR;
    Real PSI1, PAR, GAM, FTRPD, XAFS, XGFS, XBFS, Z0FS, X0FS, DA0FS;
    Real STFS, KHBFS, KFBFS, YEP;
    // Constants, materials and basic rack.
    Real PI, E1, E2, PUAS, HA, HL, C, ROF, HK1, HK2;
    Real HG, ALF, EPMI;
    // The motor catalogue.
    Real PMOT[10];
    Real NMOT[4][10], TTMOT[4][10], MAMOT[4][10];  // [speed series][power step]
    Real D1MOT[4][10], L1MOT[4][10], H1MOT[4][10];
    // Materials of sun (a), satellite (g) and ring (b) by hardness variant.
    Real HRCA_VARIANTS[3], HRCG_VARIANTS[3], HRCB_VARIANTS[3];
    Real SGTA_VARIANTS[3], SGTG_VARIANTS[3], SGTB_VARIANTS[3];
    // Standard series and factors.
    Real MODULE_SERIES[21];
    Real MUH[6], MUF[12];
    Real CENTRE_DISTANCE_SERIES[80];
    Real COST_TABLE[3][14];  // [hardness class][reducer type]
};

struct MeshState {
    Real PITCH_ERROR_FACTOR, ST, WHV_LIMIT, AW_FACTOR;
    Real OMEG, CONSOL, KHB, KFB, STAGE;
    Real BET, ALFT, ALFTW, SHIFT_REDUCTION;
    Real EPS1, EPS2, EPSMAX, EPALF, EPSB;
    Real Z0, X0, DA0;
    Real TIPRE, KOL;
};

}  // namespace planetary
