// The records of one write statement, laid out one after another in a single
// byte string, so that formatting a statement allocates nothing once the
// buffers have grown to the longest statement.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "textio/layout.h"

namespace textio {

struct Item;

struct Records {
    std::string bytes;              // code page 866, the records in order
    std::vector<std::size_t> ends;  // where each record ends in `bytes`
    void clear() {
        bytes.clear();
        ends.clear();
    }
};

// Appends the records of a write statement (trailing nX columns left out).
void format_into(Records& out, Layout layout, std::span<const Item> items);

// Writes Fw.d or Iw of one value into the w blanks at `out`, exactly as a
// record holds it, and gives the end of the field.
char* put_real(char* out, float x, int w, int d);
char* put_integer(char* out, std::int32_t x, int w);

}  // namespace textio
