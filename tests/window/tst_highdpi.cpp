// SPDX-License-Identifier: GPL-3.0-or-later
// Run by CTest at several QT_SCALE_FACTOR values: the window scales as a whole.

#include "expectedplaces.h"
#include "form1.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

using namespace zelmora;

namespace {

// The box around the dark pixels of an image: where text was drawn.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowScalesAsAWhole();
    void controlsKeepTheirPlaces();
    void captionsAreWhole();

private:
    double m_factor = 1;
    std::unique_ptr<Form1> m_form;
};

void TestHighDpi::initTestCase()
{
    m_factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    qInfo("scale factor %g", m_factor);
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestHighDpi::windowScalesAsAWhole()
{
    QCOMPARE(m_form->devicePixelRatioF(), m_factor);
    QCOMPARE(m_form->size(), QSize(270, 139));
    const QPixmap shot = m_form->grab();
    QCOMPARE(shot.devicePixelRatio(), m_factor);
    QCOMPARE(shot.size(), QSize(qRound(270 * m_factor), qRound(139 * m_factor)));
}

void TestHighDpi::controlsKeepTheirPlaces()
{
    // Logical pixels (15 twips each) do not move; the scale applies to all of
    // them alike.
    for (const auto &[name, place] : testing::expectedPlaces) {
        auto *control = m_form->findChild<QWidget *>(
            QLatin1StringView(name.data(), static_cast<qsizetype>(name.size())));
        QVERIFY2(control, name.data());
        QCOMPARE(control->geometry(), place);
        const QImage image = control->grab().toImage();
        QCOMPARE(image.size(),
            QSize(qRound(place.width() * m_factor), qRound(place.height() * m_factor)));
    }
}

void TestHighDpi::captionsAreWhole()
{
    // Rendered at this scale, each label's text stays clear of its edges.
    for (QLabel *label : m_form->findChildren<QLabel *>()) {
        const QImage image = label->grab().toImage();
        const QRect ink = inkBounds(image);
        QVERIFY2(!ink.isEmpty(), qPrintable(label->objectName()));
        QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1
                && ink.bottom() < image.height() - 1,
            qPrintable(label->objectName()));
        // The font grows with the scale. 12 pt at 96 dots per inch is a 16 px
        // em; "Celsius" and "Fahrenheit" have no descenders, so their ink
        // stands between about 0.6 and 0.85 of an em high, in device pixels.
        constexpr double emPixels = 12.0 * 96 / 72;
        const QString inkHeight = QStringLiteral("%1: ink %2 px high at scale %3")
                                      .arg(label->objectName(), QString::number(ink.height()),
                                          QString::number(m_factor));
        QVERIFY2(
            ink.height() >= 0.6 * emPixels * m_factor && ink.height() <= 0.85 * emPixels * m_factor,
            qPrintable(inkHeight));
    }
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        QVERIFY2(QFontMetricsF(button->font()).horizontalAdvance(button->text())
                < button->contentsRect().width(),
            qPrintable(button->objectName()));
    }
    auto *field = m_form->findChild<QLineEdit *>(QStringLiteral("txtF"));
    field->setText(QStringLiteral("-459.67"));
    QVERIFY(QFontMetricsF(field->font()).horizontalAdvance(field->text()) < field->width() - 4);
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
