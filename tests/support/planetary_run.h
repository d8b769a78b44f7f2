// Whole runs of the planetary reducer programs on scripted answers, and the
// checks that every printed mesh and variant must pass.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/reducer_run.h"

namespace testing_support {

// The answers by question name, preset to the default run: NP 1, BETFS 0,
// TT 500, NT 50, NW 3, ZAMFS 24, TIPRE 11 (SOLK: 10 with UREMA 4.8).
std::map<std::string, std::string> planetary_answers(const std::string& program);

// Runs `program` in a fresh folder holding the shipped VEMPART.DAT: the two
// data-file answers, the student's name and group, then the twelve values.
ReducerRun run_planetary(const std::string& program, const std::map<std::string, std::string>& answers);

// One printed mesh, with the stage heading it belongs to.
struct PrintedMesh {
    bool slow;           // under the slow stage's heading
    bool ring;           // the satellite-ring mesh
    double stage_ratio;  // the ratio printed in the stage heading
    double psiba;        // the face width ratio printed there
    Block values;        // the labelled values of the mesh
};

// The report of one design variant, in the order of the file.
struct PrintedVariant {
    std::vector<PrintedMesh> meshes;
    std::vector<Block> costs;  // the masses-and-costs block with KPD; one at most
    bool not_designed = false;
    int warnings = 0;
};

// The variants of a results file: a new one begins with every slow-stage
// heading (TIRNOS, TIRN) or sun-satellite mesh heading (SOLK), and with a
// not-designable line that follows a finished variant.
std::vector<PrintedVariant> planetary_variants(const std::string& file, bool one_stage);

// Identities of one stage: the tooth numbers, the shared satellite and
// centre distance, the torques, forces and the overload stress.
void check_planetary_stage(const PrintedMesh& sun, const PrintedMesh& ring, double NW, double OMEG, double TTED);

// Counts the occurrences of `text` in `in`.
int count_of(const std::string& in, const std::string& text);

}  // namespace testing_support
