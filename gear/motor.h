// Choice of the electric motor from the catalogue, and its report.
#pragma once

#include "gear/data_areas.h"

namespace gear {

// The motor catalogue of a data area: powers by step, the rest
// [speed series][power step].
struct MotorCatalogue {
    const Real (&PMOT)[10];
    const Real (&NMOT)[4][10];
    const Real (&TTMOT)[4][10];
    const Real (&MAMOT)[4][10];
    const Real (&D1MOT)[4][10];
    const Real (&L1MOT)[4][10];
    const Real (&H1MOT)[4][10];
};

// The catalogue held by a data area under the usual names.
template <class Area>
MotorCatalogue motor_catalogue(const Area& A) {
    return {A.PMOT, A.NMOT, A.TTMOT, A.MAMOT, A.D1MOT, A.L1MOT, A.H1MOT};
}

// The smallest motor of speed series K (1 to 4) whose power covers PEDR.
// NED is the speed of the last row looked at.  When no catalogue power
// covers PEDR, says so on both outputs and stops the run.
void motor_select(const MotorCatalogue& T, const Real& PEDR, const INTEGER& K, Real& PED, Real& NED, Real& TTED,
                  Real& D1ED, Real& L1ED, Real& MAED, Real& H1ED);

// The chosen motor, to the console and the results file.
void motor_report(const Real& URE, const Real& PED, const Real& NED, const Real& TTED, const Real& H1ED,
                  const Real& D1ED, const Real& L1ED, const Real& MAED);

}  // namespace gear
