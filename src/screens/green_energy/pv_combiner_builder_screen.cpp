#include "screens/green_energy/pv_combiner_builder_screen.h"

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

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_combiner;

namespace {

QString reqPosNum(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.pv_comb_err_required();
    if (!std::isfinite(*v))
        return l.pv_comb_err_invalid();
    if (*v <= 0)
        return l.pv_comb_err_gt0();
    return {};
}

QString reqPosInt(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<qint64> v = pv::readWhole(text);
    if (!v)
        return l.pv_comb_err_required();
    if (*v <= 0)
        return l.pv_comb_err_gt0();
    return {};
}

QString locText(CombinerLocation v)
{
    const AppLocalizations &l = AppLocalizations::of();
    return v == CombinerLocation::roofNearArray ? l.pv_comb_loc_roof() : l.pv_comb_loc_inv();
}

QString earthingText(EarthingSystem v)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (v) {
    case EarthingSystem::tn:
        return l.pv_comb_earthing_tn();
    case EarthingSystem::tt:
        return l.pv_comb_earthing_tt();
    case EarthingSystem::it:
        return l.pv_comb_earthing_it();
    }
    return {};
}

QString lpsText(HasLps v)
{
    const AppLocalizations &l = AppLocalizations::of();
    return v == HasLps::yes ? l.pv_comb_yes() : l.pv_comb_no();
}

int indexOr(const ui::DropDown *d)
{
    return qMax(0, d->currentIndex());
}

} // namespace

PvCombinerBuilderScreen::PvCombinerBuilderScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    pv::useOpenSans(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 10);
    m_info = new pv::InfoCard(u"•  "_qs);
    body->addWidget(m_info);
    m_inputsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_inputsTitle);

    m_npCtrl = ui::numberField(u"4"_qs);
    m_iscCtrl = ui::numberField(u"13.2"_qs);
    m_maxFuseCtrl = ui::numberField(u"20"_qs);
    m_vocColdCtrl = ui::numberField(u"550"_qs);
    m_invMaxCtrl = ui::numberField(u"1000"_qs);
    m_distanceCtrl = ui::numberField(u"15"_qs);
    for (ui::NumberField *f : {m_npCtrl, m_iscCtrl, m_maxFuseCtrl, m_vocColdCtrl, m_invMaxCtrl, m_distanceCtrl})
        body->addWidget(f);

    m_location = new ui::DropDown;
    m_earthing = new ui::DropDown;
    m_lps = new ui::DropDown;
    for (int i = 0; i < 2; ++i)
        m_location->addItem(QString(), i);
    for (int i = 0; i < 3; ++i)
        m_earthing->addItem(QString(), i);
    for (int i = 0; i < 2; ++i)
        m_lps->addItem(QString(), i);
    for (ui::DropDown *d : {m_location, m_earthing, m_lps})
        body->addWidget(d);

    m_buildButton = ui::iconButton(u"checklist");
    m_resetButton = ui::iconButton(u"refresh", ui::ButtonVariant::Outlined);
    connect(m_buildButton, &QPushButton::clicked, this, &PvCombinerBuilderScreen::buildReport);
    connect(m_resetButton, &QPushButton::clicked, this, &PvCombinerBuilderScreen::reset);
    addCalculateAction(m_buildButton);
    body->addWidget(pv::buttonPair(m_buildButton, m_resetButton, pv::Pair::FirstFills));

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, [this] {
        if (!m_report.trimmed().isEmpty())
            pv::copyReport(this, m_report, [] { return AppLocalizations::of().pv_comb_snack_copied(); });
    });
    connect(m_actions->share, &QPushButton::clicked, this, [this] {
        if (!m_report.trimmed().isEmpty())
            pv::shareReport(m_report, AppLocalizations::of().pv_comb_share_subject());
    });
    connect(m_actions->pdf, &QPushButton::clicked, this, [this] {
        if (m_report.trimmed().isEmpty())
            return;
        const AppLocalizations &l = AppLocalizations::of();
        pv::printReport({.title = l.pv_comb_pdf_title(), .subtitle = l.pv_comb_pdf_subtitle(),
                         .text = pv::withoutPictographs(m_report), .titleGap = 6,
                         .fonts = pv::PdfFonts::OpenSansWithSymbols});
    });
    body->addWidget(m_actions->row);

    m_reportTitle = ui::styledLabel({16, 800});
    body->addWidget(m_reportTitle);
    ui::Card *card = ui::card(pv::flatLook());
    m_reportLabel = ui::plainLabel();
    m_reportLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    card->contentLayout()->addWidget(m_reportLabel);
    body->addWidget(card);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

PvCombinerBuilderScreen::~PvCombinerBuilderScreen() = default;

void PvCombinerBuilderScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_comb_title());
    m_info->set(l.pv_comb_info_title(), {l.pv_comb_info_1(), l.pv_comb_info_2(), l.pv_comb_info_3()});
    m_inputsTitle->setText(l.pv_comb_inputs_title());
    m_npCtrl->setLabel(l.pv_comb_label_np());
    m_iscCtrl->setLabel(l.pv_comb_label_isc());
    m_maxFuseCtrl->setLabel(l.pv_comb_label_max_fuse());
    m_vocColdCtrl->setLabel(l.pv_comb_label_voc_cold());
    m_invMaxCtrl->setLabel(l.pv_comb_label_inv_maxdc());
    m_distanceCtrl->setLabel(l.pv_comb_label_distance());
    m_iscCtrl->setSuffix(l.pv_comb_unit_a());
    m_maxFuseCtrl->setSuffix(l.pv_comb_unit_a());
    m_vocColdCtrl->setSuffix(l.pv_comb_unit_v());
    m_invMaxCtrl->setSuffix(l.pv_comb_unit_v());
    m_distanceCtrl->setSuffix(l.pv_comb_unit_m());
    m_location->setLabel(l.pv_comb_label_location());
    m_location->setItemTexts({l.pv_comb_loc_roof(), l.pv_comb_loc_inv()});
    m_earthing->setLabel(l.pv_comb_label_earthing());
    m_earthing->setItemTexts({l.pv_comb_earthing_tn(), l.pv_comb_earthing_tt(), l.pv_comb_earthing_it()});
    m_lps->setLabel(l.pv_comb_label_lps());
    m_lps->setItemTexts({l.pv_comb_no(), l.pv_comb_yes()});
    m_buildButton->setText(ui::escapeMnemonic(l.pv_comb_btn_build()));
    m_resetButton->setText(ui::escapeMnemonic(l.pv_comb_btn_reset()));
    m_actions->setTexts(l.pv_comb_btn_copy(), l.pv_comb_btn_share(), l.pv_comb_btn_pdf());
    m_reportTitle->setText(l.pv_comb_report_title_ui());
    refreshReport();
}

void PvCombinerBuilderScreen::buildReport()
{
    bool valid = true;
    m_npCtrl->setErrorText(reqPosInt(m_npCtrl->text()));
    valid = !m_npCtrl->hasError();
    for (ui::NumberField *f : {m_iscCtrl, m_maxFuseCtrl, m_vocColdCtrl, m_invMaxCtrl, m_distanceCtrl}) {
        f->setErrorText(reqPosNum(f->text()));
        valid = valid && !f->hasError();
    }
    if (!valid)
        return;
    Inputs in;
    in.np = *pv::readWhole(m_npCtrl->text());
    in.isc = *pv::readDecimal(m_iscCtrl->text());
    in.vocCold = *pv::readDecimal(m_vocColdCtrl->text());
    in.invMaxDc = *pv::readDecimal(m_invMaxCtrl->text());
    in.distance = *pv::readDecimal(m_distanceCtrl->text());
    in.moduleMaxFuse = *pv::readDecimal(m_maxFuseCtrl->text());
    in.location = CombinerLocation(indexOr(m_location));
    in.lps = HasLps(indexOr(m_lps));
    const Design d = build(in);
    // A current or voltage past the range of numbers makes no report: the field that caused it says so.
    ui::NumberField *cause = !d.fuses.finite()         ? (std::isfinite(d.fuses.iscDesign) ? m_npCtrl : m_iscCtrl)
                             : !std::isfinite(d.ucpvMin) ? m_vocColdCtrl
                                                         : nullptr;
    if (cause) {
        cause->setErrorText(AppLocalizations::of().pv_comb_err_invalid());
        return;
    }
    m_report = composeReport(in, d, EarthingSystem(indexOr(m_earthing)));
    refreshReport();
}

QString PvCombinerBuilderScreen::composeReport(const Inputs &in, const Design &d, EarthingSystem earthing) const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString a = l.pv_comb_unit_a();
    const QString v = l.pv_comb_unit_v();
    const QString m = l.pv_comb_unit_m();
    const QString sep = l.pv_comb_dash();
    core::TextReport r(l.pv_comb_report_title());
    r.text(sep);
    r.line(l.pv_comb_r_location(), locText(in.location));
    r.line(l.pv_comb_r_earthing(), earthingText(earthing));
    r.line(l.pv_comb_r_lps(), lpsText(in.lps));
    r.line(l.pv_comb_r_np(), QString::number(in.np));
    r.line(l.pv_comb_r_voc_cold(), core::toFixed(in.vocCold, 0), v);
    r.line(l.pv_comb_r_inv_max(), core::toFixed(in.invMaxDc, 0), v);
    r.line(l.pv_comb_r_distance(), core::toFixed(in.distance, 1), m);
    r.text(sep);
    r.text(l.pv_comb_sec_currents());
    r.line(l.pv_comb_r_isc_design(), core::toFixed(d.fuses.iscDesign, 2), a);
    r.line(l.pv_comb_r_array_isc_design(), core::toFixed(d.fuses.arrayCurrent, 2), a);
    r.line(l.pv_comb_r_backfeed(), core::toFixed(d.fuses.backfeed, 2), a);
    r.text(sep);
    r.text(l.pv_comb_sec_string_prot());
    r.line(l.pv_comb_r_fuse_needed(), d.fuses.fuseNeeded ? l.pv_comb_yes_upper() : l.pv_comb_no_upper());
    r.text(l.pv_comb_r_fuse_suggest() + u": "_qs + core::toFixed(d.fuses.stringFuse, 0) + u' ' + a + u' '
           + l.pv_comb_r_fuse_gpv() + u" ("_qs + l.pv_comb_r_fuse_max() + u": "_qs + core::toFixed(in.moduleMaxFuse, 0)
           + u' ' + a + u')');
    if (d.fuses.stringFuseLimited)
        r.text(l.pv_comb_warn_fuse_over_rating());
    if (d.fuses.stringAboveLargest)
        r.text(l.pv_fuse_warn_above_max(core::toFixed(d.fuses.iscDesign, 2)));
    r.text(sep);
    r.text(l.pv_comb_sec_outgoing());
    r.line(l.pv_comb_r_main_fuse(), core::toFixed(d.fuses.mainFuse, 0), a);
    r.text(l.pv_comb_r_isolator() + u": "_qs + l.pv_comb_ge() + u' ' + core::toFixed(d.isolatorVoltage, 0) + u' ' + v
           + u", "_qs + l.pv_comb_ge() + u' ' + core::toFixed(d.isolatorCurrent, 0) + u' ' + a);
    if (d.fuses.arrayAboveLargest)
        r.text(l.pv_fuse_warn_above_max(core::toFixed(d.fuses.arrayCurrent, 2)));
    r.text(sep);
    r.text(l.pv_comb_sec_spd());
    r.line(l.pv_comb_r_spd_type(), d.spdType12 ? l.pv_comb_spd_type_12() : l.pv_comb_spd_type_2());
    r.line(l.pv_comb_r_spd_uc(), core::toFixed(d.ucpvMin, 0), v);
    r.line(l.pv_comb_r_spd_place(),
           d.spdBothEnds ? l.pv_comb_spd_place_both_ends() : l.pv_comb_spd_place_near_inverter());
    r.text(sep);
    r.text(l.pv_comb_sec_enclosure());
    r.line(l.pv_comb_r_inputs(), QString::number(in.np));
    r.line(l.pv_comb_r_ip(), in.location == CombinerLocation::roofNearArray ? l.pv_comb_ip_roof() : l.pv_comb_ip_near_inv());
    r.line(l.pv_comb_r_busbars(), l.pv_comb_encl_busbars());
    r.line(l.pv_comb_r_labels(), l.pv_comb_encl_labels());
    r.line(l.pv_comb_r_glands(), l.pv_comb_encl_glands());
    r.text(sep);
    r.text(l.pv_comb_sec_notes());
    r.text(l.pv_comb_note_1());
    r.text(l.pv_comb_note_2());
    if (d.warning != VoltageWarning::none) {
        r.text(sep);
        r.line(l.pv_comb_warning(), d.warning == VoltageWarning::vocOverInverter ? l.pv_comb_warn_voc_over_inv()
                                                                                  : l.pv_comb_warn_spd_close_to_inv());
    }
    return r.toText(core::TextReport::Ending::Newline);
}

void PvCombinerBuilderScreen::reset()
{
    m_report.clear();
    refreshReport();
}

void PvCombinerBuilderScreen::refreshReport()
{
    const bool has = !m_report.trimmed().isEmpty();
    m_actions->row->setVisible(has);
    m_reportLabel->setText(has ? m_report.chopped(m_report.endsWith(u'\n') ? 1 : 0)
                               : AppLocalizations::of().pv_comb_hint());
}
