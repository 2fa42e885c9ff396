// SPDX-License-Identifier: GPL-3.0-or-later
// The program in every language it speaks: the catalogues complete and true
// to their sources, the report built in the language with its error number,
// the toolkit's own catalogue loaded where the system has it, and the window
// exactly as laid out, in either text direction.

#include "errorreport.h"
#include "expectedplaces.h"
#include "failureexplanation.h"
#include "form1.h"
#include "form1layout.h"
#include "localesymbols.h"
#include "translations.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace zelmora;

namespace {

void removeTranslations()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCoreApplication::processEvents(); // the language and layout direction change
}

// The placeholders of a text, %1 to %99, sorted: each as often as it occurs.
QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d{1,2}"));
    QStringList found;
    for (const auto &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
};

// The messages of a catalogue, read from its .ts file.
QList<Message> readCatalogue(const QString &language)
{
    QFile file(QStringLiteral(ZELMORA_TRANSLATIONS_DIR "/zelmora_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1StringView("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1StringView("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1StringView("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1StringView("translation")) {
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}

QString translationIn(
    const QList<Message> &catalogue, const QString &context, const QString &source)
{
    for (const Message &message : catalogue) {
        if (message.context == context && message.source == source)
            return message.translation;
    }
    return {};
}

struct Report {
    int number;
    QString description;
    QString explanation;
};

// The four reports every language is checked on: an empty field, a word, a
// number with the other decimal separator under a comma locale, and an
// overflow in the formula.
QList<Report> fourReports()
{
    const NumberSymbols comma = numberSymbolsOf(QLocale(QStringLiteral("de_DE")));
    const NumberSymbols stop = numberSymbolsOf(QLocale(QStringLiteral("en_US")));
    QList<Report> reports;
    for (const auto &[text, symbols] :
        {std::pair {QString(), stop}, std::pair {QStringLiteral("abc"), stop},
            std::pair {QStringLiteral("1.5"), comma}, std::pair {QStringLiteral("1E+308"), stop}}) {
        const ConversionResult failure = convertReading(u16View(text), Scale::Celsius, symbols);
        reports.append({static_cast<int>(failure.error()), describeError(failure.error()),
            explainFailure(Scale::Celsius, text, failure, symbols)});
    }
    return reports;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void catalogueIsCompleteAndTrue_data();
    void catalogueIsCompleteAndTrue();
    void everyCatalogueIsCompiledIn();
    void reportsInTheLanguage_data();
    void reportsInTheLanguage();
    void windowStaysAsLaidOut_data();
    void windowStaysAsLaidOut();

private:
    QList<Report> m_english;
    QImage m_arrowLeftToRight;
};

void TestTranslations::initTestCase()
{
    m_english = fourReports();
    Form1 form;
    m_arrowLeftToRight = form.findChild<QPushButton *>(QStringLiteral("cmdC2F"))->grab().toImage();
}

void TestTranslations::cleanup()
{
    removeTranslations();
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

// The languages the build compiles catalogues for, as the build lists them.
static QStringList buildLanguages()
{
    return QStringLiteral(ZELMORA_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

// One row per language the build lists, named by its code, with whether it
// is written right to left.
static void languageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    for (const QString &language : buildLanguages()) {
        QTest::newRow(qPrintable(language))
            << language << (QLocale(language).textDirection() == Qt::RightToLeft);
    }
}

void TestTranslations::catalogueIsCompleteAndTrue_data()
{
    languageRows();
}

// Every message translated, nothing left over from old sources, every
// placeholder of the source kept exactly, and the layout direction right.
void TestTranslations::catalogueIsCompleteAndTrue()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    const QList<Message> messages = readCatalogue(language);
    QVERIFY(messages.size() > 15);
    for (const Message &message : messages) {
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + ": " + message.source));
        QVERIFY2(!message.translation.isEmpty(), qPrintable("empty: " + message.source));
        QCOMPARE(placeholdersOf(message.translation), placeholdersOf(message.source));
        if (message.source == QLatin1StringView("QT_LAYOUT_DIRECTION")) {
            QCOMPARE(
                message.translation, rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
        }
    }
}

void TestTranslations::everyCatalogueIsCompiledIn()
{
    QStringList sources = QDir(QStringLiteral(ZELMORA_TRANSLATIONS_DIR))
                              .entryList({QStringLiteral("zelmora_*.ts")});
    sources.replaceInStrings(
        QRegularExpression(QStringLiteral("^zelmora_(.*)\\.ts$")), QStringLiteral("\\1"));
    QStringList compiled = programLanguages();
    QStringList listed = buildLanguages();
    sources.sort();
    compiled.sort();
    listed.sort();
    QCOMPARE(compiled, sources);
    QCOMPARE(compiled, listed);
    QVERIFY(listed.contains(QStringLiteral("en")));
}

void TestTranslations::reportsInTheLanguage_data()
{
    languageRows();
}

void TestTranslations::reportsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);

    const InstalledTranslations installed = installTranslations(*qApp, QLocale(language));
    QCoreApplication::processEvents();
    QCOMPARE(installed.program, QStringLiteral("zelmora_%1.qm").arg(language));

    // The toolkit's catalogue, where the system has one: its buttons and the
    // fields' context menu in the language.
    const QString toolkitFile = QStringLiteral("qtbase_%1.qm").arg(language);
    const bool systemHasIt
        = QFile::exists(QStringLiteral(ZELMORA_TOOLKIT_TRANSLATIONS_DIR "/") + toolkitFile);
    QCOMPARE(installed.toolkit, systemHasIt ? toolkitFile : QString());
    if (systemHasIt && language != QLatin1StringView("en"))
        QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QLatin1StringView("&Undo"));

    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    const QList<Message> catalogue = readCatalogue(language);
    const QList<Report> reports = fourReports();
    QWidget window;
    for (qsizetype i = 0; i < reports.size(); ++i) {
        const Report &report = reports[i];
        QCOMPARE(report.number, m_english[i].number);
        const QMessageBox *box
            = createErrorReport(window, report.number, report.description, report.explanation);
        QVERIFY(box->text().contains(QString::number(report.number)));
        QVERIFY(box->text().contains(report.description));
        QCOMPARE(box->informativeText(), report.explanation);
        // The description is the catalogue's; the sentence is not English.
        QCOMPARE(report.description,
            translationIn(
                catalogue, QStringLiteral("zelmora::ErrorNumber"), m_english[i].description));
        if (language == QLatin1StringView("en"))
            QCOMPARE(report.explanation, m_english[i].explanation);
        else
            QVERIFY2(
                report.explanation != m_english[i].explanation, qPrintable(report.explanation));
    }
    // The text typed and the number meant stay in the sentence as typed.
    QVERIFY2(reports[1].explanation.contains(QStringLiteral("\u2068abc\u2069")),
        qPrintable(reports[1].explanation));
    QVERIFY2(reports[2].explanation.contains(QStringLiteral("\u2068"
                                                            "1,5\u2069")),
        qPrintable(reports[2].explanation));
}

void TestTranslations::windowStaysAsLaidOut_data()
{
    languageRows();
}

void TestTranslations::windowStaysAsLaidOut()
{
    QFETCH(QString, language);
    installTranslations(*qApp, QLocale(language));
    QCoreApplication::processEvents();

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form.windowTitle(), QStringLiteral("Zelmora"));
    for (const ControlRow &row : form1Layout) {
        auto *control = form.findChild<QWidget *>(
            QLatin1StringView(row.name.data(), qsizetype(row.name.size())));
        QVERIFY(control);
        QCOMPARE(control->geometry(), testing::expectedPlaceOf(row.name));
        QCOMPARE(control->layoutDirection(), Qt::LeftToRight);
        const QString caption
            = QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), caption);
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            QCOMPARE(field->text(), caption);
    }
    // Quit keeps its caption as its name, so that voice control finds it; what
    // it does is said in the language.
    auto *quit = form.findChild<QPushButton *>(QStringLiteral("Command3"));
    QCOMPARE(QAccessible::queryAccessibleInterface(quit)->text(QAccessible::Name),
        QStringLiteral("Quit"));
    const QString quitDescription = translationIn(readCatalogue(language),
        QStringLiteral("zelmora::Form1"), QStringLiteral("Closes Zelmora"));
    QCOMPARE(QAccessible::queryAccessibleInterface(quit)->text(QAccessible::Description),
        quitDescription);
    QCOMPARE(quit->toolTip(), quitDescription);
    // > is drawn as > in every direction, pixel for pixel.
    const QImage arrow = form.findChild<QPushButton *>(QStringLiteral("cmdC2F"))->grab().toImage();
    if (arrow != m_arrowLeftToRight) {
        arrow.save(QDir::temp().filePath(QStringLiteral("zelmora-arrow-%1.png").arg(language)));
        m_arrowLeftToRight.save(QDir::temp().filePath(QStringLiteral("zelmora-arrow-ltr.png")));
        QFAIL("the > button is drawn differently (images in the temporary folder)");
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
