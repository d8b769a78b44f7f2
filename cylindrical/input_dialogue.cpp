// The input dialogue of the cylindrical reducer programs, run from the
// program's description (dialogue_questions.cpp).
#include "cylindrical/input_dialogue.h"

#include "cylindrical/dialogue_questions.h"
#include "gear/degrees.h"
#include "gear/program.h"
#include "gear/range_check.h"
#include "textio/io.h"
#include "textio/student_header.h"

namespace cylindrical {

namespace {

using gear::DesignData;
using gear::INTEGER;
using gear::Real;
using gear::TableData;
using textio::Ext;

// Kept for the run; nothing else reads them.
textio::StudentText NAME, GROUP;

void student_header(const Dialogue& d) {
    textio::ask_student({d.department_prompt, d.name_line, R"(10X "ГPУППA ")", R"(10X "ГPУППA " 5A4)"}, NAME, GROUP);
}

Real& real_field(const AnswerField& f, DesignData& D, TableData& T) {
    return f.design ? D.*f.design : T.*f.table;
}

// The further bound of a question, tested on the answer X, which passed the
// question's own bounds: IERR as the range checks give it.
void check_further_bound(const Question& q, const Real& X, const DesignData& D, INTEGER& IERR) {
    Real MIN = q.min, MAX = q.max;
    switch (q.further) {
        case FurtherBound::NONE: return;
        case FurtherBound::COUNT:
        case FurtherBound::WHOLE:
            if (q.further == FurtherBound::COUNT) MIN = 1;
            if (textio::aint(X) != X) {
                Real below = textio::aint(X);
                if (below < MIN) below = MIN;
                if (below < MAX) MAX = below;
            }
            break;
        case FurtherBound::POSITIVE: gear::check_above_zero(X, IERR); return;
        case FurtherBound::REDUCER_TYPE: MIN = 1; break;
        case FurtherBound::NOT_BELOW_BETMI:
            if (D.BETMI > 0) MIN = D.BETMI;
            break;
        case FurtherBound::GIVEN_WITH_HRC1FS:
            if (D.HRC1FS > 1) gear::check_above_zero(X, IERR);
            return;
        case FurtherBound::MESH_SIGN:
            if (X != 1 && X != -1) gear::refuse(R"L(" SIGN PABEH 1 (BHEШHEE ЗAЦEПЛEHИE) ИЛИ -1 (BHУTPEHHEE)")L", IERR);
            return;
    }
    gear::check_real_range(MIN, MAX, X, IERR);
}

// Asks one question until its answer passes the check.  False when the
// restart test refuses to go on: hardness, face-width ratio and ratio split
// all left to vary would give too many variants.
bool ask(const Dialogue& d, const Question& q, DesignData& D, TableData& T) {
    INTEGER IERR = 1;
    while (IERR != 0) {
        textio::screen_only(q.prompt);
        if (q.restart_test && D.HRC1FS + D.PSIBA + D.UBUT <= 0) {
            textio::screen_only(
                R"L("   УMEHЬШИTE KOЛИЧECTBO BAPИAHTOB:" / "  ПPИCBOЙTE KOHKPETHOE ЗHAЧEHИE HRC1FS ИЛИ PSIBA")L");
            return false;
        }
        if (q.field.integer) {
            INTEGER& X = D.*q.field.integer;
            textio::read_console("I1", X);
            gear::check_int_range(textio::to_int(q.min), textio::to_int(q.max), X, IERR);
        } else {
            Real& X = real_field(q.field, D, T);
            textio::read_console(d.real_field, X);
            gear::check_real_range(q.min, q.max, X, IERR);
            if (IERR == 0) check_further_bound(q, X, D, IERR);
        }
    }
    return true;
}

// All questions once; false when the restart test sends the dialogue back
// to the first question.
bool ask_all(const Dialogue& d, DesignData& D, TableData& T) {
    for (const Question& q : d.questions) {
        if (q.given_centre_distance && T.TIPRE != 4) continue;
        if (!ask(d, q, D, T)) return false;
    }
    return true;
}

void reducer_type_note(const TableData& T) {
    if (T.TIPRE > 1 && T.TIPRE <= 9)
        textio::screen_only(R"(" TIPRE=" F2.0)", T.TIPRE);
    else if (T.TIPRE == 1)
        textio::screen_only(R"(1X "OДHOCTУПEHЧATЫЙ PEДУKTOP")");
    else if (T.TIPRE > 9)
        textio::screen_only(R"(1X "PEДУKTOP ДBУXCTУП.ПЛAHETAPHЫЙ")");
}

void echo(const Dialogue& d, const DesignData& D, const TableData& T) {
    if (d.echo_values == EchoValues::TWO_STAGE) {
        textio::write_both(d.echo_first, D.TT, D.NT, D.LH, D.NRR, T.KOL, D.U0, D.SF, D.PSIBA, D.UBUT, D.HRC1FS,
                           D.HRC2FS, D.SGT1FS, D.SGT2FS, T.TIPRE);
        textio::write_both(d.echo_second, D.NP, D.BETMI, D.BETMA, T.OMEG, D.NW, D.NWR, D.BKAN, D.SIGN, T.CONSOL,
                           D.UREMA, D.ZMIFS, D.BETFS, T.GAM, T.CB, T.GAM2);
    } else {
        textio::write_both(d.echo_first, D.TT, D.NT, D.LH, D.NRR, T.KOL, D.U0, D.SF, D.PSIBA, D.HRC1FS, D.HRC2FS,
                           D.SGT1FS, D.SGT2FS);
        textio::write_both(d.echo_second, D.NP, D.BETMI, D.BETMA, D.NWR, D.BKAN, D.SIGN, T.CONSOL, D.UREMA,
                           D.ZMIFS, D.BETFS);
    }
    if (d.echo_reducer_type) textio::write_both(R"(" TIPRE=" F2.0)", T.TIPRE);
}

}  // namespace

void input_dialogue(DesignData& D, TableData& T) {
    const Dialogue& d = dialogue_of(gear::program());
    read_data_file(D, T);
    student_header(d);
    // One engagement per revolution of either gear, in every program.
    D.NZAC1 = 1;
    D.NZAC2 = 1;
    for (const AnswerField& f : d.set_to_one) real_field(f, D, T) = 1;
    while (!ask_all(d, D, T)) {
    }
    if (d.reducer_type_note) reducer_type_note(T);
    echo(d, D, T);
    D.BETFS = D.BETFS / gear::DEGREES_PER_RADIAN;
    D.BETMI = D.BETMI / gear::DEGREES_PER_RADIAN;
    D.BETMA = D.BETMA / gear::DEGREES_PER_RADIAN;
    T.ALF = T.ALF / gear::DEGREES_PER_RADIAN;
}

}  // namespace cylindrical
