/*
 * Turns torque, hardness, mass, batch size and motor data into a wall thickness and prices by
 * fitted power laws. The functions share no state, and the two that index tables check the index
 * first, so a bad type or regime number raises an error instead of reading past the table.
 */
#include "gear/cost_steps.h"

#include "gear/table_index.h"
#include "textio/math.h"

namespace gear {

Real wall_thickness(const Real& T) {
    Real W = 2 * textio::pow(0.1f * T, 0.25f);
    // The floor takes over below T = 810, where 0.1*T is 81, its fourth root 3 and the wall
    // exactly 6.
    if (W < 6) W = 6;
    return W;
}

INTEGER hardness_class(const Real& HRC1) {
    INTEGER HARDNESS_CLASS = 2;
    if (HRC1 <= 35) HARDNESS_CLASS = 1;
    // Exactly 50 stays in class 2, whereas the allowable stresses already count 50 as hard.
    if (HRC1 > 50) HARDNESS_CLASS = 3;
    return HARDNESS_CLASS;
}

Real reducer_price(const Real (&COST_TABLE)[3][14], const Real& TIPRE, const Real& HRC1, const Real& MARE,
                   const Real& KOL) {
    const INTEGER HARDNESS_CLASS = hardness_class(HRC1);
    const INTEGER row = textio::to_int(TIPRE);
    check_table_index(row, 14, "mass and cost");
    // One reducer gets no reduction, since 1 to any power is 1; for KOL = 9 the exponent is
    // 0.3/log10(10) = 0.3 and the price is divided by about 1.93.
    return COST_TABLE[HARDNESS_CLASS - 1][row - 1] * textio::pow(MARE, 0.825f) /
           textio::pow(KOL, 0.3f / textio::log10(KOL + 1));
}

Real energy_cost(const Real& KPD, const Real& PED, const Real& LH, const Real (&MUH)[6], const INTEGER& NRR) {
    check_table_index(NRR + 1, 6, "mass and cost");
    return (1 - KPD) * PED * LH * textio::sqrt(MUH[NRR]) / 100;
}

Real motor_price(const Real& NED, const Real& PED) {
    // Each later test narrows the band and overwrites the price before it.
    Real CENED = 0;
    if (NED > 2000) CENED = 13.98f * textio::pow(PED, 0.877f) + 9.72f;
    if (NED <= 2000) CENED = 25.07f * textio::pow(PED, 0.716f) + 5.7f;
    if (NED < 1000) CENED = 18.83f * textio::pow(PED, 0.841f) + 26.2f;
    if (NED <= 750) CENED = 23.75f * textio::pow(PED, 0.852f) + 31.42f;
    return CENED;
}

}  // namespace gear
