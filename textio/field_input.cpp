// A read statement: the fields of a layout taken from one or more lines.
#include <stdexcept>

#include "textio/io.h"
#include "textio/layout_items.h"
#include "textio/number_input.h"

namespace textio {

namespace {
class FieldReader {
public:
    explicit FieldReader(LineSource& source) : source_(source) { next_line(); }

    void next_line() {
        line_ = source_.next_line();
        pos_ = 0;
    }
    void skip(int columns) { pos_ += static_cast<std::size_t>(columns); }

    void read(const LayoutItem& field, const Target& target) {
        bool fits = (field.kind == LayoutItem::REAL_FIELD && target.kind == Target::REAL) ||
                    (field.kind == LayoutItem::INTEGER_FIELD && target.kind == Target::INTEGER) ||
                    (field.kind == LayoutItem::WORD_FIELD && target.kind == Target::WORD);
        if (!fits) throw std::logic_error("read: target of another type for field " + field.field_name());
        const std::string& unit = source_.unit_name();
        if (target.kind == Target::REAL)
            *static_cast<Real*>(target.p) = Real(real_field(number_text(field.width), field.decimals, unit));
        else if (target.kind == Target::INTEGER)
            *static_cast<std::int32_t*>(target.p) = integer_field(number_text(field.width), unit);
        else
            *static_cast<Word*>(target.p) = word(field.width);
    }

private:
    // The next w columns (blanks past the end of the line), or fewer when a
    // comma ends the field; the next field begins behind the comma.
    std::string number_text(int w) {
        std::string text;
        for (int k = 0; k < w; ++k) {
            char c = pos_ < line_.size() ? line_[pos_] : ' ';
            ++pos_;
            if (c == ',') break;
            text += c;
        }
        return text;
    }

    // Aw: w characters as they stand; a narrower field fills the word with
    // blanks, a wider one keeps its last four characters.
    Word word(int w) {
        std::string text;
        for (int k = 0; k < w; ++k, ++pos_) text += pos_ < line_.size() ? line_[pos_] : ' ';
        if (text.size() > 4) text.erase(0, text.size() - 4);
        Word result;
        for (std::size_t k = 0; k < text.size(); ++k) result.c[k] = text[k];
        return result;
    }

    LineSource& source_;
    std::string line_;
    std::size_t pos_ = 0;
};
}  // namespace

void read_fields(LineSource& source, Layout layout, std::span<const Target> targets) {
    const ParsedLayout& parsed = parsed_layout(layout);
    const std::vector<LayoutItem>& parts = parsed.items;
    if (!targets.empty() && !parsed.has_field)
        throw std::logic_error(std::string("read: targets for a layout without fields: ") + layout.text());
    FieldReader in(source);  // every read statement takes a new line
    std::size_t next = 0;
    for (;;) {
        for (const LayoutItem& part : parts) {
            switch (part.kind) {
                case LayoutItem::SLASH: in.next_line(); break;
                case LayoutItem::BLANKS: in.skip(part.width); break;
                case LayoutItem::TEXT: throw std::logic_error("read: a literal in an input layout");
                default:
                    // The rest of the line is ignored once the targets are filled.
                    if (next == targets.size()) return;
                    in.read(part, targets[next++]);
            }
        }
        if (next == targets.size()) return;
        in.next_line();  // more targets: the layout again, on a new line
    }
}

}  // namespace textio
