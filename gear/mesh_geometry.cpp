#include "gear/mesh_geometry.h"

#include "gear/involute.h"
#include "textio/io.h"
#include "textio/math.h"

namespace gear {

namespace {

// The shortening loop steps both tips by 0.05*M up to 0.2*M from HG, so real
// data needs a few dozen steps (each test, shortening or warning counts one);
// a data-file HG far below 0, or a step too small to change the stored
// coefficient, would keep it going for ages, so it gives up after this many.
constexpr int MAX_SHORTENING_STEPS = 10000;

// Pressure angle at a tip diameter.  A tip shortened down to the base circle
// has no involute left; below it the arc cosine has no value, and a negative
// diameter would give a meaningless angle without any error.
Real tip_pressure_angle(const Real& base, const Real& tip) {
    if (!(tip > base)) textio::raise_math_error(6201, "mesh geometry");
    return textio::arccos(base / tip);
}

// The console warnings.
constexpr textio::Layout ROOT_INTERFERENCE_LAYOUT =
    R"msg(" ИHTEPФEPEHЦИЯ BO BПAДИHAX ИЛИ MAЛ " "PAДИAЛЬHЫЙ ЗAЗOP" / "  HK1=" F5.2 " HK2=" F5.2 " CF1=" F5.2 " CF2=" F5.2)msg";
constexpr textio::Layout CONTACT_RATIO_LOW_LAYOUT = R"msg(" KOЭФФИЦИEHT ПEPEKPЫTИЯ " "MEHЬШE HOPMЫ(1.2); PABEH" F6.3)msg";

// Where the loop over the tip shortening goes next.
enum class Step { SHORTEN, TEST_GEAR_2, WARN, DONE };

}  // namespace

void cutter_select(const MeshArea& T, const Real& M, const Real& Z2, Real& Z0, Real& C, Real& ROF) {
    // Kept between calls: when no diameter of the table fits, the cutter of
    // the previous choice is taken again (0 before the first choice).
    static Real d0 = 0;

    const Real L = M * Z2 * 0.4f;
    const Real* diameters = M <= 1 ? T.SHAPER_DIAMETERS_FINE : T.SHAPER_DIAMETERS_COARSE;
    for (int i = 0; i < 5; ++i) {
        if (diameters[i] <= L) {
            d0 = diameters[i];
            break;
        }
    }
    Z0 = textio::aint(d0 / M);
    if (M <= 1) C = 0.35f;
    if (M <= 0.5f) {
        C = 0.5f;
        ROF = 0.33f;
    }
}

void mesh_geometry(const MeshArea& T, const Real& Z1, const Real& Z2, const Real& X1, const Real& X2,
                   const Real& M, const Real& SIGN, Real& AW, Real& DB1, Real& DA1, Real& DF1, Real& DB2,
                   Real& DA2, Real& DF2, Real& CF1, Real& CF2, const Real& WHEEL_SPEED, Real& MESH_LOSS,
                   const Real& PAR) {
    using textio::cos;
    using textio::sin;
    using textio::tan;
    const bool internal = SIGN < 0;

    // Diameters.
    T.HK1 = T.HG;
    T.HK2 = T.HG;
    const Real d1 = Z1 * M / cos(T.BET);
    const Real d2 = Z2 * M / cos(T.BET);
    const Real a = (SIGN * Z1 + Z2) * M / 2 / cos(T.BET);
    AW = a * cos(T.ALFT) / cos(T.ALFTW);
    DB1 = d1 * cos(T.ALFT);
    DB2 = d2 * cos(T.ALFT);
    if (PAR <= 0) T.SHIFT_REDUCTION = (SIGN * X1 + X2) - (AW - a) / M;
    DA1 = d1 + 2 * M * (T.HA + X1 - T.SHIFT_REDUCTION);
    DF1 = d1 - 2 * M * (T.HA + T.C - X1);
    DA2 = d2 + 2 * M * (T.HA + X2 - T.SHIFT_REDUCTION);
    DF2 = d2 - 2 * M * (T.HA + T.C - X2);

    // An internal gear: its tip, and its root as the shaper cutter leaves it.
    Real aw0 = 0, alfw0 = 0, alfa0 = 0;
    if (internal) {
        Real k = 0;
        if (X2 < 2) k = textio::aint(0.25f - 0.125f * X2);
        DA2 = d2 - 2 * M * (T.HA - X2 + T.SHIFT_REDUCTION - k);
        DF2 = d2 + 2 * M * (T.HA + T.C + X2);
        if (T.Z0 < 1) {
            if (T.rules.cutter_from_ring_teeth)
                T.Z0 = textio::aint(0.3f * Z2);
            else
                cutter_select(T, M, Z2, T.Z0, T.C, T.ROF);
            T.DA0 = (2 * (T.HA + T.C + T.X0) + T.Z0) * M;
        }
        const Real inv_alfw0 =
            textio::involute(T.ALFT, MESH_SEARCH.tangent) + 2 * (X2 - T.X0) * tan(T.ALF) / (Z2 - T.Z0);
        alfw0 = textio::inverse_involute(inv_alfw0, MESH_SEARCH);
        aw0 = (Z2 - T.Z0) * M / 2 / cos(T.BET) * cos(T.ALFT) / cos(alfw0);
        DF2 = T.DA0 + 2 * aw0;
        alfa0 = textio::arccos(M * cos(T.ALFT) * T.Z0 / T.DA0);
    }

    // Tip shortening against interference at the roots and too small a
    // radial clearance.  DA1 and DA2 stay unshortened until the loop ends.
    Real da1k = 0, da2k = 0, alfa1 = 0, alfa2 = 0, rho_p2 = 0, rho_l2 = 0;
    Step step = Step::SHORTEN;
    for (int count = 0; step != Step::DONE; ++count) {
        if (count == MAX_SHORTENING_STEPS) textio::raise_math_error(6205, "mesh geometry");
        switch (step) {
        case Step::SHORTEN: {
            da1k = DA1 - 2 * M * T.HK1;
            da2k = DA2 - 2 * SIGN * M * T.HK2;
            alfa1 = tip_pressure_angle(DB1, da1k);
            alfa2 = tip_pressure_angle(DB2, da2k);
            const Real rho_p1 = SIGN * (AW * sin(T.ALFTW) - DB2 / 2 * tan(alfa2));
            rho_p2 = AW * sin(T.ALFTW) - SIGN * DB1 / 2 * tan(alfa1);
            const Real rho_l1 = d1 / 2 * sin(T.ALFT) - (T.HL - X1 - T.HA) * M / sin(T.ALFT);
            if (internal)
                rho_l2 = T.DA0 / 2 * sin(alfa0) + aw0 * sin(alfw0);
            else
                rho_l2 = d2 / 2 * sin(T.ALFT) - SIGN * (T.HL - SIGN * X2 - T.HA) * M / sin(T.ALFT);
            CF2 = SIGN * (AW - DF2 / 2) - da1k / 2;
            CF1 = SIGN * (AW - da2k / 2) - DF1 / 2;
            if (rho_l1 < rho_p1 && CF1 > 0.15f * M) {
                step = Step::TEST_GEAR_2;
            } else {
                T.HK2 += 0.05f * M;
                step = T.HK2 <= 0.2f * M ? Step::SHORTEN : Step::WARN;
            }
            break;
        }
        case Step::TEST_GEAR_2:
            if (SIGN * (rho_l2 - rho_p2) <= 0 && CF2 > 0.15f * M) {
                step = Step::DONE;
            } else if (PAR == 1 && internal) {
                step = Step::WARN;
            } else {
                T.HK1 += 0.05f * M;
                step = T.HK1 <= 0.2f * M ? Step::SHORTEN : Step::WARN;
            }
            break;
        case Step::WARN:
            textio::screen_only(ROOT_INTERFERENCE_LAYOUT, T.HK1, T.HK2, CF1, CF2);
            step = T.HK1 > 0 || PAR == 1 ? Step::DONE : Step::TEST_GEAR_2;
            break;
        case Step::DONE:
            break;
        }
    }

    // Transverse contact ratio at the tips reached.
    T.EPS1 = Z1 * (tan(alfa1) - tan(T.ALFTW)) / (2 * T.PI);
    T.EPS2 = SIGN * Z2 * (tan(alfa2) - tan(T.ALFTW)) / (2 * T.PI);
    T.EPALF = T.EPS1 + T.EPS2;
    T.EPSMAX = T.EPS1;
    if (T.EPS2 > T.EPS1) T.EPSMAX = T.EPS2;
    if (T.EPALF < T.EPMI) textio::screen_only(CONTACT_RATIO_LOW_LAYOUT, T.EPALF);
    DA1 = da1k;
    DA2 = da2k;

    // Mesh loss coefficient.  The speed term is divided by 6000, not by the
    // 60000 that would make it the pitch-line speed in m/s.
    const Real v = WHEEL_SPEED * T.PI * d2 / 6000 * cos(T.ALFT) / cos(T.ALFTW);
    Real f = 1.25f * (0.102f - 0.02f * textio::pow(2 * v * sin(T.ALFTW), 0.333333f));
    if (f < 0.02f) f = 0.025f;
    const Real q = 2 * T.PI * f * (1 / Z1 + SIGN / Z2);
    if (T.BET > 0.1f)
        MESH_LOSS = (T.EPS1 * T.EPS1 + T.EPS2 * T.EPS2) * q / 2 / cos(T.BET) / T.EPALF;
    else
        MESH_LOSS = (1 - T.EPALF + T.EPALF * T.EPALF / 2) * T.EPSMAX * q / T.EPALF;
}

}  // namespace gear
