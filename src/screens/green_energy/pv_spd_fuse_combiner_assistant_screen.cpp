#include "screens/green_energy/pv_spd_fuse_combiner_assistant_screen.h"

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
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_spd_fuse;

namespace {

enum Block { DcFuse, DcSpd, AcSpd, Rcd, Combiner, Notes };

QString reqPos(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.pv_spd_fuse_required();
    return std::isfinite(*v) && *v > 0 ? QString() : l.pv_spd_fuse_invalid();
}

qint64 intOr(const QString &text, qint64 fallback)
{
    return pv::readWhole(text).value_or(fallback);
}

QString reqIntPos(const QString &text)
{
    return intOr(text, -1) > 0 ? QString() : AppLocalizations::of().pv_spd_fuse_invalid();
}

const QStringList kEarthing{u"TT"_qs, u"TN"_qs, u"IT"_qs};

} // namespace

PvSpdFuseCombinerAssistantScreen::PvSpdFuseCombinerAssistantScreen(QWidget *parent)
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

    struct FieldSpec
    {
        ui::NumberField **field;
        const char16_t *initial;
        const char16_t *unit;
        bool whole;
    };
    m_dcTitle = ui::styledLabel({16, 900});
    m_acTitle = ui::styledLabel({16, 900});
    m_systemTitle = ui::styledLabel({16, 900});
    body->addWidget(m_dcTitle);
    const FieldSpec dc[] = {{&m_stringsCtrl, u"4", u"", true},
                            {&m_iscCtrl, u"13.5", u"A", false},
                            {&m_impCtrl, u"10.5", u"A", false},
                            {&m_vocCtrl, u"650", u"V", false},
                            {&m_invMaxCtrl, u"1000", u"V", false}};
    const FieldSpec ac[] = {{&m_acPowerCtrl, u"10", u"kW", false},
                            {&m_acVoltageCtrl, u"400", u"V", false},
                            {&m_phaseCtrl, u"3", u"", true}};
    auto addField = [this, body](const FieldSpec &spec) {
        ui::NumberField *f = ui::numberField(QString::fromUtf16(spec.initial), {.unit = QString::fromUtf16(spec.unit)});
        *spec.field = f;
        body->addWidget(f);
        const bool whole = spec.whole;
        connect(f, &ui::TextField::textEdited, this,
                [f, whole] { f->setErrorText(whole ? reqIntPos(f->text()) : reqPos(f->text())); });
    };
    for (const FieldSpec &spec : dc)
        addField(spec);
    body->addWidget(m_acTitle);
    for (const FieldSpec &spec : ac)
        addField(spec);

    body->addWidget(m_systemTitle);
    m_earthing = new ui::DropDown;
    for (int i = 0; i < 3; ++i)
        m_earthing->addItem(kEarthing[i], i);
    m_invType = new ui::DropDown;
    m_invType->addItem(QString(), int(InverterType::transformerless));
    m_invType->addItem(QString(), int(InverterType::transformerIsolated));
    m_risk = new ui::DropDown;
    m_risk->addItem(QString(), int(SiteLightningRisk::normal));
    m_risk->addItem(QString(), int(SiteLightningRisk::high));
    for (ui::DropDown *d : {m_earthing, m_invType, m_risk})
        body->addWidget(d);
    ui::SwitchRow lps = ui::switchRow(ui::styledLabel({0, 700}));
    ui::SwitchRow cb = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_lps = lps.toggle;
    m_lpsTitle = lps.title;
    m_cbNearArray = cb.toggle;
    m_cbTitle = cb.title;
    m_cbSubtitle = cb.subtitle;
    m_cbNearArray->setChecked(true);
    body->addWidget(lps.row);
    body->addWidget(cb.row);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvSpdFuseCombinerAssistantScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_resultCard = ui::card(pv::flatLook());
    m_resultsTitle = ui::styledLabel({16, 700});
    m_resultCard->contentLayout()->addWidget(m_resultsTitle);
    for (int i = 0; i < 6; ++i) {
        auto *block = new QWidget;
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(2);
        QLabel *title = ui::styledLabel({0, 900});
        QLabel *text = ui::plainLabel();
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(title);
        layout->addWidget(text);
        m_resultCard->contentLayout()->addWidget(block);
        m_blocks << block;
        m_blockTitles << title;
        m_blockTexts << text;
    }
    body->addWidget(m_resultCard);

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, [this] {
        pv::copyReport(this, reportText(), [] { return AppLocalizations::of().pv_spd_fuse_snack_copied(); });
    });
    connect(m_actions->share, &QPushButton::clicked, this,
            [this] { pv::shareReport(reportText(), AppLocalizations::of().pv_spd_fuse_share_subject()); });
    connect(m_actions->pdf, &QPushButton::clicked, this, [this] {
        pv::printReport({.title = AppLocalizations::of().pv_spd_fuse_pdf_title(), .text = reportText(), .titleGap = 6,
                         .fonts = pv::PdfFonts::OpenSansPair});
    });
    body->addWidget(m_actions->row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

PvSpdFuseCombinerAssistantScreen::~PvSpdFuseCombinerAssistantScreen() = default;

void PvSpdFuseCombinerAssistantScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_spd_fuse_title());
    m_intro->setText(l.pv_spd_fuse_intro());
    m_dcTitle->setText(l.pv_spd_fuse_section_dc());
    m_acTitle->setText(l.pv_spd_fuse_section_ac());
    m_systemTitle->setText(l.pv_spd_fuse_section_system());
    m_stringsCtrl->setLabel(l.pv_spd_fuse_label_strings());
    m_iscCtrl->setLabel(l.pv_spd_fuse_label_isc());
    m_impCtrl->setLabel(l.pv_spd_fuse_label_imp());
    m_vocCtrl->setLabel(l.pv_spd_fuse_label_voc());
    m_invMaxCtrl->setLabel(l.pv_spd_fuse_label_invmax());
    m_acPowerCtrl->setLabel(l.pv_spd_fuse_label_ac_power());
    m_acVoltageCtrl->setLabel(l.pv_spd_fuse_label_ac_v());
    m_phaseCtrl->setLabel(l.pv_spd_fuse_label_phase());
    m_phaseCtrl->setHelperText(l.pv_spd_fuse_phase_hint());
    m_earthing->setLabel(l.pv_spd_fuse_label_earthing());
    m_invType->setLabel(l.pv_spd_fuse_label_invtype());
    m_invType->setItemTexts({l.pv_spd_fuse_inv_transformerless(), l.pv_spd_fuse_inv_isolated()});
    m_risk->setLabel(l.pv_spd_fuse_label_risk());
    m_risk->setItemTexts({l.pv_spd_fuse_risk_normal(), l.pv_spd_fuse_risk_high()});
    m_lpsTitle->setText(l.pv_spd_fuse_label_lps());
    m_cbTitle->setText(l.pv_spd_fuse_label_cbpos());
    m_cbSubtitle->setText(l.pv_spd_fuse_cbpos_hint());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_spd_fuse_btn_calc()));
    m_resultsTitle->setText(l.pv_spd_fuse_results_title());
    const QString titles[] = {l.pv_spd_fuse_block_dc_fuse(), l.pv_spd_fuse_block_dc_spd(), l.pv_spd_fuse_block_ac_spd(),
                              l.pv_spd_fuse_block_rcd(),     l.pv_spd_fuse_block_combiner(), l.pv_spd_fuse_block_notes()};
    for (int i = 0; i < 6; ++i)
        m_blockTitles[i]->setText(titles[i]);
    m_actions->setTexts(l.pv_spd_fuse_btn_copy(), l.pv_spd_fuse_btn_share(), l.pv_spd_fuse_btn_pdf());
    refreshResults();
}

QString PvSpdFuseCombinerAssistantScreen::riskText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_risk->currentIndex() == 1 ? l.pv_spd_fuse_risk_high() : l.pv_spd_fuse_risk_normal();
}

QString PvSpdFuseCombinerAssistantScreen::invText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_invType->currentIndex() == 1 ? l.pv_spd_fuse_inv_isolated() : l.pv_spd_fuse_inv_transformerless();
}

void PvSpdFuseCombinerAssistantScreen::calc()
{
    setFocus();
    m_advice = QStringList(6);
    refreshResults();
    const AppLocalizations &l = AppLocalizations::of();
    bool valid = true;
    for (ui::NumberField *f : {m_stringsCtrl, m_phaseCtrl}) {
        f->setErrorText(reqIntPos(f->text()));
        valid = valid && !f->hasError();
    }
    for (ui::NumberField *f : {m_iscCtrl, m_impCtrl, m_vocCtrl, m_invMaxCtrl, m_acPowerCtrl, m_acVoltageCtrl}) {
        f->setErrorText(reqPos(f->text()));
        valid = valid && !f->hasError();
    }
    if (!valid) {
        ui::SnackBar::show(this, l.pv_spd_fuse_fix_inputs());
        return;
    }
    Inputs in;
    in.strings = intOr(m_stringsCtrl->text(), 1);
    in.isc = *pv::readDecimal(m_iscCtrl->text());
    in.vocCold = *pv::readDecimal(m_vocCtrl->text());
    in.invMax = *pv::readDecimal(m_invMaxCtrl->text());
    in.acPowerKw = *pv::readDecimal(m_acPowerCtrl->text());
    in.acVoltage = *pv::readDecimal(m_acVoltageCtrl->text());
    in.phases = intOr(m_phaseCtrl->text(), 3);
    in.risk = m_risk->currentIndex() == 1 ? SiteLightningRisk::high : SiteLightningRisk::normal;
    in.lps = m_lps->isChecked();
    const Advice a = advise(in);
    // A value past the range of numbers gives no advice: the field that caused it says so.
    ui::NumberField *cause = !std::isfinite(a.fuseCurrent) ? m_iscCtrl
                             : !std::isfinite(a.ucpv)      ? m_vocCtrl
                             : !std::isfinite(a.acCurrent) ? m_acPowerCtrl
                                                           : nullptr;
    if (cause) {
        cause->setErrorText(l.pv_spd_fuse_invalid());
        ui::SnackBar::show(this, l.pv_spd_fuse_fix_inputs());
        return;
    }

    const QString n = QString::number(in.strings);
    const QString fuse = core::toFixed(a.fuse, 0);
    QString dcFuse = a.fusingOptional ? l.pv_spd_fuse_adv_optional(n, fuse)
                                      : l.pv_spd_fuse_adv_need(n, fuse, core::toFixed(a.fuseCurrent, 2));
    if (a.fuseAboveLargest)
        dcFuse += u'\n' + l.pv_fuse_warn_above_max(core::toFixed(a.fuseCurrent, 2));
    const QString type = a.type12 ? l.pv_spd_fuse_type_12() : l.pv_spd_fuse_type_2();
    const bool nearArray = m_cbNearArray->isChecked();
    const QString dcSpd = l.pv_spd_fuse_dc_spd_adv(
        type, riskText(), in.lps ? l.pv_spd_fuse_lps_yes() : l.pv_spd_fuse_lps_no(), core::toFixed(a.ucpv, 0),
        nearArray ? l.pv_spd_fuse_loc_near_array() : l.pv_spd_fuse_loc_near_inverter());
    QStringList notes;
    if (a.voltageNote == VoltageNote::over)
        notes << l.pv_spd_fuse_note_voc_over(core::toFixed(in.vocCold, 0), core::toFixed(in.invMax, 0));
    else if (a.voltageNote == VoltageNote::close)
        notes << l.pv_spd_fuse_note_voc_close();
    const QString acSpd = l.pv_spd_fuse_ac_spd_adv(type, QString::number(in.phases), core::toFixed(in.acVoltage, 0),
                                                   core::toFixed(a.acCurrent, 1));
    const QString rcd = m_invType->currentIndex() == 1 ? l.pv_spd_fuse_rcd_isolated() : l.pv_spd_fuse_rcd_transformerless();
    const QString combiner =
        a.combiner ? l.pv_spd_fuse_cb_adv_yes(n, nearArray ? l.pv_spd_fuse_cb_near_array() : l.pv_spd_fuse_cb_near_inverter())
                   : l.pv_spd_fuse_cb_adv_no();
    const int earthing = qMax(0, m_earthing->currentIndex());
    if (earthing == int(EarthingSystem::tt))
        notes << l.pv_spd_fuse_note_tt();
    else if (earthing == int(EarthingSystem::it))
        notes << l.pv_spd_fuse_note_it();
    if (a.lightningCheck)
        notes << l.pv_spd_fuse_note_lightning_check();
    notes << l.pv_spd_fuse_disclaimer();
    m_advice = {dcFuse, dcSpd, acSpd, rcd, combiner, notes.join(u'\n').trimmed()};
    refreshResults();
}

void PvSpdFuseCombinerAssistantScreen::refreshResults()
{
    const bool has = !m_advice[DcFuse].isEmpty();
    m_resultCard->setVisible(has);
    m_actions->row->setVisible(has);
    for (int i = 0; i < 6; ++i)
        m_blockTexts[i]->setText(m_advice[i]);
    m_blocks[Notes]->setVisible(!m_advice[Notes].trimmed().isEmpty());
}

QString PvSpdFuseCombinerAssistantScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_spd_fuse_report_title());
    r.text(dash);
    r.line(l.pv_spd_fuse_r_strings(), m_stringsCtrl->text());
    r.line(l.pv_spd_fuse_r_isc(), m_iscCtrl->text(), u"A"_qs);
    r.line(l.pv_spd_fuse_r_imp(), m_impCtrl->text(), u"A"_qs);
    r.line(l.pv_spd_fuse_r_voc(), m_vocCtrl->text(), u"V"_qs);
    r.line(l.pv_spd_fuse_r_invmax(), m_invMaxCtrl->text(), u"V"_qs);
    r.text(dash);
    r.line(l.pv_spd_fuse_r_ac_power(), m_acPowerCtrl->text(), u"kW"_qs);
    r.line(l.pv_spd_fuse_r_ac_v(), m_acVoltageCtrl->text(), u"V"_qs);
    r.line(l.pv_spd_fuse_r_phase(), m_phaseCtrl->text());
    r.text(dash);
    r.line(l.pv_spd_fuse_r_earthing(), kEarthing.value(qMax(0, m_earthing->currentIndex())));
    r.line(l.pv_spd_fuse_r_invtype(), invText());
    r.line(l.pv_spd_fuse_r_risk(), riskText());
    r.line(l.pv_spd_fuse_r_lps(), m_lps->isChecked() ? l.pv_spd_fuse_yes() : l.pv_spd_fuse_none());
    r.line(l.pv_spd_fuse_r_cbpos(),
           m_cbNearArray->isChecked() ? l.pv_spd_fuse_loc_near_array() : l.pv_spd_fuse_loc_near_inverter());
    r.text(dash);
    const QString blocks[] = {l.pv_spd_fuse_block_dc_fuse(), l.pv_spd_fuse_block_dc_spd(), l.pv_spd_fuse_block_ac_spd(),
                              l.pv_spd_fuse_block_rcd(), l.pv_spd_fuse_block_combiner()};
    for (int i = 0; i < 5; ++i)
        r.text(blocks[i]).text(m_advice[i]).blank();
    r.text(l.pv_spd_fuse_block_notes());
    r.text(m_advice[Notes].trimmed());
    return r.toText(core::TextReport::Ending::Newline);
}
