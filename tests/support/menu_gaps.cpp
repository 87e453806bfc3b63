#include "support/menu_gaps.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>

namespace test {

QList<ShortcutGap> shortcutGaps(QMenu *menu)
{
    const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    QList<ShortcutGap> gaps;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->text().contains(u'\t'))
            continue;
        const QRect line = menu->actionGeometry(action);
        const QRect pixels(QPoint(qRound(line.left() * scale), qRound(line.top() * scale)),
                           QPoint(qRound(line.right() * scale), qRound(line.bottom() * scale)));
        const QColor ground = shot.pixelColor(pixels.left() + 1, pixels.center().y());
        const auto inked = [&](int x) {
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 150)
                    return true;
            }
            return false;
        };
        ShortcutGap gap{action->text(), false, 0};
        int widest = 0, blank = 0;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!inked(x)) {
                ++blank;
                continue;
            }
            if (gap.inked)
                widest = qMax(widest, blank);
            gap.inked = true;
            blank = 0;
        }
        gap.gap = widest / scale;
        gaps << gap;
    }
    return gaps;
}

} // namespace test
