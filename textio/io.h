// Record input and output of the console, the results file and the data file.
//
// Output: every write statement formats its items by a Layout into records.
// On the console the first character of a record is a carriage control
// ("0" an empty line first, "1" a new page, "+" the same line, anything else a
// new line) and is not shown; the results file gets each record whole,
// followed by CR LF.  Blank columns of an nX item that no text follows on
// the record are not written.  Program texts are UTF-8 in the source and are
// written as code page 866.
//
// Input: every read statement takes one new line (or one line per record of
// its layout) and reads fixed-width fields from it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "textio/block_output.h"
#include "textio/layout.h"
#include "textio/real.h"
#include "textio/run_error.h"

namespace textio {

// A 4-character text word (A4), code page 866 bytes.
struct Word {
    char c[4] = {' ', ' ', ' ', ' '};
};

// A 20-character text, held as five words and read and written with 5A4.
struct StudentText {
    Word w[5];
};

// One value of a write statement.
struct Item {
    enum Kind { REAL, INTEGER, WORD } kind;
    float r = 0;
    std::int32_t i = 0;
    Word w;
    Item(Real x) : kind(REAL), r(x.value()) {}
    Item(Ext x) : kind(REAL), r(Real(x).value()) {}
    Item(float x) : kind(REAL), r(x) {}
    Item(std::int32_t x) : kind(INTEGER), i(x) {}
    Item(Word x) : kind(WORD), w(x) {}
    Item(double) = delete;
};

// One target of a read statement.
struct Target {
    enum Kind { REAL, INTEGER, WORD } kind;
    void* p;
};

namespace detail {
inline void add(std::vector<Item>& v, const Item& x) { v.push_back(x); }
inline void add(std::vector<Item>& v, const StudentText& t) {
    for (const Word& w : t.w) v.push_back(Item(w));
}
inline void add(std::vector<Item>& v, std::span<const Real> xs) {
    for (Real x : xs) v.push_back(Item(x));
}
inline void add(std::vector<Target>& v, Real& x) { v.push_back({Target::REAL, &x}); }
inline void add(std::vector<Target>& v, std::int32_t& x) { v.push_back({Target::INTEGER, &x}); }
inline void add(std::vector<Target>& v, Word& x) { v.push_back({Target::WORD, &x}); }
inline void add(std::vector<Target>& v, StudentText& t) {
    for (Word& w : t.w) add(v, w);
}
inline void add(std::vector<Target>& v, std::span<Real> xs) {
    for (Real& x : xs) add(v, x);
}
template <class T, class... Args>
std::vector<T> collect(Args&&... args) {
    std::vector<T> v;
    (add(v, std::forward<Args>(args)), ...);
    return v;
}

// The items of the write statement being made: one list serves them all.
std::vector<Item>& statement_items();
template <class... Args>
std::span<const Item> items_of(const Args&... items) {
    std::vector<Item>& v = statement_items();
    v.clear();
    (add(v, items), ...);
    return v;
}
// Formats a write statement and hands its records to the console and, when
// `both`, to the results file.
void write_statement(Layout layout, std::span<const Item> items, bool both);
}  // namespace detail

// ---- Formatting (pure; what the units write) --------------------------------

// The records that one write statement makes, as code page 866 bytes.
// Trailing blank columns of nX items are already left out.
std::vector<std::string> format_records(Layout layout, std::span<const Item> items);

// Fw.d and Iw of one value, exactly as a record holds them.
std::string format_real(float x, int w, int d);
std::string format_integer(std::int32_t x, int w);

// Reads the fields of `layout` from `lines` into `targets`; `next_line` gives
// the next line when the layout or the targets need one (the first line too).
// `unit` names the unit in an error message ("CON", "QUIBRO.DAT").
// Raises F6101 (integer) or F6103 (real) for a field that is not a number,
// F6100 (integer) or F6104 (real) for a value too large for its type.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end; raises the end-of-input error
    // when there is none.
    virtual std::string next_line() = 0;
    virtual const std::string& unit_name() const = 0;
};
void read_fields(LineSource& source, Layout layout, std::span<const Target> targets);

// ---- Units ----------------------------------------------------------------

struct Records;

// Output of both units: a terminal gets every statement as it ends; a
// redirected console and the results file get their bytes in large blocks,
// and both units are flushed before a typed line is read, at the stop and
// at a run-time error.  A write that fails raises F6420 for the unit
// (": WRITE(CON)", ": WRITE(MERDOK.REZ)").

// The console.  Standard input and output unless bound elsewhere (tests).
// When standard output is a terminal whose locale is UTF-8, output is
// turned into UTF-8 and typed input from UTF-8 into code page 866.
class Console : public LineSource {
public:
    Console();
    // Binds the console to other streams (tests), which get every statement
    // as it ends; `transcode` as for a UTF-8 terminal.
    void bind(std::FILE* in, std::FILE* out, bool transcode);
    void write(const Records& records);
    // Ends the open line (CR LF) and writes a text line as it stands.
    void write_final(const std::string& text);
    void flush() { out_.flush(name_); }
    // As flush, for the end by a run-time error: a refusal is ignored.
    void flush_quietly() { out_.write_out(); }
    // Flushes both units, then takes the typed line.
    std::string next_line() override;
    const std::string& unit_name() const override { return name_; }

private:
    std::FILE* in_;
    BlockOutput out_;
    bool transcode_;
    std::string name_ = "CON";
};

// The results file, created new in the current directory.
class ResultsFile {
public:
    // Raises F6415 when the file exists (nothing is written anywhere).
    void open(const std::string& name);
    bool is_open() const { return out_.stream() != nullptr; }
    void write(const Records& records);
    void flush() { out_.flush(name_); }
    // Writes what is left and closes the file; raises the write error when
    // the file refuses the bytes, closed all the same.
    void close();
    // As close, for the end by a run-time error: a refusal is ignored.
    void close_quietly();
    // Binds to an already open stream instead (tests), which gets every
    // statement as it ends; close() then only flushes it, the caller keeps it.
    void bind(std::FILE* f, const std::string& name);

private:
    int write_and_close();  // the error number, 0 when all went well
    BlockOutput out_;
    bool owned_ = false;  // opened here (closed here) rather than bound
    std::string name_;
};

// A data file, opened as an existing file and read line by line.
class DataFile : public LineSource {
public:
    // Raises F6416 when the file cannot be opened, saying why ("file not
    // found", "is a folder", "permission denied").
    explicit DataFile(const std::string& name);
    ~DataFile() override;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    template <class... Args>
    void read(Layout layout, Args&&... targets) {
        auto t = detail::collect<Target>(std::forward<Args>(targets)...);
        read_fields(*this, layout, t);
    }
    void close();
    std::string next_line() override;
    const std::string& unit_name() const override { return name_; }

private:
    std::FILE* file_ = nullptr;
    std::string name_;
};

Console& console();
ResultsFile& results();

// ---- Statements -------------------------------------------------------------

// Creates the results file (first statement of every main program).
inline void open_results(const std::string& name) { results().open(name); }

// A write to the console only.
template <class... Args>
void screen_only(Layout layout, const Args&... items) {
    detail::write_statement(layout, detail::items_of(items...), false);
}

// A write to the console, then the same write to the results file.
template <class... Args>
void write_both(Layout layout, const Args&... items) {
    detail::write_statement(layout, detail::items_of(items...), true);
}

// A read of one new console line (one per record of the layout).
template <class... Args>
void read_console(Layout layout, Args&&... targets) {
    auto t = detail::collect<Target>(std::forward<Args>(targets)...);
    read_fields(console(), layout, t);
}

// The normal end of a run: thrown by stop_run, caught by run_program.
struct StopRun {};
[[noreturn]] inline void stop_run() { throw StopRun{}; }

// Runs a program's main routine to its stop or its run-time error and gives
// the exit code: 0 after STOP_RUN ("Stop - Program terminated." on standard
// output), the error's code after a RunError (its message on standard error,
// after everything written before it).  Open files are closed in both cases;
// a write that fails at the end is reported as the write error, exit code 1.
// A standard stream closed at the start keeps its descriptor from the files
// the program opens: it reads as the end of input and refuses every write.
int run_program(void (*main_routine)());

}  // namespace textio
