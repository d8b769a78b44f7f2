#include "gear/range_check.h"

#include "textio/io.h"

namespace gear {

// The messages of a refused value, up to the field of the bound.
#define ABOVE_MAXIMUM R"(" ЗAДAHHAЯ BEЛИЧИHA ПPEBЫШAET MAKCИMAЛЬHOE" / " ДOПУCTИMOE ЗHAЧEHИE,PABHOE" )"
// A macro, because the text must join the adjacent field literal into one layout.
#define BELOW_MINIMUM R"(" ЗAДAHHAЯ BEЛИЧИHA MEHEE MИHИMAЛЬHOГO" / " ДOПУCTИMOГO ЗHAЧEHИЯ,PABHOГO" )"

namespace {
void repeat_input() { textio::screen_only(R"(" ПOBTOPИTE BBOД BEЛИЧИHЫ")"); }
}  // namespace

void refuse(textio::Layout reason, INTEGER& IERR) {
    IERR = 1;
    textio::screen_only(reason);
    repeat_input();
}

void check_above_zero(const Real& X, INTEGER& IERR) {
    IERR = 0;
    // No smallest value to name: any positive one will do.
    if (!(X > 0)) refuse(R"(" ЗAДAHHAЯ BEЛИЧИHA ДOЛЖHA БЫTЬ БOЛЬШE HУЛЯ")", IERR);
}

void check_int_range(const INTEGER& MIN, const INTEGER& MAX, const INTEGER& X, INTEGER& IERR) {
    IERR = 0;
    if (!(X > MAX || X < MIN)) return;
    IERR = 1;
    if (X > MAX)
        textio::screen_only(ABOVE_MAXIMUM "I4", MAX);
    else
        textio::screen_only(BELOW_MINIMUM "I4", MIN);
    repeat_input();
}

void check_real_range(const Real& MIN, const Real& MAX, const Real& X, INTEGER& IERR) {
    IERR = 0;
    if (!(X > MAX || X < MIN)) return;
    IERR = 1;
    if (X > MAX)
        textio::screen_only(ABOVE_MAXIMUM "F12.5", MAX);
    else
        textio::screen_only(BELOW_MINIMUM "F12.5", MIN);
    repeat_input();
}

}  // namespace gear
