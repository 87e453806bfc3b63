#include "screens/process/process_page_parts.h"

#include "core/decimal_text.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/icon.h"
#include "ui/icon_button.h"
#include "ui/page_parts.h"
#include "ui/result_row.h"
#include "ui/switch.h"
#include "ui/text_field.h"
#include "ui/theme/theme.h"
#include "ui/style.h"
#include "ui/wrap_button.h"
#include "ui/wrap_label.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace process {

std::optional<double> readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    return core::parseDecimal(t);
}

ui::Card *card(int spacing)
{
    auto *c = new ui::Card;
    c->setRadius(16);
    c->setPadding(16);
    c->contentLayout()->setSpacing(spacing);
    return c;
}

QLabel *cardTitle(int pixelSize, int weight)
{
    // A long compound word of a title breaks rather than widening a narrow page.
    auto *label = new ui::WrapLabel;
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    return label;
}

QLabel *mutedLabel()
{
    QLabel *label = ui::plainLabel();
    ui::setTextColor(label, theme::colors().onSurfaceVariant);
    return label;
}

ui::Card *errorCard(QLabel **message, int weight)
{
    auto *c = new ui::Card;
    c->setColor(theme::colors().errorContainer);
    c->setElevation(0);
    c->setRadius(12);
    c->setPadding(14);
    QLabel *text = ui::resultLabel(0, weight);
    ui::setTextColor(text, theme::colors().onErrorContainer);
    c->contentLayout()->addWidget(text);
    *message = text;
    c->hide();
    return c;
}

ui::ResultRow *valueRow(int weight)
{
    auto *row = new ui::ResultRow;
    QFont f = row->valueLabel()->font();
    f.setWeight(QFont::Weight(weight));
    row->valueLabel()->setFont(f);
    return row;
}

QPushButton *calculateButton()
{
    auto *button = new ui::WrapButton;
    button->setIcon(ui::Icon::material(u"calculate").toIcon(20, theme::colors().onPrimary));
    return button;
}

QPushButton *copyButton()
{
    auto *button = new ui::WrapButton;
    ui::setButtonVariant(button, ui::ButtonVariant::Outlined);
    button->setIcon(ui::Icon::material(u"content_copy").toIcon(20, theme::colors().primary));
    return button;
}

ui::NumberField *numberField(const QString &text)
{
    auto *field = new ui::NumberField(ui::NumberField::Filter::None);
    field->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setText(text);
    return field;
}

ui::TextField *textField(const QString &text)
{
    auto *field = new ui::TextField;
    field->setText(text);
    return field;
}

ui::Switch *onOffSwitch()
{
    auto *box = new ui::Switch;
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

ui::IconButton *wrappingAction(ui::AppBar *bar, const QString &iconName)
{
    auto *button = new ui::IconButton(ui::Icon::material(iconName), QString(), bar);
    button->setIconColor(theme::colors().onAppBar);
    bar->addActionWidget(button, ui::AppBar::ActionRow::MayWrap);
    return button;
}

QLabel *iconLabel(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::Icon::material(name).toPixmap(size, color));
    label->setFixedSize(size, size);
    return label;
}

void SwitchHeader::setTitle(const QString &text) const
{
    title->setText(text);
    toggle->setAccessibleName(text);
}

SwitchHeader switchHeader(const QString &iconName, bool withSubtitle)
{
    SwitchHeader h;
    h.row = new QWidget;
    auto *row = new QHBoxLayout(h.row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (!iconName.isEmpty())
        row->addWidget(iconLabel(iconName, theme::colors().primary), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    h.title = cardTitle(16, QFont::Bold);
    texts->addWidget(h.title);
    if (withSubtitle) {
        h.subtitle = mutedLabel();
        texts->addWidget(h.subtitle);
    }
    row->addLayout(texts, 1);
    h.toggle = onOffSwitch();
    h.title->setBuddy(h.toggle);
    row->addWidget(h.toggle, 0, Qt::AlignVCenter);
    return h;
}

namespace {

constexpr int kPadding = 16;

class WideMargins : public QObject
{
public:
    WideMargins(QWidget *screen, QVBoxLayout *body, int maxContent)
        : QObject(screen)
        , m_body(body)
        , m_maxContent(maxContent)
    {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const int side = kPadding + (static_cast<QResizeEvent *>(event)->size().width() > 800 ? 48 : 0);
            m_body->setContentsMargins(side, kPadding, side, 24);
            if (QWidget *column = m_body->parentWidget())
                column->setMaximumWidth(m_maxContent + 2 * side);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QVBoxLayout *m_body;
    int m_maxContent;
};

} // namespace

QVBoxLayout *wideMarginColumn(QWidget *screen, QWidget *column, int maxContent)
{
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(kPadding, kPadding, kPadding, 24);
    body->setSpacing(12);
    new WideMargins(screen, body, maxContent);
    return body;
}

void wrapValue(ui::ResultRow *row)
{
    row->valueLabel()->setWordWrap(true);
    row->valueLabel()->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
}

void fadeIn(QWidget *widget, int ms)
{
    ui::fadeIn(widget, ms);
}

void setDimmed(QWidget *widget, bool dimmed, qreal opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(dimmed ? opacity : 1.0);
    effect->setEnabled(dimmed);
    widget->setEnabled(!dimmed);
}

} // namespace process
