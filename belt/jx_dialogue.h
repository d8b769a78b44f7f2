// The dialogue of JX: title, student header prompts, the six design values
// with their range checks, then the title again, the header and the echo.
#pragma once

#include "gear/data_areas.h"

namespace belt::jx {

using gear::Real;

void jx_input(Real& RP1, Real& RN1, Real& UREMR, Real& JXAWR, Real& JXCR, Real& JXZM);

}  // namespace belt::jx
