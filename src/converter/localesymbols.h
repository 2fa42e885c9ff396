#pragma once

#include "numbertext.h"

class QLocale;

namespace zelmora {

// The decimal separator, signs, exponent symbol and zero digit of `locale`.
[[nodiscard]] NumberSymbols numberSymbolsOf(const QLocale &locale);

} // namespace zelmora
