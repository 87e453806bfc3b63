#include "screens/calibration/calibration_sheet.h"

#include "screens/calibration/calibration_numbers.h"
#include "ui/card.h"
#include "ui/form_grid.h"
#include "ui/icon.h"
#include "ui/page_parts.h"
#include "ui/text_field.h"
#include "ui/theme/theme.h"
#include "ui/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace calibration_sheet {

ui::NumberField *numberField(const QString &text, const QString &hint)
{
    auto *field = new ui::NumberField(ui::NumberField::Filter::None);
    field->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setText(text);
    if (!hint.isEmpty())
        field->setHint(hint);
    return field;
}

namespace {

QPushButton *withIcon(QPushButton *b, const char16_t *icon, ui::ButtonVariant variant)
{
    const QColor color = variant == ui::ButtonVariant::Filled ? theme::colors().onPrimary : theme::colors().primary;
    b->setIcon(ui::Icon::material(icon).toIcon(18, color));
    ui::setButtonVariant(b, variant);
    return b;
}

} // namespace

QPushButton *iconButton(const char16_t *icon, ui::ButtonVariant variant)
{
    return withIcon(new QPushButton, icon, variant);
}

QPushButton *wrapIconButton(const char16_t *icon, ui::ButtonVariant variant)
{
    return withIcon(new ui::WrapButton, icon, variant);
}

QLabel *heading()
{
    QLabel *l = ui::textLabel(ui::TextRole::TitleMedium);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ui::Card *card(int padding)
{
    auto *c = new ui::Card;
    c->setPadding(padding);
    c->contentLayout()->setSpacing(12);
    return c;
}

QHBoxLayout *fieldRow(std::initializer_list<std::pair<QWidget *, int>> fields, int spacing, Qt::Alignment alignment)
{
    auto *row = new ui::FieldRowLayout;
    row->setSpacing(spacing);
    for (const auto &[w, width] : fields) {
        if (width > 0) {
            w->setFixedWidth(width);
            row->addWidget(w, 0, alignment);
        } else {
            w->setMinimumWidth(0);
            w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            row->addWidget(w, 1, alignment);
        }
    }
    return row;
}

bool checkNumber(ui::TextField *field, bool required, const QString &message)
{
    const QString text = field->text();
    const bool valid = (!required && text.trimmed().isEmpty()) || calibration::readNumber(text).has_value();
    field->setErrorText(valid ? QString() : message);
    return valid;
}

void describe(ui::TextField *field, const QString &label, const QString &hint, const QString &helper)
{
    field->setLabel(label);
    field->setHint(hint);
    field->setHelperText(helper);
}

CalculateClear calculateClearButtons()
{
    CalculateClear b{iconButton(u"calculate", ui::ButtonVariant::Filled),
                     iconButton(u"refresh", ui::ButtonVariant::Outlined), new ActionRow};
    b.row->addButton(b.calculate);
    b.row->addButton(b.clear);
    return b;
}

ResultTextCard::ResultTextCard(QWidget *parent)
    : QWidget(parent)
    , m_text(ui::resultLabel())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ui::Card *box = card();
    box->contentLayout()->addWidget(m_text);
    layout->addWidget(box);
    hide();
}

void ResultTextCard::setText(const QString &text)
{
    m_text->setText(text);
    setVisible(!text.isEmpty());
}

QString ResultTextCard::text() const
{
    return m_text->text();
}

ActionRow::ActionRow(Widths widths, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_widths(widths)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    // The row asks for the widest button only (a wrapping one at its narrowest); refit() stacks
    // the buttons below that.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    if (widths == Widths::Own)
        m_layout->addStretch(1);
}

void ActionRow::addButton(QPushButton *button)
{
    m_buttons << button;
    const int at = m_widths == Widths::Own ? m_layout->count() - 1 : m_layout->count();
    m_layout->insertWidget(at, button, m_widths == Widths::Equal ? 1 : 0);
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
    for (QPushButton *b : m_buttons)
        if (!b->isHidden())
            widest = qMax(widest, b->minimumSizeHint().width());
    return {widest, m_layout->minimumSize().height()};
}

bool ActionRow::stacksAt(int width) const
{
    int needed = 0;
    int shown = 0;
    for (QPushButton *b : m_buttons) {
        if (b->isHidden())
            continue;
        needed += b->sizeHint().width();
        ++shown;
    }
    needed += qMax(0, shown - 1) * m_layout->spacing();
    return needed > width;
}

int ActionRow::heightForWidth(int width) const
{
    QList<QPushButton *> shown;
    for (QPushButton *b : m_buttons)
        if (!b->isHidden())
            shown << b;
    if (shown.isEmpty())
        return 0;
    const auto heightAt = [](QPushButton *b, int w) {
        return b->hasHeightForWidth() ? b->heightForWidth(w) : b->sizeHint().height();
    };
    const int spacing = m_layout->spacing();
    if (stacksAt(width)) {
        int h = spacing * int(shown.size() - 1);
        for (QPushButton *b : shown)
            h += heightAt(b, width);
        return h;
    }
    const int share = (width - spacing * int(shown.size() - 1)) / int(shown.size());
    int h = 0;
    for (QPushButton *b : shown)
        h = qMax(h, heightAt(b, m_widths == Widths::Equal ? share : b->sizeHint().width()));
    return h;
}

void ActionRow::refit()
{
    const bool stack = stacksAt(width());
    m_layout->setDirection(stack ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    for (QPushButton *b : std::as_const(m_buttons))
        m_layout->setAlignment(b, stack || m_widths == Widths::Own ? Qt::AlignLeading : Qt::Alignment());
}

void ActionRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refit();
}

} // namespace calibration_sheet
