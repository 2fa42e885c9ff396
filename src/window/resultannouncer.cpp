// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultannouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace zelmora {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Nothing to see: its only use is to be read out when it appears.
class ResultNotice : public QWidget {
public:
    explicit ResultNotice(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("resultNotice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (auto *notice = dynamic_cast<ResultNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}
#endif

} // namespace

ResultAnnouncer::ResultAnnouncer(QObject *parent) : QObject(parent)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}

void ResultAnnouncer::announce(QWidget *control, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(control, message);
    QAccessible::updateAccessibility(&announcement);
#else
    if (m_notice == nullptr || m_notice->parentWidget() != control) {
        delete m_notice;
        m_notice = new ResultNotice(control);
        control->installEventFilter(this);
    }
    // Hidden and shown again, so that the same result twice is heard twice.
    m_notice->hide();
    m_notice->setAccessibleName(message);
    m_notice->show();
#endif
}

bool ResultAnnouncer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && m_notice != nullptr
        && watched == m_notice->parentWidget())
        m_notice->hide();
    return QObject::eventFilter(watched, event);
}

} // namespace zelmora
