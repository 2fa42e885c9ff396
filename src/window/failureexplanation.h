// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion.h"
#include "errornumber.h"
#include "numbertext.h"

#include <QString>

namespace zelmora {

// Reported where memory runs out below the window's boundary, numbered as
// users of this kind of program know it.
inline constexpr int internalErrorNumber = 51;

// The error's description in the user's language.
[[nodiscard]] QString describeError(ErrorNumber number);
[[nodiscard]] QString describeInternalError();

// The sentence for a conversion that could not finish: memory ran out.
[[nodiscard]] QString explainOutOfMemory();

// The text as a sentence can show it: a surrogate without its pair, which no
// font can show, as U+FFFD; a line or paragraph break or a tab, which would
// end the isolate around the text and break the sentence's line, as a space.
[[nodiscard]] QString showable(QString text);

// What a sentence shows of a text the user typed: a long paste cut short,
// at a whole character (never inside a surrogate pair, an emoji sequence or a
// letter with its accents), with an ellipsis; and every directional isolate
// it opens closed, one it does not open left out, so that it can be put in an
// isolate of its own that nothing inside closes; and made showable, as
// above. A single
// character longer than all that is shown is cut at a code point.
inline constexpr qsizetype longestShownInSentence = 40;
[[nodiscard]] QString shownInSentence(const QString &typed);

// What went wrong in a conversion, worked out before any word is chosen.
enum class FailureKind {
    Empty,             // nothing but blanks and ignored characters
    TextOutOfRange,    // a number beyond the range of a double
    ResultOutOfRange,  // a number whose converted value is beyond that range
    OtherSeparator,    // a number with the other usual decimal separator typed
    GroupingOrDecimal, // the other separator, before three digits: grouping or a decimal
    Grouping,          // digit grouping, which is not accepted
    NotANumber,        // anything else
};

struct FailureDiagnosis {
    FailureKind kind = FailureKind::NotANumber;
    QString text; // the text typed, without the blanks around it
    // For the three separator kinds: the separator typed ("." or ","), the
    // text as the reader read it with this locale's separator in its place,
    // and without it (ReadingDiagnosis's asDecimal and withoutOther).
    QString typedSeparator;
    QString asDecimal;
    QString withoutGroups;
};

// The first step: what went wrong with `sourceText`, which `failure` came
// from. The reader's own diagnosis (diagnoseReading) decides; nothing here
// reads the text again, so every text the reader takes alike gets the same
// kind and readings.
[[nodiscard]] FailureDiagnosis diagnoseFailure(
    const QString &sourceText, const ConversionResult &failure, const NumberSymbols &symbols);

// The second: one plain sentence (or two) for the error report, naming the
// field and quoting the text; for the separator kinds, which separator this
// locale uses and what the user probably meant.
[[nodiscard]] QString phraseFailure(
    Scale from, const FailureDiagnosis &diagnosis, const NumberSymbols &symbols);

// Both steps.
[[nodiscard]] QString explainFailure(Scale from, const QString &sourceText,
    const ConversionResult &failure, const NumberSymbols &symbols);

} // namespace zelmora
