// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number symbols of a few locales, as Qt 6 gives them, written out so that
// the core's tests need no Qt. The window's tests check that the bridge from
// QLocale gives these same sets.

#include "numbertext.h"

namespace zelmora::testing {

// clang-format off
inline const NumberSymbols cLocale {};                                                               // C, en_US, ja_JP, hi_IN
inline const NumberSymbols germany {u",",      u"-",            u"+",       u"E"};                      // de_DE, fr_FR
inline const NumberSymbols sweden  {u",",      u"\u2212",       u"+",       u"\u00D710^"};              // sv_SE
inline const NumberSymbols egypt   {u"\u066B", u"\u061C-",      u"\u061C+", u"\u0627\u0633"};          // ar_EG
inline const NumberSymbols iran    {u"\u066B", u"\u200E\u2212", u"\u200E+", u"\u00D7\u06F1\u06F0^"}; // fa_IR
inline const NumberSymbols israel  {u".",      u"\u200E-",      u"\u200E+", u"E"};                      // he_IL
// clang-format on

} // namespace zelmora::testing
