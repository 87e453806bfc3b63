#include "screens/electric/compensation_calculator_screen.h"
#include "core/compare.h"

#include "screens/device_page.h"
#include "screens/electric/power_page_parts.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "core/units.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/layout/card.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/text/line_height.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/text/report_view.h"
#include "ui/controls/segmented_button.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

using namespace compensation;

namespace {

using Key = QString (AppLocalizations::*)() const;

using power_page::kMuted;
using power_page::kPrimary;
using power_page::kText;

constexpr double kPdfMargin = 28;
constexpr double kPdfTextSize = 10.5;
constexpr double kPdfLineGap = 2;

const ui::CardStyle kCardBox{.radius = 16, .elevation = 1, .padding = 16, .spacing = 10, .border = power_page::kCardBorder};
const ui::LabelStyle kCardTitle{18, QFont::Bold, kText};
const ui::LabelStyle kCaption{14, QFont::Bold, kMuted};
const ui::LabelStyle kSecondary{14, QFont::Normal, kMuted};

// The report dialog: its text area is 680 px wide where the window has room (the panel's
// padding and the area's frame around it).
constexpr int kReportPanelWidth = 680 + 60;
class ReportDialog : public ui::Dialog
{
public:
    using ui::Dialog::Dialog;

protected:
    void placePanel() override
    {
        ui::Dialog::placePanel();
        QWidget *p = panel();
        const int w = qMin(kReportPanelWidth, width() - 80);
        if (w <= p->width())
            return;
        const int wanted = p->hasHeightForWidth() ? p->heightForWidth(w) : p->sizeHint().height();
        const int h = qMin(qMax(wanted, p->minimumSizeHint().height()), height() - 16);
        p->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    }
};

// An information, warning or danger box in the page's own colours.
ui::StatusBox *msgBox(ui::StatusBox::Kind kind)
{
    auto *box = new ui::StatusBox(kind, QString());
    if (kind == ui::StatusBox::Kind::Warning)
        box->setTone({QColor(0xB4, 0x53, 0x09), QColor(0xFF, 0xFB, 0xEB), QColor(0xFD, 0xE6, 0x8A), kText, u"warning_rounded"_qs});
    else if (kind == ui::StatusBox::Kind::Fail)
        box->setTone({QColor(0xB9, 0x1C, 0x1C), QColor(0xFE, 0xF2, 0xF2), QColor(0xFE, 0xCA, 0xCA), kText, u"error_outline"_qs});
    else
        box->setTone({QColor(0x1D, 0x4E, 0xD8), QColor(0xEF, 0xF6, 0xFF), QColor(0xBF, 0xDB, 0xFE), kText, u"info_outline"_qs});
    box->setLineHeight(1.3);
    return box;
}

QString natureLabel(const AppLocalizations &l, ReactiveNature nature)
{
    switch (nature) {
    case ReactiveNature::inductive:
        return l.comp_nat_ind();
    case ReactiveNature::capacitive:
        return l.comp_nat_cap();
    case ReactiveNature::neutral:
        break;
    }
    return l.comp_nat_neu();
}

QString connText(const AppLocalizations &l, CapConnection conn)
{
    return conn == CapConnection::delta ? l.comp_conn_delta() : l.comp_conn_star();
}

QString noteText(const AppLocalizations &l, const std::optional<OptimResult> &optim)
{
    if (!optim)
        return u"-"_qs;
    switch (optim->note) {
    case OptimNote::zero:
        return l.comp_optim_note_zero();
    case OptimNote::perfect:
        return l.comp_optim_note_perfect();
    case OptimNote::over:
        return l.comp_optim_note_over();
    case OptimNote::under:
        break;
    }
    return l.comp_optim_note_under();
}

QString capVoltageText(const AppLocalizations &l, const std::optional<CapVoltage> &voltage)
{
    if (!voltage)
        return u"-"_qs;
    switch (*voltage) {
    case CapVoltage::v480:
        return l.comp_capv_480();
    case CapVoltage::v440:
        return l.comp_capv_440();
    case CapVoltage::v400:
        break;
    }
    return l.comp_capv_400();
}

QString adviceText(const AppLocalizations &l, const DetuneAdvice &advice)
{
    QString text = (advice.highThd ? l.comp_detune_advice_high() : l.comp_detune_advice_low()) + u'\n';
    if (advice.practical7)
        text += l.comp_detune_practical_7() + u'\n';
    return text.trimmed();
}

QString pickedText(const std::optional<OptimResult> &optim)
{
    return optim ? joinPlus(optim->picked, 1) : u"-"_qs;
}

QString stepLimitText(const Figures &f)
{
    return f.stepLimit ? QString::number(*f.stepLimit) : u"-"_qs;
}

} // namespace

CompensationCalculatorScreen::CompensationCalculatorScreen(QWidget *parent) : ui::ToolScreen(parent)
{
    loadDevicesWithPage(this);
    ui::setStyleProperty(this, "surface", u"paleSlate"_qs, true);
    m_appBar = new ui::AppBar(ui::AppBar::Form::Centered, this);
    m_appBar->setBackgroundColor(kPrimary);
    m_pdfButton = new ui::IconButton(ui::Icon::material(u"picture_as_pdf"), QString(), m_appBar);
    m_pdfButton->setIconColor(theme::colors().onAppBar);
    m_pdfMenu = new QMenu(m_pdfButton);
    const QColor menuIcon = theme::colors().text;
    QAction *preview = m_pdfMenu->addAction(ui::Icon::qicon(u"visibility", 20, menuIcon), QString());
    QAction *share = m_pdfMenu->addAction(ui::Icon::qicon(u"share", 20, menuIcon), QString());
    QAction *print = m_pdfMenu->addAction(ui::Icon::qicon(u"print", 20, menuIcon), QString());
    connect(preview, &QAction::triggered, this, [this] { showReportDialog(); });
    connect(share, &QAction::triggered, this, [this] { sharePdfReport(); });
    connect(print, &QAction::triggered, this, [this] { printPdfReport(); });
    connect(m_pdfButton, &QToolButton::clicked, this, [this] {
        m_pdfMenu->popup(m_pdfButton->mapToGlobal(QPoint(0, m_pdfButton->height())));
    });
    m_translators.push_back([this, preview, share, print](const AppLocalizations &l) {
        m_pdfButton->setLabel(l.comp_pdf_menu_tooltip());
        preview->setText(l.comp_pdf_menu_preview());
        share->setText(l.comp_pdf_menu_share());
        print->setText(l.comp_pdf_menu_print());
    });
    m_appBar->addActionWidget(m_pdfButton);
    setUpAppBar(m_appBar);
    // Beside the actions a long title scales down to the smallest type, in two lines where one
    // is not enough, rather than being cut.
    ui::fitOnOneLine(m_appBar->titleLabel());

    // The tabs continue the app bar.
    m_appBar->setElevation(0);
    m_tab = ui::appBarTabs(6, kPrimary, this);
    m_pages = new QStackedWidget(this);
    connect(m_tab, &ui::TabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    ui::swipeBetweenTabs(m_pages, m_tab);

    buildGeneralTab();
    buildPCosTab();
    buildPqTab();
    buildCurrentTab();
    buildUfTab();
    buildStepsTab();
    // The figures: bold, in the primary colour.
    for (QLabel *figure : {m_qcValue, m_qTypeValue, m_suggestedLine, m_icValue, m_icSelValue, m_ufValue, m_stepListValue,
                           m_pickedValue, m_tuningValue, m_capVoltageValue})
        ui::setTextColor(figure, kPrimary);

    setPage({m_appBar, m_tab}, m_pages);
    retranslate();
}

CompensationCalculatorScreen::~CompensationCalculatorScreen()
{
    if (m_reportDialog)
        delete m_reportDialog.data();
}

QVBoxLayout *CompensationCalculatorScreen::addTab()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    m_pages->addWidget(ui::centredScrollPage(m_pages, column));
    return layout;
}

ui::NumberField *CompensationCalculatorScreen::addField(QVBoxLayout *layout, const QString &text)
{
    auto *field = new ui::NumberField;
    field->setText(text);
    connect(field, &ui::TextField::textChanged, this, [this] { recompute(); });
    if (layout)
        layout->addWidget(field);
    return field;
}

void CompensationCalculatorScreen::buildGeneralTab()
{
    const Inputs defaults;
    QVBoxLayout *tab = addTab();
    ui::Card *card = ui::card(kCardBox);
    QVBoxLayout *c = card->contentLayout();
    QLabel *title = ui::styledLabel(kCardTitle);
    c->addWidget(title);
    m_phaseSeg = new ui::SegmentedButton;
    m_phaseSeg->addSegment(QString(), int(PhaseMode::threePhase), ui::Icon::material(u"bolt"));
    m_phaseSeg->addSegment(QString(), int(PhaseMode::singlePhase), ui::Icon::material(u"power"));
    c->addWidget(m_phaseSeg);
    m_vLineCtrl = addField(c, defaults.vLine);
    m_freqCtrl = addField(c, defaults.freq);
    m_connCaption = ui::styledLabel(kCaption);
    c->addWidget(m_connCaption);
    m_connSeg = new ui::SegmentedButton;
    m_connSeg->addSegment(QString(), int(CapConnection::delta));
    m_connSeg->addSegment(QString(), int(CapConnection::star));
    c->addWidget(m_connSeg);
    tab->addWidget(card);
    tab->addStretch(1);

    connect(m_phaseSeg, &ui::SegmentedButton::currentIndexChanged, this, [this](int i) {
        m_phase = PhaseMode(i);
        recompute();
    });
    connect(m_connSeg, &ui::SegmentedButton::currentIndexChanged, this, [this](int i) {
        m_conn = CapConnection(i);
        recompute();
    });
    m_translators.push_back([this, title](const AppLocalizations &l) {
        title->setText(l.comp_system_settings());
        // The phase choice stands under the card's title, which names it.
        m_phaseSeg->setAccessibleName(l.comp_system_settings());
        m_phaseSeg->setSegmentLabel(0, l.comp_phase_3());
        m_phaseSeg->setSegmentLabel(1, l.comp_phase_1());
        m_vLineCtrl->setLabel(l.comp_field_vline());
        m_vLineCtrl->setHint(l.comp_field_vline_hint());
        m_vLineCtrl->setSuffix(u"V"_qs);
        m_freqCtrl->setLabel(l.comp_field_freq());
        m_freqCtrl->setHint(l.comp_field_freq_hint());
        m_freqCtrl->setSuffix(u"Hz"_qs);
        m_connCaption->setText(l.comp_cap_conn_note());
        m_connSeg->setAccessibleName(l.comp_cap_conn_note());
        m_connSeg->setSegmentLabel(0, l.comp_conn_delta());
        m_connSeg->setSegmentLabel(1, l.comp_conn_star());
    });
}

void CompensationCalculatorScreen::buildPCosTab()
{
    const Inputs defaults;
    QVBoxLayout *tab = addTab();
    ui::Card *input = ui::card(kCardBox);
    QLabel *inputTitle = ui::styledLabel(kCardTitle);
    input->contentLayout()->addWidget(inputTitle);
    m_pCtrl = addField(input->contentLayout(), defaults.p);
    m_cos1Ctrl = addField(input->contentLayout(), defaults.cos1);
    m_cos2Ctrl = addField(input->contentLayout(), defaults.cos2);
    tab->addWidget(input);

    ui::Card *result = ui::card(kCardBox);
    QVBoxLayout *r = result->contentLayout();
    QLabel *resultTitle = ui::styledLabel(kCardTitle);
    QLabel *qcCaption = ui::styledLabel(kCaption);
    m_qcValue = ui::resultLabel(26, QFont::Bold);
    m_anglesLine = ui::styledLabel(kSecondary);
    auto *info = msgBox(ui::StatusBox::Kind::Info);
    for (QWidget *w : {static_cast<QWidget *>(resultTitle), static_cast<QWidget *>(qcCaption),
                       static_cast<QWidget *>(m_qcValue), static_cast<QWidget *>(m_anglesLine),
                       static_cast<QWidget *>(info)})
        r->addWidget(w);
    tab->addWidget(result);
    tab->addStretch(1);

    m_translators.push_back([=, this](const AppLocalizations &l) {
        inputTitle->setText(l.comp_input());
        m_pCtrl->setLabel(l.comp_p_label());
        m_pCtrl->setSuffix(l.unit_lbl_kW());
        m_cos1Ctrl->setLabel(l.comp_cos1_label());
        m_cos1Ctrl->setHint(l.comp_cos1_hint());
        m_cos2Ctrl->setLabel(l.comp_cos2_label());
        m_cos2Ctrl->setHint(l.comp_cos2_hint());
        resultTitle->setText(l.comp_result());
        qcCaption->setText(l.comp_required_qc());
        info->setText(l.comp_formula_info().trimmed());
    });
}

void CompensationCalculatorScreen::buildPqTab()
{
    const Inputs defaults;
    QVBoxLayout *tab = addTab();
    ui::Card *input = ui::card(kCardBox);
    QVBoxLayout *c = input->contentLayout();
    QLabel *inputTitle = ui::styledLabel(kCardTitle);
    c->addWidget(inputTitle);
    m_pqPCtrl = addField(c, defaults.pqP);
    m_pqQCtrl = addField(c, defaults.pqQ);
    m_pqCosCtrl = addField(c, defaults.pqCos);
    auto *signedInfo = msgBox(ui::StatusBox::Kind::Info);
    c->addWidget(signedInfo);
    tab->addWidget(input);

    ui::Card *result = ui::card(kCardBox);
    QVBoxLayout *r = result->contentLayout();
    QLabel *resultTitle = ui::styledLabel(kCardTitle);
    QLabel *statusCaption = ui::styledLabel(kCaption);
    r->addWidget(resultTitle);
    r->addWidget(statusCaption);
    m_qTypeValue = ui::resultLabel(18, QFont::Bold);
    m_sCosLine = ui::styledLabel(kSecondary);
    m_targetQLine = ui::styledLabel(kSecondary);
    m_suggestedLine = ui::resultLabel(22, QFont::Bold);
    m_netQLine = ui::styledLabel(kSecondary);
    m_pqSafeBox = msgBox(ui::StatusBox::Kind::Info);
    m_pqBadBox = msgBox(ui::StatusBox::Kind::Fail);
    for (QWidget *w : std::initializer_list<QWidget *>{m_qTypeValue, m_sCosLine, m_targetQLine, m_suggestedLine,
                                                       m_netQLine, m_pqSafeBox, m_pqBadBox})
        r->addWidget(w);
    tab->addWidget(result);
    tab->addStretch(1);

    m_translators.push_back([=, this](const AppLocalizations &l) {
        inputTitle->setText(l.comp_pq_input_title());
        m_pqPCtrl->setLabel(l.comp_p_label());
        m_pqPCtrl->setSuffix(l.unit_lbl_kW());
        m_pqQCtrl->setLabel(l.comp_q_label_signed());
        m_pqQCtrl->setSuffix(l.comp_kvar_unit());
        m_pqCosCtrl->setLabel(l.comp_cos_target_abs_label());
        m_pqCosCtrl->setHint(l.comp_cos2_hint());
        signedInfo->setText(l.comp_signed_q_info());
        resultTitle->setText(l.comp_result());
        statusCaption->setText(l.comp_current_status());
        m_pqSafeBox->setText(l.comp_safe_info());
        m_pqBadBox->setText(l.comp_already_capacitive_bad());
    });
}

void CompensationCalculatorScreen::buildCurrentTab()
{
    const Inputs defaults;
    QVBoxLayout *tab = addTab();
    ui::Card *input = ui::card(kCardBox);
    QVBoxLayout *c = input->contentLayout();
    QLabel *inputTitle = ui::styledLabel(kCardTitle);
    c->addWidget(inputTitle);
    m_curKvarCtrl = addField(c, defaults.curKvar);
    m_selFactorCtrl = addField(c, defaults.selFactor);
    m_voltagePhaseLine = ui::styledLabel(kSecondary);
    c->addWidget(m_voltagePhaseLine);
    tab->addWidget(input);

    ui::Card *result = ui::card(kCardBox);
    QVBoxLayout *r = result->contentLayout();
    QLabel *resultTitle = ui::styledLabel(kCardTitle);
    QLabel *icCaption = ui::styledLabel(kCaption);
    QLabel *selCaption = ui::styledLabel(kCaption);
    m_icValue = ui::resultLabel(26, QFont::Bold);
    m_icSelValue = ui::resultLabel(22, QFont::Bold);
    auto *info = msgBox(ui::StatusBox::Kind::Info);
    for (QWidget *w : std::initializer_list<QWidget *>{resultTitle, icCaption, m_icValue, selCaption, m_icSelValue, info})
        r->addWidget(w);
    tab->addWidget(result);
    tab->addStretch(1);

    m_translators.push_back([=, this](const AppLocalizations &l) {
        inputTitle->setText(l.comp_kvar_to_current_title());
        m_curKvarCtrl->setLabel(l.comp_cap_power_label());
        m_curKvarCtrl->setSuffix(l.comp_kvar_unit());
        m_selFactorCtrl->setLabel(l.comp_selection_factor_label());
        m_selFactorCtrl->setHint(l.comp_selection_factor_hint());
        resultTitle->setText(l.comp_result());
        icCaption->setText(l.comp_theoretical_current());
        selCaption->setText(l.comp_selection_current());
        info->setText(l.comp_current_formula_info().trimmed());
    });
}

void CompensationCalculatorScreen::buildUfTab()
{
    const Inputs defaults;
    QVBoxLayout *tab = addTab();
    ui::Card *input = ui::card(kCardBox);
    QVBoxLayout *c = input->contentLayout();
    QLabel *inputTitle = ui::styledLabel(kCardTitle);
    c->addWidget(inputTitle);
    m_ufKvarCtrl = addField(c, defaults.ufKvar);
    m_connLine = ui::styledLabel(kSecondary);
    m_vfLine = ui::styledLabel(kSecondary);
    m_singlePhaseBox = msgBox(ui::StatusBox::Kind::Warning);
    c->addWidget(m_connLine);
    c->addWidget(m_vfLine);
    c->addWidget(m_singlePhaseBox);
    tab->addWidget(input);

    ui::Card *result = ui::card(kCardBox);
    QVBoxLayout *r = result->contentLayout();
    QLabel *resultTitle = ui::styledLabel(kCardTitle);
    QLabel *ufCaption = ui::styledLabel(kCaption);
    m_ufValue = ui::resultLabel(24, QFont::Bold);
    auto *info = msgBox(ui::StatusBox::Kind::Info);
    for (QWidget *w : std::initializer_list<QWidget *>{resultTitle, ufCaption, m_ufValue, info})
        r->addWidget(w);
    tab->addWidget(result);
    tab->addStretch(1);

    m_translators.push_back([=, this](const AppLocalizations &l) {
        inputTitle->setText(l.comp_kvar_to_uf_title());
        m_ufKvarCtrl->setLabel(l.comp_total_bank_power_label());
        m_ufKvarCtrl->setSuffix(l.comp_kvar_unit());
        m_singlePhaseBox->setText(l.comp_singlephase_uf_note());
        resultTitle->setText(l.comp_result());
        ufCaption->setText(l.comp_uf_per_phase());
        info->setText(l.comp_uf_formula_info().trimmed());
    });
}

void CompensationCalculatorScreen::buildStepsTab()
{
    const Inputs defaults;
    QVBoxLayout *tab = addTab();

    ui::Card *design = ui::card(kCardBox);
    QVBoxLayout *d = design->contentLayout();
    QLabel *designTitle = ui::styledLabel(kCardTitle);
    d->addWidget(designTitle);
    m_stepTotalCtrl = addField(d, defaults.stepTotal);
    m_stepCountCtrl = addField(d, defaults.stepCount);
    m_minStepCtrl = addField(d, defaults.minStep);
    m_schemeDrop = new ui::DropDown;
    for (StepScheme s : {StepScheme::binary12248, StepScheme::binary11224, StepScheme::equal})
        m_schemeDrop->addItem(QString(), int(s));
    d->addWidget(m_schemeDrop);
    connect(m_schemeDrop, &ui::DropDown::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        m_scheme = StepScheme(m_schemeDrop->currentData().toInt());
        recompute();
    });
    tab->addWidget(design);

    ui::Card *scaled = ui::card(kCardBox);
    QLabel *scaledTitle = ui::styledLabel(kCardTitle);
    m_stepListValue = ui::resultLabel(16, QFont::Bold);
    m_stepTotalLine = ui::styledLabel(kSecondary);
    auto *stepsNote = msgBox(ui::StatusBox::Kind::Info);
    for (QWidget *w : std::initializer_list<QWidget *>{scaledTitle, m_stepListValue, m_stepTotalLine, stepsNote})
        scaled->contentLayout()->addWidget(w);
    tab->addWidget(scaled);

    ui::Card *optim = ui::card(kCardBox);
    QLabel *optimTitle = ui::styledLabel(kCardTitle);
    m_pickedValue = ui::resultLabel(16, QFont::Bold);
    m_totalDiffLine = ui::styledLabel(kSecondary);
    m_stdListBox = msgBox(ui::StatusBox::Kind::Info);
    m_overTargetBox = msgBox(ui::StatusBox::Kind::Warning);
    for (QWidget *w : std::initializer_list<QWidget *>{optimTitle, m_pickedValue, m_totalDiffLine, m_stdListBox, m_overTargetBox})
        optim->contentLayout()->addWidget(w);
    tab->addWidget(optim);

    ui::Card *harmonic = ui::card(kCardBox);
    QVBoxLayout *h = harmonic->contentLayout();
    QLabel *harmonicTitle = ui::styledLabel(kCardTitle);
    h->addWidget(harmonicTitle);
    m_detuneCtrl = addField(nullptr, defaults.detune);
    m_thdiCtrl = addField(nullptr, defaults.thdi);
    h->addLayout(ui::sideBySide(m_detuneCtrl, m_thdiCtrl, 12));
    m_thdvCtrl = addField(h, defaults.thdv);
    QLabel *tuningCaption = ui::styledLabel(kCaption);
    m_tuningValue = ui::resultLabel(24, QFont::Bold);
    QLabel *voltageCaption = ui::styledLabel(kCaption);
    m_capVoltageValue = ui::resultLabel(20, QFont::Bold);
    auto *tuningInfo = msgBox(ui::StatusBox::Kind::Info);
    m_adviceBox = msgBox(ui::StatusBox::Kind::Warning);
    auto *realityBox = msgBox(ui::StatusBox::Kind::Fail);
    for (QWidget *w : std::initializer_list<QWidget *>{tuningCaption, m_tuningValue, voltageCaption, m_capVoltageValue,
                                                       tuningInfo, m_adviceBox, realityBox})
        h->addWidget(w);
    tab->addWidget(harmonic);
    tab->addStretch(1);

    m_translators.push_back([=, this](const AppLocalizations &l) {
        designTitle->setText(l.comp_step_design_title());
        m_stepTotalCtrl->setLabel(l.comp_total_target_label());
        m_stepTotalCtrl->setSuffix(l.comp_kvar_unit());
        m_stepCountCtrl->setLabel(l.comp_step_count_limit_label());
        m_stepCountCtrl->setHint(l.comp_step_count_limit_hint());
        m_minStepCtrl->setLabel(l.comp_min_step_label());
        m_minStepCtrl->setSuffix(l.comp_kvar_unit());
        m_minStepCtrl->setHint(l.comp_min_step_hint());
        m_schemeDrop->setLabel(l.comp_step_scheme_label());
        m_schemeDrop->setItemTexts({l.comp_scheme_12248(), l.comp_scheme_11224(), l.comp_scheme_equal()});
        scaledTitle->setText(l.comp_scaled_steps_title());
        stepsNote->setText(l.comp_steps_note());
        optimTitle->setText(l.comp_std_opt_title());
        m_overTargetBox->setText(l.comp_std_over_target_warn());
        harmonicTitle->setText(l.comp_harmonic_reactor_title());
        m_detuneCtrl->setLabel(l.comp_detune_p_label());
        m_detuneCtrl->setSuffix(u"%"_qs);
        m_detuneCtrl->setHint(l.comp_detune_p_hint());
        m_thdiCtrl->setLabel(l.comp_thdi_label());
        m_thdiCtrl->setSuffix(u"%"_qs);
        m_thdiCtrl->setHint(l.comp_thdi_hint());
        m_thdvCtrl->setLabel(l.comp_thdv_label());
        m_thdvCtrl->setSuffix(u"%"_qs);
        m_thdvCtrl->setHint(l.comp_thdv_hint());
        tuningCaption->setText(l.comp_tuning_freq_label());
        voltageCaption->setText(l.comp_cap_voltage_rec_label());
        tuningInfo->setText(l.comp_tuning_formula_info());
        realityBox->setText(l.comp_field_reality_bad());
    });
}

void CompensationCalculatorScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.comp_title());
    const QStringList tabs{l.comp_tab_gen(), l.comp_tab_p_cos_to_kvar(), l.comp_tab_p_q_target(),
                           l.comp_tab_kvar_to_current(), l.comp_tab_kvar_to_uf(), l.comp_tab_steps_reactor()};
    for (int i = 0; i < tabs.size(); ++i)
        m_tab->setTabText(i, tabs[i]);
    for (const auto &translate : m_translators)
        translate(l);
    recompute();
}

Inputs CompensationCalculatorScreen::inputs() const
{
    Inputs in;
    in.vLine = m_vLineCtrl->text();
    in.freq = m_freqCtrl->text();
    in.p = m_pCtrl->text();
    in.cos1 = m_cos1Ctrl->text();
    in.cos2 = m_cos2Ctrl->text();
    in.pqP = m_pqPCtrl->text();
    in.pqQ = m_pqQCtrl->text();
    in.pqCos = m_pqCosCtrl->text();
    in.curKvar = m_curKvarCtrl->text();
    in.selFactor = m_selFactorCtrl->text();
    in.ufKvar = m_ufKvarCtrl->text();
    in.stepTotal = m_stepTotalCtrl->text();
    in.stepCount = m_stepCountCtrl->text();
    in.minStep = m_minStepCtrl->text();
    in.detune = m_detuneCtrl->text();
    in.thdi = m_thdiCtrl->text();
    in.thdv = m_thdvCtrl->text();
    in.phase = m_phase;
    in.conn = m_conn;
    in.scheme = m_scheme;
    return in;
}

void CompensationCalculatorScreen::recompute()
{
    // Fields are created one after another; the first pass runs once all exist.
    if (!m_thdvCtrl || !m_adviceBox)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    const Inputs in = inputs();
    // A readable value that breaks its field's rule (a frequency of -1, NaN, an infinity) is
    // refused under the field; the figures computed from it show "-".
    for (const auto &[field, member] : fieldsWithInputs())
        field->checkRule(core::parseUnitValue(in.*member), ruleOf(member));
    const Figures f = compute(in);
    const bool three = m_phase == PhaseMode::threePhase;

    m_connCaption->setVisible(three);
    m_connSeg->setVisible(three);

    m_qcValue->setText(fmt(2, f.requiredQc) + u' ' + l.comp_kvar_unit());
    m_anglesLine->setText(l.comp_angles_line(fmt(1, f.phi1Deg), fmt(1, f.phi2Deg)));

    m_qTypeValue->setText(l.comp_q_type_prefix(f.pqWithheld ? u"-"_qs : natureLabel(l, f.presentNature)));
    m_sCosLine->setText(l.comp_s_cos_line(fmt(2, f.pq.s), fmt(4, f.pq.cosMag)));
    m_targetQLine->setText(l.comp_target_q_line(fmt(2, f.pq.qTargetMag)));
    m_suggestedLine->setText(l.comp_suggested_qc_line(fmt(2, f.suggestedQc)));
    m_netQLine->setText(l.comp_net_q_line(fmt(2, f.netQ), f.pqWithheld ? u"-"_qs : natureLabel(l, f.resultingNature)));
    const bool capacitive = f.presentNature == ReactiveNature::capacitive;
    m_pqBadBox->setVisible(!f.pqWithheld && capacitive);
    m_pqSafeBox->setVisible(!f.pqWithheld && !capacitive);

    m_voltagePhaseLine->setText(l.comp_voltage_phase_line(fmt(0, f.v), three ? u"3"_qs : u"1"_qs));
    m_icValue->setText(fmt(2, f.capCurrent) + u" A"_qs);
    m_icSelValue->setText(fmt(2, f.selectionCurrent) + u" A"_qs);

    m_connLine->setText(l.comp_conn_line(connText(l, m_conn)));
    m_vfLine->setText(l.comp_vf_line(fmt(0, f.v), fmt(0, f.f)));
    m_singlePhaseBox->setVisible(!three);
    m_ufValue->setText(three && std::isfinite(f.ufPerPhase) ? fmt(1, f.ufPerPhase) + u" µF / faz"_qs : u"-"_qs);

    m_stepListValue->setText(joinPlus(f.stepList, 2));
    m_stepTotalLine->setText(l.comp_steps_total_line(fmt(2, f.stepListTotal)));
    m_pickedValue->setText(pickedText(f.optim));
    m_totalDiffLine->setText(f.optim ? l.comp_rep_total_diff_line(fmt(1, f.optim->sum), fmt(1, f.optim->diff))
                                     : l.comp_rep_total_diff_line(u"-"_qs, u"-"_qs));
    m_stdListBox->setText(l.comp_std_list_line(stdSizesText(), stepLimitText(f), noteText(l, f.optim)));
    m_overTargetBox->setVisible(f.optim && core::roundTo12Significant(f.optim->sum) > core::roundTo12Significant(f.stepTarget + 0.01));

    m_tuningValue->setText(std::isfinite(f.tuningFreq) && f.tuningFreq > 0 ? fmt(1, f.tuningFreq) + u" Hz"_qs : u"-"_qs);
    m_capVoltageValue->setText(capVoltageText(l, f.capVoltage));
    m_adviceBox->setText(adviceText(l, f.advice));
    m_adviceBox->setVisible(!f.adviceWithheld);
}

std::vector<std::pair<ui::NumberField *, QString Inputs::*>> CompensationCalculatorScreen::fieldsWithInputs() const
{
    return {{m_vLineCtrl, &Inputs::vLine},     {m_freqCtrl, &Inputs::freq},         {m_pCtrl, &Inputs::p},
            {m_cos1Ctrl, &Inputs::cos1},       {m_cos2Ctrl, &Inputs::cos2},         {m_pqPCtrl, &Inputs::pqP},
            {m_pqQCtrl, &Inputs::pqQ},         {m_pqCosCtrl, &Inputs::pqCos},       {m_curKvarCtrl, &Inputs::curKvar},
            {m_selFactorCtrl, &Inputs::selFactor}, {m_ufKvarCtrl, &Inputs::ufKvar}, {m_stepTotalCtrl, &Inputs::stepTotal},
            {m_stepCountCtrl, &Inputs::stepCount}, {m_minStepCtrl, &Inputs::minStep}, {m_detuneCtrl, &Inputs::detune},
            {m_thdiCtrl, &Inputs::thdi},       {m_thdvCtrl, &Inputs::thdv}};
}

// ---- Report -------------------------------------------------------------------------------

QString CompensationCalculatorScreen::buildReport(const AppLocalizations &l) const
{
    const Inputs in = inputs();
    const Figures f = compute(in, true);
    const bool three = in.phase == PhaseMode::threePhase;
    core::TextReport r;
    r.title(l.comp_report_title()).rule(41);
    r.line(l.comp_rep_sys(), three ? l.comp_phase_3() : l.comp_phase_1());
    r.text(u"V_L: "_qs + fmt(0, f.v) + u" V   f: "_qs + fmt(0, f.f) + u" Hz"_qs);
    if (three)
        r.line(l.comp_cap_conn_note(), connText(l, in.conn));
    r.blank();
    r.text(u"1) "_qs + l.comp_tab_p_cos_to_kvar());
    r.text(u"P: "_qs + fmt(2, num(in.p)) + u" kW"_qs);
    r.text(l.comp_angles_line(fmt(1, f.phi1Deg), fmt(1, f.phi2Deg)));
    r.text(u"Qc: "_qs + fmt(2, f.requiredQc) + u" kVAr"_qs);
    r.blank();
    r.text(u"2) "_qs + l.comp_tab_p_q_target());
    r.text(u"P: "_qs + fmt(2, f.pq.p) + u" kW   Q: "_qs + fmt(2, f.pq.q) + u" kVAr"_qs);
    r.text(l.comp_q_type_prefix(f.pqWithheld ? u"-"_qs : natureLabel(l, f.presentNature)));
    r.text(l.comp_s_cos_line(fmt(2, f.pq.s), fmt(4, f.pq.cosMag)));
    r.text(l.comp_target_q_line(fmt(2, f.pq.qTargetMag)));
    r.text(l.comp_suggested_qc_line(fmt(2, f.suggestedQc)));
    r.text(l.comp_net_q_line(fmt(2, f.netQ), f.pqWithheld ? u"-"_qs : natureLabel(l, f.resultingNature)));
    r.blank();
    r.text(u"3) "_qs + l.comp_tab_kvar_to_current());
    r.text(u"Bank: "_qs + fmt(2, num(in.curKvar)) + u" kVAr  --> Ic="_qs + fmt(2, f.capCurrent) + u" A"_qs);
    r.text(u"Factor: "_qs + fmt(2, num(in.selFactor)) + u"  --> Ic(sel)="_qs + fmt(2, f.selectionCurrent) + u" A"_qs);
    r.blank();
    r.text(u"4) "_qs + l.comp_tab_kvar_to_uf());
    r.text(u"Bank: "_qs + fmt(2, num(in.ufKvar)) + u" kVAr"_qs);
    r.text(three ? u"µF/faz = "_qs + fmt(1, f.ufPerPhase) : l.comp_singlephase_uf_note());
    r.blank();
    r.text(u"5) "_qs + l.comp_tab_steps_reactor());
    r.line(l.comp_scaled_steps_title(), joinPlus(f.stepList, 2));
    r.text(l.comp_steps_total_line(fmt(2, f.stepListTotal)));
    r.blank();
    r.text(u"6) "_qs + l.comp_std_opt_title());
    r.text(u"Stds: "_qs + stdSizesText() + u" kVAr"_qs);
    r.text(u"Max: "_qs + stepLimitText(f));
    r.text(u"Picked: "_qs + pickedText(f.optim));
    r.text(u"Total: "_qs + (f.optim ? fmt(1, f.optim->sum) : u"-"_qs) + u" kVAr | Diff: "_qs
           + (f.optim ? fmt(1, f.optim->diff) : u"-"_qs) + u" kVAr"_qs);
    r.text(u"Note: "_qs + noteText(l, f.optim));
    r.blank();
    r.text(u"7) "_qs + l.comp_harmonic_reactor_title());
    r.text(u"THD-I: "_qs + fmt(1, num(in.thdi)) + u"%   THD-V: "_qs + fmt(1, num(in.thdv)) + u"%"_qs);
    r.text(u"Detune p: "_qs + fmt(2, num(in.detune)) + u"%  --> ft="_qs + fmt(1, f.tuningFreq) + u" Hz"_qs);
    r.line(l.comp_cap_voltage_rec_label(), capVoltageText(l, f.capVoltage));
    r.blank();
    r.text(l.comp_report_footer());
    r.text(l.comp_report_slogan());
    return r.toText(core::TextReport::Ending::Newline);
}

bool CompensationCalculatorScreen::ensurePdfFonts()
{
    // Loaded once per screen; a failed load stays failed.
    if (!m_pdfFontsLoaded) {
        m_pdfFontsLoaded = true;
        platform::FontSource &source = platform::fontSource();
        m_pdfRegular = source.assetFont(u"OpenSans-Regular.ttf"_qs);
        m_pdfBold = source.assetFont(u"OpenSans-Bold.ttf"_qs);
    }
    return !m_pdfRegular.isNull() && !m_pdfBold.isNull();
}

pdf::Document CompensationCalculatorScreen::buildPdf(const AppLocalizations &l, const pdf::PageFormat &format)
{
    const QString text = buildReport(l);
    if (!ensurePdfFonts())
        throw platform::ReportNotMade(platform::ReportFailure::FontsUnreadable);
    pdf::Document document(pdf::Theme::withFonts(m_pdfRegular, m_pdfBold));
    document.setTitle(l.comp_report_title());
    pdf::MultiPage pages;
    pages.format = format.withMargins(kPdfMargin);
    const QStringList paragraphs = text.split(u'\n');
    pages.build = [paragraphs](const pdf::PageContext &) {
        std::vector<pdf::WidgetPtr> out;
        const pdf::TextStyle style{.size = kPdfTextSize};
        for (const QString &paragraph : paragraphs)
            out.push_back(pdf::padding(pdf::text(paragraph.isEmpty() ? u" "_qs : paragraph, style),
                                       pdf::Insets::only(0, 0, 0, kPdfLineGap)));
        return out;
    };
    document.addPage(std::move(pages));
    return document;
}

void CompensationCalculatorScreen::printPdfReport()
{
    // No dialog for a report that cannot be made.
    if (!ensurePdfFonts()) {
        platform::reportNotMade(platform::ReportFailure::FontsUnreadable);
        return;
    }
    const QPointer<CompensationCalculatorScreen> self(this);
    platform::printService().layoutPdf(
        [self](const pdf::PageFormat &format) {
            if (!self)
                throw platform::ReportNotMade(platform::ReportFailure::NotBuilt);
            // Each request of the print dialog builds the report anew from the fields.
            return self->buildPdf(AppLocalizations::of(), format);
        },
        AppLocalizations::of().comp_report_pdf_name());
}

void CompensationCalculatorScreen::sharePdfReport()
{
    platform::printService().saveReportPdf(
        [this] { return buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()).save(); },
        AppLocalizations::of().comp_report_pdf_name());
}

void CompensationCalculatorScreen::showReportDialog()
{
    const AppLocalizations &l = AppLocalizations::of();
    auto *dialog = new ReportDialog(this);
    m_reportDialog = dialog;
    dialog->setHeadline(l.comp_report_title());
    // Wraps at the area's width: no line runs out of sight sideways, right to left neither.
    auto *body = new ui::ReportView;
    // 12.5 px type: the style sheet's size for the report's role, over that of text areas.
    ui::setStyleProperty(body, "textRole", u"reportSmall"_qs);
    ui::setLineHeight(body, 1.25);
    const QString text = buildReport(l);
    body->setReport(text);
    body->setAccessibleName(l.comp_report_title());
    body->setMinimumHeight(qMax(160, window() ? window()->height() / 2 : 300));
    dialog->contentLayout()->addWidget(body, 1);

    // Four actions in two columns, or in one where two would cut their labels.
    enum Action { Copy, Share, Print, Close };
    QList<QPushButton *> actions;
    auto action = [dialog, &actions](const QIcon &icon, const QString &text, Action result) {
        auto *b = new QPushButton(icon, ui::escapeMnemonic(text));
        ui::setButtonVariant(b, ui::ButtonVariant::Text);
        connect(b, &QPushButton::clicked, dialog, [dialog, result] { dialog->answer(result); });
        actions << b;
    };
    action({}, l.comp_report_copy_btn(), Copy);
    action(ui::Icon::qicon(u"share", 18, kPrimary), l.comp_share_pdf_tooltip(), Share);
    action(ui::Icon::qicon(u"print", 18, kPrimary), l.comp_print_pdf_tooltip(), Print);
    action({}, l.comp_report_close_btn(), Close);
    int widest = 0;
    for (QPushButton *b : std::as_const(actions))
        widest = qMax(widest, b->sizeHint().width());
    // The dialog's panel is at most kReportPanelWidth wide, 80 px narrower than the window, with 24 px padding.
    const int windowWidth = window() ? window()->width() : 800;
    const int room = qMax(qMin(kReportPanelWidth, windowWidth - 80), qMin(280, windowWidth - 16)) - 48;
    const int columns = 2 * widest + 8 <= room ? 2 : 1;
    auto *buttons = new QGridLayout;
    buttons->setSpacing(8);
    for (int i = 0; i < actions.size(); ++i)
        buttons->addWidget(actions[i], i / columns, i % columns);
    dialog->contentLayout()->addLayout(buttons);

    const QPointer<CompensationCalculatorScreen> self(this);
    connect(dialog, &ui::Dialog::answered, this, [self, text](int result) {
        if (result == Copy)
            platform::clipboard().setText(text);
        if (!self)
            return;
        if (result == Copy)
            ui::SnackBar::show(self, AppLocalizations::of().comp_report_copied_snack());
        else if (result == Share)
            self->sharePdfReport();
        else if (result == Print)
            self->printPdfReport();
    });
    dialog->openDialog();
}
