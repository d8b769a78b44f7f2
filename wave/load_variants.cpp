/*
 * Steps a designed drive through rising torques, and for each one derives the rigid wheel, the
 * tooth tips and generator, the stresses, the bearing and limiting torques, and the measuring
 * sizes. The steps share DufState and must run in this order, since each relies on values stored
 * by those before it. LOAD_FRACTION, HD, DA1 and KPD also carry over from one variant to the next.
 * A safety factor below 1 ends the loop before that variant is reported, and the masses are worked
 * out once after it.
 */
#include "wave/load_variants.h"

#include "textio/io.h"
#include "textio/math.h"
#include "wave/drive_masses.h"
#include "wave/involute.h"
#include "wave/measuring_sizes.h"
#include "wave/normal_distribution.h"
#include "wave/powers.h"

namespace wave {

using textio::Layout;
using textio::sqrt;
using textio::tan;

namespace {

constexpr Layout LOW_SAFETY = R"~(3X "MAЛ ЗAПAC ПPOЧHOCTИ SF=" F6.3 "  ПPИ T TEK" F10.1 " H*M")~";
constexpr Layout VARIANT_NUMBER = R"~(2X "НОМЕР ВАРИАНТА ПО НАГРУЗКЕ N=" I2)~";
constexpr Layout STRENGTH =
    R"~(2X "T TEK=" F6.0 "H*м" 2X "SF=" F5.2)~"
    R"~( / 2X "VERSF=" F7.3 "%" 2X "C ТРЕБ=" F8.0 "H")~"
    R"~( / 2X "C РАСЧ=" F8.0 "H" 2X "VERC=" F7.3 "%")~"
    R"~( / 2X "T ПРЕД1=" F6.0 "H*м" 2X "T ПРЕД2=" F6.0 "H*м")~"
    R"~( / 2X "W0=" F5.2 "мм" 2X "WG=" F5.2 "мм")~"
    R"~( / 2X "HD=" F5.2 "ММ")~";
constexpr Layout FLEX_WHEEL =
    R"~(2X "Z1=" F6.0 3X "X1=" F5.2)~"
    R"~( / 2X "DA1=" F7.2 "мм" 3X "DF1=" F7.2 "мм")~"
    R"~( / 2X "DRL1=" F8.3 "мм" 3X "MRDL1=" F8.3 "мм")~"
    R"~( / 2X "W1=" F7.3 "мм" 3X "SA1=" F6.3 "мм")~"
    R"~( / 2X "B1=" F6.2 "мм" 3X "H1=" F5.2 "мм")~"
    R"~( / 2X "H0=" F5.2 "мм")~";
constexpr Layout RIGID_WHEEL =
    R"~(2X "Z2=" F6.0 3X "X2=" F6.3)~"
    R"~( / 2X "DA2=" F7.2 "мм" 3X "DF2=" F7.2 "мм")~"
    R"~( / 2X "DRL2=" F8.3 "мм" 3X "MROL2=" F8.3 "мм")~"
    R"~( / 2X "W2=" F7.3 "мм" 3X "SA2=" F6.3 "мм")~"
    R"~( / 2X "B2=" F6.2 "мм" 3X "DMAX2=" F6.1 "мм")~"
    R"~( / 2X "SGSM=" F6.1 "МПа")~";
constexpr Layout GENERATOR =
    R"~(2X "L1=" F5.0 "мм" 3X "DELB=" F6.3 "мм")~"
    R"~( / 2X "DELMA=" F6.3 "мм" 3X "DFLB=" F6.3 "мм")~"
    R"~( / 2X "E ГЕНЕР=" F7.4 "мм" 3X "D ДИСКА=" F7.2 "мм")~"
    R"~( / 2X "FSUM=" F8.0 "H" 3X "КПД=" F6.3)~"
    R"~( / 3X "AKSG=" F6.3 3X "AKD=" F6.3)~"
    R"~( / 2X "SGAM=" F6.1 "МПа")~";
constexpr Layout MASSES =
    R"~(10X "MACCЫ B KГ: PEДУKTOPA -" F6.1 " KГ " " KOЛEC -" F6.1 " KГ, ГEHEPATOPA- " F6.1 " KГ" /)~";

// The torque, the rigid wheel under it and the clearance at the tips.
void rigid_wheel(DufState& S) {
    const WaveConstants& K = S.K;
    const Real& FPD = S.FLEX_PITCH_DIAMETER;
    // The step is added before use, so a first torque of 0.6 * TT needs LOAD_FRACTION at 0.4 on
    // entry. With TT = 1000 the variants then run 600, 800, 1000 and so on.
    S.LOAD_FRACTION = S.LOAD_FRACTION + 0.2f;
    S.T_TEK = S.LOAD_FRACTION * S.TT;
    S.LOAD_DEFLECTION = S.T_TEK * K.WAVE_NUMBER * 6.5f / square(FPD) / 10;
    // The shift grows with the load, which is why the rigid wheel is derived anew for each
    // variant. With W0 = M = 0.5, a load deflection of 0.05 and X1 = 3, X2 is 1 - 1 + 0.1 + 3 =
    // 3.1.
    S.X2 = S.W0 / S.M - 1 + S.LOAD_DEFLECTION / S.M + S.X1;
    S.SHAPER_MESH_INVOLUTE = 2 * (S.X2 - K.X0) * tan(K.ALF) / (S.Z2 - S.Z0) + tan(K.ALF) - K.ALF;
    S.SHAPER_MESH_ANGLE = textio::inverse_involute(S.SHAPER_MESH_INVOLUTE, SHAPER_MESH_SEARCH);
    S.SHAPER_CENTRE_DISTANCE = (S.Z2 - S.Z0) * S.M / 2 * textio::cos(K.ALF) / textio::cos(S.SHAPER_MESH_ANGLE);
    S.DF2 = 2 * S.SHAPER_CENTRE_DISTANCE + S.DA0;
    S.TOTAL_DEFLECTION = S.W0 + S.LOAD_DEFLECTION;
    // The radial gap must hold the total deflection plus 0.15 * M. With M = 0.5, half the diameter
    // difference 0.5 and a deflection of 0.45, it is short by 0.025: HD loses 0.025 and DA1,
    // rebuilt from HD, loses 0.05 if it already met the same sum. The trimmed values stay in force
    // for the later variants.
    if ((S.DF2 - S.DA1) / 2 - 0.15f * S.M - S.TOTAL_DEFLECTION < 0) {
        S.HD = S.HD - (0.15f * S.M - (S.DF2 - S.DA1) / 2 + S.TOTAL_DEFLECTION);
        S.DA1 = 2 * S.HD + 2 * S.ROOT_CLEARANCE + S.DF1;
    }
    S.DA2 = S.DA1 + 2 * S.W0 - 2 * S.HD;
    // This makes RIGID_RATIO the mean radius of the ring divided by its thickness: at 3.4, DMAX2
    // is 3.9 / 2.9 = 1.345 times DA2. The ratio must stay above 0.5.
    S.DMAX2 = (K.RIGID_RATIO + 0.5f) * S.DA2 / (K.RIGID_RATIO - 0.5f);
    S.TIP_TOLERANCE = (0.45f * textio::pow(S.DA2, 0.3333f) + 0.001f * S.DA2) * 0.016f;
    // The limit is the tip diameter given by Z2, X2 and HA, plus two tolerances. The tolerances
    // count only in the comparison: a DA2 below the limit is set to the plain diameter. At 160 mm
    // the tolerance is about 0.042, so a DA2 of 160.05 becomes 160.00.
    S.DA2_LIMIT = (S.Z2 - 2 * (K.HA - S.X2)) * S.M + 2 * S.TIP_TOLERANCE;
    if (S.DA2 < S.DA2_LIMIT) S.DA2 = S.DA2_LIMIT - 2 * S.TIP_TOLERANCE;
}

// Tooth thickness at the tips, crushing stress, generator.
void tips_and_generator(DufState& S) {
    const WaveConstants& K = S.K;
    const Real& FPD = S.FLEX_PITCH_DIAMETER;
    S.TIP_ANGLE = textio::arccos(S.M * S.Z1 * textio::cos(K.ALF) / S.DA1);
    S.SA1 = S.DA1 * (K.PI / (2 * S.Z1) + 2 * S.X1 * tan(K.ALF) / S.Z1 + tan(K.ALF) - K.ALF - tan(S.TIP_ANGLE) +
                     S.TIP_ANGLE);
    // TIP_ANGLE is used again, now for the rigid wheel. Its teeth point inward, so the shift and
    // involute terms have the opposite signs to those of SA1.
    S.TIP_ANGLE = textio::arccos(S.M * S.Z2 * textio::cos(K.ALF) / S.DA2);
    S.SA2 = S.DA2 * (K.PI / (2 * S.Z2) - 2 * S.X2 * tan(K.ALF) / S.Z2 + tan(S.TIP_ANGLE) - S.TIP_ANGLE -
                     tan(K.ALF) + K.ALF);
    S.BALL_DIAMETER = 0.09f * S.DP;
    S.SGSM = 10000 * S.T_TEK / (K.FACE_WIDTH_RATIO * cube(FPD));
    S.WG_SIZE_TERM = 0.8f * (0.006f * sqrt(FPD) - 0.011f);
    S.WG_LIFE_TERM = 0.7f * sqrt(S.LH * S.NH * FPD * 1e-12f);
    S.WG = S.W0 + S.WG_SIZE_TERM + S.LOAD_DEFLECTION + S.WG_LIFE_TERM;
    S.E_GENER = 3.5f * S.W0;
    // A disc set off by E_GENER then reaches DP / 2 + WG from the axis. With DP = 160, W0 = 0.5
    // and WG = 0.6 the offset is 1.75 and the diameter 157.7: 78.85 + 1.75 = 80.6.
    S.D_DISKA = S.DP + 2 * S.WG - 2 * S.E_GENER;
}

// Stresses of the flexible wheel, safety factor and its probability.
void flex_wheel_stresses(DufState& S) {
    const WaveConstants& K = S.K;
    const Real& FPD = S.FLEX_PITCH_DIAMETER;
    S.TOOTH_HEIGHT_1 = (S.DA1 - S.DF1) / 2;
    S.LOAD_STRESS_FACTOR = (10 * (S.TOOTH_HEIGHT_1 / S.H1 + 0.5f) / K.BENDING_FACTOR) / (S.TOTAL_DEFLECTION / S.M) /
                           sqrt(S.ROOT_FILLET_RADIUS / S.M);
    S.AKD = 1 + (1 + square(S.NH) * S.T_TEK / (380000 * square(FPD))) * S.LOAD_STRESS_FACTOR * S.T_TEK /
                    (10 * FPD * square(S.H1));
    S.SIZE_TERM = S.B1 / (0.031f * (1 / S.ROOT_FILLET_RADIUS + 1 / S.ROOT_SPACE_RATIO) * sqrt(FPD / S.H1));
    S.THEORETICAL_CONCENTRATION =
        1 + 0.7f * (1 / (S.ROOT_FILLET_RADIUS / S.TOOTH_HEIGHT_1 + 0.05f) + 1 / (S.ROOT_SPACE_RATIO + 0.05f)) *
                sqrt(K.SPACE_FACTOR * S.H1 / FPD);
    S.CONCENTRATION_DIVISOR =
        0.5f + 0.5f * textio::pow(S.SIZE_TERM / 88.3f, K.SIZE_EXPONENT);
    S.AKSG = S.THEORETICAL_CONCENTRATION / S.CONCENTRATION_DIVISOR;
    S.SHEAR_TERM = 1000 * 0.96f * S.T_TEK / (K.BENDING_FACTOR * S.TOTAL_DEFLECTION * K.E * square(S.H1)) +
                   2 * FPD / (K.BENDING_FACTOR * S.L1);
    S.SGAM = K.BENDING_FACTOR * S.TOTAL_DEFLECTION * K.E * S.H1 * S.AKSG * S.AKD / square(S.DP + S.H1) *
             sqrt(1 + 1.9f * square(S.SHEAR_TERM));
    S.SF = S.SGF0 / S.SGAM;
    // The index is 0 at SF = 1 and about -2.13 at SF = 1.5. STRESS_VARIATION keeps the root above
    // zero whatever SF is.
    S.RELIABILITY_INDEX = (1 - S.SF) / sqrt(square(K.LIMIT_VARIATION * S.SF) + square(K.STRESS_VARIATION));
    normal_distribution(S.RELIABILITY_INDEX, S.NORMAL_PROBABILITY, S.NORMAL_DENSITY);
    S.VERSF = 100 * (1 - S.NORMAL_PROBABILITY);
    if (S.VERSF > 99.7f) S.VERSF = 99.7f;
}

// A limiting torque for a working depth and a backlash.
Ext limit_torque(const DufState& S, const Real& WORKING_DEPTH, const Real& BACKLASH) {
    const Real& FPD = S.FLEX_PITCH_DIAMETER;
    // The five TPRED terms must be set before the call. A greater working depth raises the result
    // twice, through the numerator and through the squared divisor; backlash lowers it.
    return (S.TOTAL_DEFLECTION - 0.9f * S.M + 0.64f * WORKING_DEPTH - BACKLASH) /
           ((S.TPRED_TERM_1 + S.TPRED_TERM_2) / square(WORKING_DEPTH / S.M) +
            (S.TPRED_TERM_3 + S.TPRED_TERM_4) / S.TPRED_TERM_5 / 100) *
           (1.75f - 0.007f * FPD / S.H0) * textio::pow(S.L1 / FPD, 0.3333f) / 100;
}

// The flexible bearing, backlash and the limiting torques.
void bearing_and_limits(DufState& S) {
    const WaveConstants& K = S.K;
    const Real& FPD = S.FLEX_PITCH_DIAMETER;
    // The power is taken of the life in millions of revolutions. For 10000 hours at 1500 per
    // minute that is 900, with a root of about 9.65; T_TEK = 1000 on a 160 mm pitch diameter then
    // needs about 47000 N.
    S.C_TREB = textio::pow(60 * S.LH * S.NH / 1000000, 0.3333f) * S.T_TEK *
               K.BEARING_LOAD_FACTOR * 1000 / FPD / K.LOAD_DIVISOR;
    Ext ball_capacity =
        S.DP >= 281 ? 36.47f * textio::pow(S.BALL_DIAMETER, 1.4f) : 10 * textio::pow(S.BALL_DIAMETER, 1.8f);
    S.C_RASCH = K.CAPACITY_FACTOR * textio::pow(0.98f, 0.7f) * textio::pow(K.BALLS, 0.6667f) * ball_capacity;
    S.TPRED_TERM_4 = 0.0035f * sqrt(FPD);
    Ext load_ratio = S.C_TREB / S.C_RASCH;
    // This equals 100 * 0.9 to the fifth power of the load ratio. A ratio of 1 gives 90 %, 0.5
    // gives about 99.67 %, and 0.4 gives 99.89 %, which the next line cuts to 99.7.
    S.VERC = 100 * textio::pow(10, square(square(load_ratio)) * load_ratio * textio::log10(0.9f));
    if (S.VERC > 99.7f) S.VERC = 99.7f;
    S.TPRED_TERM_1 = 130 * S.B1 / (square(FPD) * S.H0 * K.G);
    S.B2 = 1.2f * S.B1;
    S.TPRED_TERM_3 = 0.00057f * textio::pow(square(square(FPD)) / (S.BALL_DIAMETER * square(K.BALLS)), 0.3333f);
    S.TPRED_TERM_2 = 34 * cube(K.RIGID_RATIO) / (FPD * K.E * S.B2);
    S.TPRED_TERM_5 = (0.025f - FPD / 100000) * cube(FPD) / 100;
    S.DELB = 2 * tan(K.ALF) *
             (0.0068f * sqrt(FPD) - (S.WG - S.TOTAL_DEFLECTION) + 0.000029f * (FPD - 40) + 0.027f);
    S.DFLB = 3437.747f * 2 * S.DELB / FPD;
    S.WORKING_DEPTH_1 = S.HD - 1.6f * S.TIP_TOLERANCE + S.WG_SIZE_TERM / 2 + S.LOAD_DEFLECTION;
    S.T_PRED1 = limit_torque(S, S.WORKING_DEPTH_1, S.DELB);
    // DELMA measures the wave size from W0 and DELB from the total deflection, so the load
    // deflection widens the gap between the two backlashes.
    S.DELMA = 2 * tan(K.ALF) * (0.0078f * sqrt(FPD) - (S.WG - S.W0) + 0.000037f * (FPD - 40) + 0.044f);
    S.WORKING_DEPTH_2 = S.HD - 2 * S.TIP_TOLERANCE + S.LOAD_DEFLECTION;
    S.T_PRED2 = limit_torque(S, S.WORKING_DEPTH_2, S.DELMA);
}

// Measuring sizes, force on the generator, efficiency.
void measures_and_efficiency(DufState& S) {
    WaveConstants& K = S.K;
    const Real PLUS = 1, MINUS = -1;
    common_normal_length(PLUS, S.Z1, S.X1, S.M, S.DA1, K.ALF, K.PI, S.W1, S.CHECK_ANGLE);
    roller_measurement(PLUS, S.Z1, S.X1, S.M, S.DA1, K.ALF, K.PI, ROLLER_DIAMETERS, S.MRDL1, S.DRL1);
    // This call overwrites CHECK_ANGLE, so the efficiency below uses the angle of the rigid wheel.
    common_normal_length(MINUS, S.Z2, S.X2, S.M, S.DA2, K.ALF, K.PI, S.W2, S.CHECK_ANGLE);
    roller_measurement(MINUS, S.Z2, S.X2, S.M, S.DA2, K.ALF, K.PI, ROLLER_DIAMETERS, S.MROL2, S.DRL2);
    S.FSUM = 1000 * K.FORCE_FACTOR * S.T_TEK / (S.DP + S.H1);
    // With a check angle of 20 degrees and U = 100 this is 1 / (1 + 0.113 + 0.13), about 0.80. It
    // replaces the constant in the shared state, hence the reference to K that is not const.
    K.KPD = 1 / (1 + 2 * K.FRICTION / square(textio::cos(S.CHECK_ANGLE)) + K.FORCE_FACTOR * K.RATIO_LOSS * S.U);
}

void report(const DufState& S) {
    textio::write_both(VARIANT_NUMBER, S.N);
    textio::write_both(STRENGTH, S.T_TEK, S.SF, S.VERSF, S.C_TREB, S.C_RASCH, S.VERC, S.T_PRED1, S.T_PRED2, S.W0,
                       S.WG, S.HD);
    textio::write_both(FLEX_WHEEL, S.Z1, S.X1, S.DA1, S.DF1, S.DRL1, S.MRDL1, S.W1, S.SA1, S.B1, S.H1, S.H0);
    textio::write_both(RIGID_WHEEL, S.Z2, S.X2, S.DA2, S.DF2, S.DRL2, S.MROL2, S.W2, S.SA2, S.B2, S.DMAX2, S.SGSM);
    textio::write_both(GENERATOR, S.L1, S.DELB, S.DELMA, S.DFLB, S.E_GENER, S.D_DISKA, S.FSUM, S.K.KPD, S.AKSG,
                       S.AKD, S.SGAM);
}

}  // namespace

void load_variants(DufState& S) {
    for (S.N = 1; S.N <= 15; ++S.N) {
        rigid_wheel(S);
        tips_and_generator(S);
        flex_wheel_stresses(S);
        // The failing variant gets only this console line. Leaving here also skips the KPD update,
        // so KPD keeps the value it had before.
        if (S.SF < 1) {
            textio::screen_only(LOW_SAFETY, S.SF, S.T_TEK);
            break;
        }
        bearing_and_limits(S);
        measures_and_efficiency(S);
        report(S);
    }
    // The masses take the nominal TT, not the torque of the last variant, while DA2, HD and DMAX2
    // are those of the last variant computed.
    drive_masses(S.DP, S.DA2, S.L1, S.B1, S.HD, S.H1, S.H0, S.K.KPD, S.U, S.TT, S.DMAX2, S.DRIVE_MASS, S.WHEELS_MASS,
                 S.GENERATOR_MASS, S.K.PI);
    textio::screen_only(MASSES, S.DRIVE_MASS, S.WHEELS_MASS, S.GENERATOR_MASS);
}

}  // namespace wave
