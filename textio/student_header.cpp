/*
 * Fills name and then group from the console, each read before write_both repeats it, because that
 * line prints the value just typed.
 */
#include "textio/student_header.h"

namespace textio {

void ask_student(const StudentHeader& texts, StudentText& name, StudentText& group) {
    screen_only(texts.name_prompt);
    read_console("5A4", name);
    write_both(texts.name_line, name);
    screen_only(texts.group_prompt);
    read_console("5A4", group);
    write_both(texts.group_line, group);
}

}  // namespace textio
