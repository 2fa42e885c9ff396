// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion.h"
#include "errornumber.h"
#include "numbertext.h"

#include <QString>

namespace zelmora {

// Reported for anything thrown below the window's boundary (out of memory),
// numbered as users of this kind of program know it.
inline constexpr int internalErrorNumber = 51;

// The error's description in the user's language.
[[nodiscard]] QString describeError(ErrorNumber number);
[[nodiscard]] QString describeInternalError();

// The sentence for a conversion that could not finish: memory ran out, or
// something else was thrown below the window's boundary.
[[nodiscard]] QString explainOutOfMemory();
[[nodiscard]] QString explainInternalFault();

// One plain sentence (or two) for the error report: which field, what text,
// whether the text or the result was out of range, and, where the text would
// be a number with the other usual decimal separator, which separator this
// locale uses and what the user probably meant.
[[nodiscard]] QString explainFailure(Scale from, const QString &sourceText,
    const ConversionResult &failure, const NumberSymbols &symbols);

} // namespace zelmora
