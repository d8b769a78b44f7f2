// The student's name and group that a program asks before its design
// questions.  The texts differ from program to program; the order does not.
#pragma once

#include "textio/io.h"

namespace textio {

struct StudentHeader {
    Layout name_prompt, name_line, group_prompt, group_line;
};

// Each prompt on the console, the 20 typed characters read with 5A4, then
// its line with the text to both outputs.
void ask_student(const StudentHeader& texts, StudentText& name, StudentText& group);

}  // namespace textio
