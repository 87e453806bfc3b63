#include "ui/accessibility.h"

#include "ui/card.h"
#include "ui/tab_bar.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace ui {
namespace {

// A widget that acts as a button: named by its accessible name, pressed by the press action.
class PressableInterface : public QAccessibleWidget
{
public:
    PressableInterface(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
            s.checkable = button->isCheckable();
            s.checked = button->isChecked();
            s.selectable = role() == QAccessible::PageTab;
            s.selected = role() == QAccessible::PageTab && button->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != QAccessibleActionInterface::pressAction() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget()))
            button->click();
        else if (auto *card = qobject_cast<Card *>(widget()))
            emit card->clicked();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *kitFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *card = qobject_cast<Card *>(object); card && card->isClickable())
        return new PressableInterface(widget, QAccessible::Button);
    if (qobject_cast<QAbstractButton *>(object) && qobject_cast<TabBar *>(widget->parentWidget()))
        return new PressableInterface(widget, QAccessible::PageTab);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(kitFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
