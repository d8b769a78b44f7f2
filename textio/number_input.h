// The value of one number field of an input line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace textio {

// Fw.d: blanks ignored, empty = 0, digits without a typed point scaled by
// 10^-d.  Raises F6103 (not a number) or F6104 (too large for a REAL),
// naming `unit` in the READ statement part.
float real_field(std::string_view field, int decimals, const std::string& unit);
// Iw: blanks ignored, empty = 0, an optional sign and digits.  Raises F6101
// (not a number) or F6100 (outside the 32-bit range).
std::int32_t integer_field(std::string_view field, const std::string& unit);

}  // namespace textio
