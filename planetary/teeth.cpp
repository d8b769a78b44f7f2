#include "planetary/teeth.h"

#include "gear/involute.h"
#include "textio/io.h"
#include "textio/math.h"

namespace planetary {

namespace {

using textio::Ext;

constexpr int TRIES = 6;
// Each repetition of the ring-shift step raises the sun shift or the
// satellite teeth.  Chosen shifts need one or two; given shifts can converge
// slowly (a hundred and more steps).  A stage still without a ring shift of 0
// or more after this many has no usable set.
constexpr int RING_SHIFT_STEPS = 10000;

bool whole(Ext x) { return x - textio::aint(x) == 0; }

// The ring passes when its teeth are a whole multiple of 4, 3, 5 or 7.
bool divisible(const Real& RING_TEETH) {
    return whole(RING_TEETH / 4) || whole(RING_TEETH / 3) || whole(RING_TEETH / 5) || whole(RING_TEETH / 7);
}

// The shift of a sun or satellite of z teeth, when the routine chooses it.
void choose_shift(const Real& z, const Real& ZMIN, Real& shift) {
    if (z < ZMIN)
        shift = 0.5f;
    else if (z <= 17)
        shift = 0.3f;
}

Ext tangent(Ext x) { return textio::sin(x) / textio::cos(x); }

}  // namespace

bool planetary_teeth(const PlanetaryData& P, const MeshState& S, const Real& STAGE_RATIO, const Real& ZAMAX,
                     const Real& NW, Real& SUN_SHIFT, Real& SATELLITE_SHIFT, Real& RING_SHIFT, Real& SUN_TEETH,
                     Real& SATELLITE_TEETH, Real& RING_TEETH, Real& ALFTW_AG, Real& ALFTW_GB,
                     Real& SHIFT_REDUCTION_AG, Real& SHIFT_REDUCTION_GB, Real& ALFT) {
    const Real& u = STAGE_RATIO;

    // Tooth search: the sun teeth ZAMAX, ZAMAX - NW, ...; within a try the
    // ring candidates Z, Z+1, Z-1, Z+2, Z-2, of which the first divisible
    // one decides the ratio test for the whole try.
    constexpr float RING_STEPS[] = {1, -2, 3, -4};
    Real UAHR = 0;
    bool found = false;
    SUN_TEETH = ZAMAX + NW;
    for (int tried = 1; tried <= TRIES && !found; ++tried) {
        // A sun without teeth ends the search; the teeth of the last try made
        // stay (or, when not even the first could be made, its sun and no ring).
        const Real sun = SUN_TEETH - NW;
        if (sun < 1) {
            if (tried == 1) {
                SUN_TEETH = sun;
                RING_TEETH = 0;
            }
            return false;
        }
        SUN_TEETH = sun;
        RING_TEETH = textio::aint((u - 1) * SUN_TEETH);
        for (int candidate = 0; candidate <= 4; ++candidate) {
            if (candidate > 0) RING_TEETH = RING_TEETH + RING_STEPS[candidate - 1];
            if (!divisible(RING_TEETH)) continue;
            UAHR = RING_TEETH / SUN_TEETH + 1;
            const Real error = textio::abs(UAHR - u) / u;
            if (error > 0.04f) break;
            if (whole((SUN_TEETH + RING_TEETH) / NW)) {
                found = true;
                break;
            }
        }
    }
    if (!found) return false;

    // Satellite teeth, the transverse profile angle and the neighbourhood of
    // the satellites (with 3.14 for pi, not the data file's value).
    const Real satellite_teeth = textio::aint((RING_TEETH - SUN_TEETH) / 2);
    const Real alft = textio::atan(tangent(P.ALF) / textio::cos(S.BET));
    const Real inv_ALFT = textio::involute(alft, gear::TEETH_SEARCH.tangent);
    if (!((SUN_TEETH + satellite_teeth) * textio::sin(3.14f / NW) > satellite_teeth + 2))
        textio::screen_only(R"(5X "ИHTEPФEPEHЦИЯ CATEЛЛИTOB ПPИ" "UAHR=" F5.2)", UAHR);

    // Shifts of sun and satellite, unless the data file gives any.
    Real sun_shift = SUN_SHIFT, satellite_shift = SATELLITE_SHIFT, satellite = satellite_teeth;
    if (SUN_SHIFT == 0 && SATELLITE_SHIFT == 0 && RING_SHIFT == 0) {
        const Ext sin_alft = textio::sin(alft);
        const Real ZMIN = 2 * (P.HL - P.HA - 0.3f) * textio::cos(S.BET) / (sin_alft * sin_alft) + 2;
        choose_shift(SUN_TEETH, ZMIN, sun_shift);
        choose_shift(satellite, ZMIN, satellite_shift);
    }

    // Working angles, and the ring shift that puts both meshes on one centre
    // distance; a negative one raises the sun shift (or adds a satellite
    // tooth) until it is 0 or more.
    Real shift_sum = 0, alftw_ag = 0, alftw_gb = 0, ring_shift = 0;
    for (int step = 0;; ++step) {
        if (step == RING_SHIFT_STEPS) return false;
        shift_sum = sun_shift + satellite_shift;
        if (shift_sum == 0) {
            alftw_ag = alft;
        } else {
            const Real y = 2 * shift_sum * tangent(alft) / (SUN_TEETH + satellite) + inv_ALFT;
            alftw_ag = textio::inverse_involute(y, gear::TEETH_SEARCH);
        }
        const Real c = (RING_TEETH - satellite) * textio::cos(alftw_ag) / (SUN_TEETH + satellite);
        alftw_gb = textio::arccos(c);
        ring_shift = (RING_TEETH - satellite) * (textio::involute(alftw_gb, gear::TEETH_SEARCH.tangent) - inv_ALFT) /
                         (2 * tangent(P.ALF)) +
                     satellite_shift;
        if (!(ring_shift < 0)) break;
        if (sun_shift <= 0.3f)
            sun_shift = sun_shift - ring_shift;
        else
            satellite = satellite + 1;
    }

    ALFT = alft;
    SATELLITE_TEETH = satellite;
    SUN_SHIFT = sun_shift;
    SATELLITE_SHIFT = satellite_shift;
    RING_SHIFT = ring_shift;
    ALFTW_AG = alftw_ag;
    ALFTW_GB = alftw_gb;
    SHIFT_REDUCTION_AG =
        shift_sum - (SUN_TEETH + SATELLITE_TEETH) / 2 * (textio::cos(ALFT) / textio::cos(ALFTW_AG) - 1);
    SHIFT_REDUCTION_GB = (RING_SHIFT - SATELLITE_SHIFT) -
                         (RING_TEETH - SATELLITE_TEETH) / 2 * (textio::cos(ALFT) / textio::cos(ALFTW_GB) - 1);
    return true;
}

}  // namespace planetary
