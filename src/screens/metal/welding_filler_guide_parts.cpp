// The pieces that several parts of the welding filler guide use.
#include "screens/metal/welding_filler_guide_parts.h"

#include "l10n/app_localizations.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace weld_page {

QString materialGroupName(const QString &code)
{
    const int key = AppLocalizations::keyIndex(QString(u"weld_group_"_qs + code));
    return key < 0 || code.isEmpty() ? code : AppLocalizations::of().text(key);
}

QString processLabel(welding::WeldProcess p)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (p) {
    case welding::WeldProcess::smaw:
        return l.weld_process_smaw();
    case welding::WeldProcess::gtaw:
        return l.weld_process_gtaw();
    case welding::WeldProcess::gmaw:
        return l.weld_process_gmaw();
    case welding::WeldProcess::fcaw:
        return l.weld_process_fcaw();
    case welding::WeldProcess::saw:
        return l.weld_process_saw();
    }
    return {};
}

QLabel *dimLabel(QLabel *label)
{
    ui::setTextColor(label, theme::colors().onSurfaceVariant);
    return label;
}

ui::CardStyle outlinedLook(int spacing)
{
    return {.radius = 12, .elevation = 0, .padding = 12, .spacing = spacing, .border = theme::colors().outlineVariant};
}

ui::Chip *actionChip(const QString &label)
{
    auto *chip = new ui::Chip(label);
    chip->setCheckable(false);
    return chip;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Hidden now: until it is deleted it would still be drawn where it stood.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

QString listTitle(bool favourites, const QString &word, int count)
{
    return (favourites ? u"⭐ "_qs : u"🕘 "_qs) + word + u" ("_qs + QString::number(count) + u")"_qs;
}

QWidget *switchTile(ui::Switch *toggle, QLabel **subtitle)
{
    auto *tile = new QWidget;
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(toggle);
    *subtitle = ui::textLabel(ui::TextRole::BodySmall);
    ui::setTextColor(*subtitle, theme::colors().onSurfaceVariant);
    column->addWidget(*subtitle);
    return tile;
}

QString shownDesignation(const QString &text, bool rightToLeft)
{
    return rightToLeft ? QChar(0x2068) + text + QChar(0x2069) : text;
}

QString shownList(const QStringList &texts, bool rightToLeft)
{
    QStringList shown;
    for (const QString &t : texts)
        shown << shownDesignation(t, rightToLeft);
    return shown.join(u", "_qs);
}

void markFavourite(MaterialRow *row, bool favourite)
{
    static const QColor star = theme::toColor(0xFFFFB300);
    row->setLeadingIcon(ui::Icon::material(favourite ? u"star" : u"star_border"),
                        favourite ? star : theme::colors().onSurfaceVariant);
}

} // namespace weld_page
