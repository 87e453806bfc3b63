#include "screens/green_energy/pv_energy_yield_pr_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/page/comparison_bar_chart.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "ui/controls/wrap_button.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

using namespace pv_energy_yield;
using L = AppLocalizations;

namespace {

using Text = QString (L::*)() const;

const std::array<Text, 12> kMonthKeys{&L::pv_month_jan, &L::pv_month_feb, &L::pv_month_mar, &L::pv_month_apr,
                                      &L::pv_month_may, &L::pv_month_jun, &L::pv_month_jul, &L::pv_month_aug,
                                      &L::pv_month_sep, &L::pv_month_oct, &L::pv_month_nov, &L::pv_month_dec};
const std::array<Text, 8> kCityKeys{&L::pv_city_istanbul, &L::pv_city_ankara, &L::pv_city_izmir,
                                    &L::pv_city_antalya,  &L::pv_city_adana,  &L::pv_city_konya,
                                    &L::pv_city_gaziantep, &L::pv_city_custom};
const std::array<Text, 3> kTechKeys{&L::pv_adv_pvtech_csi, &L::pv_adv_pvtech_cis, &L::pv_adv_pvtech_cdte};
const std::array<Text, 7> kLossKeys{&L::pv_adv_loss_soiling,  &L::pv_adv_loss_shading,
                                    &L::pv_adv_loss_mismatch, &L::pv_adv_loss_wiring,
                                    &L::pv_adv_loss_inverter, &L::pv_adv_loss_availability,
                                    &L::pv_adv_loss_degradation};
const char16_t *const kLossDefaults[7] = {u"2", u"1", u"2", u"1.5", u"2", u"1", u"0"};

// The definitions card: a term (fixed, or a key) and its definition.
struct Definition
{
    const char16_t *term;
    Text termKey;
    Text text;
};
const Definition kDefinitions[7] = {
    {u"Pdc", nullptr, &L::pv_def_pdc},        {u"kWp", nullptr, &L::pv_def_kwp},
    {u"PSH", nullptr, &L::pv_def_psh},        {u"PR", nullptr, &L::pv_def_pr},
    {u"kWh", nullptr, &L::pv_def_kwh},        {nullptr, &L::pv_def_tilt_key, &L::pv_def_tilt},
    {nullptr, &L::pv_def_azimuth_key, &L::pv_def_azimuth},
};

constexpr int kMonthColumn = 56;
constexpr int kMonthColumnMax = 110;
constexpr int kTermColumn = 84;

QString flagText(const L &l, Flag f)
{
    switch (f) {
    case Flag::None:
        return {};
    case Flag::WarnUp:
        return l.pv_adv_flag_warn_up();
    case Flag::WarnDown:
        return l.pv_adv_flag_warn_down();
    case Flag::CriticalUp:
        return l.pv_adv_flag_critical_up();
    case Flag::CriticalDown:
        return l.pv_adv_flag_critical_down();
    }
    return {};
}

QString noDecimals(const std::optional<double> &v)
{
    return v ? core::toFixed(*v, 0) : u"-"_qs;
}

// An energy with no decimals and its unit, or the dash with its word past the largest number.
QString kWh(double v)
{
    return std::isfinite(v) ? core::toFixed(v, 0) + u" kWh"_qs : ui::tooLargeResult(AppLocalizations::of());
}

QString percentOrDash(const std::optional<double> &v)
{
    return v ? core::toFixed(*v, 1) + u'%' : u"-"_qs;
}

// Two controls of equal width, their fields lined up; a missing second leaves its half empty.
QWidget *twoColumns(QWidget *first, QWidget *second = nullptr)
{
    auto *grid = new ui::FormGrid(1, 0);
    grid->setSpacing(10, 10);
    grid->addCell(first);
    if (second)
        grid->addCell(second);
    return grid;
}

// The report's text as the PDF writes it: em dashes and minus signs as hyphens, no pin marks.
QString pdfText(QString text)
{
    text.replace(u'—', u'-');
    text.replace(u'−', u'-');
    text.remove(u"📌"_qs);
    return text;
}

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

PvEnergyYieldAdvancedScreen::PvEnergyYieldAdvancedScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);

    ui::Card *intro = ui::card(pv::flatLook());
    m_intro = ui::plainLabel();
    intro->contentLayout()->addWidget(m_intro);
    body->addWidget(intro);

    // Basics.
    m_basicTitle = ui::styledLabel({16, 800});
    body->addWidget(m_basicTitle);
    m_pdcCtrl = ui::numberField(u"10"_qs, {.unit = u"kWp"_qs});
    m_city = new ui::DropDown;
    for (const QString &key : cityKeys())
        m_city->addItem(key, key);
    m_city->setCurrentData(m_cityKey);
    body->addWidget(twoColumns(m_pdcCtrl, m_city));
    connect(m_city, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_cityKey = m_city->currentData().toString();
        if (m_cityKey != kCustomCity)
            applyCityPreset(m_cityKey);
        refresh();
    });
    m_customCityCtrl = new ui::TextField;
    m_customCityCtrl->setText(u"Custom"_qs);
    body->addWidget(m_customCityCtrl);
    m_model = new ui::DropDown;
    m_model->addItem(QString(), int(PvYieldModel::prOnly));
    m_model->addItem(QString(), int(PvYieldModel::huldTemp));
    body->addWidget(m_model);
    m_tech = new ui::DropDown;
    for (const QString &key : techKeys())
        m_tech->addItem(key, key);
    m_tambCtrl = ui::numberField(u"20"_qs, {.unit = u"°C"_qs});
    m_huldRow = twoColumns(m_tech, m_tambCtrl);
    body->addWidget(m_huldRow);
    connect(m_model, &ui::DropDown::currentIndexChanged, this, &PvEnergyYieldAdvancedScreen::refresh);

    // Definitions.
    m_defsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_defsTitle);
    ui::Card *defs = ui::card(pv::flatLook());
    auto *defsGrid = new QGridLayout;
    defsGrid->setContentsMargins(0, 0, 0, 0);
    defsGrid->setHorizontalSpacing(10);
    defsGrid->setVerticalSpacing(6);
    defsGrid->setColumnMinimumWidth(0, kTermColumn);
    defsGrid->setColumnStretch(1, 1);
    for (int i = 0; i < 7; ++i) {
        QLabel *term = ui::styledLabel({0, 700});
        term->setFixedWidth(kTermColumn);
        QLabel *text = ui::plainLabel();
        defsGrid->addWidget(term, i, 0, Qt::AlignTop);
        defsGrid->addWidget(text, i, 1, Qt::AlignTop);
        m_defTerms << term;
        m_defTexts << text;
    }
    defs->contentLayout()->addLayout(defsGrid);
    body->addWidget(defs);

    // Performance ratio.
    m_prTitle = ui::styledLabel({16, 800});
    body->addWidget(m_prTitle);
    ui::SwitchRow prRow = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_prAutoTitle = prRow.title;
    m_prAutoSub = prRow.subtitle;
    m_prAuto = prRow.toggle;
    m_prAuto->setChecked(true);
    connect(m_prAuto, &QAbstractButton::toggled, this, &PvEnergyYieldAdvancedScreen::refresh);
    body->addWidget(prRow.row);
    m_prManualCtrl = ui::numberField(u"0.80"_qs);
    body->addWidget(m_prManualCtrl);

    // Losses.
    m_lossesTitle = ui::styledLabel({16, 800});
    body->addWidget(m_lossesTitle);
    for (int i = 0; i < 7; ++i)
        m_lossCtrls[i] = ui::numberField(QString::fromUtf16(kLossDefaults[i]), {.unit = u"%"_qs});
    for (int i = 0; i < 7; i += 2)
        body->addWidget(twoColumns(m_lossCtrls[i], i + 1 < 7 ? m_lossCtrls[i + 1] : nullptr));

    // Geometry.
    m_geomTitle = ui::styledLabel({16, 800});
    body->addWidget(m_geomTitle);
    ui::SwitchRow geomRow = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_geomSwitchTitle = geomRow.title;
    m_geomSwitchSub = geomRow.subtitle;
    m_geom = geomRow.toggle;
    m_geom->setChecked(true);
    connect(m_geom, &QAbstractButton::toggled, this, &PvEnergyYieldAdvancedScreen::refresh);
    body->addWidget(geomRow.row);
    m_tiltCtrl = ui::numberField(u"30"_qs, {.unit = u"°"_qs});
    m_azimuthCtrl = ui::numberField(u"0"_qs, {.unit = u"°"_qs});
    m_tiltOptCtrl = ui::numberField(u"30"_qs, {.unit = u"°"_qs});
    body->addWidget(twoColumns(m_tiltCtrl, m_azimuthCtrl));
    body->addWidget(twoColumns(m_tiltOptCtrl));

    // Monthly table.
    m_monthlyTitle = ui::styledLabel({16, 800});
    body->addWidget(m_monthlyTitle);
    auto *table = new QWidget;
    ui::setDensity(table, ui::Density::Mini);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, kMonthColumn);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    m_colMonth = ui::styledLabel({0, 700});
    m_colMonth->setFixedWidth(kMonthColumn);
    m_colPsh = ui::styledLabel({0, 700});
    m_colActual = ui::styledLabel({0, 700});
    grid->addWidget(m_colMonth, 0, 0);
    grid->addWidget(m_colPsh, 0, 1);
    grid->addWidget(m_colActual, 0, 2);
    for (int i = 0; i < 12; ++i) {
        m_monthLabels[i] = ui::styledLabel({0, 700});
        m_monthLabels[i]->setFixedWidth(kMonthColumn);
        m_pshCtrls[i] = ui::numberField(QString());
        m_actualCtrls[i] = ui::numberField(QString());
        grid->addWidget(m_monthLabels[i], i + 1, 0, Qt::AlignVCenter);
        grid->addWidget(m_pshCtrls[i], i + 1, 1);
        grid->addWidget(m_actualCtrls[i], i + 1, 2);
        // Labelled by the row's month and the column's heading.
        ui::captionBy(m_pshCtrls[i]->edit(), {m_monthLabels[i], m_colPsh});
        ui::captionBy(m_actualCtrls[i]->edit(), {m_monthLabels[i], m_colActual});
    }
    body->addWidget(table);

    // Thresholds.
    m_thresholdsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_thresholdsTitle);
    m_warnCtrl = ui::numberField(u"10"_qs, {.unit = u"%"_qs});
    m_critCtrl = ui::numberField(u"20"_qs, {.unit = u"%"_qs});
    body->addWidget(twoColumns(m_warnCtrl, m_critCtrl));

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvEnergyYieldAdvancedScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    // Results.
    m_outCard = ui::titledCard(m_resultsTitle = ui::styledLabel({16, 800}), pv::flatLook(14, 12, 8));
    QVBoxLayout *out = m_outCard->contentLayout();
    m_summaryLabel = ui::resultLabel();
    out->addWidget(m_summaryLabel);
    out->addWidget(ui::divider());
    m_monthLines = ui::resultLabel(13);
    out->addWidget(m_monthLines);
    out->addWidget(ui::divider());
    m_notesLabel = ui::resultLabel();
    out->addWidget(m_notesLabel);
    body->addWidget(m_outCard);

    m_chartCard = ui::titledCard(m_chartTitle = ui::styledLabel({16, 800}), pv::flatLook(14, 12, 8));
    m_chart = new ui::ComparisonBarChart;
    m_chart->setFixedHeight(220);
    m_chartCard->contentLayout()->addWidget(m_chart);
    m_chartNote = ui::styledLabel({12, 0, pv::greyText()});
    m_chartCard->contentLayout()->addWidget(m_chartNote);
    body->addWidget(m_chartCard);

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, &PvEnergyYieldAdvancedScreen::copy);
    connect(m_actions->share, &QPushButton::clicked, this, &PvEnergyYieldAdvancedScreen::share);
    connect(m_actions->pdf, &QPushButton::clicked, this, &PvEnergyYieldAdvancedScreen::pdf);
    body->addWidget(m_actions->row);

    m_refusal = ui::styledLabel({0, 700, pv::red()});
    body->addWidget(m_refusal);
    body->addStretch(1);

    applyCityPreset(m_cityKey);
    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

PvEnergyYieldAdvancedScreen::~PvEnergyYieldAdvancedScreen() = default;

QStringList PvEnergyYieldAdvancedScreen::monthLabels() const
{
    const L &l = AppLocalizations::of();
    QStringList out;
    for (Text key : kMonthKeys)
        out << (l.*key)();
    return out;
}

void PvEnergyYieldAdvancedScreen::applyCityPreset(const QString &key)
{
    const std::optional<std::array<double, 12>> preset = cityPreset(key);
    if (!preset)
        return;
    for (int i = 0; i < 12; ++i)
        m_pshCtrls[i]->setText(core::toFixed((*preset)[i], 2));
}

QString PvEnergyYieldAdvancedScreen::cityName() const
{
    const L &l = AppLocalizations::of();
    const QString custom = m_customCityCtrl->text().trimmed();
    if (m_cityKey == kCustomCity && !custom.isEmpty())
        return custom;
    const qsizetype i = cityKeys().indexOf(m_cityKey);
    return i >= 0 ? (l.*kCityKeys[i])() : m_cityKey;
}

void PvEnergyYieldAdvancedScreen::retranslate()
{
    const L &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_adv_title());
    m_intro->setText(l.pv_adv_intro());
    m_basicTitle->setText(l.pv_adv_section_basic());
    m_pdcCtrl->setLabel(l.pv_adv_pdc_label());
    m_city->setLabel(l.pv_adv_city_preset_label());
    QStringList cities;
    for (Text key : kCityKeys)
        cities << (l.*key)();
    m_city->setItemTexts(cities);
    m_customCityCtrl->setLabel(l.pv_city_custom_label());
    m_model->setLabel(l.pv_adv_model_label());
    m_model->setItemTexts({l.pv_adv_model_pr(), l.pv_adv_model_huld()});
    m_tech->setLabel(l.pv_adv_pvtech_label());
    QStringList techs;
    for (Text key : kTechKeys)
        techs << (l.*key)();
    m_tech->setItemTexts(techs);
    m_tambCtrl->setLabel(l.pv_adv_tamb_label());

    m_defsTitle->setText(l.pv_adv_section_definitions());
    for (int i = 0; i < 7; ++i) {
        const Definition &d = kDefinitions[i];
        m_defTerms[i]->setText(d.termKey ? (l.*d.termKey)() : QString::fromUtf16(d.term));
        m_defTexts[i]->setText((l.*d.text)());
    }

    m_prTitle->setText(l.pv_adv_section_pr());
    m_prAutoTitle->setText(l.pv_adv_pr_auto_title());
    m_prAutoSub->setText(l.pv_adv_pr_auto_sub());
    m_prManualCtrl->setLabel(l.pv_adv_pr_manual_label());
    m_lossesTitle->setText(l.pv_adv_section_losses());
    for (int i = 0; i < 7; ++i)
        m_lossCtrls[i]->setLabel((l.*kLossKeys[i])());
    m_geomTitle->setText(l.pv_adv_section_geometry());
    m_geomSwitchTitle->setText(l.pv_adv_geom_title());
    m_geomSwitchSub->setText(l.pv_adv_geom_sub());
    m_tiltCtrl->setLabel(l.pv_adv_tilt());
    m_azimuthCtrl->setLabel(l.pv_adv_azimuth());
    m_tiltOptCtrl->setLabel(l.pv_adv_tilt_opt());

    m_monthlyTitle->setText(l.pv_adv_section_monthly());
    m_colMonth->setText(l.pv_adv_col_month());
    m_colPsh->setText(u"PSH"_qs);
    m_colActual->setText(l.pv_adv_col_actual_kwh());
    const QStringList months = monthLabels();
    // The month column takes the widest month name, within bounds; its heading wraps.
    int monthWidth = kMonthColumn;
    for (const QString &m : months)
        monthWidth = qMax(monthWidth, m_monthLabels[0]->fontMetrics().horizontalAdvance(m) + 8);
    monthWidth = qMin(monthWidth, kMonthColumnMax);
    m_colMonth->setFixedWidth(monthWidth);
    for (int i = 0; i < 12; ++i) {
        m_monthLabels[i]->setFixedWidth(monthWidth);
        m_monthLabels[i]->setText(months[i]);
        m_pshCtrls[i]->setHint(l.pv_adv_hint_psh());
        m_actualCtrls[i]->setHint(l.pv_adv_hint_kwh());
        // The row's month and the column tell screen readers which cell this is.
        m_pshCtrls[i]->edit()->setAccessibleName(months[i] + u' ' + m_colPsh->text());
        m_actualCtrls[i]->edit()->setAccessibleName(months[i] + u' ' + m_colActual->text());
    }
    m_thresholdsTitle->setText(l.pv_adv_section_thresholds());
    m_warnCtrl->setLabel(l.pv_adv_warn_threshold());
    m_critCtrl->setLabel(l.pv_adv_crit_threshold());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_calculateBtn()));

    m_resultsTitle->setText(l.pv_adv_section_results());
    m_chartTitle->setText(l.pv_adv_chart_title());
    m_chartNote->setText(l.pv_adv_chart_note());
    m_actions->setTexts(l.common_copy(), l.common_share(), l.common_pdf());
    refresh();
}

void PvEnergyYieldAdvancedScreen::calc()
{
    pv::dropFocus(this);
    const L &l = AppLocalizations::of();
    m_summary.clear();
    m_rows.clear();
    m_notes.clear();

    Inputs in;
    in.pdc = pv::readDecimal(m_pdcCtrl->text());
    in.autoPr = m_prAuto->isChecked();
    in.manualPr = pv::readDecimal(m_prManualCtrl->text());
    for (int i = 0; i < 7; ++i)
        in.losses[i] = pv::readDecimal(m_lossCtrls[i]->text());
    in.model = PvYieldModel(m_model->currentData().toInt());
    in.techKey = m_tech->currentData().toString();
    in.ambient = pv::readDecimal(m_tambCtrl->text());
    in.geometry = {m_geom->isChecked(), pv::readDecimal(m_tiltCtrl->text()), pv::readDecimal(m_azimuthCtrl->text()),
                   pv::readDecimal(m_tiltOptCtrl->text())};
    for (int i = 0; i < 12; ++i) {
        in.psh[i] = pv::readDecimal(m_pshCtrls[i]->text());
        in.actual[i] = pv::readDecimal(m_actualCtrls[i]->text());
    }
    in.warnThreshold = pv::readDecimal(m_warnCtrl->text());
    in.critThreshold = pv::readDecimal(m_critCtrl->text());

    // Every number read takes no NaN or infinity; the temperature model's ambient temperature
    // lies above absolute zero, and a month's peak sun hours are not negative. Each refusal
    // stands under its field and leaves no result.
    const core::FieldRule finite = core::FieldRule::finite();
    std::vector<std::pair<ui::NumberField *, core::FieldRule>> read{{m_pdcCtrl, finite}, {m_warnCtrl, finite},
                                                                    {m_critCtrl, finite}};
    if (in.autoPr) {
        for (ui::NumberField *field : m_lossCtrls)
            read.emplace_back(field, finite);
    } else {
        read.emplace_back(m_prManualCtrl, finite);
    }
    if (in.model == PvYieldModel::huldTemp)
        read.emplace_back(m_tambCtrl, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    if (in.geometry.applied) {
        for (ui::NumberField *field : {m_tiltCtrl, m_azimuthCtrl, m_tiltOptCtrl})
            read.emplace_back(field, finite);
    }
    for (int i = 0; i < 12; ++i) {
        read.emplace_back(m_pshCtrls[i], core::FieldRule::notNegative());
        read.emplace_back(m_actualCtrls[i], finite);
    }
    for (ui::NumberField *field : {m_pdcCtrl, m_prManualCtrl, m_tambCtrl, m_tiltCtrl, m_azimuthCtrl, m_tiltOptCtrl,
                                   m_warnCtrl, m_critCtrl})
        field->clearRule();
    for (ui::NumberField *field : m_lossCtrls)
        field->clearRule();
    bool kept = true;
    for (const auto &[field, rule] : read)
        kept = (field->checkRule(pv::readDecimal(field->text()), rule) || !pv::readDecimal(field->text())) && kept;

    const Result r = calculate(in);
    if (r.refusal != Refusal::None) {
        m_notes = r.refusal == Refusal::Pdc ? l.pv_adv_err_pdc_gt0() : l.pv_adv_err_pr_range();
        refresh();
        return;
    }
    if (!kept) {
        refresh();
        return;
    }

    const QStringList months = monthLabels();
    for (int i = 0; i < 12; ++i) {
        const Month &m = r.months[size_t(i)];
        m_rows << MonthRow{months[i], m.psh, m.expected, m.actual, m.deviation, flagText(l, m.flag)};
    }

    const bool huld = in.model == PvYieldModel::huldTemp;
    QString s;
    s += l.pv_adv_summary_city() + u": "_qs + cityName() + u'\n';
    s += l.pv_adv_summary_pdc() + u": "_qs + core::toFixed(r.pdc, 2) + u" kWp\n"_qs;
    s += l.pv_adv_summary_model() + u": "_qs + (huld ? l.pv_adv_model_huld() : l.pv_adv_model_pr()) + u'\n';
    if (huld)
        s += l.pv_adv_summary_pvtech() + u": "_qs + in.techKey.toUpper() + u" | "_qs + l.pv_adv_tamb_label() + u": "_qs
             + core::echoedNumber(m_tambCtrl->text()) + u"°C | f="_qs + core::toFixed(r.tempFactor, 3) + u'\n';
    s += l.pv_adv_summary_pr() + u": "_qs + core::toFixed(r.pr, 3) + u" ("_qs
         + (in.autoPr ? l.pv_adv_pr_mode_auto() : l.pv_adv_pr_mode_manual()) + u")\n"_qs;
    s += l.pv_adv_summary_geom() + u": "_qs + core::toFixed(r.geometry, 3)
         + (in.geometry.applied ? QString() : u" ("_qs + l.pv_adv_geom_off() + u')') + u'\n';
    s += l.pv_adv_summary_expected_year() + u": "_qs + kWh(r.annual) + u'\n';
    if (r.measured) {
        s += l.pv_adv_summary_actual_sum() + u": "_qs + kWh(r.actualSum) + u'\n';
        if (r.totalDeviation)
            s += l.pv_adv_summary_total_dev() + u": "_qs + core::toFixed(*r.totalDeviation, 1) + u" %\n"_qs;
    } else {
        s += l.pv_adv_summary_no_actual() + u'\n';
    }
    m_summary = s;
    m_notes = l.pv_adv_notes();

    // Energies past the largest number have no bar: the chart is left out.
    QList<ui::ComparisonBarChart::Bar> bars;
    m_chartFinite = true;
    for (const MonthRow &row : std::as_const(m_rows)) {
        bars << ui::ComparisonBarChart::Bar{row.expected, row.actual};
        m_chartFinite = m_chartFinite && std::isfinite(row.expected) && (!row.actual || std::isfinite(*row.actual));
    }
    m_chart->setBars(m_chartFinite ? bars : QList<ui::ComparisonBarChart::Bar>{});
    refresh();
}

QString PvEnergyYieldAdvancedScreen::outLine(const MonthRow &row) const
{
    const L &l = AppLocalizations::of();
    QString line = row.label + u": "_qs + l.pv_adv_out_expected() + u' ' + kWh(row.expected) + u" | "_qs
                   + l.pv_adv_out_actual() + u' ' + noDecimals(row.actual) + u" | "_qs + l.pv_adv_out_dev() + u' '
                   + percentOrDash(row.deviation);
    if (!row.flag.isEmpty())
        line += u" ("_qs + row.flag + u')';
    return line;
}

void PvEnergyYieldAdvancedScreen::refresh()
{
    m_customCityCtrl->setVisible(m_cityKey == kCustomCity);
    m_huldRow->setVisible(PvYieldModel(m_model->currentData().toInt()) == PvYieldModel::huldTemp);
    m_prManualCtrl->setVisible(!m_prAuto->isChecked());

    const bool has = !m_summary.isEmpty();
    m_outCard->setVisible(has);
    m_chartCard->setVisible(has && m_chartFinite);
    m_actions->row->setVisible(has);
    m_refusal->setVisible(!has && !m_notes.isEmpty());
    m_refusal->setText(has ? QString() : m_notes);
    if (!has)
        return;
    ui::showResultLines(m_summaryLabel, m_summary);
    QStringList lines;
    for (const MonthRow &row : m_rows)
        lines << outLine(row);
    ui::showResultLines(m_monthLines, lines.join(u'\n'));
    ui::showResultLines(m_notesLabel, m_notes);
}

QString PvEnergyYieldAdvancedScreen::reportText() const
{
    const L &l = AppLocalizations::of();
    const bool huld = PvYieldModel(m_model->currentData().toInt()) == PvYieldModel::huldTemp;
    const bool autoPr = m_prAuto->isChecked();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_adv_report_title());
    r.text(dash);
    r.line(l.pv_adv_report_city(), cityName());
    r.line(l.pv_adv_report_pdc(), core::echoedNumber(m_pdcCtrl->text()), u"kWp"_qs);
    r.line(l.pv_adv_report_model(), huld ? l.pv_adv_model_huld() : l.pv_adv_model_pr());
    if (huld) {
        r.line(l.pv_adv_report_pvtech(), m_tech->currentData().toString().toUpper());
        r.line(l.pv_adv_report_tamb(), core::echoedNumber(m_tambCtrl->text()), u"°C"_qs);
    }
    r.line(l.pv_adv_report_pr_mode(), autoPr ? l.pv_adv_pr_mode_auto() : l.pv_adv_pr_mode_manual());
    if (!autoPr)
        r.line(l.pv_adv_report_pr_manual(), core::echoedNumber(m_prManualCtrl->text()));
    r.line(l.pv_adv_report_geom(), u"tilt="_qs + core::echoedNumber(m_tiltCtrl->text()) + u"°, az="_qs
                                       + core::echoedNumber(m_azimuthCtrl->text()) + u"°, tiltOpt="_qs
                                       + core::echoedNumber(m_tiltOptCtrl->text()) + u'°');
    const char16_t *const lossNames[7] = {u"soiling", u"shading", u"mismatch", u"wiring",
                                          u"inverter", u"availability", u"degradation"};
    QStringList losses;
    for (int i = 0; i < 7; ++i)
        losses << QString::fromUtf16(lossNames[i]) + u'=' + core::echoedNumber(m_lossCtrls[i]->text()) + u'%';
    r.line(l.pv_adv_report_losses(), losses.join(u", "_qs));
    r.line(l.pv_adv_report_thresholds(),
           u"warn="_qs + core::echoedNumber(m_warnCtrl->text()) + u"%, critical="_qs
               + core::echoedNumber(m_critCtrl->text()) + u'%');
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    r.line(l.pv_adv_report_date(), QString::number(d.year()) + u'-' + twoDigits(d.month()) + u'-' + twoDigits(d.day())
                                       + u' ' + twoDigits(t.hour()) + u':' + twoDigits(t.minute()));
    r.text(dash);
    const QString summary = m_summary.trimmed();
    r.text(summary.isEmpty() ? u"-"_qs : summary);
    r.text(dash).text(l.pv_adv_report_monthly_table());
    for (const MonthRow &row : m_rows) {
        QString line = row.label + u": PSH="_qs + core::toFixed(row.psh, 2) + u"  exp="_qs
                       + kWh(row.expected) + u"  act="_qs + noDecimals(row.actual) + u"  dev="_qs
                       + percentOrDash(row.deviation);
        if (!row.flag.isEmpty())
            line += u"  ["_qs + row.flag + u']';
        r.text(line);
    }
    r.text(dash).text(m_notes);
    return r.toText(core::TextReport::Ending::Newline);
}

void PvEnergyYieldAdvancedScreen::copy()
{
    pv::copyReport(this, reportText(), [] { return AppLocalizations::of().common_copied(); });
}

void PvEnergyYieldAdvancedScreen::share()
{
    pv::shareReport(reportText(), AppLocalizations::of().pv_adv_share_subject());
}

void PvEnergyYieldAdvancedScreen::pdf()
{
    const L &l = AppLocalizations::of();
    pv::printReport({.title = pdfText(l.pv_adv_pdf_title()), .subtitle = pdfText(l.pv_adv_pdf_brand()),
                     .text = pdfText(reportText()), .titleGap = 6, .fonts = pv::PdfFonts::OpenSansPair,
                     .textSize = 9.6, .ruleGap = 8});
}
