// DUF: the wave gear drive program, from its results file to its stop.
#pragma once

namespace wave {

void duf_main();

}  // namespace wave
