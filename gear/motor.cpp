/*
 * Picks a motor for a required power, then tests the total ratio that its speed leads to.
 * choose_motor has motor_select fill the outputs for one speed series, then either passes them to
 * motor_report or prints the refusal line and tries the next. Each try overwrites the same output
 * references. take_ratio runs the relation backwards, from ratio to speed.
 */
#include "gear/motor.h"

#include "textio/io.h"

namespace gear {

void motor_select(const MotorCatalogue& T, const Real& PEDR, const INTEGER& K, Real& PED, Real& NED, Real& TTED,
                  Real& D1ED, Real& L1ED, Real& MAED, Real& H1ED) {
    // K must be 1 to 4, because it indexes the table rows directly.
    const INTEGER series = K - 1;
    for (int i = 0; i < 10; ++i) {
        // The speed is taken on every row: the caller judges the series by it
        // even when it then refuses the series.
        NED = T.NMOT[series][i];
        // The first row that covers PEDR wins, so it is the smallest motor only while PMOT rises
        // with i. With powers 4, 5.5, 7.5 and PEDR = 5, row 1 is taken.
        if (T.PMOT[i] - PEDR >= 0) {
            PED = T.PMOT[i];
            TTED = T.TTMOT[series][i];
            D1ED = T.D1MOT[series][i];
            L1ED = T.L1MOT[series][i];
            MAED = T.MAMOT[series][i];
            H1ED = T.H1MOT[series][i];
            return;
        }
    }
    // No motor of the catalogue is strong enough: the design cannot go on
    // with a motor of unknown size.
    textio::write_both("\" TPEБУEMAЯ MOЩHOCTЬ ПPEBЫШAET MOЩHOCTЬ ДBИГATEЛEЙ KATAЛOГA\" / 7X \"PEDR=\" F6.2", PEDR);
    textio::stop_run();
}

void motor_report(const Real& URE, const Real& PED, const Real& NED, const Real& TTED, const Real& H1ED,
                  const Real& D1ED, const Real& L1ED, const Real& MAED) {
    textio::write_both(
        "/ 2X \"общее передаточное отношение URE=\" F6.2"
        " / 2X \"мощность электродвигателя PED=\" F6.2 \"кВт\""
        " / 2X \"частота вращения вала электродвигателя NED=\" F8.2 \"об/мин\""
        " / 2X \"М max/М ном электродвигателя TTED=\" F6.2"
        " / 2X \"высота оси вала эл.двигателя от пола H1ED=\" F6.2 \"мм\""
        " / 2X \"диаметр вала эл.двигателя под муфту D1ED=\" F6.2 \"мм\""
        " / 2X \"длина вала эл.двигателя под муфту L1ED=\" F6.2 \"мм\""
        " / 2X \"масса электродвигателя MAED=\" F6.2 \"кГ\"",
        URE, PED, NED, TTED, H1ED, D1ED, L1ED, MAED);
}

void choose_motor(const MotorCatalogue& T, const Real& PEDR, const Real& NT, const Real& U0, const Real& UREMA,
                  const RefusedSeries& refused, Real& PED, Real& NED, Real& TTED, Real& D1ED, Real& L1ED,
                  Real& MAED, Real& H1ED, Real& URE) {
    for (INTEGER K = 1; K <= 4; ++K) {
        motor_select(T, PEDR, K, PED, NED, TTED, D1ED, L1ED, MAED, H1ED);
        // NED = 1500, NT = 50 and U0 = 2 give 15, which passes for UREMA = 16 but not for 15, as
        // the test is strict.
        URE = NED / NT / U0;
        if (URE < UREMA) {
            motor_report(URE, PED, NED, TTED, H1ED, D1ED, L1ED, MAED);
            return;
        }
        if (refused.both_outputs)
            textio::write_both(refused.line, URE, NED);
        else
            textio::screen_only(refused.line, URE, NED);
    }
    textio::stop_run();
}

void take_ratio(const Real& UREMA, const Real& NT, const Real& U0, const Real& PEDR, Real& URE, Real& NED,
                Real& PED, Real& TTED) {
    URE = UREMA;
    // The ratio formula of choose_motor solved for NED: 50 * 2 * 15 gives 1500.
    NED = NT * U0 * URE;
    PED = PEDR;
    TTED = 2.2f;
}

}  // namespace gear
