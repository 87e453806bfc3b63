#include "screens/green_energy/pv_spd_selector_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_spd;

namespace {

constexpr double kFactors[] = {1.2, 1.25, 1.3};

QString reqPosNum(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.pv_spd_required();
    if (!std::isfinite(*v))
        return l.pv_spd_invalid();
    if (*v > 0)
        return {};
    return l.pv_spd_must_be_gt0();
}

QStringList checklist()
{
    const AppLocalizations &l = AppLocalizations::of();
    return {l.pv_spd_check_earthing(), l.pv_spd_check_bonding(), l.pv_spd_check_lead_length(),
            l.pv_spd_check_pair_routing(), l.pv_spd_check_backup_protection()};
}

QString orDash(const QString &text)
{
    return text.isEmpty() ? u"-"_qs : text;
}

} // namespace

PvSpdSelectorScreen::PvSpdSelectorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 10);
    m_info = new pv::InfoCard(u"•  "_qs);
    body->addWidget(m_info);
    m_inputsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_inputsTitle);
    m_vocCtrl = ui::numberField(u"550"_qs, {.unit = u"V"_qs});
    m_invMaxCtrl = ui::numberField(u"1000"_qs, {.unit = u"V"_qs});
    m_distCtrl = ui::numberField(u"10"_qs, {.unit = u"m"_qs});
    m_thrCtrl = ui::numberField(u"10"_qs, {.unit = u"m"_qs});
    for (ui::NumberField *f : {m_vocCtrl, m_invMaxCtrl, m_distCtrl, m_thrCtrl}) {
        body->addWidget(f);
        // Checked as soon as the user has edited the field.
        connect(f, &ui::TextField::textEdited, this, [f] { f->setErrorText(reqPosNum(f->text())); });
    }

    ui::Card *factor = ui::card(pv::flatLook());
    m_factorTitle = ui::styledLabel({0, 700});
    m_factorHint = ui::styledLabel({12, 0, pv::greyText()});
    factor->contentLayout()->addWidget(m_factorTitle);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    m_chipGroup = new QButtonGroup(this);
    m_chipGroup->setExclusive(true);
    for (int i = 0; i < int(std::size(kFactors)); ++i) {
        auto *chip = new ui::Chip;
        chip->setChecked(kFactors[i] == m_factor);
        m_chipGroup->addButton(chip, i);
        chips->addWidget(chip);
        m_chips << chip;
        const double value = kFactors[i];
        connect(chip, &QPushButton::clicked, this, [this, value] { m_factor = value; });
    }
    chips->addStretch(1);
    // One factor of three: screen readers hear radio buttons.
    ui::markChipChoice(m_chipGroup);
    factor->contentLayout()->addLayout(chips);
    factor->contentLayout()->addWidget(m_factorHint);
    body->addWidget(factor);

    ui::SwitchRow lps = ui::switchRow(ui::styledLabel({0, 700}));
    ui::SwitchRow overhead = ui::switchRow(ui::styledLabel({0, 700}));
    m_lps = lps.toggle;
    m_lpsTitle = lps.title;
    m_overhead = overhead.toggle;
    m_overheadTitle = overhead.title;
    body->addWidget(lps.row);
    body->addWidget(overhead.row);

    m_area = new ui::DropDown;
    m_area->addItem(QString(), int(InstallArea::normal));
    m_area->addItem(QString(), int(InstallArea::exposed));
    body->addWidget(m_area);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvSpdSelectorScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_resultsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_resultsTitle);
    ui::Card *card = ui::card(pv::flatLook());
    card->contentLayout()->setSpacing(0);
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            card->contentLayout()->addWidget(ui::divider());
        auto *row = new pv::ResRow;
        card->contentLayout()->addWidget(row);
        m_rows << row;
    }
    card->contentLayout()->addSpacing(8);
    m_infoLabel = ui::styledLabel({12, 0, pv::greyText()});
    card->contentLayout()->addWidget(m_infoLabel);
    body->addWidget(card);

    m_checklist = new pv::InfoCard(u"☑  "_qs);
    body->addWidget(m_checklist);

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, [this] {
        pv::copyReport(this, reportText(), [] { return AppLocalizations::of().pv_spd_snack_copied(); });
    });
    connect(m_actions->share, &QPushButton::clicked, this,
            [this] { pv::shareReport(reportText(), AppLocalizations::of().pv_spd_share_subject()); });
    connect(m_actions->pdf, &QPushButton::clicked, this, [this] {
        pv::printReport({.title = AppLocalizations::of().pv_spd_report_title(), .text = reportText(), .titleGap = 6,
                         .fonts = pv::PdfFonts::OpenSansPair});
    });
    body->addWidget(m_actions->row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

PvSpdSelectorScreen::~PvSpdSelectorScreen() = default;

void PvSpdSelectorScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_spd_title());
    m_info->set(l.pv_spd_info_title(), {l.pv_spd_info_1(), l.pv_spd_info_2(), l.pv_spd_info_3()});
    m_checklist->set(l.pv_spd_checklist_title(), checklist());
    m_inputsTitle->setText(l.pv_spd_section_inputs());
    m_resultsTitle->setText(l.pv_spd_section_results());
    m_vocCtrl->setLabel(l.pv_spd_label_voc_cold());
    m_invMaxCtrl->setLabel(l.pv_spd_label_inv_max());
    m_distCtrl->setLabel(l.pv_spd_label_dist());
    m_thrCtrl->setLabel(l.pv_spd_label_dist_thr());
    m_factorTitle->setText(l.pv_spd_uc_factor());
    m_factorHint->setText(l.pv_spd_uc_factor_hint());
    m_chips[0]->setLabel(l.pv_spd_uc_factor_120());
    m_chips[1]->setLabel(l.pv_spd_uc_factor_125());
    m_chips[2]->setLabel(l.pv_spd_uc_factor_130());
    m_lpsTitle->setText(l.pv_spd_label_lps());
    m_overheadTitle->setText(l.pv_spd_label_overhead());
    m_area->setLabel(l.pv_spd_label_area());
    m_area->setItemTexts({l.pv_spd_area_normal(), l.pv_spd_area_exposed()});
    m_calcButton->setText(ui::escapeMnemonic(l.pv_spd_btn_calc()));
    m_actions->setTexts(l.pv_spd_btn_copy(), l.pv_spd_btn_share(), l.pv_spd_btn_pdf());
    refreshResults();
}

void PvSpdSelectorScreen::calc()
{
    setFocus();
    const AppLocalizations &l = AppLocalizations::of();
    bool valid = true;
    for (ui::NumberField *f : {m_vocCtrl, m_invMaxCtrl, m_distCtrl, m_thrCtrl}) {
        f->setErrorText(reqPosNum(f->text()));
        valid = valid && !f->hasError();
    }
    if (!valid) {
        ui::SnackBar::show(this, l.pv_spd_fix_inputs());
        return;
    }
    Inputs in;
    in.vocCold = *pv::readDecimal(m_vocCtrl->text());
    in.invMax = *pv::readDecimal(m_invMaxCtrl->text());
    in.distance = *pv::readDecimal(m_distCtrl->text());
    in.threshold = *pv::readDecimal(m_thrCtrl->text());
    in.factor = m_factor;
    in.lps = m_lps->isChecked();
    in.overhead = m_overhead->isChecked();
    in.area = m_area->currentIndex() == 1 ? InstallArea::exposed : InstallArea::normal;
    const Result r = select(in);
    // A voltage past the range of numbers gives no selection.
    if (!std::isfinite(r.ucpv)) {
        m_vocCtrl->setErrorText(l.pv_spd_invalid());
        ui::SnackBar::show(this, l.pv_spd_fix_inputs());
        return;
    }
    m_type = r.type;
    m_ucpv = r.ucpv;
    m_count = r.count;
    m_needText = r.required ? l.pv_spd_need_must() : l.pv_spd_need_recommended();
    m_placeText = r.longRun ? l.pv_spd_where_long() : l.pv_spd_where_short();
    QStringList info;
    if (r.info == VoltageInfo::vocOverInverter)
        info << l.pv_spd_warn_voc_over_invmax();
    else if (r.info == VoltageInfo::ucpvOverInverter)
        info << l.pv_spd_info_uc_over_invmax();
    info << l.pv_spd_count_line(QString::number(r.count)) << l.pv_spd_note_disclaimer();
    m_infoText = info.join(u'\n').trimmed();
    refreshResults();
}

QString PvSpdSelectorScreen::typeText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_type)
        return u"-"_qs;
    switch (*m_type) {
    case SpdType::type1:
        return l.pv_spd_type_1();
    case SpdType::type2:
        return l.pv_spd_type_2();
    case SpdType::type1plus2:
        return l.pv_spd_type_12();
    }
    return u"-"_qs;
}

QString PvSpdSelectorScreen::typeDesc() const
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!m_type)
        return {};
    switch (*m_type) {
    case SpdType::type1:
        return l.pv_spd_type_1_desc();
    case SpdType::type2:
        return l.pv_spd_type_2_desc();
    case SpdType::type1plus2:
        return l.pv_spd_type_12_desc();
    }
    return {};
}

QString PvSpdSelectorScreen::ucpvText() const
{
    return (m_ucpv ? core::toFixed(*m_ucpv, 0) : u"-"_qs) + u" V"_qs;
}

void PvSpdSelectorScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_rows[0]->set(l.pv_spd_need(), orDash(m_needText));
    m_rows[1]->set(l.pv_spd_type(), typeText());
    m_rows[2]->set(l.pv_spd_type_desc(), orDash(typeDesc()));
    m_rows[3]->set(l.pv_spd_uc(), ucpvText());
    m_rows[4]->set(l.pv_spd_count_label(), m_count ? QString::number(*m_count) : u"-"_qs);
    m_rows[5]->set(l.pv_spd_where(), orDash(m_placeText));
    m_infoLabel->setText(m_infoText.isEmpty() ? l.pv_spd_hint() : m_infoText);
}

QStringList PvSpdSelectorScreen::rowValues() const
{
    return pv::valuesOf(m_rows);
}

QString PvSpdSelectorScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_spd_report_title());
    r.text(dash);
    // The inputs as typed, a zero without its sign.
    r.line(l.pv_spd_r_voc(), core::echoedNumber(m_vocCtrl->text()), u"V"_qs);
    r.line(l.pv_spd_r_invmax(), core::echoedNumber(m_invMaxCtrl->text()), u"V"_qs);
    r.line(l.pv_spd_r_dist(), core::echoedNumber(m_distCtrl->text()), u"m"_qs);
    r.line(l.pv_spd_r_thr(), core::echoedNumber(m_thrCtrl->text()), u"m"_qs);
    r.line(l.pv_spd_r_ucfac(), core::toFixed(m_factor, 2));
    r.line(l.pv_spd_r_lps(), m_lps->isChecked() ? l.pv_spd_yes() : l.pv_spd_no());
    r.line(l.pv_spd_r_overhead(), m_overhead->isChecked() ? l.pv_spd_yes() : l.pv_spd_no());
    r.line(l.pv_spd_r_area(), m_area->currentIndex() == 1 ? l.pv_spd_area_exposed() : l.pv_spd_area_normal());
    r.text(dash);
    r.line(l.pv_spd_need(), orDash(m_needText));
    r.line(l.pv_spd_type(), typeText());
    r.line(l.pv_spd_uc(), ucpvText());
    r.line(l.pv_spd_count_label(), m_count ? QString::number(*m_count) : u"-"_qs);
    r.line(l.pv_spd_where(), orDash(m_placeText));
    r.text(dash);
    r.text(l.pv_spd_checklist_title());
    for (const QString &item : checklist())
        r.note(item, u"- "_qs);
    r.text(dash);
    r.text(orDash(m_infoText));
    r.blank();
    r.text(l.pv_spd_dc_side());
    return r.toText(core::TextReport::Ending::None).trimmed();
}
