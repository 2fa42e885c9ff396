// SPDX-License-Identifier: GPL-3.0-or-later
// The error report's sentence, built from whatever the user typed or pasted,
// under the symbols of any locale Qt knows, for either scale and any failure:
// the real one of the text, or any diagnosis at all. Nothing crashes; every
// sentence holds its directional isolates in balanced pairs, and no unpaired
// surrogate, break or tab; a long text is cut only at a grapheme boundary. The advice is
// the same for every variant of the text that the reader takes alike (an
// ignored character at a code-point boundary, full-width forms, blanks
// around), suggestions included, and the readings it suggests read as the
// reader's diagnosis says.
// Byte 0 picks the locale, byte 1 the scale and the failure, the rest is
// UTF-16LE text.

#include "../tests/common/readalike.h"
#include "../tests/common/suggestions.h"
#include "charactersets.h"
#include "conversion.h"
#include "failureexplanation.h"
#include "localesymbols.h"
#include "numbertext.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

[[noreturn]] void violated(const char *what, const QString &text)
{
    std::fprintf(stderr, "invariant violated: %s\n", what);
    for (const QChar c : text)
        std::fprintf(stderr, "%04x ", c.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}

const QList<QLocale> &everyLocale()
{
    static const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return locales;
}

bool isIsolateOpener(QChar c)
{
    return c >= u'\u2066' && c <= u'\u2068';
}

void checkSentence(const QString &sentence)
{
    qsizetype open = 0;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar c = sentence.at(i);
        if (isIsolateOpener(c)) {
            ++open;
        } else if (c == u'\u2069') {
            if (open-- == 0)
                violated("an isolate closed that was not opened", sentence);
        } else if (c.isHighSurrogate()) {
            if (i + 1 == sentence.size() || !sentence.at(i + 1).isLowSurrogate())
                violated("an unpaired high surrogate", sentence);
            ++i;
        } else if (c.isLowSurrogate()) {
            violated("an unpaired low surrogate", sentence);
        } else if (c.direction() == QChar::DirB || c.direction() == QChar::DirS) {
            violated("a break or a tab, which breaks the sentence's line", sentence);
        }
    }
    if (open != 0)
        violated("an isolate left open", sentence);
}

QString withoutIsolates(QString text)
{
    text.removeIf([](QChar c) { return isIsolateOpener(c) || c == u'\u2069'; });
    return text;
}

// A long text is shown as a prefix that ends on a grapheme boundary, then an
// ellipsis; a short one whole. (Only isolate marks may be left out or added.)
void checkShown(const QString &original)
{
    const QString shown = shownInSentence(original);
    const QString typed = showable(original);
    checkSentence(u'\u2068' + shown + u'\u2069');
    if (typed.size() <= longestShownInSentence) {
        if (withoutIsolates(shown) != withoutIsolates(typed))
            violated("a short text is not shown whole", shown);
        return;
    }
    if (!shown.endsWith(u'\u2026'))
        violated("a long text is cut without an ellipsis", shown);
    const QString kept = withoutIsolates(shown.chopped(1));
    // Where the cut fell in the typed text: after as many units, isolate
    // marks aside, as were kept.
    qsizetype cut = 0;
    for (qsizetype counted = 0; counted < kept.size(); ++cut) {
        if (cut == typed.size())
            violated("more is shown than was typed", shown);
        const QChar c = typed.at(cut);
        if (!isIsolateOpener(c) && c != u'\u2069') {
            if (c != kept.at(counted))
                violated("what is shown is not what was typed", shown);
            ++counted;
        }
    }
    if (cut > longestShownInSentence)
        violated("a long text is shown beyond its length", shown);
    if (kept.isEmpty() && !withoutIsolates(typed.left(longestShownInSentence - 1)).isEmpty())
        violated("nothing of a long text is shown", shown);
    if (cut > 0 && typed.at(cut - 1).isHighSurrogate())
        violated("a long text is cut inside a surrogate pair", shown);
    // Inside a character only where that character, after nothing but
    // isolate marks, is longer than all that is shown.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, typed);
    graphemes.setPosition(cut);
    if (!graphemes.isAtBoundary()
        && !withoutIsolates(typed.left(std::max<qsizetype>(graphemes.toPreviousBoundary(), 0)))
                .isEmpty())
        violated("a long text is cut inside a character", shown);
}

// The advice for a text, its quoted text aside; none where it reads.
struct Advice {
    FailureKind kind;
    QString separator;
    QString asDecimal;
    QString withoutGroups;

    friend bool operator==(const Advice &, const Advice &) = default;
};

std::optional<Advice> adviceFor(Scale from, const QString &text, const NumberSymbols &symbols)
{
    const ConversionResult result = convertReading(u16View(text), from, symbols);
    if (result.ok())
        return std::nullopt;
    const FailureDiagnosis diagnosis = diagnoseFailure(text, result, symbols);
    return Advice {
        diagnosis.kind, diagnosis.typedSeparator, diagnosis.asDecimal, diagnosis.withoutGroups};
}

// Variants of the text the reader takes alike, chosen from the text itself:
// an ignored character at three code-point boundaries, the full-width forms,
// a blank on either side. Each gets the text's advice.
void checkSameAdvice(Scale from, const QString &text, const NumberSymbols &symbols)
{
    std::uint64_t choice = 0xcbf29ce484222325; // FNV-1a of the text
    for (const QChar c : text)
        choice = (choice ^ c.unicode()) * 0x100000001b3;
    const auto pick = [&choice](std::size_t count) {
        const std::size_t picked = choice % count;
        choice = choice / count + (choice << 59);
        return picked;
    };
    const QList<qsizetype> boundaries = codePointBoundaries(text);

    const std::optional<Advice> advice = adviceFor(from, text, symbols);
    const auto check = [&](const QString &variant, const char *what) {
        if (adviceFor(from, variant, symbols) != advice) {
            std::fprintf(stderr, "%s\n", what);
            violated("a text read alike gets other advice", variant);
        }
    };
    for (int i = 0; i < 3; ++i) {
        const qsizetype at
            = boundaries[static_cast<qsizetype>(pick(static_cast<std::size_t>(boundaries.size())))];
        const char32_t ignored = characters::ignored[pick(std::size(characters::ignored))];
        check(QString(text).insert(at, codePointText(ignored)), "an ignored character inserted");
    }
    check(inFullWidth(text, symbols), "full-width forms");
    check(codePointText(characters::blanks[pick(std::size(characters::blanks))]) + text
            + codePointText(characters::blanks[pick(std::size(characters::blanks))]),
        "blanks around");
}

// The reader's diagnosis agrees with its answer, and what it says of the
// readings it suggests holds when they are read.
void checkDiagnosis(const QString &text, const NumberSymbols &symbols)
{
    const ReadingDiagnosis diagnosis = diagnoseReading(u16View(text), symbols);
    if (textToNumber(u16View(text), symbols).error != ErrorNumber::TypeMismatch
        && diagnosis.stoppedOn != ReadingDiagnosis::endOfReading)
        violated("the diagnosis stops in a text that the reader takes", text);
    // Against the text as typed, with the other separator edited by hand.
    const std::u16string_view typed = u16View(text);
    if (diagnosis.otherSeparator == 0 || !testing::editedAsSuggested(typed))
        return;
    const std::u16string asDecimal
        = testing::withSeparatorReplaced(typed, diagnosis.otherSeparator, symbols.decimalPoint);
    if (diagnosis.readsAsDecimal != textToNumber(asDecimal, symbols).ok())
        violated("the decimal reading suggested does not read as said", text);
    const std::u16string withoutOther
        = testing::withSeparatorReplaced(typed, diagnosis.otherSeparator, u"");
    if (diagnosis.readsWithoutOther != textToNumber(withoutOther, symbols).ok())
        violated("the reading without the separator does not read as said", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QLocale &locale = everyLocale()[data[0] % everyLocale().size()];
    const NumberSymbols symbols = numberSymbolsOf(locale);
    const std::uint8_t mode = data[1];
    QString text;
    for (std::size_t i = 2; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const Scale from = (mode & 1) != 0 ? Scale::Fahrenheit : Scale::Celsius;

    checkShown(text);

    // The text's own failure, as a press meets it.
    const ConversionResult result = convertReading(u16View(text), from, symbols);
    if (!result.ok())
        checkSentence(explainFailure(from, text, result, symbols));
    checkSameAdvice(from, text, symbols);
    checkDiagnosis(text, symbols);

    // Any diagnosis, whatever the text: every sentence the report can say.
    constexpr std::array kinds {FailureKind::Empty, FailureKind::TextOutOfRange,
        FailureKind::ResultOutOfRange, FailureKind::OtherSeparator, FailureKind::GroupingOrDecimal,
        FailureKind::Grouping, FailureKind::NotANumber};
    const qsizetype half = text.size() / 2;
    const FailureDiagnosis diagnosis {kinds[(mode >> 1) % kinds.size()], text,
        (mode & 0x80) != 0 ? QStringLiteral(".") : QStringLiteral(","), text.left(half),
        text.mid(half)};
    checkSentence(phraseFailure(from, diagnosis, symbols));
    return 0;
}
