#include "screens/electronic/electronic_page.h"

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/print_service.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/text/fit_label.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace electronic {
namespace {

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// The calculators' app bar title in weight 800.
void boldTitle(ui::AppBar *bar)
{
    QFont f = bar->titleLabel()->font();
    f.setWeight(QFont::ExtraBold);
    bar->titleLabel()->setFont(f);
}

ui::LabelStyle textLook(TextStyle style)
{
    // In Open Sans, at the page's side whatever the text's own direction: a number or a Latin
    // label stands where the translated texts do.
    const theme::Colors &c = theme::colors();
    const QString openSans = theme::registerFonts().openSans;
    switch (style) {
    case TextStyle::Title:
        return {18, 800, c.primary, openSans, true};
    case TextStyle::Value:
        return {26, 900, c.onSurface, openSans, true};
    case TextStyle::Body:
        break;
    }
    return {14, 600, withAlpha(c.onSurface, 0.9f), openSans, true};
}

} // namespace

CalculatorColumn::CalculatorColumn(CatalogueText hint, QWidget *parent)
    : QWidget(parent)
    , m_hintKey(hint)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 24);
    layout->setSpacing(12);

    // The note on a faint tint of the surface.
    ui::Card *note = ui::card({.radius = 14, .elevation = 0, .padding = 12, .color = theme::colors().surfaceVariant});
    m_hint = ui::styledLabel(textLook(TextStyle::Body));
    note->contentLayout()->addWidget(m_hint);
    layout->addWidget(note);

    m_inputs = new QVBoxLayout;
    m_inputs->setSpacing(12);
    layout->addLayout(m_inputs);

    m_card = ui::card({.spacing = 4});
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    m_cardTitle = ui::styledLabel(textLook(TextStyle::Title));
    m_copy = new ui::IconButton(ui::Icon::material(u"content_copy"));
    m_share = new ui::IconButton(ui::Icon::material(u"share"));
    titleRow->addWidget(m_cardTitle, 1);
    titleRow->addWidget(m_copy, 0, Qt::AlignVCenter);
    titleRow->addWidget(m_share, 0, Qt::AlignVCenter);
    m_card->contentLayout()->addLayout(titleRow);
    m_card->contentLayout()->addSpacing(6);
    m_content = new QVBoxLayout;
    m_content->setSpacing(2);
    m_card->contentLayout()->addLayout(m_content);
    layout->addWidget(m_card);
    layout->addStretch(1);

    connect(m_copy, &QAbstractButton::clicked, this, &CalculatorColumn::copy);
    connect(m_share, &QAbstractButton::clicked, this, &CalculatorColumn::share);
}

ui::NumberField *CalculatorColumn::addField(CatalogueText label, const QString &text, const QString &hint,
                                            const QString &suffix, bool addToInputs)
{
    // The field takes any character: reading the number is the calculator's business.
    ui::NumberField *field = ui::numberField(text, {.unit = suffix, .hint = hint});
    QFont f = field->edit()->font();
    f.setFamily(u"OpenSans"_qs);
    f.setWeight(QFont::Bold);
    field->edit()->setFont(f);
    connect(field, &ui::TextField::textChanged, this, &CalculatorColumn::changed);
    m_fields.push_back({field, label, nullptr, nullptr});
    if (addToInputs)
        m_inputs->addWidget(field);
    return field;
}

void CalculatorColumn::setFieldHint(ui::NumberField *field, CatalogueText hint)
{
    for (FieldText &f : m_fields)
        if (f.field == field)
            f.hint = hint;
}

ui::DropDown *CalculatorColumn::unitDrop(UnitList units, int position)
{
    auto *drop = new ui::DropDown;
    for (std::size_t i = 0; i < units.size(); ++i)
        drop->addItem(units[i].text(), int(i));
    drop->setCurrentIndex(position);
    drop->combo()->setMinimumContentsLength(3);
    // A unit column at least 100 px wide, wider where the box's own minimum needs it.
    drop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    drop->setMinimumWidth(100);
    connect(drop, &ui::DropDown::currentIndexChanged, this, &CalculatorColumn::changed);
    return drop;
}

ui::NumberField *CalculatorColumn::addUnitField(CatalogueText label, const QString &text, const QString &hint,
                                                UnitList units, ui::DropDown **drop)
{
    ui::NumberField *field = addField(label, text, hint, {}, false);
    *drop = unitDrop(units, 0);
    (*drop)->setObjectName(u"unitDropDown"_qs);
    m_fields.back().unit = *drop;
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(field, 1, Qt::AlignTop);
    // Level with the edit, under the field's label.
    auto *dropColumn = new QVBoxLayout;
    dropColumn->setSpacing(0);
    dropColumn->addSpacing(field->labelWidget()->sizeHint().height() + 4);
    dropColumn->addWidget(*drop);
    dropColumn->addStretch(1);
    row->addLayout(dropColumn);
    m_inputs->addLayout(row);
    return field;
}

void CalculatorColumn::addInput(QWidget *widget)
{
    m_inputs->addWidget(widget);
}

QLabel *CalculatorColumn::addResult(TextStyle style)
{
    QLabel *label = ui::styledLabel(textLook(style));
    m_content->addWidget(label);
    return label;
}

void CalculatorColumn::addGap()
{
    m_content->addSpacing(10);
}

void CalculatorColumn::addDivider()
{
    m_content->addSpacing(6);
    m_content->addWidget(ui::divider());
    m_content->addSpacing(6);
}

void CalculatorColumn::retranslate()
{
    // The page is whole from its first translation on: changes before it (defaults being set)
    // compute nothing.
    m_live = true;
    const AppLocalizations &l10n = AppLocalizations::of();
    m_hint->setText((l10n.*m_hintKey)());
    m_cardTitle->setText(l10n.elec_results());
    m_copy->setLabel(l10n.common_copy());
    m_share->setLabel(l10n.common_share());
    for (const FieldText &f : m_fields) {
        f.field->setLabel((l10n.*f.label)());
        if (f.hint)
            f.field->setHint((l10n.*f.hint)());
        // The unit selector beside a field has no label of its own: the field's names it.
        if (f.unit)
            f.unit->setHiddenLabel((l10n.*f.label)());
    }
}

void CalculatorColumn::changed()
{
    if (m_live && m_onChange)
        m_onChange();
}

void CalculatorColumn::copy()
{
    const QString confirmation = AppLocalizations::of().common_copied();
    platform::clipboard().setText(m_report);
    if (isVisible())
        ui::SnackBar::show(this, confirmation);
}

void CalculatorColumn::share()
{
    platform::shareReportText(m_report);
}

CalculatorScreen::CalculatorScreen(CatalogueText title, CatalogueText hint, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_title(title)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_column(new CalculatorColumn(hint))
{
    setUpAppBar(m_appBar);
    boldTitle(m_appBar);
    m_column->setOnChange([this] { refresh(); });
}

CalculatorScreen::CalculatorScreen(CatalogueText title, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_title(title)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    boldTitle(m_appBar);
}

QWidget *CalculatorScreen::scrollPage(CalculatorColumn *column)
{
    return ui::centredScrollPage(this, column);
}

void CalculatorScreen::finish(QWidget *bar, QWidget *body)
{
    if (!body)
        body = scrollPage(m_column);
    if (bar)
        setPage({m_appBar, bar}, body);
    else
        setPage({m_appBar}, body);
    retranslate();
}

void CalculatorScreen::retranslate()
{
    m_appBar->setTitle((AppLocalizations::of().*m_title)());
    if (m_column)
        m_column->retranslate();
    refresh();
}

} // namespace electronic
