#include "ui/page/action_row.h"

#include "ui/controls/wrap_button.h"

#include <QBoxLayout>
#include <QEvent>
#include <QAbstractButton>
#include <QResizeEvent>

namespace ui {

namespace {

// The width a button takes at its own size: its hint, or its minimum where that is wider.
int ownWidth(const QAbstractButton *button)
{
    return qMax(button->sizeHint().width(), button->minimumSizeHint().width());
}

// The narrowest width at which a button's label breaks no word.
int unbrokenWidth(const QAbstractButton *button)
{
    if (const auto *wrap = qobject_cast<const WrapButton *>(button))
        return qMax(wrap->unbrokenWidth(), button->minimumSizeHint().width());
    return ownWidth(button);
}

bool sharesEqually(ActionRow::Widths widths)
{
    return widths == ActionRow::Widths::Equal || widths == ActionRow::Widths::EqualWrapped;
}

} // namespace

ActionRow::ActionRow(Widths widths, Stacked stacked, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_widths(widths)
    , m_stacked(stacked)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    // The row asks for the widest button only (a wrapping one at its narrowest); refit() stacks
    // the buttons below that.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    if (widths == Widths::Own)
        m_layout->addStretch(1);
}

ActionRow::ActionRow(const QList<QAbstractButton *> &buttons, Stacked stacked, QWidget *parent)
    : ActionRow(Widths::Own, stacked, parent)
{
    for (QAbstractButton *b : buttons)
        addButton(b);
}

void ActionRow::addButton(QAbstractButton *button)
{
    m_buttons << button;
    const int at = m_widths == Widths::Own ? m_layout->count() - 1 : m_layout->count();
    const bool fills = sharesEqually(m_widths) || (m_widths == Widths::FirstFills && m_buttons.size() == 1);
    // Wrapped labels side by side: each button as tall as the tallest.
    if (m_widths == Widths::EqualWrapped) {
        QSizePolicy policy = button->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Preferred);
        button->setSizePolicy(policy);
    }
    m_layout->insertWidget(at, button, fills ? 1 : 0);
    refit();
}

void ActionRow::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
    refit();
}

bool ActionRow::isStacked() const
{
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

bool ActionRow::hasHeightForWidth() const
{
    return m_layout->hasHeightForWidth();
}

QSize ActionRow::minimumSizeHint() const
{
    int widest = 0;
    for (QAbstractButton *b : m_buttons)
        if (!b->isHidden())
            widest = qMax(widest, b->minimumSizeHint().width());
    return {widest, m_layout->minimumSize().height()};
}

bool ActionRow::stacksAt(int width) const
{
    int needed = 0;
    int widest = 0;
    int shown = 0;
    for (QAbstractButton *b : m_buttons) {
        if (b->isHidden())
            continue;
        const int least = m_widths == Widths::EqualWrapped ? unbrokenWidth(b) : ownWidth(b);
        needed += least;
        widest = qMax(widest, least);
        ++shown;
    }
    // Equal shares: the widest label on one line (or its longest word) sets every share.
    if (sharesEqually(m_widths))
        needed = widest * shown;
    needed += qMax(0, shown - 1) * m_layout->spacing();
    return needed > width;
}

int ActionRow::heightForWidth(int width) const
{
    QList<QAbstractButton *> shown;
    for (QAbstractButton *b : m_buttons)
        if (!b->isHidden())
            shown << b;
    if (shown.isEmpty())
        return 0;
    const auto heightAt = [](QAbstractButton *b, int w) {
        return b->hasHeightForWidth() ? b->heightForWidth(w) : b->sizeHint().height();
    };
    const int spacing = m_layout->spacing();
    if (stacksAt(width)) {
        int h = spacing * int(shown.size() - 1);
        for (QAbstractButton *b : shown)
            h += heightAt(b, width);
        return h;
    }
    const int share = (width - spacing * int(shown.size() - 1)) / int(shown.size());
    int rest = width - spacing * int(shown.size() - 1);
    for (qsizetype i = 1; i < shown.size(); ++i)
        rest -= ownWidth(shown[i]);
    int h = 0;
    for (QAbstractButton *b : shown) {
        int w = ownWidth(b);
        if (sharesEqually(m_widths))
            w = share;
        else if (m_widths == Widths::FirstFills && b == shown.first())
            w = rest;
        h = qMax(h, heightAt(b, w));
    }
    return h;
}

void ActionRow::refit()
{
    const bool stack = stacksAt(width());
    const auto direction = stack ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (m_layout->direction() != direction)
        m_layout->setDirection(direction);
    const bool own = stack ? m_stacked == Stacked::OwnWidth : m_widths == Widths::Own;
    const Qt::Alignment alignment = own ? Qt::AlignLeading : Qt::Alignment();
    for (QAbstractButton *b : std::as_const(m_buttons)) {
        const int i = m_layout->indexOf(b);
        // Setting an alignment asks for a new layout even when it is the same.
        if (i >= 0 && m_layout->itemAt(i)->alignment() != alignment)
            m_layout->setAlignment(b, alignment);
    }
}

bool ActionRow::event(QEvent *event)
{
    // A button's new text or visibility may call for the other arrangement.
    if (event->type() == QEvent::LayoutRequest)
        refit();
    return QWidget::event(event);
}

void ActionRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refit();
}

} // namespace ui
