// The main routine of BELT, the belt drive program.
#pragma once

namespace belt {

// The whole run, from the results file to the stop.
void belt_main();

}  // namespace belt
