// Layouts of records, in the notation in which the reports are written:
//
//   "text"      a literal (a double quote inside it is written twice: "A ""B""")
//   r"text"     the literal r times
//   nX          n blank columns
//   [r]Fw.d     real fields          [r]Iw   integer fields
//   [r]Aw       text words (A1, A2, A4)
//   r( ... )    a group repeated r times
//   /           ends the record (on input: the line)
//
// Items are separated by blanks or commas.  A Layout is checked when the
// program is compiled: a malformed layout string does not compile.
#pragma once

#include <cstddef>

namespace textio {

namespace layout_syntax {
// Thrown only during constant evaluation, where it stops the compilation.
struct MalformedLayout {};

consteval bool is_digit(char c) { return c >= '0' && c <= '9'; }
consteval bool is_separator(char c) { return c == ' ' || c == ','; }

consteval std::size_t number(const char* s, std::size_t& i) {
    if (!is_digit(s[i])) throw MalformedLayout{};
    std::size_t n = 0;
    while (is_digit(s[i])) n = n * 10 + static_cast<std::size_t>(s[i++] - '0');
    return n;
}

// Checks the items from s[i] to the closing parenthesis (depth > 0) or the end.
consteval void check_items(const char* s, std::size_t& i, int depth) {
    for (;;) {
        while (is_separator(s[i])) ++i;
        char c = s[i];
        if (c == '\0') {
            if (depth > 0) throw MalformedLayout{};
            return;
        }
        if (c == ')') {
            if (depth == 0) throw MalformedLayout{};
            ++i;
            return;
        }
        if (c == '/') { ++i; continue; }
        bool counted = is_digit(c);
        std::size_t count = counted ? number(s, i) : 1;
        if (count == 0) throw MalformedLayout{};
        c = s[i];
        if (c == '"') {
            ++i;
            for (;;) {
                if (s[i] == '\0') throw MalformedLayout{};
                if (s[i] == '"') {
                    if (s[i + 1] == '"') { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == 'X') {
            if (!counted) throw MalformedLayout{};
            ++i;
        } else if (c == '(') {
            ++i;
            check_items(s, i, depth + 1);
        } else if (c == 'F') {
            ++i;
            if (number(s, i) == 0) throw MalformedLayout{};
            if (s[i] != '.') throw MalformedLayout{};
            ++i;
            number(s, i);
        } else if (c == 'I' || c == 'A') {
            ++i;
            if (number(s, i) == 0) throw MalformedLayout{};
        } else {
            throw MalformedLayout{};
        }
        char next = s[i];
        if (!(next == '\0' || next == '/' || next == ')' || is_separator(next) || next == '"'))
            throw MalformedLayout{};
    }
}

consteval void check(const char* s) {
    std::size_t i = 0;
    check_items(s, i, 0);
}
}  // namespace layout_syntax

class Layout {
public:
    consteval Layout(const char* text) : text_(text) { layout_syntax::check(text); }
    const char* text() const { return text_; }

private:
    const char* text_;
};

}  // namespace textio
