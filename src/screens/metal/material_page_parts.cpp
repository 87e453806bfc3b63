#include "screens/metal/material_page_parts.h"

#include "ui/chip.h"
#include "ui/icon.h"
#include "ui/page_parts.h"
#include "ui/progress_indicator.h"
#include "ui/style.h"
#include "ui/theme/theme.h"
#include "ui/wrap_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace metal_page {

Panel::Panel(const QString &iconName, int iconSize, const QColor &iconColor, bool withButton, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    column->addStretch(1);
    auto *icon = new QLabel;
    icon->setPixmap(ui::Icon::pixmap(iconName, iconSize, iconColor));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    m_title = heading(18);
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);
    m_message = ui::plainLabel();
    m_message->setAlignment(Qt::AlignCenter);
    ui::setTextColor(m_message, theme::toColor(0xFF616161));
    column->addWidget(m_message);
    if (withButton) {
        m_button = new ui::WrapButton;
        m_button->setIcon(ui::Icon::material(u"refresh").toIcon(18, theme::colors().onPrimary));
        column->addSpacing(4);
        column->addWidget(m_button, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

void Panel::setTitle(const QString &title)
{
    m_title->setText(title);
}

void Panel::setMessage(const QString &message)
{
    m_message->setText(message);
}

void Panel::setButtonText(const QString &text)
{
    if (m_button)
        m_button->setText(ui::escapeMnemonic(text));
}

QWidget *progressPanel()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->addStretch(1);
    layout->addWidget(new ui::ProgressIndicator, 0, Qt::AlignCenter);
    layout->addStretch(1);
    return panel;
}

ui::Chip *infoChip(const QString &iconName)
{
    auto *chip = new ui::Chip;
    chip->setCheckable(false);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setAttribute(Qt::WA_TransparentForMouseEvents);
    chip->setIcon(ui::Icon::material(iconName).toIcon(18, theme::colors().onSurfaceVariant));
    return chip;
}

QLabel *heading(int pixelSize)
{
    QLabel *label = ui::plainLabel();
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace metal_page
