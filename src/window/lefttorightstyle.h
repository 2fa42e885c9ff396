// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace zelmora {

// The style of the window's controls, drawing captions left to right whatever
// the application's direction: in a right-to-left language the toolkit would draw
// the caption ">" as "<" (the bidirectional algorithm mirrors it), and the
// arrow would point the wrong way.
class LeftToRightStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter *painter, const QRect &rectangle, int flags, const QPalette &palette,
        bool enabled, const QString &text,
        QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

} // namespace zelmora
