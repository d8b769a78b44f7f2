#include "planetary/efficiency.h"

#include "textio/math.h"

namespace planetary {

namespace {

using textio::Ext;

// What a reducer type sets up for one stage evaluation.
struct StageSetUp {
    Real T;         // torque of the stage, N*m
    Real n_h;       // carrier speed, 1/min
    Real n_r;       // sun speed relative to the carrier
    Real q;         // diameter ratio: satellite speed n_r*q
    Real a;         // centre distance, mm
    Real d_f;       // friction diameter of a satellite bearing, mm
    Real g1, g2;    // satellite diameters of the fast and the slow stage, mm
    bool force_given = false;
    Real F = 0;     // pin force, when the type gives it
};

// The values every stage evaluation reads.
struct StageInputs {
    const Real &BW_FAST, &BW_SLOW, &OMEG, &NW, &PI, &GAM, &FTRPD;
};

// Bearing loss of the stage into BEARING_LOSS, and the stage's total loss.
void evaluate(const StageSetUp& s, const StageInputs& w, const Real& STAGE_MESH_LOSS, Real& BEARING_LOSS,
              Real& TOTAL_LOSS) {
    const Real m = w.PI / 4 * (w.BW_FAST * s.g1 * s.g1 + w.BW_SLOW * s.g2 * s.g2) * w.GAM * 1e-6f;
    const Real F = s.force_given ? s.F : Real(1000 * s.T * w.OMEG / (s.a * w.NW));
    const Ext angular = s.n_h * w.PI / 30;
    const Real F_c = angular * angular * m * s.a / 981;
    const Real F_b = textio::sqrt((2 * F) * (2 * F) + F_c * F_c);
    const Real M_f = w.NW * w.FTRPD * F_b * s.d_f / 2 / 1000;
    const Real n_g = s.n_r * s.q;
    BEARING_LOSS = M_f * n_g / (s.T * s.n_h);
    TOTAL_LOSS = STAGE_MESH_LOSS + BEARING_LOSS;
}

Real stage_efficiency(const Real& u, const Real& TOTAL_LOSS) { return 1 - (u - 1) / u * TOTAL_LOSS; }

}  // namespace

void planetary_efficiency(const Real& AW_FAST, const Real& AW_SLOW, const Real& BW_FAST, const Real& BW_SLOW,
                          const Real& DWA_FAST, const Real& DWG_FAST, const Real& DWB_FAST, const Real& DWA_SLOW,
                          const Real& DWG_SLOW, const Real& DWB_SLOW, const Real& TVL2, const Real& TVL3,
                          const Real& NIN, const Real& NINT, const Real& NOUT, const Real& URE, const Real& UB,
                          const Real& UT, const Real& OMEG, const Real& NW, Real& STAGE_MESH_LOSS,
                          const Real& FAST_MESH_LOSS, const Real& SLOW_MESH_LOSS, const Real& TIPRE, Real& KPD,
                          Real& BEARING_LOSS, Real& TOTAL_LOSS, const Real& PI, const Real& GAM,
                          const Real& FTRPD) {
    const StageInputs w{BW_FAST, BW_SLOW, OMEG, NW, PI, GAM, FTRPD};

    if (TIPRE <= 11) {
        // The fast stage; with TIPRE 11 the slow stage follows.
        STAGE_MESH_LOSS = FAST_MESH_LOSS;
        const StageSetUp fast{TVL2, NINT, NIN - NINT, DWA_FAST / DWG_FAST, AW_FAST, 0.28f * DWG_FAST,
                              DWG_FAST, 0};
        evaluate(fast, w, STAGE_MESH_LOSS, BEARING_LOSS, TOTAL_LOSS);
        const Real first = stage_efficiency(UB, TOTAL_LOSS);
        KPD = first;
        if (TIPRE == 11) {
            STAGE_MESH_LOSS = SLOW_MESH_LOSS;
            const StageSetUp slow{TVL3, NOUT, NINT - NOUT, DWA_SLOW / DWG_SLOW, AW_SLOW, 0.28f * DWG_SLOW,
                                  0, DWG_SLOW};
            evaluate(slow, w, STAGE_MESH_LOSS, BEARING_LOSS, TOTAL_LOSS);
            const Real second = stage_efficiency(UT, TOTAL_LOSS);
            KPD = first * second;
        }
    } else if (TIPRE < 13) {
        const StageSetUp whole{TVL2, NINT, NIN - NINT, DWA_FAST / DWG_FAST, AW_FAST, 0.5f * DWG_SLOW,
                               DWG_FAST, DWG_SLOW};
        evaluate(whole, w, STAGE_MESH_LOSS, BEARING_LOSS, TOTAL_LOSS);
        KPD = stage_efficiency(URE, TOTAL_LOSS);
    } else {
        // The pin force from the slow ring's diameter.
        const Real F = 4 * TVL2 * OMEG / (DWB_SLOW * NW);
        if (TIPRE == 13) {
            const StageSetUp whole{TVL2,
                                   NIN / (DWB_FAST / DWA_FAST + 1),
                                   textio::aint(NIN / (DWA_FAST / DWB_FAST + 1)),
                                   DWA_FAST / DWG_FAST,
                                   AW_FAST,
                                   0.3f * DWG_SLOW,
                                   DWG_FAST,
                                   DWG_SLOW,
                                   true,
                                   F};
            evaluate(whole, w, STAGE_MESH_LOSS, BEARING_LOSS, TOTAL_LOSS);
            KPD = 0.98f / (1 + (URE / (1 + DWB_FAST / DWA_FAST) - 1) * TOTAL_LOSS);
        } else {
            // No centre distance is set for these types: no centrifugal force.
            const StageSetUp whole{TVL2, NINT, NIN - NINT, DWB_SLOW / DWG_SLOW, 0, 0.28f * DWG_SLOW,
                                   DWG_FAST, DWG_SLOW, true, F};
            evaluate(whole, w, STAGE_MESH_LOSS, BEARING_LOSS, TOTAL_LOSS);
            KPD = 1 / (1 + textio::abs(1 - URE) * TOTAL_LOSS);
        }
    }
}

}  // namespace planetary
