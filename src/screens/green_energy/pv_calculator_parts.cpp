#include "screens/green_energy/pv_calculator_parts.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/card.h"
#include "ui/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace pv {

ui::Card *titledCard(QLabel **heading)
{
    ui::Card *card = flatCard();
    card->contentLayout()->setSpacing(10);
    *heading = pv::heading(16, 700);
    card->contentLayout()->addWidget(*heading);
    return card;
}

ui::NumberField *filteredField(const QString &initial, ui::NumberField::Filter filter)
{
    ui::NumberField *f = numberField(initial);
    f->setFilter(filter);
    return f;
}

QHBoxLayout *widgetRow(QWidget *first, QWidget *second, bool equal)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(first, 1);
    row->addWidget(second, equal ? 1 : 0);
    return row;
}

ButtonPair reportActions(QWidget *page, const std::function<QString()> &report,
                         const std::function<QString()> &subject)
{
    ButtonPair p;
    p.first = button(u"content_copy"_qs, true);
    p.second = button(u"share"_qs);
    QObject::connect(p.first, &QPushButton::clicked, page, [page, report] {
        copyReport(page, report(), [] { return AppLocalizations::of().pv_common_copied(); });
    });
    QObject::connect(p.second, &QPushButton::clicked, page, [report, subject] { shareReport(report(), subject()); });
    p.row = widgetRow(p.first, p.second);
    return p;
}

QString fixedOrDash(const std::optional<double> &value, int decimals)
{
    return value && std::isfinite(*value) ? core::toFixed(*value, decimals) : u"-"_qs;
}

void dropFocus(QWidget *page)
{
    if (QWidget *focused = page->focusWidget())
        focused->clearFocus();
}

} // namespace pv
