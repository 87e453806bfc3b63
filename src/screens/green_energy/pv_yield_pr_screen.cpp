#include "screens/green_energy/pv_yield_pr_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/energy_page_parts.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/pv_yield_pr.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>
#include <cmath>

using L = AppLocalizations;
using pv_yield::Check;

namespace {

const QString kBullet = u"•  "_qs;
const QString kLossDefaults[pv_yield::kLossCount] = {u"6"_qs, u"3"_qs, u"2"_qs, u"1.5"_qs, u"2.5"_qs, u"2"_qs, u"0"_qs};

using Message = QString (AppLocalizations::*)() const;

const std::array<Message, pv_yield::kLossCount> kLossFields = {
    &L::pv_loss_temp, &L::pv_loss_soiling, &L::pv_loss_mismatch,   &L::pv_loss_dc,
    &L::pv_loss_inv,  &L::pv_loss_shading, &L::pv_loss_degradation};
const std::array<Message, pv_yield::kLossCount> kLossShort = {
    &L::pv_loss_temp_short, &L::pv_loss_soiling_short, &L::pv_loss_mismatch_short,     &L::pv_loss_dc_short,
    &L::pv_loss_inv_short,  &L::pv_loss_shading_short, &L::pv_loss_degradation_short};
const std::array<Message, pv_yield::kLossCount> kLossReport = {
    &L::pv_loss_temp_label, &L::pv_loss_soiling_label, &L::pv_loss_mismatch_label,     &L::pv_loss_dc_label,
    &L::pv_loss_inv_label,  &L::pv_loss_shading_label, &L::pv_loss_degradation_label};

Message messageOf(Check check, Message outOfRange)
{
    switch (check) {
    case Check::ok:
        return nullptr;
    case Check::required:
        return &L::common_required;
    case Check::invalid:
        return &L::common_invalid;
    case Check::notPositive:
        return &L::common_must_be_gt0;
    case Check::outOfRange:
        return outOfRange;
    }
    return nullptr;
}

// The trimmed text, or the fallback when nothing is left.
QString safeText(const QString &text, const QString &fallback)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? fallback : t;
}

// A number of the report's input lines: "-" when absent.
// An input as read, "-" where it is missing or not finite (refused under its field).
QString inputValue(const std::optional<double> &value, int decimals)
{
    return value && std::isfinite(*value) ? core::toFixed(*value, decimals) : u"-"_qs;
}

QString nowText()
{
    return pv_yield::dateTime(QDateTime::currentDateTime());
}

} // namespace

PvYieldPrScreen::PvYieldPrScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tab(new ui::TabBar)
    , m_pages(new QStackedWidget)
{
    setUpAppBar(m_appBar);
    m_appBar->setElevation(0);
    const theme::Colors &c = theme::colors();
    QColor unselected = c.onAppBar;
    unselected.setAlphaF(0.72f);
    m_tab->setColors(c.onAppBar, unselected, c.onAppBar);
    m_tab->setBackgroundColor(c.appBar);
    m_tab->setLabelWeights(QFont::ExtraBold, QFont::Medium);
    m_tab->addTab(QString());
    m_tab->addTab(QString());

    m_yieldErrors = QList<Message>(4, nullptr);
    m_lossErrors = QList<Message>(pv_yield::kLossCount, nullptr);
    m_meta = buildProjectMeta();
    m_pages->addWidget(buildYieldTab());
    m_pages->addWidget(buildLossTab());
    connect(m_tab, &ui::TabBar::currentChanged, this, &PvYieldPrScreen::showTab);
    ui::swipeBetweenTabs(m_pages, m_tab);
    showTab(0);

    setPage({m_appBar, m_tab}, m_pages);
    retranslate();
}

QWidget *PvYieldPrScreen::buildProjectMeta()
{
    ui::Card *card = ui::titledCard(m_metaTitle = ui::styledLabel({16, 800}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = card->contentLayout();
    m_projectCtrl = new ui::TextField;
    m_customerCtrl = new ui::TextField;
    m_locationCtrl = new ui::TextField;
    for (ui::TextField *f : {m_projectCtrl, m_customerCtrl, m_locationCtrl})
        in->addWidget(f);
    m_noteCtrl = new QPlainTextEdit;
    ui::limitLength(m_noteCtrl);
    m_noteCtrl->setTabChangesFocus(true);
    const QFontMetrics fm(m_noteCtrl->font());
    m_noteCtrl->setFixedHeight(2 * fm.lineSpacing() + 2 * int(m_noteCtrl->document()->documentMargin()) + 8);
    m_noteLabel = ui::fieldLabel(card, m_noteCtrl);
    auto *note = new QVBoxLayout;
    note->setSpacing(4);
    note->addWidget(m_noteLabel);
    note->addWidget(m_noteCtrl);
    in->addLayout(note);
    return card;
}

QWidget *PvYieldPrScreen::buildYieldTab()
{
    QVBoxLayout *column = nullptr;
    QWidget *page = ui::tabPage(&column);
    m_columns << column;
    m_yieldInfo = new pv::InfoCard(kBullet);
    column->addWidget(m_yieldInfo);
    m_kwpCtrl = ui::numberField(u"10"_qs, {.unit = u"kWp"_qs});
    m_pshCtrl = ui::numberField(u"4.5"_qs);
    m_prCtrl = ui::numberField(u"0.80"_qs);
    m_daysCtrl = ui::numberField(u"30"_qs);
    for (ui::NumberField *f : yieldFields())
        column->addWidget(f);
    m_yieldCalc = addResults(column, &PvYieldPrScreen::calcYield, &m_yieldResultsTitle, m_yieldRows, &m_yieldNote);
    m_yieldBar = reportBar(column, [this] { return yieldReportText(); }, &L::pv_share_subject_yield,
                           &L::pv_report_yield_title);
    column->addStretch(1);
    return page;
}

QWidget *PvYieldPrScreen::buildLossTab()
{
    QVBoxLayout *column = nullptr;
    QWidget *page = ui::tabPage(&column);
    m_columns << column;
    m_lossInfo = new pv::InfoCard(kBullet);
    column->addWidget(m_lossInfo);
    for (const QString &initial : kLossDefaults) {
        ui::NumberField *f = ui::numberField(initial, {.unit = u"%"_qs});
        m_lossCtrls << f;
        column->addWidget(f);
    }
    m_lossCalc = addResults(column, &PvYieldPrScreen::calcLossBudget, &m_lossResultsTitle, m_lossRows, &m_lossNote);
    m_lossBar = reportBar(column, [this] { return lossReportText(); }, &L::pv_share_subject_loss,
                          &L::pv_report_loss_title);
    m_goYield = ui::iconButton(u"swap_horiz", ui::ButtonVariant::Outlined);
    connect(m_goYield, &QPushButton::clicked, this, &PvYieldPrScreen::goToYield);
    column->addWidget(m_goYield);
    column->addStretch(1);
    return page;
}

ui::WrapButton *PvYieldPrScreen::addResults(QVBoxLayout *column, void (PvYieldPrScreen::*calc)(), QLabel **title,
                                            QList<pv::ResRow *> &rows, QLabel **note)
{
    ui::WrapButton *button = ui::iconButton(u"calculate");
    connect(button, &QPushButton::clicked, this, calc);
    addCalculateAction(button);
    column->addWidget(button);
    *title = ui::styledLabel({16, 900});
    column->addWidget(*title);
    column->addWidget(pv::resultRowsCard(3, rows, note));
    return button;
}

pv::ReportButtons PvYieldPrScreen::reportBar(QVBoxLayout *column, const std::function<QString()> &report,
                                             Message subject, Message title)
{
    // Hidden until the tab's first result.
    pv::ReportButtons bar = pv::reportButtons();
    column->addWidget(bar.row);
    bar.row->hide();
    connect(bar.copy, &QPushButton::clicked, this, [this, report] {
        pv::copyReport(this, report(), [] { return AppLocalizations::of().common_copied(); });
    });
    connect(bar.share, &QPushButton::clicked, this,
            [report, subject] { pv::shareReport(report(), (AppLocalizations::of().*subject)()); });
    connect(bar.pdf, &QPushButton::clicked, this,
            [this, report, title] { exportPdf(report(), (AppLocalizations::of().*title)()); });
    return bar;
}

QList<ui::NumberField *> PvYieldPrScreen::yieldFields() const
{
    return {m_kwpCtrl, m_pshCtrl, m_prCtrl, m_daysCtrl};
}

int PvYieldPrScreen::currentTab() const
{
    return m_tab->currentIndex();
}

void PvYieldPrScreen::showTab(int index)
{
    // One report-details card, shown at the head of the chosen tab.
    for (QVBoxLayout *column : m_columns)
        column->removeWidget(m_meta);
    m_columns[index]->insertWidget(0, m_meta);
    m_meta->show();
    m_pages->setCurrentIndex(index);
    ui::tabInLayoutOrder(this);
}

void PvYieldPrScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_yield_pr_title());
    m_tab->setTabText(0, l.pv_yield_tab());
    m_tab->setTabText(1, l.pv_loss_tab());

    m_metaTitle->setText(l.pv_meta_card_title());
    m_projectCtrl->setLabel(l.pv_meta_project_field());
    m_customerCtrl->setLabel(l.pv_meta_customer_field());
    m_locationCtrl->setLabel(l.pv_meta_location_field());
    ui::setFieldLabel(m_noteLabel, m_noteCtrl, l.pv_meta_note_field());

    m_yieldInfo->set(l.pv_yield_info_title(), {l.pv_yield_info_1(), l.pv_yield_info_2(), l.pv_yield_info_3()});
    m_kwpCtrl->setLabel(l.pv_kwp());
    m_pshCtrl->setLabel(l.pv_psh());
    m_pshCtrl->setSuffix(l.pv_unit_kwh_m2_day());
    m_prCtrl->setLabel(l.pv_pr());
    m_daysCtrl->setLabel(l.pv_days());
    m_daysCtrl->setSuffix(l.pv_unit_day());
    const QList<ui::NumberField *> fs = yieldFields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_yieldErrors[i] ? (l.*m_yieldErrors[i])() : QString());
    m_yieldCalc->setText(ui::escapeMnemonic(l.pv_common_calculateBtn()));
    m_yieldResultsTitle->setText(l.pv_results());
    m_yieldNote->setText(l.pv_yield_note());

    m_lossInfo->set(l.pv_loss_info_title(), {l.pv_loss_info_1(), l.pv_loss_info_2(), l.pv_loss_info_3()});
    for (int i = 0; i < pv_yield::kLossCount; ++i) {
        m_lossCtrls[i]->setLabel((l.*kLossFields[i])());
        m_lossCtrls[i]->setErrorText(m_lossErrors[i] ? (l.*m_lossErrors[i])() : QString());
    }
    m_lossCalc->setText(ui::escapeMnemonic(l.pv_common_calculateBtn()));
    m_lossResultsTitle->setText(l.pv_results());
    m_lossNote->setText(l.pv_loss_note());
    m_goYield->setText(ui::escapeMnemonic(l.pv_go_yield()));

    for (pv::ReportButtons *bar : {&m_yieldBar, &m_lossBar})
        bar->setTexts(l.common_copy(), l.common_share(), l.common_pdf());
    refresh();
}

void PvYieldPrScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString kwh = u" kWh"_qs;
    m_yieldRows[0]->set(l.pv_daily(), pv::fixedOrDash(m_daily, 2) + kwh);
    m_yieldRows[1]->set(l.pv_monthly(), pv::fixedOrDash(m_monthly, 1) + kwh);
    m_yieldRows[2]->set(l.pv_yearly(), pv::fixedOrDash(m_yearly, 0) + kwh);
    m_yieldBar.row->setVisible(m_daily.has_value());
    m_lossRows[0]->set(l.pv_total_loss(), pv::fixedOrDash(m_totalLoss, 1) + u" %"_qs);
    m_lossRows[1]->set(l.pv_pr_est(), pv::fixedOrDash(m_prFromLoss, 2));
    m_lossRows[2]->set(l.pv_biggest_loss(), m_largestLoss.isEmpty() ? u"-"_qs : m_largestLoss);
    m_lossBar.row->setVisible(m_totalLoss.has_value());
}

QStringList PvYieldPrScreen::yieldRowValues() const
{
    return pv::valuesOf(m_yieldRows);
}

QStringList PvYieldPrScreen::lossRowValues() const
{
    return pv::valuesOf(m_lossRows);
}

void PvYieldPrScreen::calcYield()
{
    pv::dropFocus(this);
    const std::optional<double> kwp = pv::readDecimal(m_kwpCtrl->text());
    const std::optional<double> psh = pv::readDecimal(m_pshCtrl->text());
    const std::optional<double> pr = pv::readDecimal(m_prCtrl->text());
    const std::optional<double> days = pv::readDecimal(m_daysCtrl->text());
    m_yieldErrors[0] = messageOf(pv_yield::positiveCheck(kwp), nullptr);
    m_yieldErrors[1] = messageOf(pv_yield::positiveCheck(psh), nullptr);
    m_yieldErrors[2] = messageOf(pv_yield::prCheck(pr), &L::pv_pr_range);
    m_yieldErrors[3] = messageOf(pv_yield::daysCheck(days), &L::common_range_1_31);
    if (m_yieldErrors.count(nullptr) == m_yieldErrors.size()) {
        const pv_yield::Yield y = pv_yield::yieldOf(*kwp, *psh, *pr, days.value_or(pv_yield::kDefaultDays));
        if (y.finite()) {
            m_daily = y.daily;
            m_monthly = y.monthly;
            m_yearly = y.yearly;
        } else {
            // A product too large for a number is no yield.
            m_yieldErrors[0] = &L::common_invalid;
            m_yieldErrors[1] = &L::common_invalid;
        }
    }
    retranslate();
}

void PvYieldPrScreen::calcLossBudget()
{
    pv::dropFocus(this);
    std::array<double, pv_yield::kLossCount> losses{};
    bool valid = true;
    for (int i = 0; i < pv_yield::kLossCount; ++i) {
        const std::optional<double> v = pv::readDecimal(m_lossCtrls[i]->text());
        m_lossErrors[i] = messageOf(pv_yield::percentCheck(v), &L::common_range_0_100);
        valid = valid && !m_lossErrors[i];
        losses[i] = v.value_or(0);
    }
    if (valid) {
        const AppLocalizations &l = AppLocalizations::of();
        const pv_yield::LossBudget b = pv_yield::lossBudget(losses);
        m_totalLoss = b.total;
        m_prFromLoss = b.pr;
        m_largestLoss = (l.*kLossShort[b.largest])() + u" (%"_qs + core::toFixed(losses[b.largest], 1) + u")"_qs;
        m_prCtrl->setText(core::toFixed(b.pr, 2));
    }
    retranslate();
}

void PvYieldPrScreen::goToYield()
{
    m_tab->setCurrentIndex(0);
    ui::SnackBar::show(this, AppLocalizations::of().pv_pr_applied());
}

QStringList PvYieldPrScreen::metaBlock() const
{
    const AppLocalizations &l = AppLocalizations::of();
    QStringList lines;
    lines << l.pv_meta_project() + u": "_qs + safeText(m_projectCtrl->text(), l.pv_meta_default_project());
    lines << l.pv_meta_customer() + u": "_qs + safeText(m_customerCtrl->text(), u"-"_qs);
    lines << l.pv_meta_location() + u": "_qs + safeText(m_locationCtrl->text(), u"-"_qs);
    lines << l.pv_meta_date() + u": "_qs + nowText();
    const QString note = m_noteCtrl->toPlainText().trimmed();
    if (!note.isEmpty())
        lines << l.pv_meta_note() + u": "_qs + note;
    return lines;
}

QString PvYieldPrScreen::yieldReportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    const QString kwh = u" kWh"_qs;
    core::TextReport r(l.pv_report_yield_title());
    r.text(dash);
    for (const QString &line : metaBlock())
        r.text(line);
    r.blank().text(dash);
    r.line(l.pv_kwp_label(), inputValue(pv::readDecimal(m_kwpCtrl->text()), 2));
    r.line(l.pv_psh_label(), inputValue(pv::readDecimal(m_pshCtrl->text()), 2));
    r.line(l.pv_pr_label(), inputValue(pv::readDecimal(m_prCtrl->text()), 2));
    r.line(l.pv_days_label(), inputValue(pv::readDecimal(m_daysCtrl->text()).value_or(pv_yield::kDefaultDays), 0));
    r.text(dash);
    r.text(l.pv_daily_label() + u": "_qs + pv::fixedOrDash(m_daily, 2) + kwh);
    r.text(l.pv_monthly_label() + u": "_qs + pv::fixedOrDash(m_monthly, 1) + kwh);
    r.text(l.pv_yearly_label() + u": "_qs + pv::fixedOrDash(m_yearly, 0) + kwh);
    r.text(dash).text(l.pv_report_quick_note());
    return r.toText(core::TextReport::Ending::Newline);
}

QString PvYieldPrScreen::lossReportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_report_loss_title());
    r.text(dash);
    for (const QString &line : metaBlock())
        r.text(line);
    r.blank().text(dash);
    for (int i = 0; i < pv_yield::kLossCount; ++i)
        r.text((l.*kLossReport[i])() + u": "_qs + core::echoedNumber(m_lossCtrls[i]->text()) + u"%"_qs);
    r.text(dash);
    r.text(l.pv_total_loss_label() + u": "_qs + pv::fixedOrDash(m_totalLoss, 1) + u" %"_qs);
    r.text(l.pv_pr_from_loss_label() + u": "_qs + pv::fixedOrDash(m_prFromLoss, 2));
    r.text(l.pv_biggest_loss_label() + u": "_qs + (m_largestLoss.isEmpty() ? u"-"_qs : m_largestLoss));
    r.text(dash).text(l.pv_loss_practical_note());
    return r.toText(core::TextReport::Ending::Newline);
}

void PvYieldPrScreen::exportPdf(const QString &report, const QString &title)
{
    const AppLocalizations &l = AppLocalizations::of();
    pv::shareReportPdf({.title = pv_yield::pdfSafe(title),
                        .text = pv_yield::pdfSafe(report),
                        .titleGap = 4,
                        .footer = l.pv_meta_date() + u": "_qs + nowText()},
                       u"pv_report.pdf"_qs);
}
