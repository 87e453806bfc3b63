#include "screens/green_energy/pv_string_sizing_voc_screen.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_string_voc;

namespace {

QString positive(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.pv_str_req();
    return std::isfinite(*v) && *v > 0 ? QString() : l.pv_str_invalid();
}

QString signedValue(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.pv_str_req();
    return std::isfinite(*v) ? QString() : l.pv_str_invalid();
}

QString marginValue(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.pv_str_req();
    return core::lessOrEqual12(1.0, *v) && core::lessOrEqual12(*v, 1.2) ? QString() : l.pv_str_margin_range_hint();
}

QString warningText(Warning w)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (w) {
    case Warning::VocLeZero:
        return l.pv_str_warn_voc_le_zero();
    case Warning::VmppLeZero:
        return l.pv_str_warn_vmpp_le_zero();
    case Warning::InvMaxDcLow:
        return l.pv_str_warn_inv_maxdc_low();
    case Warning::MpptMinExceedsMaxDc:
        return l.pv_str_warn_mpptmin_exceeds_maxdc();
    case Warning::WeakOverlap:
        return l.pv_str_warn_weak_overlap();
    }
    return {};
}

QString countText(const std::optional<qint64> &n)
{
    return n ? QString::number(*n) : u"-"_qs;
}

} // namespace

PvStringSizingVocScreen::PvStringSizingVocScreen(QWidget *parent)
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

    m_panelTitle = ui::styledLabel({18, 900});
    body->addWidget(m_panelTitle);
    m_vocCtrl = ui::numberField(u"49.5"_qs, {.unit = u"V"_qs});
    m_vmppCtrl = ui::numberField(u"41.5"_qs, {.unit = u"V"_qs});
    m_tcCtrl = ui::numberField(u"-0.29"_qs, {.unit = u"%/°C"_qs});
    m_tminCtrl = ui::numberField(u"-10"_qs, {.unit = u"°C"_qs});
    m_tmaxCtrl = ui::numberField(u"70"_qs, {.unit = u"°C"_qs});
    for (ui::NumberField *f : {m_vocCtrl, m_vmppCtrl, m_tcCtrl, m_tminCtrl, m_tmaxCtrl})
        body->addWidget(f);

    ui::SwitchRow margin = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_marginSwitch = margin.toggle;
    m_marginTitle = margin.title;
    m_marginSubtitle = margin.subtitle;
    m_marginSwitch->setChecked(m_useMargin);
    body->addWidget(margin.row);
    m_marginCtrl = ui::numberField(u"1.05"_qs, {.unit = u"x"_qs});
    body->addWidget(m_marginCtrl);
    connect(m_marginSwitch, &ui::Switch::toggled, this, [this](bool on) {
        m_useMargin = on;
        m_marginCtrl->setVisible(on);
    });

    m_inverterTitle = ui::styledLabel({18, 900});
    body->addWidget(m_inverterTitle);
    m_invMaxCtrl = ui::numberField(u"1000"_qs, {.unit = u"V"_qs});
    m_mpptMinCtrl = ui::numberField(u"200"_qs, {.unit = u"V"_qs});
    m_mpptMaxCtrl = ui::numberField(u"800"_qs, {.unit = u"V"_qs});
    for (ui::NumberField *f : {m_invMaxCtrl, m_mpptMinCtrl, m_mpptMaxCtrl})
        body->addWidget(f);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvStringSizingVocScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_resultCard = ui::card(pv::flatLook());
    QVBoxLayout *card = m_resultCard->contentLayout();
    m_head = pv::addStatusHead(card);
    m_coldVocRow = new pv::ResRow;
    m_hotVmppRow = new pv::ResRow;
    card->addWidget(m_coldVocRow);
    card->addWidget(m_hotVmppRow);
    card->addWidget(ui::divider());
    m_nVocRow = new pv::ResRow;
    m_nMinRow = new pv::ResRow;
    m_nMpptRow = new pv::ResRow;
    for (pv::ResRow *r : {m_nVocRow, m_nMinRow, m_nMpptRow})
        card->addWidget(r);
    m_warnings = ui::styledLabel({0, 700, pv::red()});
    card->addWidget(m_warnings);
    m_footer = ui::styledLabel({12, 0, pv::greyText()});
    card->addWidget(m_footer);
    body->addWidget(m_resultCard);

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, &PvStringSizingVocScreen::copy);
    connect(m_actions->share, &QPushButton::clicked, this, &PvStringSizingVocScreen::share);
    connect(m_actions->pdf, &QPushButton::clicked, this, &PvStringSizingVocScreen::pdf);
    body->addWidget(m_actions->row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

PvStringSizingVocScreen::~PvStringSizingVocScreen() = default;

void PvStringSizingVocScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_str_title());
    m_intro->setText(l.pv_str_intro());
    m_panelTitle->setText(l.pv_str_section_panel());
    m_inverterTitle->setText(l.pv_str_section_inverter());
    m_vocCtrl->setLabel(l.pv_str_label_voc_stc());
    m_vmppCtrl->setLabel(l.pv_str_label_vmpp_stc());
    m_tcCtrl->setLabel(l.pv_str_label_voc_tc());
    m_tminCtrl->setLabel(l.pv_str_label_site_tmin());
    m_tmaxCtrl->setLabel(l.pv_str_label_module_tmax());
    m_marginCtrl->setLabel(l.pv_str_label_margin());
    m_invMaxCtrl->setLabel(l.pv_str_label_inv_maxdc());
    m_mpptMinCtrl->setLabel(l.pv_str_label_mppt_min());
    m_mpptMaxCtrl->setLabel(l.pv_str_label_mppt_max());
    m_marginTitle->setText(l.pv_str_use_margin_title());
    m_marginSubtitle->setText(l.pv_str_use_margin_subtitle());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_str_btn_calc()));
    m_actions->setTexts(l.pv_str_btn_copy(), l.pv_str_btn_share(), l.pv_str_btn_pdf());
    refreshResults();
}

void PvStringSizingVocScreen::calc()
{
    m_result.reset();
    m_warningsText.clear();

    struct Check
    {
        ui::NumberField *field;
        QString (*validate)(const QString &);
    };
    QList<Check> checks{{m_vocCtrl, positive},      {m_vmppCtrl, positive},   {m_tcCtrl, signedValue},
                        {m_tminCtrl, signedValue},  {m_tmaxCtrl, signedValue}, {m_invMaxCtrl, positive},
                        {m_mpptMinCtrl, positive},  {m_mpptMaxCtrl, positive}};
    if (m_useMargin)
        checks.append({m_marginCtrl, marginValue});
    else
        m_marginCtrl->setErrorText({});
    bool valid = true;
    for (const Check &c : checks) {
        const QString error = c.validate(c.field->text());
        c.field->setErrorText(error);
        valid = valid && error.isEmpty();
    }
    // The temperatures of the correction lie above absolute zero.
    const core::FieldRule temperature = core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius);
    for (ui::NumberField *f : {m_tminCtrl, m_tmaxCtrl}) {
        std::optional<double> t = pv::readDecimal(f->text());
        if (t && !std::isfinite(*t))
            t.reset(); // not a number the correction can take: its validator says so
        if (!f->checkRule(t, temperature) && t)
            valid = false;
    }
    if (valid) {
        Inputs in;
        in.vocStc = *pv::readDecimal(m_vocCtrl->text());
        in.vmppStc = *pv::readDecimal(m_vmppCtrl->text());
        in.vocTc = *pv::readDecimal(m_tcCtrl->text());
        in.siteTmin = *pv::readDecimal(m_tminCtrl->text());
        in.moduleTmax = *pv::readDecimal(m_tmaxCtrl->text());
        in.margin = m_useMargin ? *pv::readDecimal(m_marginCtrl->text()) : 1.0;
        in.invMaxDc = *pv::readDecimal(m_invMaxCtrl->text());
        in.mpptMin = *pv::readDecimal(m_mpptMinCtrl->text());
        in.mpptMax = *pv::readDecimal(m_mpptMaxCtrl->text());
        m_result = calculate(in);
        // A voltage past the range of numbers gives no status: the field that caused it says so.
        if (!std::isfinite(m_result->coldVoc) || !std::isfinite(m_result->hotVmpp)) {
            ui::NumberField *cause = !std::isfinite(m_result->coldVoc) ? m_vocCtrl : m_vmppCtrl;
            cause->setErrorText(AppLocalizations::of().pv_str_invalid());
            m_result.reset();
            refreshResults();
            return;
        }
        QStringList lines;
        for (Warning w : m_result->warnings)
            lines << warningText(w);
        m_warningsText = lines.join(u'\n');
    }
    refreshResults();
}

QString PvStringSizingVocScreen::recommendedRange() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_result)
        return u"-"_qs;
    const std::optional<Range> range = pv_string_voc::recommendedRange(*m_result);
    if (!range)
        return l.pv_str_no_overlap();
    return QString::number(range->lo) + u" .. "_qs + QString::number(range->hi) + u' ' + l.pv_str_series_per_panel();
}

QString PvStringSizingVocScreen::statusText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_result)
        return {};
    switch (m_result->status) {
    case Status::Ok:
        return l.pv_str_status_ok();
    case Status::Borderline:
        return l.pv_str_status_borderline();
    case Status::Unsuitable:
        return l.pv_str_status_unsuitable();
    }
    return {};
}

QColor PvStringSizingVocScreen::statusColor() const
{
    if (!m_result)
        return pv::greyText();
    switch (m_result->status) {
    case Status::Ok:
        return pv::green();
    case Status::Borderline:
        return pv::orange();
    case Status::Unsuitable:
        return pv::red();
    }
    return pv::greyText();
}

void PvStringSizingVocScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_resultCard->setVisible(m_result.has_value());
    m_actions->row->setVisible(m_result.has_value());
    m_marginCtrl->setVisible(m_useMargin);
    if (!m_result)
        return;
    const QColor color = statusColor();
    m_head.set(l.pv_str_status_label() + u": "_qs + statusText(), l.pv_str_reco_label() + u": "_qs + recommendedRange(),
               color);
    m_coldVocRow->set(l.pv_str_res_cold_voc(), core::toFixed(m_result->coldVoc, 2) + u" V"_qs);
    m_hotVmppRow->set(l.pv_str_res_hot_vmpp(), core::toFixed(m_result->hotVmpp, 2) + u" V"_qs);
    m_nVocRow->set(l.pv_str_res_max_series_voc(), countText(m_result->maxSeriesVoc));
    m_nMinRow->set(l.pv_str_res_min_series_mpptmin(), countText(m_result->minSeriesMppt));
    m_nMpptRow->set(l.pv_str_res_max_series_mpptmax(), countText(m_result->maxSeriesMppt));
    m_warnings->setText(m_warningsText);
    m_warnings->setVisible(!m_warningsText.isEmpty());
    m_footer->setText(l.pv_str_footer_note());
}

QString PvStringSizingVocScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_str_report_title());
    auto line = [&r](const QString &label, const QString &value) { r.line(label, value); };
    r.text(dash);
    line(l.pv_str_r_voc_stc(), core::echoedNumber(m_vocCtrl->text()) + u" V"_qs);
    line(l.pv_str_r_vmpp_stc(), core::echoedNumber(m_vmppCtrl->text()) + u" V"_qs);
    line(l.pv_str_r_voc_tc(), core::echoedNumber(m_tcCtrl->text()) + u" %/°C"_qs);
    line(l.pv_str_r_site_tmin(), core::echoedNumber(m_tminCtrl->text()) + u" °C"_qs);
    line(l.pv_str_r_module_tmax(), core::echoedNumber(m_tmaxCtrl->text()) + u" °C"_qs);
    line(l.pv_str_r_margin(), m_useMargin ? core::echoedNumber(m_marginCtrl->text()) + u"x"_qs : l.pv_str_margin_none());
    r.text(dash);
    line(l.pv_str_r_inv_maxdc(), core::echoedNumber(m_invMaxCtrl->text()) + u" V"_qs);
    line(l.pv_str_r_mppt_min(), core::echoedNumber(m_mpptMinCtrl->text()) + u" V"_qs);
    line(l.pv_str_r_mppt_max(), core::echoedNumber(m_mpptMaxCtrl->text()) + u" V"_qs);
    r.text(dash);
    const bool have = m_result.has_value();
    line(l.pv_str_r_cold_voc_per_module(), (have ? core::toFixed(m_result->coldVoc, 2) : u"-"_qs) + u" V"_qs);
    line(l.pv_str_r_hot_vmpp_per_module(), (have ? core::toFixed(m_result->hotVmpp, 2) : u"-"_qs) + u" V"_qs);
    line(l.pv_str_r_max_series_voc(), countText(have ? m_result->maxSeriesVoc : std::nullopt));
    line(l.pv_str_r_min_series_mpptmin(), countText(have ? m_result->minSeriesMppt : std::nullopt));
    line(l.pv_str_r_max_series_mpptmax(), countText(have ? m_result->maxSeriesMppt : std::nullopt));
    line(l.pv_str_r_recommended_range(), recommendedRange());
    r.text(dash);
    line(l.pv_str_r_status(), statusText());
    if (!m_warningsText.isEmpty())
        line(l.pv_str_r_warn(), m_warningsText);
    r.blank().text(l.pv_str_r_note());
    return r.toText(core::TextReport::Ending::Newline);
}

void PvStringSizingVocScreen::copy()
{
    pv::copyReport(this, reportText(), [] { return AppLocalizations::of().pv_str_snack_copied(); });
}

void PvStringSizingVocScreen::share()
{
    pv::shareReport(reportText(), AppLocalizations::of().pv_str_share_subject());
}

void PvStringSizingVocScreen::pdf()
{
    const AppLocalizations &l = AppLocalizations::of();
    pv::printReport({.title = l.pv_str_pdf_title(), .subtitle = l.pv_str_pdf_subtitle(), .text = reportText(),
                     .titleGap = 6, .fonts = pv::PdfFonts::OpenSansOnly});
}
