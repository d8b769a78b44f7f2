/*
 * Converts the literal before cutting it to four bytes, because code page 866 holds one character
 * per byte and UTF-8 does not.
 */
#include "belt/text_word.h"

#include <string>

#include "textio/cp866.h"

namespace belt {

textio::Word text_word(const char* utf8) {
    std::string bytes = textio::utf8_to_cp866(utf8);
    textio::Word w;
    for (std::size_t k = 0; k < bytes.size() && k < 4; ++k) w.c[k] = bytes[k];
    return w;
}

}  // namespace belt
