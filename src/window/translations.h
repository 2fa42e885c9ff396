// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace zelmora {

// Which catalogues were installed: the toolkit's own (its dialogs' buttons,
// the fields' context menu) and the program's, each named by its file.
struct InstalledTranslations {
    QString toolkit; // empty where the system has none for these languages
    QString program; // zelmora_en.qm for English, so that English ranks where the user put it
};

// Installs, in `application`, the toolkit's catalogue and the program's for
// the first of the user's UI languages that has one (the order of
// `locale.uiLanguages()`, which follows LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG), English where none has. Numbers are not touched: they follow the
// locale of LC_NUMERIC.
InstalledTranslations installTranslations(
    QCoreApplication &application, const QLocale &locale = QLocale());

// The languages the program's own catalogues are written in.
[[nodiscard]] QStringList programLanguages();

} // namespace zelmora
