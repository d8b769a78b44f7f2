// The records of a write statement: the layout interpreted over the items.
#include <stdexcept>

#include "textio/io.h"
#include "textio/layout_items.h"

namespace textio {

namespace {
// Aw: the first w characters of the word; a wider field is blank-filled on the left.
std::string format_word(const Word& word, int w) {
    if (w <= 4) return std::string(word.c, static_cast<std::size_t>(w));
    return std::string(static_cast<std::size_t>(w - 4), ' ') + std::string(word.c, 4);
}

std::string format_item(const LayoutItem& field, const Item& item) {
    bool fits = (field.kind == LayoutItem::REAL_FIELD && item.kind == Item::REAL) ||
                (field.kind == LayoutItem::INTEGER_FIELD && item.kind == Item::INTEGER) ||
                (field.kind == LayoutItem::WORD_FIELD && item.kind == Item::WORD);
    if (!fits) throw std::logic_error("write: item of another type for field " + field.field_name());
    if (item.kind == Item::REAL) return format_real(item.r, field.width, field.decimals);
    if (item.kind == Item::INTEGER) return format_integer(item.i, field.width);
    return format_word(item.w, field.width);
}

class RecordWriter {
public:
    // Text after skipped columns makes them blanks; skipped columns at the
    // end of a record are never written.
    void put(const std::string& text) {
        record_.append(pending_blanks_, ' ');
        pending_blanks_ = 0;
        record_ += text;
    }
    void skip(int columns) { pending_blanks_ += static_cast<std::size_t>(columns); }
    void end_record() {
        records_.push_back(std::move(record_));
        record_.clear();
        pending_blanks_ = 0;
    }
    std::vector<std::string> finish() {
        end_record();
        return std::move(records_);
    }

private:
    std::vector<std::string> records_;
    std::string record_;
    std::size_t pending_blanks_ = 0;
};
}  // namespace

std::vector<std::string> format_records(Layout layout, std::span<const Item> items) {
    const std::vector<LayoutItem>& parts = layout_items(layout);
    if (!items.empty() && !has_field(parts))
        throw std::logic_error(std::string("write: items for a layout without fields: ") + layout.text());
    RecordWriter out;
    std::size_t next = 0;
    for (;;) {
        for (const LayoutItem& part : parts) {
            switch (part.kind) {
                case LayoutItem::TEXT: out.put(part.text); break;
                case LayoutItem::BLANKS: out.skip(part.width); break;
                case LayoutItem::SLASH: out.end_record(); break;
                default:
                    // The statement ends at the first field without an item.
                    if (next == items.size()) return out.finish();
                    out.put(format_item(part, items[next++]));
            }
        }
        if (next == items.size()) return out.finish();
        out.end_record();  // more items: the layout again, on a new record
    }
}

}  // namespace textio
