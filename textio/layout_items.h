// A layout taken apart at run time into its items, repeat counts unrolled,
// for the record writer and the field reader.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "textio/layout.h"

namespace textio {

struct LayoutItem {
    enum Kind { TEXT, BLANKS, REAL_FIELD, INTEGER_FIELD, WORD_FIELD, SLASH } kind;
    std::string text;  // TEXT: code page 866 bytes
    int width = 0;     // BLANKS: columns; a field: w
    int decimals = 0;  // REAL_FIELD: d

    bool is_field() const { return kind == REAL_FIELD || kind == INTEGER_FIELD || kind == WORD_FIELD; }
    // The field as written in a layout ("F6.2", "I4", "A4"), for messages.
    std::string field_name() const;
};

// A layout's items with what the record writer needs of them every time.
struct ParsedLayout {
    std::vector<LayoutItem> items;
    bool has_field = false;
    std::size_t pass_bytes = 0;  // the most bytes one pass over the items writes
};

// Taken apart on first use; the same layout is never parsed twice in a run.
const ParsedLayout& parsed_layout(Layout layout);

}  // namespace textio
