/*
 * Shows the level switch form, runs the calculation on request and prints the outcome as a PDF
 * report. The last successful result is kept in m_result, with m_hasResult telling whether there
 * is one. Type changes, level edits, new results and retranslation all end in refresh, which
 * redraws from that stored state without computing anew. Export takes a snapshot of data, texts
 * and layout direction, and buildReport works from this snapshot alone.
 */
#include "screens/calibration/level_switch_calibration_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "platform/print_service.h"
#include "screens/calibration/calibration_widgets.h"
#include "screens/device_page.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include "ui/controls/hub_button.h"
#include "ui/theme/theme.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace level_switch;

namespace {

// Listed in enumerator order. buildReport indexes the labels made from this list by int(type), so
// a different order would print the wrong type name.
constexpr LevelSwitchType kTypes[] = {LevelSwitchType::magneticFloat, LevelSwitchType::tuningFork,
                                      LevelSwitchType::capacitive, LevelSwitchType::conductive};

} // namespace

namespace level_switch {

QString switchTypeLabel(LevelSwitchType type, const AppLocalizations &l10n)
{
    switch (type) {
    case LevelSwitchType::magneticFloat:
        return l10n.sw_cat_magneticFloat();
    case LevelSwitchType::tuningFork:
        return l10n.sw_cat_tuningFork();
    case LevelSwitchType::capacitive:
        return l10n.sw_cat_capacitive();
    case LevelSwitchType::conductive:
        return l10n.sw_cat_conductive();
    }
    // Reached only by a value outside the four enumerators; the label is then empty.
    return {};
}

// Position carries the meaning here: feedback asks for advice n and reads index n - 1, with
// entries 10 to 13 tied to the switch types. Inserting or reordering a text shifts the advice that
// users see.
AdviceTexts adviceTexts(const AppLocalizations &l)
{
    return {l.sw_adv_1(), l.sw_adv_2(), l.sw_adv_3(), l.sw_adv_4(), l.sw_adv_5(), l.sw_adv_6(), l.sw_adv_7(),
            l.sw_adv_8(), l.sw_adv_9(), l.sw_adv_10(), l.sw_adv_11(), l.sw_adv_12(), l.sw_adv_13(), l.sw_adv_14()};
}

ReportTexts ReportTexts::from(const AppLocalizations &l)
{
    ReportTexts t;
    t.title = l.sw_msg_24();
    t.date = l.sw_msg_25();
    t.plant = l.sw_msg_26();
    t.tagNo = l.sw_msg_27();
    t.deviceType = l.sw_msg_28();
    t.technician = l.sw_msg_29();
    t.calibrationData = l.sw_msg_30();
    // Five headings, one for each cell in the rows of buildReport: name, expected, measured,
    // deviation in millimetres and deviation in percent.
    t.header = {l.sw_msg_13(), l.sw_msg_14(), l.sw_msg_15(), l.sw_msg_16(), l.sw_msg_17()};
    t.summary = l.sw_msg_18();
    t.maxError = l.sw_msg_19();
    t.meanError = l.sw_msg_20();
    t.hysteresis = l.sw_msg_21();
    t.comments = l.sw_msg_22();
    t.note = l.sw_msg_23();
    // Appending in kTypes order makes the list index equal to the enumerator value.
    for (LevelSwitchType type : kTypes)
        t.typeLabels << switchTypeLabel(type, l);
    t.advice = adviceTexts(l);
    return t;
}

// Depends only on its arguments, not on the widgets or the current language, so it can run after
// the form has changed and still print the state taken at export.
pdf::Document buildReport(const ReportData &d, const ReportTexts &t, Qt::LayoutDirection direction)
{
    // The builder's default theme: Helvetica and Helvetica Bold.
    pdf::Document document(pdf::Theme{}, direction);
    document.setTitle(t.title);
    const Result &r = d.result;
    // A run of n underscores leaves a line to fill in by hand for plant, tag number and
    // technician, which the form does not ask for.
    const auto blank = [](int n) { return QString(n, u'_'); };
    // Alignment is keyed by column index: the ON/OFF name is centred, the four number columns sit
    // at the end side, which follows the text direction. A new column needs its own entry here.
    pdf::TableStyle table{.headerText = {.size = 12, .bold = true},
                          .cellText = {.size = 10},
                          .headerFill = QColor(0xE8, 0xEA, 0xF6),
                          .oddRowFill = QColor(0xF5, 0xF5, 0xF5),
                          .columnAlign = {{0, pdf::HAlign::Center},
                                          {1, pdf::HAlign::End},
                                          {2, pdf::HAlign::End},
                                          {3, pdf::HAlign::End},
                                          {4, pdf::HAlign::End}},
                          .border = pdf::Border{1, QColor(0xBD, 0xBD, 0xBD)}};
    // With the form's start values the ON row reads 1.500, 1.490, -10.0 and -0.50. The levels
    // arrive as text already; only the deviations are formatted here.
    const std::vector<QStringList> rows{
        {u"ON"_qs, d.expectedOn, d.measuredOn, core::toFixed(r.errOnMm, 1), core::toFixed(r.errOnPct, 2)},
        {u"OFF"_qs, d.expectedOff, d.measuredOff, core::toFixed(r.errOffMm, 1), core::toFixed(r.errOffPct, 2)}};
    // Widgets are listed in print order from top to bottom. The type label is fetched with
    // value(), which yields an empty string for an index outside the list instead of failing.
    const std::vector<pdf::WidgetPtr> content{
        pdf::align(pdf::text(t.title, {.size = 16, .bold = true}, pdf::HAlign::Center), pdf::HAlign::Center),
        pdf::vgap(12),
        pdf::text(t.date + u": "_qs + d.date),
        pdf::text(t.plant + u": "_qs + blank(33)),
        pdf::text(t.tagNo + u": "_qs + blank(32)),
        pdf::text(t.deviceType + u": "_qs + t.typeLabels.value(int(d.type))),
        pdf::text(t.technician + u": "_qs + blank(30)),
        pdf::vgap(12),
        pdf::text(t.calibrationData, {.bold = true}),
        pdf::vgap(6),
        pdf::table(t.header, rows, table),
        pdf::vgap(12),
        pdf::text(t.summary, {.bold = true}),
        pdf::bullet(t.maxError + u": "_qs + core::toFixed(r.maxAbsErrPct, 2) + u" % span"_qs),
        pdf::bullet(t.meanError + u": "_qs + core::toFixed(r.meanAbsErrPct, 2) + u" % span"_qs),
        pdf::bullet(t.hysteresis + u": "_qs + core::toFixed(r.hysteresisMm, 1) + u" mm ("_qs
                    + core::toFixed(r.hysteresisPct, 2) + u" % span)"_qs),
        pdf::vgap(12),
        pdf::text(t.comments, {.bold = true, .underline = 1.2}),
        pdf::vgap(6),
        pdf::text(feedback(r, d.type, t.advice)),
        pdf::vgap(18),
        pdf::text(t.note, {.size = 9, .color = QColor(0x61, 0x61, 0x61)}),
    };
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    // The content is captured by value because the callback belongs to the page and may run after
    // this function's locals are gone. It ignores the page context, so the content does not vary
    // with it.
    pages.build = [content](const pdf::PageContext &) { return content; };
    document.addPage(std::move(pages));
    return document;
}

} // namespace level_switch

// Widgets are created first, signals connected next, and texts set last. retranslate and the
// refresh it calls use nearly every member pointer without a null check, so neither may run before
// the widgets exist.
LevelSwitchCalibrationScreen::LevelSwitchCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);
    // A default Inputs supplies the start texts, so the form and the calculation share one set of
    // defaults.
    const Inputs start;

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    auto *intro = new ui::Card;
    intro->setPadding(16);
    m_explanation = ui::plainLabel();
    intro->contentLayout()->addWidget(m_explanation);
    body->addWidget(intro);

    // The heading label is stored in its member while being passed to the card, so that
    // retranslate can fill in the text later. The other titled cards do the same.
    ui::Card *config = ui::titledCard(m_configTitle = ui::boldLabel(16));
    m_tankHeightCtrl = ui::numberField(start.tankHeight);
    m_typeDrop = new ui::DropDown;
    // Items start without text and carry the enumerator as data. Selection is read from this data,
    // never from the label, so it does not depend on the language.
    for (LevelSwitchType t : kTypes)
        m_typeDrop->addItem(QString(), int(t));
    config->contentLayout()->addWidget(m_tankHeightCtrl);
    config->contentLayout()->addWidget(m_typeDrop);
    body->addWidget(config);

    ui::Card *expected = ui::titledCard(m_expectedTitle = ui::boldLabel(16));
    m_expectedOnCtrl = ui::numberField(start.expectedOn);
    m_expectedOffCtrl = ui::numberField(start.expectedOff);
    expected->contentLayout()->addWidget(calibration::pair(m_expectedOnCtrl, m_expectedOffCtrl));
    body->addWidget(expected);

    ui::Card *measured = ui::titledCard(m_measuredTitle = ui::boldLabel(16));
    m_measuredOnCtrl = ui::numberField(start.measuredOn);
    m_measuredOffCtrl = ui::numberField(start.measuredOff);
    measured->contentLayout()->addWidget(calibration::pair(m_measuredOnCtrl, m_measuredOffCtrl));
    body->addWidget(measured);

    m_calculateButton = ui::HubButton::action(theme::colors().primary, 15, ui::Icon::material(u"calculate"), 1);
    m_exportButton = ui::HubButton::action(theme::colors().primary, 15, ui::Icon::material(u"picture_as_pdf"), 1);
    body->addWidget(new ui::ActionRow({m_calculateButton, m_exportButton}, ui::ActionRow::Stacked::FullWidth));

    m_results = new calibration::ResultSection(3, 11);
    body->addWidget(m_results);
    body->addStretch(1);

    // The type does not enter the calculation; it only selects the label and the advice in the
    // report. A change therefore needs a redraw but no new result.
    connect(m_typeDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        m_switchType = LevelSwitchType(m_typeDrop->currentData().toInt());
        refresh();
    });
    // The table shows the level texts as they stand.
    for (ui::NumberField *f : {m_expectedOnCtrl, m_expectedOffCtrl, m_measuredOnCtrl, m_measuredOffCtrl})
        connect(f, &ui::TextField::textChanged, this, &LevelSwitchCalibrationScreen::refresh);
    // Tank height has no textChanged connection as the results do not show it; an edited height
    // takes effect at the next calculation.
    connect(m_calculateButton, &QAbstractButton::clicked, this, &LevelSwitchCalibrationScreen::calculate);
    addCalculateAction(m_calculateButton);
    connect(m_exportButton, &QAbstractButton::clicked, this, &LevelSwitchCalibrationScreen::exportPdf);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

LevelSwitchCalibrationScreen::~LevelSwitchCalibrationScreen() = default;

// Runs at the end of construction and can run again for another language. It replaces texts only;
// the typed values, the chosen type and the stored result stay as they are.
void LevelSwitchCalibrationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.sw_msg_1());
    m_explanation->setText(l10n.sw_msg_2());
    m_configTitle->setText(l10n.sw_msg_3());
    m_tankHeightCtrl->setLabel(l10n.sw_msg_4());
    m_typeDrop->setLabel(l10n.sw_msg_5());
    // Built in the same kTypes order in which the constructor added the items, so each text lands
    // on the item with the matching data.
    QStringList types;
    for (LevelSwitchType t : kTypes)
        types << switchTypeLabel(t, l10n);
    m_typeDrop->setItemTexts(types);
    m_expectedTitle->setText(l10n.sw_msg_6());
    m_measuredTitle->setText(l10n.sw_msg_9());
    // ON and OFF labels are shared by both cards. They must be set before the naming loops below,
    // which read f->label() to build each field's name.
    for (ui::NumberField *f : {m_expectedOnCtrl, m_measuredOnCtrl})
        f->setLabel(l10n.sw_msg_7());
    for (ui::NumberField *f : {m_expectedOffCtrl, m_measuredOffCtrl})
        f->setLabel(l10n.sw_msg_8());
    // The expected and the measured pair read alike: each says which card it belongs to.
    for (ui::NumberField *f : {m_expectedOnCtrl, m_expectedOffCtrl})
        ui::nameInRow(f->edit(), f->labelWidget(), ui::itemName(f->label(), l10n.sw_msg_6()));
    for (ui::NumberField *f : {m_measuredOnCtrl, m_measuredOffCtrl})
        ui::nameInRow(f->edit(), f->labelWidget(), ui::itemName(f->label(), l10n.sw_msg_9()));
    m_calculateButton->setLabel(l10n.sw_msg_10());
    m_exportButton->setLabel(l10n.sw_msg_11());
    m_results->title()->setText(l10n.sw_msg_12());
    m_results->summaryTitle()->setText(l10n.sw_msg_18());
    // Redraws the table header and summary lines in the new language from the stored numbers.
    refresh();
}

// Gathers the raw field texts and leaves parsing and range checks to the free function of the same
// name. Only a successful outcome changes the stored state.
void LevelSwitchCalibrationScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    Inputs in;
    in.tankHeight = m_tankHeightCtrl->text();
    in.expectedOn = m_expectedOnCtrl->text();
    in.expectedOff = m_expectedOffCtrl->text();
    in.measuredOn = m_measuredOnCtrl->text();
    in.measuredOff = m_measuredOffCtrl->text();
    // The qualifier is needed: inside this class the plain name finds the member function, which
    // takes no arguments.
    const Outcome out = level_switch::calculate(in);
    // On failure a message is shown and the earlier result, if there is one, stays in place and
    // can still be exported.
    if (out.failure != Failure::None) {
        ui::SnackBar::show(this, out.failure == Failure::TankHeight ? l10n.sw_msg_31() : l10n.sw_msg_32());
        return;
    }
    // Result and flag are set together before refresh, which reads both. Nothing sets the flag
    // back, so results stay visible from the first success on.
    m_result = out.result;
    m_hasResult = true;
    refresh();
}

// The line labels are not filled until there is a result, so the flag decides, not their texts.
QStringList LevelSwitchCalibrationScreen::summaryLines() const
{
    return m_hasResult ? m_results->lineTexts() : QStringList();
}

// Mixes live and stored state: level texts, type and time are those of the moment, the deviations
// those of the last successful calculation. Without one the result holds zeros, so callers check
// hasResult first, as exportPdf does with the flag.
ReportData LevelSwitchCalibrationScreen::reportData() const
{
    // The report echoes the values as the table does.
    return {core::echoedNumber(m_expectedOnCtrl->text()), core::echoedNumber(m_expectedOffCtrl->text()),
            core::echoedNumber(m_measuredOnCtrl->text()), core::echoedNumber(m_measuredOffCtrl->text()), m_switchType,
            m_result, formatNow(QDateTime::currentDateTime())};
}

// Brings the widgets in line with the stored type and result. Before the first result it only
// syncs the drop-down and hides the export button and the results section.
void LevelSwitchCalibrationScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_typeDrop->setCurrentData(int(m_switchType));
    m_exportButton->setVisible(m_hasResult);
    m_results->setVisible(m_hasResult);
    if (!m_hasResult)
        return;
    const Result &r = m_result;
    m_results->table()->setHeader({l10n.sw_msg_13(), l10n.sw_msg_14(), l10n.sw_msg_15(), l10n.sw_msg_16(), l10n.sw_msg_17()});
    // Columns must match the header's order. Level texts are read from the fields, the deviations
    // from m_result, so an edit to a level changes its echo while the deviations wait for the next
    // calculation.
    m_results->table()->setRows({{u"ON"_qs, core::echoedNumber(m_expectedOnCtrl->text()),
                                  core::echoedNumber(m_measuredOnCtrl->text()), fmtMm(r.errOnMm), fmtPct(r.errOnPct)},
                      {u"OFF"_qs, core::echoedNumber(m_expectedOffCtrl->text()), core::echoedNumber(m_measuredOffCtrl->text()), fmtMm(r.errOffMm),
                       fmtPct(r.errOffPct)}});
    // With the start values this shows 0,50 for the largest error, 0,50 for the mean, and 100,0 mm
    // with 5,00 % for the hysteresis.
    m_results->lines()[0]->setText(l10n.sw_msg_19() + u":  "_qs + fmtPct(r.maxAbsErrPct) + u" % span"_qs);
    m_results->lines()[1]->setText(l10n.sw_msg_20() + u":  "_qs + fmtPct(r.meanAbsErrPct) + u" % span"_qs);
    m_results->lines()[2]->setText(l10n.sw_msg_21() + u":  "_qs + fmtMm(r.hysteresisMm) + u" mm ("_qs + fmtPct(r.hysteresisPct)
                              + u" % span)"_qs);
}

void LevelSwitchCalibrationScreen::exportPdf()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // The button is hidden without a result, but this method is public and can be called directly,
    // so it checks for itself.
    if (!m_hasResult) {
        ui::SnackBar::show(this, l10n.sw_msg_33());
        return;
    }
    // Texts, date and type are taken once, when the export starts.
    const ReportData data = reportData();
    // Taken from the widget now, since the builder below has no access to the screen.
    const Qt::LayoutDirection direction = layoutDirection();
    const ReportTexts texts = ReportTexts::from(l10n);
    // Everything is captured by value, so the callback does not touch the screen when the print
    // service calls it. The offered page format is ignored because buildReport sets A4 itself.
    platform::printService().layoutPdf(
        [data, texts, direction](const pdf::PageFormat &) { return buildReport(data, texts, direction); });
}
