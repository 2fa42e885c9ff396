// SPDX-License-Identifier: GPL-3.0-or-later
#include "lefttorightstyle.h"

#include <QPainter>

namespace zelmora {

void LeftToRightStyle::drawItemText(QPainter *painter, const QRect &rectangle, int flags,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawItemText(painter, rectangle, flags, palette, enabled, text, textRole);
    painter->restore();
}

} // namespace zelmora
