#include "ui/page/result_row.h"

#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/text/text_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace ui {

ResultRow::ResultRow(QWidget *parent)
    : ResultRow(QString(), QString(), QString(), parent)
{
}

ResultRow::ResultRow(const QString &label, const QString &value, const QString &unit, QWidget *parent)
    : QWidget(parent)
    , m_label(new TextLabel(this))
    , m_value(new TextLabel(this))
    , m_unit(new TextLabel(this))
{
    setObjectName(u"resultRow"_qs);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(6);

    m_label->setObjectName(u"resultLabel"_qs);
    m_label->setWordWrap(true);
    m_value->setObjectName(u"resultValue"_qs);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    m_unit->setObjectName(u"resultUnit"_qs);
    for (QLabel *l : {m_label, m_value, m_unit})
        l->setTextFormat(Qt::PlainText);

    alignLabel();
    layout->addWidget(m_label, 1);
    layout->addWidget(m_value, 0, Qt::AlignVCenter);
    layout->addWidget(m_unit, 0, Qt::AlignVCenter);
    set(label, value, unit);
}

void ResultRow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        alignLabel();
    QWidget::changeEvent(event);
}

void ResultRow::alignLabel()
{
    m_label->setAlignment(Qt::AlignVCenter);
    alignToPageSide(m_label);
}

void ResultRow::setLabel(const QString &label)
{
    m_label->setText(label);
}

QString ResultRow::label() const
{
    return m_label->text();
}

void ResultRow::setValue(const QString &value)
{
    m_value->setText(value);
}

QString ResultRow::value() const
{
    return m_value->text();
}

void ResultRow::setUnit(const QString &unit)
{
    m_unit->setText(unit);
    setShown(m_unit, !unit.isEmpty());
}

QString ResultRow::unit() const
{
    return m_unit->text();
}

void ResultRow::set(const QString &label, const QString &value, const QString &unit)
{
    setLabel(label);
    setValue(value);
    setUnit(unit);
}

void ResultRow::setEmphasis(bool emphasis, Accent accent)
{
    setProperty("accent", accent == Accent::Pass ? u"pass"_qs : u"primary"_qs);
    setStyleProperty(this, "emphasis", emphasis, true);
}

ResultRow *resultRow(const ResultRowStyle &style)
{
    auto *row = new ResultRow;
    if (style.labelWeight > 0) {
        QFont f = row->labelLabel()->font();
        f.setWeight(QFont::Weight(style.labelWeight));
        row->labelLabel()->setFont(f);
    }
    if (style.monoValue || style.valueWeight > 0) {
        QFont f = row->valueLabel()->font();
        if (style.monoValue) {
            const int pixels = f.pixelSize();
            f = monospaceFont(pixels > 0 ? pixels : 15);
        }
        if (style.valueWeight > 0)
            f.setWeight(QFont::Weight(style.valueWeight));
        row->valueLabel()->setFont(f);
    }
    if (style.verticalPadding != 4)
        row->layout()->setContentsMargins(0, style.verticalPadding, 0, style.verticalPadding);
    if (style.wrapValue) {
        row->valueLabel()->setWordWrap(true);
        row->valueLabel()->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    }
    return row;
}

} // namespace ui
