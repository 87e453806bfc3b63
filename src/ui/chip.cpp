#include "ui/chip.h"

#include "ui/style.h"

namespace ui {

Chip::Chip(const QString &label, QWidget *parent)
    : WrapButton(parent)
{
    setProperty("variant", u"chip"_qs);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setLabel(label);
}

void Chip::setLabel(const QString &label)
{
    m_label = label;
    setText(escapeMnemonic(label));
    setAccessibleName(label);
}

} // namespace ui
