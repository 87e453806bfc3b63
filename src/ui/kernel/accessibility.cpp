#include "ui/kernel/accessibility.h"
#include "ui/kernel/accessibility_marks.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace ui {
namespace {

using namespace accessibility_marks;

void collectTabStops(QWidget *widget, QList<QWidget *> &out);

// The widgets of a layout in its order, then the children it does not hold.
void collectLayout(QLayout *layout, QList<QWidget *> &out, QSet<QWidget *> &placed)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            placed.insert(w);
            collectTabStops(w, out);
        } else if (QLayout *inner = item->layout()) {
            collectLayout(inner, out, placed);
        }
    }
}

// A button of a choice of several that takes the focus: Tab stops at the chosen one of its group
// only, the arrow keys reach the others, so all keep their place in the order.
bool isGroupedChoice(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->isCheckable() && (button->autoExclusive() || button->group())
           && button->focusPolicy() != Qt::NoFocus;
}

void collectTabStops(QWidget *widget, QList<QWidget *> &out)
{
    if ((widget->focusPolicy() & Qt::TabFocus) || isGroupedChoice(widget))
        out << widget;
    // A drop-down's or spin box's parts are its own.
    if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget))
        return;
    QSet<QWidget *> placed;
    if (QLayout *layout = widget->layout())
        collectLayout(layout, out, placed);
    for (QObject *child : widget->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow()
            && !placed.contains(static_cast<QWidget *>(child)))
            collectTabStops(static_cast<QWidget *>(child), out);
}

// Drops the interface made for widget before it was marked, so that the next query asks the
// kit's factory again.
void renew(QWidget *widget)
{
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void mark(QWidget *widget, const char *property)
{
    installAccessibility();
    widget->setProperty(property, true);
    renew(widget);
}

} // namespace

void tabInLayoutOrder(QWidget *root)
{
    QList<QWidget *> stops;
    collectTabStops(root, stops);
    stops.removeAll(root);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void markDecoration(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    mark(widget, kDecoration);
}

void markStaticText(QWidget *widget)
{
    mark(widget, kStaticText);
}

void markExpander(QWidget *button)
{
    mark(button, kExpander);
}

bool isExpander(const QWidget *button)
{
    return button->property(kExpander).toBool();
}

QString rowName(int number, const QString &label)
{
    return QString::number(number) + u". "_qs + label;
}

QString pointName(int number, const QString &label)
{
    // The comma of the page's script, where it has its own.
    const QString &language = localizationController().locale().languageCode;
    const QString comma = language == u"ar" ? u"، "_qs : language == u"zh" ? u"，"_qs : u", "_qs;
    return AppLocalizations::of().sw_msg_13() + u' ' + QString::number(number) + comma + label;
}

QString itemName(const QString &label, const QString &item)
{
    return label + u": "_qs + item;
}

void nameInRow(QWidget *control, QLabel *label, const QString &name)
{
    control->setAccessibleName(name);
    if (label)
        label->setAccessibleName(name);
}

void captionBy(QWidget *control, const QList<QWidget *> &labels)
{
    installAccessibility();
    CaptionLabels *captions = CaptionLabels::of(control);
    const bool added = !captions;
    if (added)
        captions = new CaptionLabels(control);
    captions->labels.clear();
    for (QWidget *label : labels)
        if (label)
            captions->labels << label;
    // A control asked before keeps the interface it had; it is made again with its captions.
    if (added)
        renew(control);
}

void markDialog(QWidget *root)
{
    mark(root, kDialog);
}

bool isMarkedDialog(const QWidget *widget)
{
    return widget->property(kDialog).toBool();
}

void markChipChoice(QButtonGroup *group)
{
    installAccessibility();
    group->setExclusive(true);
    // Their interfaces may have been made before they joined the group.
    for (QAbstractButton *button : group->buttons()) {
        button->setProperty(kChoice, true);
        renew(button);
    }
}

void markRadioGroup(QWidget *group)
{
    mark(group, kRadioGroup);
    for (QAbstractButton *button : group->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        renew(button);
}

} // namespace ui
