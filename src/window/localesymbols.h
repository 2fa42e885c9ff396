// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbertext.h"

#include <QStringView>

#include <string_view>

class QLocale;

namespace zelmora {

// The decimal separator, signs and exponent symbol of `locale`. (Digits need
// no bridge: the number core reads those of every script.)
[[nodiscard]] NumberSymbols numberSymbolsOf(const QLocale &locale);

// A field's text as the number core reads it, without a copy.
[[nodiscard]] inline std::u16string_view u16View(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace zelmora
