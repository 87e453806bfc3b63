#include "ui/kernel/accessibility.h"
#include "ui/kernel/accessibility_marks.h"

#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/overlays/dialog.h"
#include "ui/frame/modal_layer.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace ui {
namespace {

using namespace accessibility_marks;

// A label's text as read: without the break chances of its long words.
QString spoken(const QString &text)
{
    return QString(text).remove(QChar(0x00AD));
}

// A button's text as read: each "&" that marks a shortcut dropped, a doubled one read as "&".
QString withoutMnemonics(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 == text.size() || text[i + 1] != u'&')
                continue;
            ++i;
        }
        out += text[i];
    }
    return out;
}

// A widget that acts as a button: named by its accessible name, else by its text, pressed by
// the press action.
class PressableInterface : public QAccessibleWidget
{
public:
    PressableInterface(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                s = spoken(withoutMnemonics(button->text()));
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
            if (widget()->property(kExpander).toBool()) {
                s.expandable = true;
                s.expanded = button->isChecked();
                s.collapsed = !button->isChecked();
                return s;
            }
            const bool selectable = role() == QAccessible::PageTab || role() == QAccessible::RadioButton;
            s.checkable = button->isCheckable() && role() != QAccessible::PageTab;
            s.checked = s.checkable && button->isChecked();
            s.selectable = selectable;
            s.selected = selectable && button->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names{QAccessibleActionInterface::pressAction()};
        if (widget()->property(kExpander).toBool())
            names << (static_cast<const QAbstractButton *>(widget())->isChecked()
                          ? QAccessibleActionInterface::decreaseAction()
                          : QAccessibleActionInterface::increaseAction());
        else if (qobject_cast<const QAbstractButton *>(widget()) && static_cast<const QAbstractButton *>(widget())->isCheckable()
                 && role() != QAccessible::PageTab)
            names << QAccessibleActionInterface::toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        const bool ours = actionName == QAccessibleActionInterface::pressAction()
                          || actionName == QAccessibleActionInterface::toggleAction()
                          || actionName == QAccessibleActionInterface::increaseAction()
                          || actionName == QAccessibleActionInterface::decreaseAction();
        if (!ours || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget())) {
            // Expanding an open section or collapsing a closed one leaves it as it is.
            if ((actionName == QAccessibleActionInterface::increaseAction() && button->isChecked())
                || (actionName == QAccessibleActionInterface::decreaseAction() && !button->isChecked()))
                return;
            button->click();
        } else if (auto *card = qobject_cast<Card *>(widget())) {
            emit card->clicked();
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A picture: no action, no focus.
class DecorationInterface : public QAccessibleWidget
{
public:
    explicit DecorationInterface(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        s.focused = false;
        return s;
    }

    QStringList actionNames() const override { return {}; }
};

// A dialog, sheet or drawer: named by its accessible name, else by its headline, else by the
// first text its panel shows.
class DialogInterface : public QAccessibleWidget
{
public:
    explicit DialogInterface(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        if (const auto *dialog = qobject_cast<const Dialog *>(widget()); dialog && !dialog->headline()->isHidden()
                                                                         && !dialog->headline()->text().isEmpty())
            return spoken(dialog->headline()->text());
        const auto *layer = qobject_cast<const ModalLayer *>(widget());
        const QWidget *panel = layer ? layer->panel() : widget();
        for (const QLabel *label : panel->findChildren<QLabel *>())
            if (label->isVisibleTo(panel) && !label->text().trimmed().isEmpty())
                return spoken(label->text());
        return {};
    }
};

// The captioned control whose own interface is being made, by Qt's factories.
const QObject *makingOwnInterfaceFor = nullptr;

// A control's own interface (a field's, with its text), told the labels that caption it.
class CaptionedInterface : public QAccessibleInterface
{
public:
    // own: an interface the accessibility cache holds as well (made for the control before
    // this one, which the cache then gives out for it); it goes with this one.
    CaptionedInterface(QAccessibleInterface *own, QWidget *widget)
        : m_own(own)
        , m_ownId(QAccessible::uniqueId(own))
        , m_widget(widget)
    {
    }

    ~CaptionedInterface() override
    {
        if (QAccessible::accessibleInterface(m_ownId) == m_own)
            QAccessible::deleteAccessibleInterface(m_ownId);
    }

    bool isValid() const override { return m_widget && m_own->isValid(); }
    QObject *object() const override { return m_own->object(); }
    QWindow *window() const override { return m_own->window(); }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto out = m_own->relations(match);
        if (!(match & QAccessible::Label) || !m_widget)
            return out;
        // A label beside it that shows nothing (a field's own caption, left empty) names nothing.
        out.removeIf([](const auto &r) {
            return r.second == QAccessible::Label && r.first && r.first->text(QAccessible::Name).isEmpty();
        });
        if (const CaptionLabels *captions = CaptionLabels::of(m_widget))
            for (const QPointer<QWidget> &label : captions->labels)
                if (label)
                    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label.data());
                        iface && std::none_of(out.cbegin(), out.cend(), [iface](const auto &r) { return r.first == iface; }))
                        out.append({iface, QAccessible::Label});
        return out;
    }

    QAccessibleInterface *focusChild() const override { return m_own->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_own->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_own->parent(); }
    QAccessibleInterface *child(int index) const override { return m_own->child(index); }
    int childCount() const override { return m_own->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_own->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_own->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_own->setText(t, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    QAccessible::State state() const override { return m_own->state(); }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override { return m_own->interface_cast(type); }

private:
    QAccessibleInterface *m_own;
    QAccessible::Id m_ownId;
    QPointer<QWidget> m_widget;
};

QAccessibleInterface *kitInterface(QWidget *widget);

QAccessibleInterface *kitFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (!object || !object->isWidgetType() || object == makingOwnInterfaceFor)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (!CaptionLabels::of(widget))
        return kitInterface(widget);
    // The interface the control would have, from the kit or from Qt, made once and kept apart.
    QAccessibleInterface *own = kitInterface(widget);
    if (own) {
        QAccessible::registerAccessibleInterface(own);
    } else {
        makingOwnInterfaceFor = widget;
        own = QAccessible::queryAccessibleInterface(widget);
        makingOwnInterfaceFor = nullptr;
    }
    return own ? new CaptionedInterface(own, widget) : nullptr;
}

QAccessibleInterface *kitInterface(QWidget *widget)
{
    QObject *object = widget;
    if (widget->property(kDecoration).toBool())
        return new DecorationInterface(widget);
    if (widget->property(kStaticText).toBool())
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (qobject_cast<ModalLayer *>(object) || widget->property(kDialog).toBool())
        return new DialogInterface(widget);
    if (widget->property(kRadioGroup).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // A clickable card that takes no focus only widens the target of the control inside it.
    if (auto *card = qobject_cast<Card *>(object); card && card->isClickable() && (card->focusPolicy() & Qt::TabFocus))
        return new PressableInterface(widget, QAccessible::Button);
    if (!qobject_cast<QAbstractButton *>(object))
        return nullptr;
    QWidget *parent = widget->parentWidget();
    if (qobject_cast<TabBar *>(parent))
        return new PressableInterface(widget, QAccessible::PageTab);
    if (parent && parent->property(kRadioGroup).toBool())
        return new PressableInterface(widget, QAccessible::RadioButton);
    // Chips of which one only is chosen are a choice of radio buttons, not check boxes.
    if (auto *button = static_cast<QAbstractButton *>(object);
        button->group() && button->group()->exclusive() && (qobject_cast<Chip *>(object) || button->property(kChoice).toBool()))
        return new PressableInterface(widget, QAccessible::RadioButton);
    // A switch is announced as a check box with its checked state: the desktop bus carries a
    // checkable button as a plain push button.
    if (qobject_cast<Switch *>(object))
        return new PressableInterface(widget, QAccessible::CheckBox);
    if (widget->property(kExpander).toBool())
        return new PressableInterface(widget, QAccessible::Button);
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
