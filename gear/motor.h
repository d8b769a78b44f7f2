// Choice of the electric motor from the catalogue, and its report.
#pragma once

#include "gear/data_areas.h"
#include "textio/layout.h"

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

// The line of a speed series whose total ratio URE is not below UREMA
// (items URE, NED), and whether it reaches the results file.
struct RefusedSeries {
    textio::Layout line;
    bool both_outputs;
};

// The motor of the first speed series whose total ratio URE = NED/NT/U0
// stays below UREMA, reported; each refused series gets its line.  When all
// four are refused, the run stops.
void choose_motor(const MotorCatalogue& T, const Real& PEDR, const Real& NT, const Real& U0, const Real& UREMA,
                  const RefusedSeries& refused, Real& PED, Real& NED, Real& TTED, Real& D1ED, Real& L1ED,
                  Real& MAED, Real& H1ED, Real& URE);

// Without motor choice the typed UREMA is the total ratio, the motor speed
// follows from it and the motor power is the required one.  TTED, the
// ratio of maximum to nominal torque of a motor that is not chosen, is
// taken as 2.2.
void take_ratio(const Real& UREMA, const Real& NT, const Real& U0, const Real& PEDR, Real& URE, Real& NED,
                Real& PED, Real& TTED);

}  // namespace gear
