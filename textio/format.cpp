// The records of a write statement: the layout interpreted over the items.
#include <stdexcept>

#include "textio/io.h"
#include "textio/layout_items.h"
#include "textio/records.h"

namespace textio {

namespace {
// Aw: the first w characters of the word; a wider field is blank-filled on the left.
void append_word(std::string& out, const Word& word, int w) {
    if (w <= 4) {
        out.append(word.c, static_cast<std::size_t>(w));
        return;
    }
    out.append(static_cast<std::size_t>(w - 4), ' ');
    out.append(word.c, 4);
}

class RecordWriter {
public:
    explicit RecordWriter(Records& out) : out_(out) {}
    // Where the next text goes.  Text after skipped columns makes them
    // blanks; skipped columns at the end of a record are never written.
    std::string& text() {
        out_.bytes.append(pending_blanks_, ' ');
        pending_blanks_ = 0;
        return out_.bytes;
    }
    void skip(int columns) { pending_blanks_ += static_cast<std::size_t>(columns); }
    void end_record() {
        out_.ends.push_back(out_.bytes.size());
        pending_blanks_ = 0;
    }
    void item(const LayoutItem& field, const Item& item) {
        bool fits = (field.kind == LayoutItem::REAL_FIELD && item.kind == Item::REAL) ||
                    (field.kind == LayoutItem::INTEGER_FIELD && item.kind == Item::INTEGER) ||
                    (field.kind == LayoutItem::WORD_FIELD && item.kind == Item::WORD);
        if (!fits) throw std::logic_error("write: item of another type for field " + field.field_name());
        if (item.kind == Item::REAL)
            append_real(text(), item.r, field.width, field.decimals);
        else if (item.kind == Item::INTEGER)
            append_integer(text(), item.i, field.width);
        else
            append_word(text(), item.w, field.width);
    }

private:
    Records& out_;
    std::size_t pending_blanks_ = 0;
};
}  // namespace

void format_into(Records& out, Layout layout, std::span<const Item> items) {
    const std::vector<LayoutItem>& parts = layout_items(layout);
    if (!items.empty() && !has_field(parts))
        throw std::logic_error(std::string("write: items for a layout without fields: ") + layout.text());
    RecordWriter writer(out);
    std::size_t next = 0;
    for (;;) {
        for (const LayoutItem& part : parts) {
            switch (part.kind) {
                case LayoutItem::TEXT: writer.text() += part.text; break;
                case LayoutItem::BLANKS: writer.skip(part.width); break;
                case LayoutItem::SLASH: writer.end_record(); break;
                default:
                    // The statement ends at the first field without an item.
                    if (next == items.size()) return writer.end_record();
                    writer.item(part, items[next++]);
            }
        }
        writer.end_record();
        if (next == items.size()) return;
        // more items: the layout again, on a new record
    }
}

std::vector<std::string> format_records(Layout layout, std::span<const Item> items) {
    Records r;
    format_into(r, layout, items);
    std::vector<std::string> records;
    std::size_t begin = 0;
    for (std::size_t end : r.ends) {
        records.emplace_back(r.bytes, begin, end - begin);
        begin = end;
    }
    return records;
}

namespace detail {
std::vector<Item>& statement_items() {
    static std::vector<Item> items;
    return items;
}

void write_statement(Layout layout, std::span<const Item> items, bool both) {
    static Records records;
    records.clear();
    format_into(records, layout, items);
    console().write(records);
    if (both) results().write(records);
}
}  // namespace detail

}  // namespace textio
