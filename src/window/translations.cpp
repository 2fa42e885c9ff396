// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelmora {

namespace {

// Where the program's catalogues are compiled into its resources.
constexpr auto programCatalogues = QLatin1StringView(":/i18n");

// The toolkit takes its layout direction from this entry of a catalogue, so
// that the report reads right to left in Arabic, Hebrew and Persian even where
// the toolkit's own catalogue is not installed.
struct CatalogueEntry {
    const char *source;
    const char *comment;
};
[[maybe_unused]] constexpr CatalogueEntry layoutDirection
    = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The folder the toolkit's catalogues are read from: the system's, or on
// Windows, where the program is one file, its own resources.
QString toolkitCatalogues()
{
#ifdef ZELMORA_TOOLKIT_CATALOGUES_IN_RESOURCES
    return programCatalogues;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

QString install(QCoreApplication &application, const QLocale &locale, const QString &name,
    const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return QFileInfo(translator->filePath()).fileName();
}

} // namespace

InstalledTranslations installTranslations(QCoreApplication &application, const QLocale &locale)
{
    InstalledTranslations installed;
    installed.toolkit = install(application, locale, QStringLiteral("qtbase"), toolkitCatalogues());
    installed.program = install(application, locale, QStringLiteral("zelmora"), programCatalogues);
    return installed;
}

QStringList programLanguages()
{
    QStringList languages;
    for (const QFileInfo &file :
        QDir(programCatalogues).entryInfoList({QStringLiteral("zelmora_*.qm")})) {
        languages.append(file.completeBaseName().sliced(QLatin1StringView("zelmora_").size()));
    }
    return languages;
}

} // namespace zelmora
