#pragma once

#include "numbertext.h"

#include <QStringView>

#include <string_view>

class QLocale;

namespace zelmora {

// The decimal separator, signs, exponent symbol and zero digit of `locale`.
[[nodiscard]] NumberSymbols numberSymbolsOf(const QLocale &locale);

// A field's text as the number core reads it, without a copy.
[[nodiscard]] inline std::u16string_view u16View(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace zelmora
