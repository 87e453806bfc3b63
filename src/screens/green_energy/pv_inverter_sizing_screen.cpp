#include "screens/green_energy/pv_inverter_sizing_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_inverter;

namespace {

QString climateLabel(ClimateType c)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (c) {
    case ClimateType::cold:
        return l.pv_inv_climate_cold();
    case ClimateType::mild:
        return l.pv_inv_climate_mild();
    case ClimateType::hot:
        return l.pv_inv_climate_hot();
    }
    return {};
}

// What the result shows for a value not computed from a refused field.
const QString kNone = u"—"_qs;

// Present, finite and greater than 0.
bool positive(const QString &text)
{
    const std::optional<double> v = pv::readDecimal(text);
    return v && std::isfinite(*v) && *v > 0;
}

} // namespace

PvInverterSizingScreen::PvInverterSizingScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    pv::useOpenSans(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 10);
    ui::Card *intro = ui::card(pv::flatLook());
    m_intro = ui::plainLabel();
    intro->contentLayout()->addWidget(m_intro);
    body->addWidget(intro);

    m_dcCtrl = ui::numberField(u"10"_qs);
    m_acCtrl = ui::numberField(u"8"_qs);
    m_maxDcCtrl = ui::numberField(u"12"_qs);
    m_clipCtrl = ui::numberField(u"3"_qs);
    for (ui::NumberField *f : {m_dcCtrl, m_acCtrl, m_maxDcCtrl, m_clipCtrl})
        body->addWidget(f);
    m_climate = new ui::DropDown;
    for (ClimateType c : {ClimateType::cold, ClimateType::mild, ClimateType::hot})
        m_climate->addItem(QString(), int(c));
    m_climate->setCurrentIndex(int(ClimateType::mild));
    connect(m_climate, &ui::DropDown::currentIndexChanged, this, &PvInverterSizingScreen::refreshResults);
    body->addWidget(m_climate);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvInverterSizingScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_resultCard = ui::card(pv::flatLook());
    QVBoxLayout *card = m_resultCard->contentLayout();
    m_head = pv::addStatusHead(card);
    m_rangeRow = new pv::ResRow;
    m_climateRow = new pv::ResRow;
    card->addWidget(m_rangeRow);
    card->addWidget(m_climateRow);
    card->addWidget(ui::divider());
    m_riskRow = new pv::ResRow;
    m_commentRow = new pv::ResRow;
    card->addWidget(m_riskRow);
    card->addWidget(m_commentRow);
    m_warningLabel = ui::styledLabel({0, 700, pv::orange()});
    card->addWidget(m_warningLabel);
    m_footer = ui::styledLabel({12, 0, pv::greyText()});
    card->addWidget(m_footer);
    body->addWidget(m_resultCard);

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, [this] {
        pv::copyReport(this, reportText(), [] { return AppLocalizations::of().pv_inv_snack_copied(); });
    });
    connect(m_actions->share, &QPushButton::clicked, this,
            [this] { pv::shareReport(reportText(), AppLocalizations::of().pv_inv_share_subject()); });
    connect(m_actions->pdf, &QPushButton::clicked, this, [this] {
        const AppLocalizations &l = AppLocalizations::of();
        pv::printReport({.title = l.pv_inv_pdf_title(), .subtitle = l.pv_inv_pdf_subtitle(),
                         .text = pv::withoutPictographs(reportText()), .titleGap = 6,
                         .fonts = pv::PdfFonts::OpenSansWithSymbols});
    });
    body->addWidget(m_actions->row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

PvInverterSizingScreen::~PvInverterSizingScreen() = default;

void PvInverterSizingScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_inv_title());
    m_intro->setText(l.pv_inv_intro());
    m_dcCtrl->setLabel(l.pv_inv_label_dc());
    m_acCtrl->setLabel(l.pv_inv_label_ac());
    m_maxDcCtrl->setLabel(l.pv_inv_label_inv_maxdc());
    m_clipCtrl->setLabel(l.pv_inv_label_clip_tol());
    m_climate->setLabel(l.pv_inv_label_climate());
    for (int i = 0; i < m_climate->count(); ++i)
        m_climate->setItemText(i, climateLabel(ClimateType(i)));
    m_calcButton->setText(ui::escapeMnemonic(l.pv_inv_btn_calc()));
    m_actions->setTexts(l.pv_inv_btn_copy(), l.pv_inv_btn_share(), l.pv_inv_btn_pdf());
    for (ui::NumberField *f : {m_dcCtrl, m_acCtrl, m_maxDcCtrl, m_clipCtrl})
        if (f->hasError())
            f->setErrorText(m_ratioOutOfRange && (f == m_dcCtrl || f == m_acCtrl) ? l.pv_inv_err_range()
                                                                                  : l.pv_inv_err_required());
    refreshResults();
}

ClimateType PvInverterSizingScreen::climate() const
{
    const int i = m_climate->currentIndex();
    return i < 0 ? ClimateType::mild : ClimateType(i);
}

void PvInverterSizingScreen::calc()
{
    m_ratioOutOfRange = false;
    bool valid = true;
    for (ui::NumberField *f : {m_dcCtrl, m_acCtrl, m_maxDcCtrl, m_clipCtrl}) {
        const bool ok = positive(f->text());
        f->setErrorText(ok ? QString() : AppLocalizations::of().pv_inv_err_required());
        valid = valid && ok;
    }
    if (!valid) {
        refuse();
        return;
    }
    Inputs in;
    in.dcPower = *pv::readDecimal(m_dcCtrl->text());
    in.acPower = *pv::readDecimal(m_acCtrl->text());
    in.maxDcPower = *pv::readDecimal(m_maxDcCtrl->text());
    in.clipTolerance = *pv::readDecimal(m_clipCtrl->text());
    in.climate = climate();
    const Result r = rate(in);
    // Two valid powers whose ratio (or its excess over the band) is beyond a double: no rating,
    // and both fields say that the ratio is out of range.
    if (!std::isfinite(r.ratio) || !std::isfinite(r.overshoot)) {
        m_ratioOutOfRange = true;
        for (ui::NumberField *f : {m_dcCtrl, m_acCtrl})
            f->setErrorText(AppLocalizations::of().pv_inv_err_range());
        refuse();
        return;
    }
    m_refused = false;
    m_result = r;
    m_warning = m_result->overshoot > 0
                    ? AppLocalizations::of().pv_inv_warn_exceed_pct(core::toFixed(m_result->overshoot, 1))
                    : QString();
    refreshResults();
}

void PvInverterSizingScreen::refuse()
{
    // No rating stands beside a refused field: the earlier one goes with its warning.
    m_result.reset();
    m_warning.clear();
    m_refused = true;
    refreshResults();
}

QString PvInverterSizingScreen::statusText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_result)
        return m_refused ? kNone : u"-"_qs;
    switch (m_result->status) {
    case Status::weak:
        return l.pv_inv_status_weak();
    case Status::ideal:
        return l.pv_inv_status_ideal();
    case Status::aggressive:
        return l.pv_inv_status_aggressive();
    }
    return u"-"_qs;
}

QString PvInverterSizingScreen::riskText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_result)
        return m_refused ? kNone : u"-"_qs;
    switch (m_result->risk) {
    case Risk::lowUtil:
        return l.pv_inv_risk_low_util();
    case Risk::none:
        return l.pv_inv_risk_none();
    case Risk::clip:
        return l.pv_inv_risk_clip();
    case Risk::maxDc:
        return l.pv_inv_warn_maxdc();
    case Risk::clipTol:
        return l.pv_inv_warn_clip_tol();
    }
    return u"-"_qs;
}

QString PvInverterSizingScreen::commentText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_result)
        return m_refused ? kNone : u"-"_qs;
    switch (m_result->comment) {
    case Comment::dcLow:
        return l.pv_inv_comment_dc_low();
    case Comment::balanced:
        return l.pv_inv_comment_balanced();
    case Comment::aggressive:
        return l.pv_inv_comment_aggressive();
    case Comment::limitExceed:
        return l.pv_inv_comment_limit_exceed();
    }
    return u"-"_qs;
}

QString PvInverterSizingScreen::rangeText() const
{
    if (!m_result)
        return m_refused ? kNone : u"-"_qs;
    return core::fixedOrDash(m_result->band.lower, 2) + u" .. "_qs + core::fixedOrDash(m_result->band.upper, 2);
}

void PvInverterSizingScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool shown = m_result || m_refused;
    m_resultCard->setVisible(shown);
    m_actions->row->setVisible(shown);
    m_riskRow->setVisible(m_result.has_value());
    m_commentRow->setVisible(m_result.has_value());
    if (!shown)
        return;
    m_climateRow->set(l.pv_inv_res_climate(), climateLabel(climate()));
    m_footer->setText(l.pv_inv_footer_note());
    if (!m_result) {
        // A refused field: no ratio, no status, no risk and no comment.
        m_head.set(l.pv_inv_res_status() + u": "_qs + kNone, l.pv_inv_res_dcac() + u": "_qs + kNone, pv::blueGrey());
        m_rangeRow->set(l.pv_inv_res_ideal_range(), kNone);
        m_warningLabel->setVisible(false);
        return;
    }
    const QColor color = m_result->status == Status::ideal        ? pv::green()
                         : m_result->status == Status::aggressive ? pv::orange()
                                                                  : pv::blueGrey();
    m_head.set(l.pv_inv_res_status() + u": "_qs + statusText(),
               l.pv_inv_res_dcac() + u": "_qs + core::fixedOrDash(m_result->ratio, 2), color);
    m_rangeRow->set(l.pv_inv_res_ideal_range(), rangeText());
    m_riskRow->set(l.pv_inv_res_risk(), riskText());
    m_commentRow->set(l.pv_inv_res_comment(), commentText());
    m_warningLabel->setText(l.pv_inv_res_warning() + u": "_qs + m_warning);
    m_warningLabel->setVisible(!m_warning.isEmpty());
}

QString PvInverterSizingScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_inv_report_title());
    r.text(dash);
    r.line(l.pv_inv_r_dc(), core::echoedNumber(m_dcCtrl->text()), l.pv_inv_unit_kwp());
    r.line(l.pv_inv_r_ac(), core::echoedNumber(m_acCtrl->text()), l.pv_inv_unit_kw());
    r.line(l.pv_inv_r_dcac(), m_refused ? kNone
                                        : core::fixedOrDash(m_result ? std::optional<double>(m_result->ratio)
                                                                     : std::nullopt,
                                                            2));
    r.line(l.pv_inv_r_climate(), climateLabel(climate()));
    r.line(l.pv_inv_r_ideal_range(), rangeText());
    r.text(dash);
    r.line(l.pv_inv_r_status(), statusText());
    // As on the page: after a refused field no risk and no comment.
    if (!m_refused) {
        r.line(l.pv_inv_r_risk(), riskText());
        r.line(l.pv_inv_r_comment(), commentText());
    }
    if (!m_warning.isEmpty())
        r.line(l.pv_inv_r_warning(), m_warning);
    r.blank().text(dash).text(l.pv_inv_note());
    return r.toText(core::TextReport::Ending::Newline);
}
