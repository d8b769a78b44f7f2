// BELT: belt drives of five belt kinds.
#include "belt/belt_main.h"
#include "textio/io.h"

int main() { return textio::run_program(belt::belt_main); }
