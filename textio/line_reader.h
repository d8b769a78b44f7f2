// Reading one line of a text stream.
#pragma once

#include <cstdio>
#include <string>

namespace textio {

// Lines keep at most this many bytes; the rest of a longer line is read and
// dropped, so that no line can exhaust memory.  No field reaches that far.
constexpr std::size_t MAX_LINE = 4096;

// Reads up to and including the next LF; `line` gets the bytes before it,
// without a CR right before the LF.  The last line may lack its LF.
// False at the end of input, when there is no line left.
bool read_line(std::FILE* f, std::string& line);

}  // namespace textio
