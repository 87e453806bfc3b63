#include "ui/frame/popup_look.h"

#include "ui/kernel/shadow.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyle>
#include <QVariant>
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

bool &composited()
{
    static bool on = true;
    return on;
}

// The room around the surface: the shadow's where a compositor blends it in, none elsewhere.
// The menus' room comes from the style sheet, which drops it for a popup marked opaque.
void applyRoom(QWidget *popup)
{
    const bool shadow = composited();
    if (isPopupList(popup)) {
        popup->setContentsMargins(shadow ? QMargins(kPopupShadowRoom, kPopupShadowRoom / 2, kPopupShadowRoom, kPopupShadowRoom)
                                         : QMargins());
    } else if (popup->property("opaquePopup").toBool() == shadow) {
        popup->setProperty("opaquePopup", !shadow);
        popup->style()->unpolish(popup);
        popup->style()->polish(popup);
        // A menu lays its items out again on a change of style.
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(popup, &change);
    }
}

// A menu opened from a widget that runs its own text in a direction of its own (a number's or a
// time's edit, left to right in every language) reads in its window's direction, as the window's
// other menus do. Qt lays a menu out in its opener's direction but paints the texts in the
// application's, which the window follows: a left-to-right menu in a right-to-left window would
// align each label against its shortcut. Done at each opening, once Qt has taken the opener's
// direction and before the menu lays its items out.
void readInWindowDirection(QMenu *menu)
{
    QWidget *opener = menu->parentWidget();
    if (!opener || opener->isWindow())
        return;
    const Qt::LayoutDirection direction = opener->window()->layoutDirection();
    const char *const kept = "readsInWindowDirection";
    if (opener->layoutDirection() == direction && !menu->property(kept).toBool())
        return;
    // Set, Qt no longer follows the opener: the menu follows the window here at every opening.
    menu->setProperty(kept, true);
    menu->setLayoutDirection(direction);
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
                // Translucent either way: a window's pixel format is chosen once, and a compositor
                // may start later. Without one the surface covers every pixel.
                auto *w = static_cast<QWidget *>(watched);
                w->setAttribute(Qt::WA_TranslucentBackground);
                w->setWindowFlag(Qt::NoDropShadowWindowHint);
                applyRoom(w);
                if (auto *menu = qobject_cast<QMenu *>(w))
                    connect(menu, &QMenu::aboutToShow, menu, [menu] { readInWindowDirection(menu); });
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
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (!composited()) {
            p.fillRect(popup->rect(), theme::colors().surface);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setPen(QPen(theme::colors().outlineVariant, 0));
            p.drawRect(QRectF(popup->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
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

void setPopupsComposited(bool on)
{
    if (on == composited())
        return;
    composited() = on;
    for (QWidget *w : QApplication::allWidgets())
        if (isDecorated(w) && w->testAttribute(Qt::WA_WState_Polished)) {
            applyRoom(w);
            w->update();
        }
}

bool popupsComposited()
{
    return composited();
}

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
