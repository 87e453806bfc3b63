#include "ui/controls/chip.h"

#include "ui/kernel/accessibility.h"
#include "ui/kernel/style.h"
#include "ui/kernel/icon.h"
#include "ui/theme/theme.h"

#include <QButtonGroup>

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

QButtonGroup *chipChoice(const QList<QAbstractButton *> &chips, QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (qsizetype i = 0; i < chips.size(); ++i) {
        chips[i]->setCheckable(true);
        group->addButton(chips[i], int(i));
    }
    markChipChoice(group);
    return group;
}

Chip *infoChip(const QString &iconName, const QString &label)
{
    auto *chip = new Chip(label);
    chip->setCheckable(false);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setAttribute(Qt::WA_TransparentForMouseEvents);
    chip->setIcon(Icon::material(iconName).toIcon(18, theme::colors().onSurfaceVariant));
    // Read as the fact it shows, not as a button that nothing can press.
    markStaticText(chip);
    return chip;
}

} // namespace ui
