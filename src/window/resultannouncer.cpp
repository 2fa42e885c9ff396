// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultannouncer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace zelmora {

ResultAnnouncer::ResultAnnouncer(QObject *parent) : QObject(parent) {}

void ResultAnnouncer::announce(QWidget *control, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(control, message);
    QAccessible::updateAccessibility(&announcement);
#else
    // Screen readers speak a change of the focused control's description.
    if (m_described != control) {
        if (m_described != nullptr)
            m_described->removeEventFilter(this);
        m_described = control;
        control->installEventFilter(this);
    }
    if (control->accessibleDescription() == message) {
        // The same result again is news again: say that it changed.
        QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        control->setAccessibleDescription(message);
    }
#endif
}

bool ResultAnnouncer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == m_described) {
        m_described->setAccessibleDescription(QString());
        m_described->removeEventFilter(this);
        m_described = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zelmora
