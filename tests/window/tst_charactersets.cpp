// SPDX-License-Identifier: GPL-3.0-or-later
// The number core's character sets against the toolkit's own Unicode data,
// which is kept apart from them: each set holds what its comment says and
// nothing else, so a member taken out or put in by mistake fails here. (The
// core's tests loop over the sets themselves and cannot notice that.)

#include "charactersets.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace zelmora;

namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;

template<typename Set> bool contains(const Set &set, char32_t c)
{
    return std::ranges::find(set, c) != std::end(set);
}

QString codePoints(const QList<char32_t> &list)
{
    QStringList names;
    for (const char32_t c : list)
        names.append(
            QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper());
    return names.join(QStringLiteral(", "));
}

// Whether the toolkit's Unicode data knows `c` (older releases of Qt know
// fewer characters than the core's generated tables).
bool known(char32_t c)
{
    return QChar::unicodeVersion(c) != QChar::Unicode_Unassigned;
}

// Format characters (category Cf) that are not ignored, because they are
// not what a paste brings along unseen: each says something, or shapes the
// text around it.
struct Range {
    char32_t first;
    char32_t last;
};
// clang-format off
constexpr Range formatCharactersRead[] = {
    {0x0600, 0x0605},   // Arabic signs spanning the number after them
    {0x06DD, 0x06DD},   // Arabic end of ayah, around a number
    {0x070F, 0x070F},   // Syriac abbreviation mark
    {0x0890, 0x0891},   // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},   // Arabic disputed end of ayah
    {0x110BD, 0x110BD}, // Kaithi number sign
    {0x110CD, 0x110CD}, // Kaithi number sign above
    {0x180E, 0x180E},   // Mongolian vowel separator: shapes the letters beside it
    {0x2061, 0x2064},   // invisible function application, times, separator and plus
    {0x206A, 0x206F},   // deprecated shaping controls
    {0xFFF9, 0xFFFB},   // interlinear annotation
    {0x13430, 0x1345F}, // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical beams, ties, slurs and phrases
    {0xE0001, 0xE0001}, // language tag
    {0xE0020, 0xE007F}, // tag characters
};
// clang-format on

bool isFormatCharacterRead(char32_t c)
{
    return std::ranges::any_of(formatCharactersRead,
        [c](const Range &range) { return c >= range.first && c <= range.last; });
}

} // namespace

class TestCharacterSets : public QObject {
    Q_OBJECT

private slots:
    void blanksAreWhatIsSpaceTakes();
    void ignoredAreFormatCharactersThatSayNothing();
    void digitZerosAreEveryRunOfDecimalDigits();
    void fullWidthFormsAreEveryWideFormOfANumbersCharacters();
};

// QChar::isSpace: the categories Zs, Zl and Zp, and the ASCII and Latin-1
// controls that are white space.
void TestCharacterSets::blanksAreWhatIsSpaceTakes()
{
    QList<char32_t> missing;
    QList<char32_t> extra;
    for (char32_t c = 0; c <= lastCodePoint; ++c) {
        const bool blank = contains(characters::blanks, c);
        if (QChar::isSpace(c) && !blank)
            missing.append(c);
        else if (blank && !QChar::isSpace(c))
            extra.append(c);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("white space not among the blanks: ") + codePoints(missing)));
    QVERIFY2(extra.isEmpty(),
        qPrintable(QStringLiteral("blanks that are not white space: ") + codePoints(extra)));
}

void TestCharacterSets::ignoredAreFormatCharactersThatSayNothing()
{
    QList<char32_t> notFormat;
    for (const char32_t c : characters::ignored) {
        if (QChar::category(c) != QChar::Other_Format)
            notFormat.append(c);
    }
    QVERIFY2(notFormat.isEmpty(),
        qPrintable(QStringLiteral("ignored, but not format characters: ") + codePoints(notFormat)));
    QList<char32_t> missing;
    for (char32_t c = 0; c <= lastCodePoint; ++c) {
        if (QChar::category(c) == QChar::Other_Format && !contains(characters::ignored, c)
            && !isFormatCharacterRead(c))
            missing.append(c);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(
            QStringLiteral("format characters neither ignored nor read: ") + codePoints(missing)));
}

// Every run of ten decimal digits (category Nd) that the toolkit knows, and
// every zero of the table that it knows starts one.
void TestCharacterSets::digitZerosAreEveryRunOfDecimalDigits()
{
    QList<char32_t> missing;
    for (char32_t c = 0; c <= lastCodePoint; ++c) {
        if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) == 0
            && !contains(characters::digitZeros, c))
            missing.append(c);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(
            QStringLiteral("zeros of decimal digits not in the table: ") + codePoints(missing)));
    QList<char32_t> notRuns;
    QList<char32_t> unknown;
    for (const char32_t zero : characters::digitZeros) {
        if (!known(zero)) {
            unknown.append(zero);
            continue;
        }
        for (char32_t digit = 0; digit < 10; ++digit) {
            if (QChar::category(zero + digit) != QChar::Number_DecimalDigit
                || QChar::digitValue(zero + digit) != static_cast<int>(digit)) {
                notRuns.append(zero);
                break;
            }
        }
    }
    QVERIFY2(notRuns.isEmpty(),
        qPrintable(QStringLiteral("not the zero of ten decimal digits: ") + codePoints(notRuns)));
    if (!unknown.isEmpty())
        qInfo(
            "newer than this Qt's Unicode data, not compared: %s", qPrintable(codePoints(unknown)));
    QVERIFY(unknown.size() < std::ssize(characters::digitZeros));
}

// The wide forms (decomposition <wide>) of the characters a number has
// besides its digits: its signs, the separators and the exponent letters.
void TestCharacterSets::fullWidthFormsAreEveryWideFormOfANumbersCharacters()
{
    const QString numbersCharacters = QStringLiteral("+-.,Ee");
    for (const characters::FullWidthForm &form : characters::fullWidthForms) {
        const QString name = codePoints({form.fullWidth});
        QVERIFY2(QChar::decompositionTag(form.fullWidth) == QChar::Wide, qPrintable(name));
        QCOMPARE(QChar::decomposition(form.fullWidth),
            QString(QChar(static_cast<char16_t>(form.ascii))));
    }
    QList<char32_t> missing;
    for (char32_t c = 0; c <= lastCodePoint; ++c) {
        if (QChar::decompositionTag(c) != QChar::Wide)
            continue;
        const QString ascii = QChar::decomposition(c);
        if (ascii.size() == 1 && numbersCharacters.contains(ascii.front())
            && std::ranges::none_of(characters::fullWidthForms,
                [c](const characters::FullWidthForm &form) { return form.fullWidth == c; }))
            missing.append(c);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("wide forms of a number's characters not folded: ")
            + codePoints(missing)));
}

QTEST_GUILESS_MAIN(TestCharacterSets)
#include "tst_charactersets.moc"
