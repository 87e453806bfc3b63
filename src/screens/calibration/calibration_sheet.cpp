#include "screens/calibration/calibration_sheet.h"

#include "ui/card.h"
#include "ui/icon.h"
#include "ui/page_parts.h"
#include "ui/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

QPushButton *iconButton(const char16_t *icon, ui::ButtonVariant variant)
{
    auto *b = new QPushButton;
    const QColor color = variant == ui::ButtonVariant::Filled ? theme::colors().onPrimary : theme::colors().primary;
    b->setIcon(ui::Icon::material(icon).toIcon(18, color));
    ui::setButtonVariant(b, variant);
    return b;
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
    auto *row = new QHBoxLayout;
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

} // namespace calibration_sheet
