// The records of a write statement: the layout interpreted over the items.
#include <algorithm>
#include <stdexcept>

#include "textio/io.h"
#include "textio/layout_items.h"
#include "textio/records.h"

namespace textio {

namespace {
// Aw into w blanks: the first w characters of the word; a wider field is
// blank-filled on the left.
char* put_word(char* out, const Word& word, int w) {
    if (w <= 4) return std::copy_n(word.c, w, out);
    return std::copy_n(word.c, 4, out + (w - 4));
}

// Writes the records of one statement straight into the bytes of `out`.
// Before each pass over the layout they get room for the whole pass, all
// blanks, so that skipped columns and the left of a field need no writing.
class RecordWriter {
public:
    explicit RecordWriter(Records& out) : out_(out), used_(out.bytes.size()) {}
    void start_pass(std::size_t most_bytes) {
        // The bytes past the records ended so far are still blanks.
        out_.bytes.resize(used_ + most_bytes, ' ');
        base_ = out_.bytes.data();
        at_ = base_ + used_;
    }
    // Where the next text goes.  Text after skipped columns keeps them as
    // blanks; skipped columns at the end of a record are never written.
    char* text() {
        at_ += pending_blanks_;
        pending_blanks_ = 0;
        return at_;
    }
    void literal(const std::string& t) { at_ = std::copy(t.begin(), t.end(), text()); }
    void skip(int columns) { pending_blanks_ += static_cast<std::size_t>(columns); }
    void end_record() {
        used_ = static_cast<std::size_t>(at_ - base_);
        out_.ends.push_back(used_);
        pending_blanks_ = 0;
    }
    // Gives the bytes back the room that the pass did not take.
    void finish() { out_.bytes.resize(used_); }
    void item(const LayoutItem& field, const Item& item) {
        bool fits = (field.kind == LayoutItem::REAL_FIELD && item.kind == Item::REAL) ||
                    (field.kind == LayoutItem::INTEGER_FIELD && item.kind == Item::INTEGER) ||
                    (field.kind == LayoutItem::WORD_FIELD && item.kind == Item::WORD);
        if (!fits) throw std::logic_error("write: item of another type for field " + field.field_name());
        if (item.kind == Item::REAL)
            at_ = put_real(text(), item.r, field.width, field.decimals);
        else if (item.kind == Item::INTEGER)
            at_ = put_integer(text(), item.i, field.width);
        else
            at_ = put_word(text(), item.w, field.width);
    }

private:
    Records& out_;
    std::size_t used_;  // the bytes of the records ended so far
    char* base_ = nullptr;
    char* at_ = nullptr;
    std::size_t pending_blanks_ = 0;
};
}  // namespace

void format_into(Records& out, Layout layout, std::span<const Item> items) {
    const ParsedLayout& parsed = parsed_layout(layout);
    if (!items.empty() && !parsed.has_field)
        throw std::logic_error(std::string("write: items for a layout without fields: ") + layout.text());
    RecordWriter writer(out);
    std::size_t next = 0;
    for (;;) {
        writer.start_pass(parsed.pass_bytes);
        for (const LayoutItem& part : parsed.items) {
            switch (part.kind) {
                case LayoutItem::TEXT: writer.literal(part.text); break;
                case LayoutItem::BLANKS: writer.skip(part.width); break;
                case LayoutItem::SLASH: writer.end_record(); break;
                default:
                    // The statement ends at the first field without an item.
                    if (next == items.size()) {
                        writer.end_record();
                        return writer.finish();
                    }
                    writer.item(part, items[next++]);
            }
        }
        writer.end_record();
        if (next == items.size()) return writer.finish();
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
