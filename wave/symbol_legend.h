// The legend of the report's symbols, written before the first pass.
#pragma once

namespace wave {

void symbol_legend();

}  // namespace wave
