#pragma once

#include "conversionerror.h"
#include "numbertext.h"
#include "reading.h"

#include <QString>

namespace zelmora {

[[nodiscard]] QString scaleName(Scale scale);

// One plain sentence (or two) for the error report: which field, what text,
// and, where the text would be a number with the other usual decimal
// separator, which separator this locale uses and what the user probably
// meant.
[[nodiscard]] QString explainFailure(Scale from, const QString &sourceText,
    const ConversionError &error, const NumberSymbols &symbols);

} // namespace zelmora
