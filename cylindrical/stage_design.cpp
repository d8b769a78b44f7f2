/*
 * Designs one gear stage by repeated passes until its contact and bending stresses fit the
 * allowable ones, or the passes run out. Each pass computes allowable stresses, sizes, geometry
 * and contact stress in that order, since each step uses results of the ones before, and then
 * usually checks bending. A misfit changes the module or the centre-distance factor in D and T,
 * and the next pass starts from there. The caller sets ratio, wheel speed, wheel torque and STAGE
 * beforehand, and gets back the last design with the ratio of its tooth numbers.
 */
#include "cylindrical/stage_design.h"

#include "gear/allowable_stresses.h"
#include "gear/bending_check.h"
#include "gear/contact_check.h"
#include "gear/degrees.h"
#include "gear/mesh_geometry.h"
#include "gear/program.h"
#include "gear/stage_sizing.h"
#include "textio/io.h"

namespace cylindrical {

using gear::DesignData;
using gear::Real;
using gear::TableData;
using textio::Ext;

namespace {

// The pass rules in which the single-stage programs differ from the
// two-stage ones.
struct PassRules {
    bool underload_at_limit;   // a contact ratio of exactly 1.03 counts as underloaded early
    float wheel_bending_limit; // the wheel's bending ratio may not exceed this
    bool contact_ends_late;    // after the tenth pass a contact overload alone ends the stage
};

// A wheel bending ratio of 1.025 therefore passes in a two-stage program but enlarges the module
// in a single-stage one.
PassRules rules() {
    if (gear::single_stage()) return {false, 1.02f, true};
    return {true, 1.03f, false};
}

// Whether this pass tunes AW_FACTOR: never in the coaxial fast stage of the
// two-stage programs, and in PALVE only when the centre distance is not given.
bool tunes_centre_distance(const TableData& T) {
    switch (gear::program()) {
        case gear::Program::PALVEK: return true;
        case gear::Program::PALVE: return T.TIPRE < 2;
        default: return !(T.TIPRE > 3 && T.TIPRE < 5 && T.STAGE < 2);
    }
}

}  // namespace

StageOutcome stage_design(DesignData& D, TableData& T) {
    const PassRules r = rules();
    const bool tunes = tunes_centre_distance(T);
    // The stress ratios live outside the loop because stage_sizing receives those of the previous
    // pass; zero marks that there was none.
    Real STRESS_RATIO_H = 0, STRESS_RATIO_F = 0, PASS = 0, BETMA_FLAG = 0;
    Real STRESS_RATIO_F1, STRESS_RATIO_F2, CF1, CF2, MESH_LOSS;
    D.MNEW = 0;
    // Starting guesses, needed because the allowable stresses come before any sizing. Module 3
    // makes the size factor 1, and a speed of 3, being no more than 5, makes the speed factor 1.
    D.M = 3;
    D.PITCH_LINE_SPEED = 3;
    StageOutcome outcome = StageOutcome::ACCEPTED;

    for (;;) {
        T.Z0 = D.Z0FS;
        T.X0 = D.X0FS;
        T.DA0 = D.DA0FS;
        // Repeated in each pass because the size and speed factors follow the module and
        // pitch-line speed, which may have changed.
        gear::allowable_stresses(T.MUH, T.MUF, D.WHEEL_SPEED, D.LH, D.U, D.NP, D.NRR, D.HRC1, D.HRC2, D.SGT1,
                                 D.SGT2, D.SF, D.NZAC1, D.NZAC2, D.ZETR, D.YR, D.KFC1, D.KFC2,
                                 D.PITCH_LINE_SPEED, D.M, D.SGHD, D.SGHMD, D.SGF1D, D.SGF2D, D.SGFM1D,
                                 D.SGFM2D);
        gear::stage_sizing(T, BETMA_FLAG, D.U, D.WHEEL_TORQUE, D.SGHD, D.PSIBA, D.PSI1, D.PSIM, D.BETMI,
                           D.BETMA, D.SIGN, STRESS_RATIO_H, STRESS_RATIO_F, D.KHV, D.Z1, D.Z2, D.Z2_SLOW,
                           D.ZMIFS, D.X1, D.X2, D.AW, D.M, D.MNEW, D.BW, D.BW1, D.BW2, D.BETFS, D.X1FS,
                           D.X2FS, D.NWR, D.NW, D.SIGN0);
        gear::mesh_geometry(gear::mesh_area(T), D.Z1, D.Z2, D.X1, D.X2, D.M, D.SIGN, D.AW, D.DB1, D.DA1, D.DF1, D.DB2, D.DA2,
                            D.DF2, CF1, CF2, D.WHEEL_SPEED, MESH_LOSS, D.PAR);
        T.KHB = D.KHBFS;
        T.KFB = D.KFBFS;
        T.ST = D.STFS;
        gear::contact_check(gear::mesh_area(T), D.Z1, D.Z2, D.X1, D.X2, D.HRC1, D.HRC2, D.AW, D.M, D.BW, D.U, D.WHEEL_SPEED,
                            D.SIGN, D.WHEEL_TORQUE, D.TTED, D.PITCH_LINE_SPEED, D.PSIBD, D.SGH, D.SGHM, D.DW1,
                            D.DW2, D.FT, D.FA, D.FR, D.KHV, D.NWR);
        PASS += 1;
        // The worse of working and static load counts: 0.95 and 1.05 give 1.05.
        STRESS_RATIO_H = D.SGH / D.SGHD;
        if (D.SGHM / D.SGHMD > STRESS_RATIO_H) STRESS_RATIO_H = D.SGHM / D.SGHMD;

        // Underloaded early pass: no bending check, a smaller centre distance next.
        bool underloaded = r.underload_at_limit ? STRESS_RATIO_H <= 1.03f : STRESS_RATIO_H < 1.03f;
        // Three such passes divide the factor by 1.092 cubed, about 1.30. From the fourth pass on
        // an underloaded stage goes on to the bending check and can be accepted.
        if (underloaded && PASS <= 3) {
            if (tunes) T.AW_FACTOR = T.AW_FACTOR / 1.092f;
            continue;
        }

        gear::bending_check(gear::mesh_area(T), D.Z1, D.Z2, D.X1, D.X2, D.HRC1, D.HRC2, D.AW, D.M, D.BW1, D.BW2, D.U, D.SIGN,
                            D.FT, D.TTED, D.PITCH_LINE_SPEED, D.PSIBD, D.YEP, D.NWR, D.SGF1, D.SGFM1, D.SGF2,
                            D.SGFM2, D.KFV);
        // Pinion and wheel are kept apart because their limits can differ; the larger ratio goes
        // to the next sizing.
        STRESS_RATIO_F1 = D.SGF1 / D.SGF1D;
        if (D.SGFM1 / D.SGFM1D > STRESS_RATIO_F1) STRESS_RATIO_F1 = D.SGFM1 / D.SGFM1D;
        STRESS_RATIO_F2 = D.SGF2 / D.SGF2D;
        if (D.SGFM2 / D.SGFM2D > STRESS_RATIO_F2) STRESS_RATIO_F2 = D.SGFM2 / D.SGFM2D;
        STRESS_RATIO_F = STRESS_RATIO_F1;
        if (STRESS_RATIO_F2 > STRESS_RATIO_F) STRESS_RATIO_F = STRESS_RATIO_F2;

        const bool bending_over = STRESS_RATIO_F1 > 1.03f || STRESS_RATIO_F2 > r.wheel_bending_limit;
        const bool contact_over = STRESS_RATIO_H > 1.03f;
        // Stands before the corrections so that the module still matches the checked design, and
        // so that a lasting bending overload cannot repeat forever.
        if (PASS > 12) {  // the thirteenth pass ends the stage in any case
            outcome = gear::overload_outcome(contact_over, bending_over);
            break;
        }
        // Bending is corrected before contact: the module grows, for example from 3 to 3.429, and
        // the centre-distance factor waits for a later pass.
        if (bending_over) {
            D.MNEW = 1.143f * D.M;
            D.M = D.MNEW;
            continue;
        }
        if (!contact_over) break;  // accepted
        // Bending has passed at this point, so contact is the sole overload to report.
        if (r.contact_ends_late && PASS > 10) {
            outcome = StageOutcome::CONTACT_OVER;
            break;
        }
        if (tunes) T.AW_FACTOR = 1.09f * T.AW_FACTOR;
        D.M = D.MNEW;
    }

    // Left until after the loop so that all passes work with the requested ratio. Teeth 72 and 20
    // return 3.6, from which the caller derives the other shaft's speed and torque.
    D.U = D.Z2 / D.Z1;
    if (BETMA_FLAG > 0.5f)
        textio::screen_only("/ \" ШИPИHA BEHЦA BЫБPAHA ПO HAИБ.ЗHAЧEH.BET:BETMA=\" F5.2",
                            D.BETMA * gear::DEGREES_PER_RADIAN);
    return outcome;
}

}  // namespace cylindrical
