#include "ui/popup_look.h"

#include "ui/shadow.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace ui {
namespace {

constexpr int kRadius = 8;
constexpr int kElevation = 3;

bool isPopupList(const QObject *o)
{
    return o->inherits("QComboBoxPrivateContainer");
}

bool isDecorated(const QObject *o)
{
    return qobject_cast<const QMenu *>(o) || isPopupList(o);
}

// The window a popup belongs to: the one of the widget that opened it.
QWidget *ownerWindow(QWidget *popup)
{
    if (QWidget *parent = popup->parentWidget())
        return parent->window();
    return QApplication::activeWindow();
}

class PopupLook : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            if (isDecorated(watched)) {
                auto *w = static_cast<QWidget *>(watched);
                w->setAttribute(Qt::WA_TranslucentBackground);
                w->setWindowFlag(Qt::NoDropShadowWindowHint);
                if (isPopupList(w))
                    w->setContentsMargins(kPopupShadowRoom, kPopupShadowRoom / 2, kPopupShadowRoom, kPopupShadowRoom);
            }
            break;
        case QEvent::Paint:
            if (isDecorated(watched))
                paintSurface(static_cast<QWidget *>(watched));
            break;
        case QEvent::Show:
            if (isDecorated(watched))
                keepInsideWindow(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The surface and its shadow under the items, which the popup paints itself.
    static void paintSurface(QWidget *popup)
    {
        QPainter p(popup);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(popup->rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QRectF shape = QRectF(popup->rect()).adjusted(kPopupShadowRoom, kPopupShadowRoom / 2.0,
                                                           -kPopupShadowRoom, -kPopupShadowRoom);
        paintShadow(p, shape, kRadius, kElevation);
        QPainterPath path;
        path.addRoundedRect(shape, kRadius, kRadius);
        p.fillPath(path, theme::colors().surface);
    }

    // Moved (never resized) so that it stands inside its window when it fits there.
    static void keepInsideWindow(QWidget *popup)
    {
        QWidget *window = ownerWindow(popup);
        if (!window || window == popup)
            return;
        const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
        QRect g = popup->geometry();
        if (g.width() <= area.width()) {
            if (g.right() > area.right())
                g.moveRight(area.right());
            if (g.left() < area.left())
                g.moveLeft(area.left());
        }
        if (g.height() <= area.height()) {
            if (g.bottom() > area.bottom())
                g.moveBottom(area.bottom());
            if (g.top() < area.top())
                g.moveTop(area.top());
        }
        if (g.topLeft() != popup->pos())
            popup->move(g.topLeft());
    }
};

} // namespace

void installPopupLook()
{
    static PopupLook *look = [] {
        auto *l = new PopupLook(qApp);
        qApp->installEventFilter(l);
        return l;
    }();
    Q_UNUSED(look);
}

} // namespace ui
