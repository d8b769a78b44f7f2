// What the input dialogue of each cylindrical program asks and writes: the
// student header texts, the questions with their prompts and bounds, the
// values set without a question, and the echo layouts.  One routine
// (input_dialogue.cpp) runs any of these descriptions.
#pragma once

#include <span>

#include "gear/data_areas.h"
#include "gear/program.h"
#include "textio/layout.h"

namespace cylindrical {

// The data-area field that an answer goes to.  An INTEGER field is read
// with I1 and checked as an integer; a REAL one with the program's field.
struct AnswerField {
    gear::Real gear::DesignData::*design = nullptr;
    gear::Real gear::TableData::*table = nullptr;
    gear::INTEGER gear::DesignData::*integer = nullptr;
    constexpr AnswerField(gear::Real gear::DesignData::*p) : design(p) {}
    constexpr AnswerField(gear::Real gear::TableData::*p) : table(p) {}
    constexpr AnswerField(gear::INTEGER gear::DesignData::*p) : integer(p) {}
};

// Further bounds, tested only on an answer that the question's own bounds
// accept (so a value out of those bounds gets their messages).  They refuse
// answers that the design cannot use, with the same messages as the fixed
// bounds, naming the bound that the answer misses; "above 0" and the sign
// of the mesh, which have no bound to name, say what the value must be.
enum class FurtherBound {
    NONE,
    // A count: at least 1, and a fractional answer is refused, the whole
    // number below it being shown as the maximum.
    COUNT,
    // A whole number: a fractional answer is refused likewise.
    WHOLE,
    // Above 0 (a divisor, or a size that 0 would leave undefined).
    POSITIVE,
    // At least 1: reducer type 0 has no price row.
    REDUCER_TYPE,
    // The largest helix angle is not below a positive smallest one.
    NOT_BELOW_BETMI,
    // With a given pinion hardness (HRC1FS above 1) the wheel's value is
    // used as entered, so it must be given too: above 0.
    GIVEN_WITH_HRC1FS,
    // The sign of the mesh, 1 (external teeth) or -1 (internal): a value
    // between them gives a centre distance of no real mesh.
    MESH_SIGN,
};

struct Question {
    textio::Layout prompt;
    AnswerField field;
    gear::Real min, max;  // inclusive; a question without bounds takes the whole range
    FurtherBound further = FurtherBound::NONE;
    // Before the answer is read: are hardness, face-width ratio and ratio
    // split all left to vary?  Then the dialogue starts again from the first
    // question.
    bool restart_test = false;
    // Asked only for the coaxial reducer type (TIPRE 4).
    bool given_centre_distance = false;
};

// Which values the second echo record lists: those of the two-stage or of
// the single-stage dialogue.
enum class EchoValues { TWO_STAGE, SINGLE_STAGE };

struct Dialogue {
    // Console lines before the name is read, and the name's line to both outputs.
    textio::Layout department_prompt, name_line;
    // The field of every REAL answer.
    textio::Layout real_field;
    // Fields set to 1 instead of being asked.
    std::span<const AnswerField> set_to_one;
    std::span<const Question> questions;
    // The console note on the reducer type (TIPRE) after the last question.
    bool reducer_type_note;
    textio::Layout echo_first, echo_second;
    EchoValues echo_values;
    // The echo ends with the line of TIPRE.
    bool echo_reducer_type;
};

const Dialogue& dialogue_of(gear::Program program);

}  // namespace cylindrical
