#include "screens/green_energy/energy_page_parts.h"

#include "screens/green_energy/pv_page_parts.h"
#include "ui/flow_layout.h"
#include "ui/page_parts.h"
#include "ui/style.h"
#include "ui/tab_bar.h"
#include "ui/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace energy {

namespace {

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

ui::TabBar *pillTabs(int count)
{
    auto *tabs = new ui::TabBar;
    tabs->setIndicator(ui::TabBar::Indicator::Pill);
    const theme::Colors &c = theme::colors();
    tabs->setColors(c.onAppBar, withAlpha(c.onAppBar, 0.72f), QColor(255, 255, 255, 46));
    tabs->setIndicatorThickness(0);
    tabs->setBackgroundColor(c.appBar);
    tabs->setContentsMargins(8, 0, 8, 6);
    for (int i = 0; i < count; ++i)
        tabs->addTab(QString());
    return tabs;
}

QLabel *sectionTitle()
{
    QLabel *title = pv::heading(16, 900);
    title->setContentsMargins(0, 8, 0, 4);
    return title;
}

ui::NumberField *numberField(const QString &initial)
{
    return ui::NumberField::plain(initial);
}

QWidget *tabPage(QVBoxLayout **column)
{
    auto *content = new QWidget;
    *column = ui::columnLayout(content, 16, 10);
    return ui::centredScrollPage(nullptr, content);
}

ResultTile::ResultTile(QWidget *parent)
    : ui::Card(parent), m_label(pv::label(0, QFont::Bold)), m_sub(pv::label(13, 0, pv::greyText()))
    , m_value(pv::label(16, 900))
{
    setElevation(0);
    setRadius(12);
    setPadding(12);
    setBorderColor(theme::colors().outlineVariant);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(m_label);
    left->addWidget(m_sub);
    row->addLayout(left, 3);
    row->addWidget(m_value, 2);
    contentLayout()->addLayout(row);
}

void ResultTile::set(const QString &label, const QString &value, const QString &sub)
{
    m_label->setText(label);
    m_value->setText(value);
    m_sub->setText(sub);
    m_sub->setVisible(!sub.isEmpty());
}

QString ResultTile::value() const
{
    return m_value->text();
}

QString ResultTile::sub() const
{
    return m_sub->isHidden() ? QString() : m_sub->text();
}

HintBox::HintBox(QWidget *parent) : ui::Card(parent), m_text(ui::plainLabel())
{
    const theme::Colors &c = theme::colors();
    setElevation(0);
    setRadius(12);
    setPadding(12);
    setColor(withAlpha(c.primary, 0.06f));
    setBorderColor(withAlpha(c.primary, 0.18f));
    contentLayout()->addWidget(m_text);
}

void HintBox::setText(const QString &text)
{
    m_text->setText(text);
}

QString HintBox::text() const
{
    return m_text->text();
}

ChipWrap::ChipWrap(QWidget *parent) : QWidget(parent)
{
    new ui::FlowLayout(this, 8, 8);
}

void ChipWrap::setTexts(const QStringList &texts)
{
    if (texts == m_texts)
        return;
    m_texts = texts;
    QLayout *flow = layout();
    while (QLayoutItem *item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const theme::Colors &c = theme::colors();
    for (const QString &text : texts) {
        auto *chip = new ui::Card;
        chip->setElevation(0);
        chip->setRadius(16);
        chip->setPadding(12, 6, 12, 6);
        chip->setColor(withAlpha(c.primary, 0.06f));
        chip->setBorderColor(withAlpha(c.primary, 0.25f));
        QLabel *label = pv::label(0, QFont::Bold);
        label->setText(text);
        chip->contentLayout()->addWidget(label);
        flow->addWidget(chip);
    }
    setVisible(!texts.isEmpty());
}

} // namespace energy
