// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zelmora {

// The value of the toolkit's command-line option `-name value`, with one dash
// or two, as QGuiApplication reads it (the last one given counts); empty
// where it is not given. The guards read it before the toolkit does.
inline std::string_view toolkitOption(int argc, const char *const *argv, std::string_view name)
{
    std::string_view value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name)
            value = argv[i + 1];
    }
    return value;
}

} // namespace zelmora
