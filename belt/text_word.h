// A 4-character text word (A4) from a UTF-8 literal of the source.
#pragma once

#include "textio/io.h"

namespace belt {

// The literal's code page 866 bytes, blank-filled to four characters.
textio::Word text_word(const char* utf8);

}  // namespace belt
