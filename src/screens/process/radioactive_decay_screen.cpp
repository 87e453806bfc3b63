/*
 * Builds the decay page and keeps its figures current while the user types. Edits of the number
 * fields and isotope changes run refresh(), which recomputes everything from the field texts and
 * m_isotope and keeps no earlier result. The constructor creates the widgets, then connects the
 * fields and calls retranslate() last; that sets the texts and finishes with refresh(), so the
 * first figures appear without any input. Times are in years.
 */
#include "screens/process/radioactive_decay_screen.h"

#include "l10n/app_localizations.h"
#include "screens/process/process_page_parts.h"
#include "screens/process/radioactive_decay.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/text/line_height.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace radioactive_decay;

namespace {

// The legend's symbols; the last one, the k-fold reduction, is a word in the page's language.
const char16_t *const kSymbols[] = {u"N₀", u"t", u"T₁/₂", u"λ", u"N(t)", u"N(t)/N₀", u"%X", nullptr};

const ui::CardStyle kTitledCard{.radius = 16, .elevation = 1, .padding = 12, .spacing = 8};

// retranslate() puts its tooltips on this trailing icon, so the fields need it before the first
// call. The pixmap takes the theme colour of the moment it is made.
void addInfoIcon(ui::NumberField *field)
{
    field->setTrailingIcon(ui::Icon::material(u"info_outline").toPixmap(20, theme::colors().onSurfaceVariant));
}

} // namespace

RadioactiveDecayScreen::RadioactiveDecayScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *isotope = ui::titledCard(m_isotopeTitle = ui::titleLabel(), kTitledCard);
    m_isotopeDrop = new ui::DropDown;
    // The isotope name serves both as the text and as the data that the handler reads back; it is
    // also the key halfLife() searches by.
    for (const Isotope &i : isotopes())
        m_isotopeDrop->addItem(QString::fromUtf16(i.name), QString::fromUtf16(i.name));
    // Selected before the connection is made, because refresh() would otherwise run while the
    // fields and rows it uses are still null.
    m_isotopeDrop->setCurrentData(m_isotope);
    connect(m_isotopeDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        // Without a selection the last isotope is kept, so refresh() still has a valid name.
        if (index >= 0)
            m_isotope = m_isotopeDrop->currentData().toString();
        refresh();
    });
    isotope->contentLayout()->addWidget(m_isotopeDrop);
    body->addWidget(isotope);

    ui::Card *n0 = ui::titledCard(m_n0Title = ui::titleLabel(), kTitledCard);
    m_n0Ctrl = ui::numberField(u"100"_qs);
    addInfoIcon(m_n0Ctrl);
    n0->contentLayout()->addWidget(m_n0Ctrl);
    // The stretch takes up spare height, keeping the field at the top when the neighbouring card
    // is taller.
    n0->contentLayout()->addStretch(1);
    ui::Card *t = ui::titledCard(m_tTitle = ui::titleLabel(), kTitledCard);
    m_tCtrl = ui::numberField(u"30"_qs);
    addInfoIcon(m_tCtrl);
    t->contentLayout()->addWidget(m_tCtrl);
    t->contentLayout()->addStretch(1);
    body->addLayout(ui::sideBySide(n0, t, 12));

    ui::Card *results = ui::titledCard(m_resultsTitle = ui::titleLabel(), kTitledCard);
    m_halfLifeRow = new ui::ResultRow;
    m_lambdaRow = new ui::ResultRow;
    m_remainingRow = new ui::ResultRow;
    m_ratioRow = new ui::ResultRow;
    results->contentLayout()->addWidget(m_halfLifeRow);
    results->contentLayout()->addWidget(m_lambdaRow);
    results->contentLayout()->addWidget(ui::divider());
    results->contentLayout()->addWidget(m_remainingRow);
    results->contentLayout()->addWidget(m_ratioRow);
    body->addWidget(results);

    ui::Card *percent = ui::titledCard(m_percentTitle = ui::titleLabel(), kTitledCard);
    m_xCtrl = ui::numberField(u"10"_qs);
    m_percentResult = ui::resultLabel();
    m_percentTip = ui::mutedLabel(12);
    percent->contentLayout()->addWidget(m_xCtrl);
    percent->contentLayout()->addWidget(m_percentResult);
    percent->contentLayout()->addWidget(m_percentTip);
    percent->contentLayout()->addStretch(1);
    ui::Card *factor = ui::titledCard(m_factorTitle = ui::titleLabel(), kTitledCard);
    m_kCtrl = ui::numberField(u"8"_qs);
    m_factorResult = ui::resultLabel();
    m_factorTip = ui::mutedLabel(12);
    factor->contentLayout()->addWidget(m_kCtrl);
    factor->contentLayout()->addWidget(m_factorResult);
    factor->contentLayout()->addWidget(m_factorTip);
    factor->contentLayout()->addStretch(1);
    body->addLayout(ui::sideBySide(percent, factor, 12));

    ui::Card *legend = ui::titledCard(m_legendTitle = ui::titleLabel(), kTitledCard);
    // One row per entry of kSymbols. Only the null entry's label is remembered, since its text
    // depends on the language; the explanations are collected in the same order for retranslate().
    for (const char16_t *symbol : kSymbols) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        QLabel *sym = ui::plainLabel();
        if (symbol)
            sym->setText(QString::fromUtf16(symbol));
        else
            m_kFoldSymbol = sym;
        QFont f = sym->font();
        f.setBold(true);
        sym->setFont(f);
        // The fixed width lines up the explanations, as each row is a layout of its own.
        sym->setFixedWidth(80);
        auto *text = new ui::WrapLabel;
        ui::setLineHeight(text, 1.25);
        m_legendTexts.append(text);
        row->addWidget(sym, 0, Qt::AlignTop);
        row->addWidget(text, 1, Qt::AlignTop);
        legend->contentLayout()->addLayout(row);
    }
    m_legendNote = ui::mutedLabel(12);
    legend->contentLayout()->addWidget(m_legendNote);
    body->addWidget(legend);
    body->addStretch(1);

    // Connected only after the widgets exist, as refresh() reads all four fields and writes all
    // results whichever field changed.
    for (ui::NumberField *field : {m_n0Ctrl, m_tCtrl, m_xCtrl, m_kCtrl})
        connect(field, &ui::TextField::textChanged, this, &RadioactiveDecayScreen::refresh);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void RadioactiveDecayScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.radio_msg_1());
    m_isotopeTitle->setText(l.radio_msg_2());
    m_isotopeDrop->setLabel(l.radio_msg_3());
    m_n0Title->setText(l.radio_msg_4());
    m_n0Ctrl->setLabel(l.radio_msg_4());
    // The card's title already shows this text, so the field's own label is hidden.
    m_n0Ctrl->labelWidget()->hide();
    m_n0Ctrl->setHint(l.radio_msg_5());
    m_n0Ctrl->trailingIcon()->setToolTip(l.radio_msg_6());
    m_tTitle->setText(l.radio_msg_7());
    m_tCtrl->setLabel(l.radio_msg_7());
    m_tCtrl->labelWidget()->hide();
    m_tCtrl->setHint(l.radio_msg_8());
    m_tCtrl->trailingIcon()->setToolTip(l.radio_msg_9());
    m_resultsTitle->setText(l.radio_msg_10());
    m_percentTitle->setText(l.radio_msg_15());
    m_xCtrl->setLabel(l.radio_msg_16());
    m_xCtrl->setHint(l.radio_msg_17());
    m_percentTip->setText(l.radio_msg_19());
    m_factorTitle->setText(l.radio_msg_20());
    m_kCtrl->setLabel(l.radio_msg_21());
    m_kCtrl->setHint(l.radio_msg_22());
    m_factorTip->setText(l.radio_msg_23());
    m_legendTitle->setText(l.radio_msg_24());
    // Must have as many texts as kSymbols has entries, in the same order: the loop runs over the
    // rows built from kSymbols, and a missing text would mean reading past the end of this array.
    const QString legend[] = {l.radio_msg_25(), l.radio_msg_26(), l.radio_msg_27(), l.radio_msg_28(),
                              l.radio_msg_29(), l.radio_msg_30(), l.radio_msg_31(), l.radio_msg_32()};
    for (int i = 0; i < m_legendTexts.size(); ++i)
        m_legendTexts[i]->setText(legend[i]);
    m_kFoldSymbol->setText(l.radio_sym_k_fold());
    m_legendNote->setText(l.radio_msg_33());
    refresh();
}

void RadioactiveDecayScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    // Cleared fields fall back inside calculate(): an empty percentage counts as 50 and an empty
    // factor as 2, so each gives one half-life, while an empty N₀ counts as 0 and turns the ratio
    // into a dash.
    const Result r = calculate(m_isotope, m_n0Ctrl->text(), m_tCtrl->text(), m_xCtrl->text(), m_kCtrl->text());
    m_halfLifeRow->set(l.radio_msg_11(), fmt(r.halfLife, 3));
    m_lambdaRow->set(l.radio_msg_12(), fmt(r.lambda, 6));
    // Twelve is the most decimals fmt() allows, which keeps small remainders readable.
    m_remainingRow->set(l.radio_msg_13(), fmt(r.remaining, 12));
    m_ratioRow->set(l.radio_msg_14(), fmt(r.ratio, 12));
    m_percentResult->setText(l.radio_msg_18(fmt(r.timeToPercent, 3)));
    m_factorResult->setText(l.radio_msg_18(fmt(r.timeForFactor, 3)));
}
