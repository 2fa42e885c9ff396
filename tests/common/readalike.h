// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's tests and the report's fuzz target make of a text to get
// others that the reader takes alike. Needs QtCore.

#include "charactersets.h"
#include "numbertext.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <string_view>

namespace zelmora::testing {

// The places between the text's code points, its start and end included.
inline QList<qsizetype> codePointBoundaries(const QString &text)
{
    QList<qsizetype> at {0};
    for (qsizetype unit = 0; unit < text.size();) {
        const bool pair = text.at(unit).isHighSurrogate() && unit + 1 < text.size()
            && text.at(unit + 1).isLowSurrogate();
        unit += pair ? 2 : 1;
        at.append(unit);
    }
    return at;
}

inline QString codePointText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The text with each ASCII character that has a full-width form in that
// form, and its ASCII digits as full-width ones where that keeps its digits of
// one script and no symbol holds an ASCII digit that would stop matching.
inline QString inFullWidth(const QString &text, const NumberSymbols &symbols)
{
    const auto holdsDigit = [](std::u16string_view symbol) {
        return std::ranges::any_of(symbol, [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    const bool digits
        = !std::ranges::any_of(text, [](QChar c) { return c.unicode() - 0xFF10u < 10; })
        && !holdsDigit(symbols.decimalPoint) && !holdsDigit(symbols.negativeSign)
        && !holdsDigit(symbols.positiveSign) && !holdsDigit(symbols.exponential);
    QString out = text;
    for (QChar &c : out) {
        for (const characters::FullWidthForm &form : characters::fullWidthForms) {
            if (c.unicode() == form.ascii)
                c = QChar(static_cast<char16_t>(form.fullWidth));
        }
        if (digits && c >= u'0' && c <= u'9')
            c = QChar(static_cast<char16_t>(0xFF10 + (c.unicode() - u'0')));
    }
    return out;
}

} // namespace zelmora::testing
