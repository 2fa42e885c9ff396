#include "localesymbols.h"

#include <QLocale>
#include <QStringView>

namespace zelmora {

NumberSymbols numberSymbolsOf(const QLocale &locale)
{
    NumberSymbols symbols;
    symbols.decimalPoint = locale.decimalPoint().toStdU16String();
    symbols.negativeSign = locale.negativeSign().toStdU16String();
    symbols.positiveSign = locale.positiveSign().toStdU16String();
    symbols.exponential = locale.exponential().toStdU16String();
    // Some locales' digits lie outside the BMP (Adlam, Chakma): a surrogate pair.
    const QList<uint> zero = QStringView(locale.zeroDigit()).toUcs4();
    if (zero.size() == 1)
        symbols.zeroDigit = static_cast<char32_t>(zero.front());
    return symbols;
}

} // namespace zelmora
