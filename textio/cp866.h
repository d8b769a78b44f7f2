// Code page 866, the code page of every text the programs read and write.
#pragma once

#include <string>
#include <string_view>

namespace textio {

// UTF-8 text as code page 866 bytes; a character that code page 866 lacks
// becomes '?'.  ASCII is unchanged.
std::string utf8_to_cp866(std::string_view utf8);
// Code page 866 bytes as UTF-8 text.
std::string cp866_to_utf8(const std::string& bytes);

}  // namespace textio
