// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zelmora {

// Tells a screen reader the outcome of a press without moving the focus: the
// user stays on the arrow and hears the other field's new text.
class ResultAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QObject *parent = nullptr);

    // Says `message` on behalf of `control`, the control the user pressed.
    void announce(QWidget *control, const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the toolkit has no announcement event, the message is shown as a
    // notification, an empty widget inside the pressed control that screen
    // readers speak when it appears; hidden again when the focus moves on.
    // (On Windows, UI Automation's notification event carries it instead.)
    QPointer<QWidget> m_notice;
};

} // namespace zelmora
