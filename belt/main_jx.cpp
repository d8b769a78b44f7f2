// JX: V-belt drive, tabulated by belt section and driving-pulley diameter.
#include "belt/jx_dialogue.h"
#include "belt/jx_report.h"
#include "belt/jx_variants.h"
#include "textio/io.h"

namespace {

using gear::Real;

// The design values of the run, as the dialogue reads them.
Real RP1, RN1, UREMR, JXAWR, JXCR, JXZM;

void jx_main() {
    textio::open_results("JXT.REZ");
    belt::jx::jx_input(RP1, RN1, UREMR, JXAWR, JXCR, JXZM);
    belt::jx::variant_table_head();
    belt::jx::vbelt_variants(UREMR, RP1, RN1, JXCR, JXAWR, JXZM);
    belt::jx::variant_table_legend();
    textio::stop_run();
}

}  // namespace

int main() { return textio::run_program(jx_main); }
