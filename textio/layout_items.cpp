/*
 * Turns a layout string into a flat list of items, so that its users need no nesting or repeat
 * counts. A lookup in parsed_layout parses a string on its first use, then sums up what the
 * finished list holds; later lookups return the stored result. Nested groups are parsed by
 * recursion, all levels advancing one shared position. Syntax is not checked again here, because a
 * Layout can only be built from text that passed the compile-time check.
 */
#include "textio/layout_items.h"

#include <unordered_map>

#include "textio/cp866.h"

namespace textio {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int number(const char* s, std::size_t& i) {
    int n = 0;
    while (is_digit(s[i])) n = n * 10 + (s[i++] - '0');
    return n;
}

void append(std::vector<LayoutItem>& out, const LayoutItem& item, int count) {
    for (int k = 0; k < count; ++k) out.push_back(item);
}

// Appends the items from s[i] up to the closing parenthesis of a group or the
// end.  The text was checked when the program was compiled.
void parse(const char* s, std::size_t& i, std::vector<LayoutItem>& out) {
    for (;;) {
        while (s[i] == ' ' || s[i] == ',') ++i;
        char c = s[i];
        if (c == '\0') return;
        if (c == ')') {
            // Stepping past the parenthesis lets the caller resume right after its group.
            ++i;
            return;
        }
        if (c == '/') {
            out.push_back({LayoutItem::SLASH, {}, 0, 0});
            ++i;
            continue;
        }
        int count = is_digit(c) ? number(s, i) : 1;
        c = s[i++];
        if (c == '"') {
            std::size_t start = i;
            bool doubled = false;
            // Only a quote not followed by another ends the literal; the body steps over both
            // quotes of a pair.
            while (!(s[i] == '"' && s[i + 1] != '"')) {
                if (s[i] == '"') {
                    doubled = true;
                    ++i;
                }
                ++i;
            }
            std::string_view literal(s + start, i - start);
            ++i;
            std::string text;
            if (doubled) {
                // A doubled quote stands for one.
                for (std::size_t k = 0; k < literal.size(); ++k) {
                    text += literal[k];
                    if (literal[k] == '"') ++k;
                }
                // The view now points into text, which is declared outside this block so that it
                // outlives the conversion below.
                literal = text;
            }
            append(out, {LayoutItem::TEXT, utf8_to_cp866(literal), 0, 0}, count);
        } else if (c == 'X') {
            // The count becomes the width of a single item: 5X is one item of 5 columns, while 3I4
            // is three items.
            out.push_back({LayoutItem::BLANKS, {}, count, 0});
        } else if (c == '(') {
            std::vector<LayoutItem> group;
            parse(s, i, group);
            // The group is parsed once and copied: 2(I4 1X) gives I4, 1X, I4, 1X.
            for (int k = 0; k < count; ++k) out.insert(out.end(), group.begin(), group.end());
        } else {
            int width = number(s, i);
            int decimals = 0;
            if (c == 'F') {
                ++i;  // the point
                decimals = number(s, i);
            }
            LayoutItem::Kind kind = c == 'F' ? LayoutItem::REAL_FIELD
                                    : c == 'I' ? LayoutItem::INTEGER_FIELD
                                               : LayoutItem::WORD_FIELD;
            append(out, {kind, {}, width, decimals}, count);
        }
    }
}
}  // namespace

std::string LayoutItem::field_name() const {
    std::string w = std::to_string(width);
    if (kind == REAL_FIELD) return "F" + w + "." + std::to_string(decimals);
    return (kind == INTEGER_FIELD ? "I" : "A") + w;
}

const ParsedLayout& parsed_layout(Layout layout) {
    // A layout is a string literal: each one is taken apart once per run.
    static std::unordered_map<const char*, ParsedLayout> parsed;
    // The key is the address, not the characters, so the text must stay in place unchanged.
    auto [at, is_new] = parsed.try_emplace(layout.text());
    ParsedLayout& p = at->second;
    if (is_new) {
        std::size_t i = 0;
        parse(layout.text(), i, p.items);
        for (const LayoutItem& item : p.items) {
            p.has_field = p.has_field || item.is_field();
            // For "ab" 3X F6.2 this adds 2 + 3 + 6 = 11; a slash has width 0.
            p.pass_bytes += item.kind == LayoutItem::TEXT ? item.text.size() : static_cast<std::size_t>(item.width);
        }
    }
    // Later insertions do not move map elements, so the reference stays valid.
    return p;
}

}  // namespace textio
