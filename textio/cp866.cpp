/*
 * Converts text between UTF-8 and code page 866 through one table, UPPER_HALF, indexed by the byte
 * less 0x80. Towards UTF-8 a byte is looked up directly and put_utf8 encodes the result. In the
 * other direction each sequence is decoded and checked, then cp866_of searches for its byte.
 */
#include "textio/cp866.h"

#include <cstdint>

namespace textio {

namespace {
// Unicode code points of the bytes 0x80 to 0xFF.
constexpr char32_t UPPER_HALF[128] = {
    // 0x80-0x9F: А to Я
    0x410, 0x411, 0x412, 0x413, 0x414, 0x415, 0x416, 0x417, 0x418, 0x419, 0x41A, 0x41B, 0x41C, 0x41D, 0x41E, 0x41F,
    0x420, 0x421, 0x422, 0x423, 0x424, 0x425, 0x426, 0x427, 0x428, 0x429, 0x42A, 0x42B, 0x42C, 0x42D, 0x42E, 0x42F,
    // 0xA0-0xAF: а to п
    0x430, 0x431, 0x432, 0x433, 0x434, 0x435, 0x436, 0x437, 0x438, 0x439, 0x43A, 0x43B, 0x43C, 0x43D, 0x43E, 0x43F,
    // 0xB0-0xDF: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C,
    0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518,
    0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0-0xEF: р to я
    0x440, 0x441, 0x442, 0x443, 0x444, 0x445, 0x446, 0x447, 0x448, 0x449, 0x44A, 0x44B, 0x44C, 0x44D, 0x44E, 0x44F,
    // 0xF0-0xFF
    0x401, 0x451, 0x404, 0x454, 0x407, 0x457, 0x40E, 0x45E, 0xB0, 0x2219, 0xB7, 0x221A, 0x2116, 0xA4, 0x25A0, 0xA0};

char cp866_of(char32_t u) {
    if (u < 0x80) return static_cast<char>(u);
    // The Cyrillic letters, by far the most frequent, lie in three runs.
    if (u >= 0x410 && u <= 0x43F) return static_cast<char>(0x80 + (u - 0x410));
    if (u >= 0x440 && u <= 0x44F) return static_cast<char>(0xE0 + (u - 0x440));
    // Finds what lies outside the runs, such as U+0401 at index 112, which gives byte 0xF0.
    for (int i = 0; i < 128; ++i)
        if (UPPER_HALF[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

void put_utf8(std::string& s, char32_t u) {
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // Three bytes are enough, as the largest table entry is 0x25A0. For example, 0x2500
        // becomes E2 94 80.
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
}
}  // namespace

std::string utf8_to_cp866(std::string_view utf8) {
    // One byte out for every character in: never more than the bytes in.
    std::string out(utf8.size(), '\0');
    char* p = out.data();
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            *p++ = static_cast<char>(b);
            ++i;
            continue;
        }
        // The leading bits of the first byte give the length; 0 marks a byte that cannot start a
        // sequence.
        int len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > utf8.size()) {
            *p++ = '?';  // a stray or cut byte
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For D0 96 this gives 0x10, then 0x10 << 6 | 0x16 = 0x416, which becomes byte
        // 0x86.
        char32_t u = b & (0x7F >> len);
        bool valid = true;
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) valid = false;
            u = (u << 6) | (c & 0x3F);
        }
        if (!valid) {
            *p++ = '?';
            // Only the first byte is passed over, so readable characters behind a broken start
            // survive: E2 41 42 gives "?AB".
            ++i;
            continue;
        }
        *p++ = cp866_of(u);
        i += static_cast<std::size_t>(len);
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::string cp866_to_utf8(const std::string& bytes) {
    std::string out;
    // Two bytes fit a Cyrillic letter; box drawing takes three, and the string then grows if
    // needed.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        put_utf8(out, b < 0x80 ? char32_t(b) : UPPER_HALF[b - 0x80]);
    }
    return out;
}

}  // namespace textio
