// SPDX-License-Identifier: GPL-3.0-or-later
#include "localesymbols.h"

#include <QLocale>

namespace zelmora {

NumberSymbols numberSymbolsOf(const QLocale &locale)
{
    NumberSymbols symbols;
    symbols.decimalPoint = locale.decimalPoint().toStdU16String();
    symbols.negativeSign = locale.negativeSign().toStdU16String();
    symbols.positiveSign = locale.positiveSign().toStdU16String();
    symbols.exponential = locale.exponential().toStdU16String();
    return symbols;
}

} // namespace zelmora
