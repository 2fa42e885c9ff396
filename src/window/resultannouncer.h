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
    // Where there is no announcement event, the message is the pressed
    // control's description until the focus leaves it, so that it is not
    // read out later as if it were still news.
    QPointer<QWidget> m_described;
};

} // namespace zelmora
