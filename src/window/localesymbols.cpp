// SPDX-License-Identifier: GPL-3.0-or-later
#include "localesymbols.h"

#include <QLocale>
#include <QString>

namespace zelmora {

NumberSymbols numberSymbolsOf(const QLocale &locale)
{
    NumberSymbols symbols;
    // No locale of Qt's lacks a decimal separator; were one to, numbers
    // would be written with a point rather than without a separator.
    if (const QString point = locale.decimalPoint(); !point.isEmpty())
        symbols.decimalPoint = point.toStdU16String();
    symbols.negativeSign = locale.negativeSign().toStdU16String();
    symbols.positiveSign = locale.positiveSign().toStdU16String();
    symbols.exponential = locale.exponential().toStdU16String();
    return symbols;
}

} // namespace zelmora
