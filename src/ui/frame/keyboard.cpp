#include "ui/frame/keyboard.h"

#include "ui/kernel/accessibility.h"
#include "ui/frame/modal_layer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>
#include <climits>

namespace ui {
namespace {

// Return and Enter on a focused button press it once, as Space does: a push button acts, a tab is
// chosen, a switch, chip or expander turns.
class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// A button of a choice of several: Tab stops at one of its group, the arrows reach the others.
const QObject *choiceGroupOf(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || !button->isCheckable())
        return nullptr;
    if (button->group())
        return button->group();
    return button->autoExclusive() ? button->parent() : nullptr;
}

bool takesTab(const QWidget *w, const QWidget *scope)
{
    // A widget that passes its focus on is reached through the one it passes it to.
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(scope);
}

bool isField(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    return qobject_cast<const QAbstractSpinBox *>(w);
}

} // namespace

void installKeyboard()
{
    static const bool installed = [] {
        qApp->installEventFilter(new ReturnPresses(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

// The area that scrolls w within container (its outermost one below container), or nullptr.
QScrollArea *areaWithin(QWidget *w, QWidget *container)
{
    QScrollArea *area = nullptr;
    for (QWidget *a = w->parentWidget(); a && a != container; a = a->parentWidget())
        if (auto *s = qobject_cast<QScrollArea *>(a); s && s->widget() && s->widget()->isAncestorOf(w))
            area = s;
    return area;
}

// Sorts stops (widgets below container) as container shows them: line by line from the top,
// along a line in the reading direction. A scrolled area stands in its place as one block, and
// its own controls follow their places in its content, however far it is scrolled.
void sortShown(QWidget *container, QList<QWidget *> &stops, bool rtl)
{
    struct Item
    {
        QRect rect;
        QWidget *stop;
        QScrollArea *area;
    };
    QList<Item> items;
    QHash<QScrollArea *, QList<QWidget *>> inArea;
    for (QWidget *w : std::as_const(stops)) {
        if (QScrollArea *area = areaWithin(w, container)) {
            if (!inArea.contains(area))
                items.append({QRect(area->mapTo(container, QPoint(0, 0)), area->size()), nullptr, area});
            inArea[area] << w;
        } else {
            items.append({QRect(w->mapTo(container, QPoint(0, 0)), w->size()), w, nullptr});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.rect.top() < b.rect.top(); });
    // A block with two lines of controls or more before it in the reading direction (a column of
    // details beside a list) is reached after them, on the last line it stands by; the lines are
    // made of the other controls.
    const auto spans = [&items, rtl](const Item &block) {
        int firstBottom = INT_MAX;
        int lastTop = INT_MIN;
        for (const Item &a : std::as_const(items)) {
            const bool before = rtl ? a.rect.left() > block.rect.right() : a.rect.right() < block.rect.left();
            if (&a == &block || !before || a.rect.top() < block.rect.top() || a.rect.bottom() > block.rect.bottom())
                continue;
            firstBottom = std::min(firstBottom, a.rect.bottom());
            lastTop = std::max(lastTop, a.rect.top());
        }
        return firstBottom < lastTop;
    };
    QList<Item> blocks;
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        if (spans(items[i]))
            blocks.prepend(items.takeAt(i));
    // A control that starts above the bottom of the line's first control stands on that line
    // (a field lowered by its label's second line stands beside its neighbour).
    QList<qsizetype> lineStarts;
    for (qsizetype start = 0; start < items.size();) {
        lineStarts << start;
        const int bottom = items[start].rect.bottom();
        qsizetype end = start + 1;
        while (end < items.size() && items[end].rect.top() < bottom)
            ++end;
        start = end;
    }
    for (const Item &block : std::as_const(blocks)) {
        qsizetype line = 0;
        while (line + 1 < lineStarts.size() && items[lineStarts[line + 1]].rect.top() < block.rect.bottom())
            ++line;
        const qsizetype end = line + 1 < lineStarts.size() ? lineStarts[line + 1] : items.size();
        items.insert(end, block);
        for (qsizetype k = line + 1; k < lineStarts.size(); ++k)
            ++lineStarts[k];
    }
    lineStarts << items.size();
    for (qsizetype line = 0; line + 1 < lineStarts.size(); ++line)
        std::stable_sort(items.begin() + lineStarts[line], items.begin() + lineStarts[line + 1],
                         [rtl](const Item &a, const Item &b) {
                             return rtl ? a.rect.right() > b.rect.right() : a.rect.left() < b.rect.left();
                         });
    stops.clear();
    for (const Item &item : std::as_const(items)) {
        if (item.stop) {
            stops << item.stop;
            continue;
        }
        QList<QWidget *> inner = inArea.value(item.area);
        sortShown(item.area->widget(), inner, rtl);
        stops << inner;
    }
}

} // namespace

QList<QWidget *> tabStops(QWidget *scope)
{
    QList<QWidget *> stops;
    if (!scope || !scope->isVisible())
        return {};
    for (QWidget *w : scope->findChildren<QWidget *>()) {
        if (!takesTab(w, scope))
            continue;
        // The controls of a panel over the page (a sheet, a dialog, the drawer) are not the page's.
        bool inOwnPanel = false;
        for (const QWidget *a = w; a && a != scope && !inOwnPanel; a = a->parentWidget())
            inOwnPanel = isMarkedDialog(a) || qobject_cast<const ModalLayer *>(a);
        if (!inOwnPanel)
            stops << w;
    }
    sortShown(scope, stops, scope->isRightToLeft());
    // One stop per group of choices: the focused one, else the chosen one, else the first.
    QHash<const QObject *, qsizetype> groupStop;
    const QWidget *focus = QApplication::focusWidget();
    QList<QWidget *> out;
    for (QWidget *w : std::as_const(stops)) {
        const QObject *group = choiceGroupOf(w);
        if (!group) {
            out << w;
            continue;
        }
        const auto it = groupStop.constFind(group);
        if (it == groupStop.cend()) {
            groupStop.insert(group, out.size());
            out << w;
            continue;
        }
        QWidget *&held = out[*it];
        const bool heldFocused = held == focus;
        if (!heldFocused && (w == focus || (static_cast<QAbstractButton *>(w)->isChecked()
                                             && !static_cast<QAbstractButton *>(held)->isChecked())))
            held = w;
    }
    return out;
}

bool moveFocusWithin(QWidget *scope, bool next)
{
    const QList<QWidget *> stops = tabStops(scope);
    if (stops.isEmpty())
        return false;
    QWidget *focus = QApplication::focusWidget();
    qsizetype at = focus ? stops.indexOf(focus) : -1;
    // A drop-down's own edit and the like stand for the control they belong to.
    for (qsizetype i = 0; at < 0 && focus && i < stops.size(); ++i)
        if (stops[i]->isAncestorOf(focus))
            at = i;
    const qsizetype n = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    QWidget *target = stops[to];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget *a = target->parentWidget(); a && a != scope; a = a->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(a))
            area->ensureWidgetVisible(target, 0, 16);
    return true;
}

namespace {
constexpr char kFirstFocus[] = "velmoraFirstFocus";
}

void markFirstFocus(QWidget *control)
{
    control->setProperty(kFirstFocus, true);
}

bool focusFirstField(QWidget *scope, const QWidget *skip)
{
    for (QWidget *w : scope->findChildren<QWidget *>())
        if (w->property(kFirstFocus).toBool() && w->isVisibleTo(scope) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    const QList<QWidget *> stops = tabStops(scope);
    const auto field = std::find_if(stops.cbegin(), stops.cend(), isField);
    if (field != stops.cend()) {
        (*field)->setFocus(Qt::TabFocusReason);
        return true;
    }
    for (QWidget *w : stops) {
        if (skip && skip->isAncestorOf(w))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (stops.isEmpty())
        return false;
    stops.first()->setFocus(Qt::TabFocusReason);
    return true;
}

void takeFocusFrom(QWidget *scope)
{
    if (QWidget *focus = QApplication::focusWidget(); focus && scope->isAncestorOf(focus))
        focus->clearFocus();
}

} // namespace ui
