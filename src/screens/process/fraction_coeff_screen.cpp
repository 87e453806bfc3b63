#include "screens/process/fraction_coeff_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/controls/segmented_button.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace fraction_coeff;

namespace {

QString errorText(Error error)
{
    static const std::array<process::CatalogueKey, 7> keys{
        nullptr,
        &AppLocalizations::frac_msg_12,
        &AppLocalizations::frac_msg_13,
        &AppLocalizations::frac_msg_14,
        &AppLocalizations::frac_msg_15,
        &AppLocalizations::frac_msg_16,
        &AppLocalizations::frac_msg_17,
    };
    return process::keyText(keys, error);
}

QWidget *rowsBox(std::initializer_list<QWidget *> rows)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget *w : rows)
        layout->addWidget(w);
    return box;
}

} // namespace

FractionCoeffScreen::FractionCoeffScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::frac_msg_1, &AppLocalizations::frac_msg_24,
                                &AppLocalizations::frac_msg_23)
{
    const process::initial::FractionCoeff init;
    m_mode = init.recycle ? Mode::Recycle : Mode::Splitter;

    addBarActions(true);
    QVBoxLayout *body = startColumn();
    m_info = addTextCard(ui::resultLabel(0, QFont::DemiBold));

    // Template.
    auto *mode = ui::card({.radius = 16, .spacing = 10});
    auto *modeHead = new QHBoxLayout;
    modeHead->setSpacing(10);
    modeHead->addWidget(ui::iconLabel(u"schema"_qs, theme::colors().primary), 0, Qt::AlignTop);
    m_modeTitle = ui::titleLabel();
    modeHead->addWidget(m_modeTitle, 1);
    m_modeButtons = new ui::SegmentedButton;
    m_modeButtons->addSegment(QString(), int(Mode::Splitter));
    m_modeButtons->addSegment(QString(), int(Mode::Recycle));
    m_modeButtons->setCurrentData(int(m_mode));
    mode->contentLayout()->addLayout(modeHead);
    mode->contentLayout()->addWidget(m_modeButtons);
    connect(m_modeButtons, &ui::SegmentedButton::currentIndexChanged, this,
            [this] { setMode(Mode(m_modeButtons->currentData().toInt())); });
    body->addWidget(mode);

    // Unit label.
    auto *unit = ui::card({.radius = 16, .spacing = 10});
    m_unitCtrl = ui::textField(init.unit);
    ui::setMaxLength(m_unitCtrl, ui::kUnitLength);
    m_unitCtrl->setHint(u"kmol/h"_qs);
    unit->contentLayout()->addWidget(m_unitCtrl);
    body->addWidget(unit);

    // Splitter inputs.
    m_splitterCard = ui::card({.radius = 16, .spacing = 12});
    m_splitterTitle = ui::titleLabel();
    m_inStreamCtrl = ui::numberField(init.inStream);
    m_inStreamCtrl->setHint(u"100"_qs);
    const std::array<QString, 4> aInit{init.a1, init.a2, init.a3, init.a4};
    const std::array<QString, 4> aHints{u"0,50"_qs, u"0,30"_qs, u"0,10"_qs, u"0,00"_qs};
    for (std::size_t i = 0; i < 4; ++i) {
        m_aCtrls[i] = ui::numberField(aInit[i]);
        m_aCtrls[i]->setLabel(u"a"_qs + QString::number(i + 1));
        m_aCtrls[i]->setHint(aHints[i]);
    }
    m_splitterTip = ui::mutedLabel();
    m_splitterCard->contentLayout()->addWidget(m_splitterTitle);
    m_splitterCard->contentLayout()->addWidget(m_inStreamCtrl);
    m_splitterCard->contentLayout()->addLayout(ui::sideBySide(m_aCtrls[0], m_aCtrls[1], 12));
    m_splitterCard->contentLayout()->addLayout(ui::sideBySide(m_aCtrls[2], m_aCtrls[3], 12));
    m_splitterCard->contentLayout()->addWidget(m_splitterTip);
    body->addWidget(m_splitterCard);

    // Recycle inputs.
    m_recycleCard = ui::card({.radius = 16, .spacing = 12});
    m_recycleTitle = ui::titleLabel();
    m_freshCtrl = ui::numberField(init.fresh);
    m_freshCtrl->setHint(u"100"_qs);
    m_alphaCtrl = ui::numberField(init.alpha);
    m_alphaCtrl->setHint(u"0,50"_qs);
    m_recycleTip = ui::mutedLabel();
    m_recycleCard->contentLayout()->addWidget(m_recycleTitle);
    m_recycleCard->contentLayout()->addWidget(m_freshCtrl);
    m_recycleCard->contentLayout()->addWidget(m_alphaCtrl);
    m_recycleCard->contentLayout()->addWidget(m_recycleTip);
    body->addWidget(m_recycleCard);

    addActionButtons();
    addErrorCard(QFont::ExtraBold);

    // Results.
    ui::Card *results = addResultsCard(&AppLocalizations::frac_msg_30, 8);
    m_sumRow = ui::resultRow({.valueWeight = QFont::Black});
    for (auto &row : m_outRows)
        row = ui::resultRow({.valueWeight = QFont::Black});
    m_remainingRow = ui::resultRow({.valueWeight = QFont::Black});
    m_splitterRows = rowsBox({m_sumRow, ui::divider(), m_outRows[0], m_outRows[1], m_outRows[2], m_outRows[3],
                              m_remainingRow});
    m_alphaRow = ui::resultRow({.valueWeight = QFont::Black});
    m_recycleRow = ui::resultRow({.valueWeight = QFont::Black});
    m_mixerRow = ui::resultRow({.valueWeight = QFont::Black});
    m_productRow = ui::resultRow({.valueWeight = QFont::Black});
    m_recycleRows = rowsBox({m_alphaRow, ui::divider(), m_recycleRow, m_mixerRow, m_productRow});
    results->contentLayout()->addWidget(m_splitterRows);
    results->contentLayout()->addWidget(m_recycleRows);

    m_notes = addTextCard(ui::plainLabel());

    // Edits refresh the page (suffixes and result units follow the label) but do not compute.
    for (ui::TextField *f : std::initializer_list<ui::TextField *>{m_unitCtrl, m_inStreamCtrl, m_aCtrls[0], m_aCtrls[1],
                                                                   m_aCtrls[2], m_aCtrls[3], m_freshCtrl, m_alphaCtrl})
        connect(f, &ui::TextField::textChanged, this, &FractionCoeffScreen::refresh);

    finishPage();
    // The page opens with the results of the initial values.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            calculate();
    });
}

void FractionCoeffScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_info->setText(l10n.frac_msg_25());
    m_modeTitle->setText(l10n.frac_msg_2());
    m_modeButtons->setAccessibleName(l10n.frac_msg_2());
    m_modeButtons->setSegmentLabel(0, l10n.frac_msg_3());
    m_modeButtons->setSegmentLabel(1, l10n.frac_msg_4());
    m_unitCtrl->setLabel(l10n.frac_msg_5());
    m_splitterTitle->setText(l10n.frac_msg_26());
    m_inStreamCtrl->setLabel(l10n.frac_msg_6());
    m_splitterTip->setText(l10n.frac_msg_27());
    m_recycleTitle->setText(l10n.frac_msg_28());
    m_freshCtrl->setLabel(l10n.frac_msg_11());
    m_alphaCtrl->setLabel(l10n.frac_msg_19());
    m_recycleTip->setText(l10n.frac_msg_29());
    m_notes->setText(l10n.frac_msg_31());
    refresh();
}

void FractionCoeffScreen::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    refresh();
    ui::fadeIn(mode == Mode::Splitter ? m_splitterCard : m_recycleCard, 180);
    calculate();
}

void FractionCoeffScreen::calculate()
{
    Inputs in;
    in.mode = m_mode;
    in.inStream = m_inStreamCtrl->text();
    for (std::size_t i = 0; i < 4; ++i)
        in.fractions[i] = m_aCtrls[i]->text();
    in.fresh = m_freshCtrl->text();
    in.alpha = m_alphaCtrl->text();
    m_results = fraction_coeff::calculate(in);
    setError(errorText(m_results.error));
    refresh();
}

void FractionCoeffScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const bool splitter = m_mode == Mode::Splitter;
    const QString unit = unitLabel(m_unitCtrl->text());
    const QString flowUnit = u' ' + unit;
    m_inStreamCtrl->setSuffix(unit);
    m_freshCtrl->setSuffix(unit);
    m_splitterCard->setVisible(splitter);
    m_recycleCard->setVisible(!splitter);

    showError();

    m_splitterRows->setVisible(splitter);
    m_recycleRows->setVisible(!splitter);
    m_sumRow->set(l10n.frac_msg_8(), fmt(m_results.sumAlpha, 6));
    for (std::size_t i = 0; i < 4; ++i)
        m_outRows[i]->set(u"F"_qs + QString::number(i + 1), fmt(m_results.outs[i]) + flowUnit);
    m_remainingRow->set(l10n.frac_msg_10(), fmt(m_results.remaining) + flowUnit);
    m_alphaRow->set(u"α"_qs, fmt(m_results.alpha, 4));
    m_recycleRow->set(u"Recycle (R)"_qs, fmt(m_results.recycle) + flowUnit);
    m_mixerRow->set(u"Mixer (F+R)"_qs, fmt(m_results.mixer) + flowUnit);
    m_productRow->set(u"Product (P)"_qs, fmt(m_results.product) + flowUnit);
}

QString FractionCoeffScreen::buildReport() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString unit = unitLabel(m_unitCtrl->text());
    const QString flowUnit = u' ' + unit;
    const bool splitter = m_mode == Mode::Splitter;
    core::TextReport r(l10n.frac_msg_1());
    r.rule(30, u'-');
    r.line(l10n.frac_msg_2(), splitter ? l10n.frac_msg_3() : l10n.frac_msg_4());
    r.line(l10n.frac_msg_5(), unit);
    r.blank();
    if (splitter) {
        r.line(l10n.frac_msg_6(), core::echoedNumber(m_inStreamCtrl->text().trimmed()) + flowUnit);
        QString fractions = l10n.frac_msg_7() + u": "_qs;
        for (std::size_t i = 0; i < 4; ++i)
            fractions += (i ? u"  a"_qs : u"a"_qs) + QString::number(i + 1) + u'=' + core::echoedNumber(m_aCtrls[i]->text().trimmed());
        r.text(fractions);
        r.line(l10n.frac_msg_8(), fmt(m_results.sumAlpha, 6));
        r.blank();
        r.text(l10n.frac_msg_9());
        for (std::size_t i = 0; i < 4; ++i)
            r.text(u"F"_qs + QString::number(i + 1) + u" = "_qs + fmt(m_results.outs[i]) + flowUnit);
        r.text(l10n.frac_msg_10() + u" = "_qs + fmt(m_results.remaining) + flowUnit);
        r.blank();
        r.text(l10n.frac_msg_18());
    } else {
        r.line(l10n.frac_msg_11(), core::echoedNumber(m_freshCtrl->text().trimmed()) + flowUnit);
        r.text(l10n.frac_msg_19() + u": α="_qs + core::echoedNumber(m_alphaCtrl->text().trimmed()));
        r.blank();
        r.text(l10n.frac_msg_20());
        r.text(u"R = αF/(1-α) = "_qs + fmt(m_results.recycle) + flowUnit);
        r.text(u"Mixer (F+R) = "_qs + fmt(m_results.mixer) + flowUnit);
        r.text(u"Product = (1-α)(F+R) = "_qs + fmt(m_results.product) + flowUnit);
        r.blank();
        r.text(l10n.frac_msg_21());
    }
    return r.toText(core::TextReport::Ending::Newline);
}

void FractionCoeffScreen::copyReport()
{
    const QString confirmation = AppLocalizations::of().frac_msg_22();
    calculate();
    copyToClipboard(buildReport(), confirmation);
}
