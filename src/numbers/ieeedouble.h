// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the number core takes for granted of double, checked once for every
// source that computes with it: IEEE binary64, and each operation rounded to
// double as it is done, never carried in the x87 unit's wider registers (on
// 32-bit x86 the build asks for SSE2 arithmetic, see src/numbers/CMakeLists.txt).

#include <cfloat>

static_assert(DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024, "double must be IEEE binary64");
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double: on x86, use SSE2");
