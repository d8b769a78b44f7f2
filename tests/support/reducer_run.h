// Whole runs of the cylindrical reducer programs on scripted answers, and
// the checks that every printed design must pass.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/report_parse.h"

namespace testing_support {

struct ReducerRun {
    RunResult result;
    std::string file;     // the results file, as UTF-8
    std::string console;  // standard output, as UTF-8
};

// The answers to `questions`, in their order, from a table by question name.
template <std::size_t N>
std::vector<std::string> in_order(const char* const (&questions)[N], const std::map<std::string, std::string>& answers) {
    std::vector<std::string> typed;
    for (const char* q : questions) typed.push_back(answers.at(q));
    return typed;
}

// Runs `program` in `dir` with the student's name and group and then
// `answers`, one a line, and reads the results file `results_name`.
ReducerRun run_answers(const std::string& program, const TempDir& dir, const std::string& results_name,
                       const std::vector<std::string>& answers);

// Runs `program` in a fresh folder holding the shipped data file under
// `data_name`, with the student's name and group and then `answers`, one a line.
ReducerRun run_reducer(const std::string& program, const std::string& data_name,
                       const std::string& results_name, const std::vector<std::string>& answers);

// The labelled values of a report, in blocks that begin at the hardness line,
// a stage heading, the masses and costs, a variant that cannot be designed,
// or the warning after a stage that misses its stress limits.
struct Block {
    std::string heading;
    std::vector<Labelled> values;
    double at(const std::string& name, int occurrence = 0) const;
    std::string text(const std::string& name, int occurrence = 0) const;
};
extern const char* const HARDNESS;
extern const char* const SLOW_STAGE;
extern const char* const FAST_STAGE;
extern const char* const COSTS;
extern const char* const NOT_DESIGNED;
extern const char* const OVERLOADED;
std::vector<Block> blocks(const std::string& file);

// The first value printed under `name` anywhere in the text.
double first_value(const std::string& text, const std::string& name);

// Identities a correctly designed stage satisfies within print rounding.
void check_stage(const Block& stage, double TTED, double SIGN);
// The total price is the sum of its parts.
void check_costs(const Block& costs);
// Every record of the results file stands on the console too, in order.
void expect_same_report(const ReducerRun& run);

}  // namespace testing_support
