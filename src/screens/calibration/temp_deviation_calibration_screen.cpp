/*
 * Collects readings of one temperature sensor type, shows their deviations in a table with
 * statistics, and exports them as a PDF report. The sensor type, the records, the tolerance and
 * the error text are the whole state; the handlers change them and then call refresh, which
 * rebuilds the dependent widgets. Verdicts and statistics are worked out anew for the screen and
 * for the report rather than stored. Choosing a type empties the list, so the records shown
 * together share one reference function and one unit. Export copies the state into a ReportData,
 * from which buildReport lays out the document without touching the screen.
 */
#include "screens/calibration/temp_deviation_calibration_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_sheet.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "ui/frame/app_bar.h"
#include "ui/text/caption_label.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/floating_action_button.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

using namespace temp_deviation;

namespace {

const QColor kDarkOrange = theme::toColor(0xFFEF6C00);
const QColor kGrey = theme::toColor(0xFF9E9E9E);

QString inParentheses(const QString &unit)
{
    return u'(' + unit + u')';
}

QString verdictText(Verdict v, const AppLocalizations &l10n)
{
    switch (v) {
    case Verdict::pass: return l10n.temp_msg_20();
    case Verdict::fail: return l10n.temp_msg_21();
    case Verdict::none: break;
    }
    return u"—"_qs;
}

// The three statistics lines: label, value with 4 decimals and the unit.
QStringList statisticsLines(const Statistics &s, const QString &unit, const AppLocalizations &l10n)
{
    // A value of 0.125 in ohms reads "• label: 0.1250 Ω". The screen and the report both take
    // their lines from here, so they agree in wording and rounding.
    const auto line = [&](const QString &label, double value) {
        return u"• "_qs + label + u": "_qs + core::toFixed(value, 4) + u' ' + unit;
    };
    return {line(l10n.temp_msg_23(), s.maxAbs), line(l10n.temp_msg_24(), s.average), line(l10n.temp_msg_25(), s.sigma)};
}

QString localDateTimeNow()
{
    using namespace std::chrono;
    // The clock is split because QDateTime holds milliseconds only: 1234567 µs becomes 1234 ms
    // plus a remainder of 567, which reportDateTime appends as three more digits.
    const long long us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return reportDateTime(QDateTime::fromMSecsSinceEpoch(us / 1000), int(us % 1000));
}

} // namespace

namespace temp_deviation {

QString sensorName(SensorType type, const AppLocalizations &l10n)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // type without a name. The final return serves values outside the enum.
    switch (type) {
    case SensorType::pt100: return l10n.temp_sens_pt100();
    case SensorType::pt1000: return l10n.temp_sens_pt1000();
    case SensorType::tcK: return l10n.temp_sens_tcK();
    case SensorType::tcJ: return l10n.temp_sens_tcJ();
    case SensorType::tcE: return l10n.temp_sens_tcE();
    case SensorType::tcS: return l10n.temp_sens_tcS();
    case SensorType::custom: return l10n.temp_sens_custom();
    }
    return {};
}

// Works from its arguments alone, so the page content follows the ReportData snapshot even if the
// screen changes. The record list must not be empty, as statistics is defined for at least one
// record.
pdf::Document buildReport(const ReportData &data, const AppLocalizations &l10n, const pdf::Font &regular,
                          const pdf::Font &bold)
{
    const QString unit = outputUnit(data.type);
    const Statistics stats = statistics(data.records);
    std::vector<pdf::WidgetPtr> content{
        pdf::text(l10n.temp_msg_31(), {.size = 20, .bold = true}),
        pdf::vgap(8),
        pdf::text(l10n.temp_msg_2() + u": "_qs + data.sensorName, {.size = 12}),
        // Fixed in English in every language.
        pdf::text(u"Unit: "_qs + unit, {.size = 12}),
        pdf::text(l10n.temp_msg_32() + u": "_qs + data.dateTime, {.size = 12}),
    };
    // The line is left out for the same tolerances that verdict ignores, so the report names a
    // limit only when the rows were judged by it. A tolerance of 0.5 prints as ±0.5000.
    if (toleranceActive(data.tolerance))
        content.push_back(pdf::text(l10n.temp_msg_26() + u": ±"_qs + core::toFixed(*data.tolerance, 4) + u' ' + unit +
                                        u" (|Δ| ≤ tol → PASS)"_qs,
                                    {.size = 12}));
    content.push_back(pdf::vgap(12));
    content.push_back(pdf::text(l10n.temp_msg_33(), {.size = 14, .bold = true}));
    content.push_back(pdf::vgap(4));
    for (const QString &line : statisticsLines(stats, unit, l10n))
        content.push_back(pdf::text(line, {.size = 11}));
    content.push_back(pdf::vgap(12));
    content.push_back(pdf::text(l10n.temp_msg_34(), {.size = 14, .bold = true}));
    content.push_back(pdf::vgap(6));

    // The order has to match the row texts: the five strings of recordTexts, then the verdict. The
    // sheet's table in refresh uses the same headings in the same order.
    const QStringList header{l10n.temp_msg_14(),
                             l10n.temp_msg_15() + u'\n' + inParentheses(unit),
                             l10n.temp_msg_16() + u'\n' + inParentheses(unit),
                             l10n.temp_msg_17() + u'\n' + inParentheses(unit),
                             l10n.temp_msg_18(),
                             l10n.temp_msg_19()};
    std::vector<QStringList> rows;
    for (const CalDeviationRecord &r : data.records)
        rows.push_back(recordTexts(r) << verdictText(verdict(r, data.tolerance), l10n));
    pdf::TableStyle ts;
    ts.headerText = {.size = 10, .bold = true};
    ts.cellText = {.size = 9};
    ts.headerFill = QColor(224, 224, 224);
    ts.cellAlign = pdf::HAlign::End;
    ts.cellVAlign = pdf::VAlign::Center;
    // One width for each of the six columns, in header order; the factors are shares of the
    // table's width, so the verdict column is the narrowest.
    ts.columnWidths = {pdf::ColumnWidth::flex(1.2), pdf::ColumnWidth::flex(1.4), pdf::ColumnWidth::flex(1.4),
                       pdf::ColumnWidth::flex(1.3), pdf::ColumnWidth::flex(1.2), pdf::ColumnWidth::flex(0.9)};
    content.push_back(pdf::table(header, rows, ts));
    content.push_back(pdf::vgap(16));
    content.push_back(pdf::text(l10n.temp_msg_35(), {.size = 9}));

    pdf::Document doc(pdf::Theme::withFonts(regular, bold), data.direction);
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    // The content is captured by value, so the callback owns its list and does not depend on this
    // function's local variable, which ends on return while the document lives on.
    pages.build = [content](const pdf::PageContext &) { return content; };
    doc.addPage(std::move(pages));
    return doc;
}

} // namespace temp_deviation

namespace {

// Keeps a label of a row in the column at most half the row wide (less the row's spacing of 12).
class HalfRowCap : public QObject
{
public:
    // Holds plain pointers and owns neither object. The screen makes the filter a child of the
    // watched column widget, which also comes to own the label and the layout.
    HalfRowCap(QLabel *label, QVBoxLayout *column, QObject *parent)
        : QObject(parent)
        , m_label(label)
        , m_column(column)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const QMargins m = m_column->contentsMargins();
            // A widget 400 wide with margins of 16 on both sides has a row of 368, so the label
            // may take (368 - 12) / 2 = 178. qMax keeps the limit from going negative while the
            // widget is still very narrow.
            const int row = static_cast<QWidget *>(watched)->width() - m.left() - m.right();
            m_label->setMaximumWidth(qMax(0, (row - 12) / 2));
        }
        // The event is only observed; returning true would keep the resize from reaching the
        // widget itself.
        return false;
    }

private:
    QLabel *m_label;
    QVBoxLayout *m_column;
};

} // namespace

// Builds the widgets from top to bottom and leaves the translated texts to retranslate, which runs
// last. A new widget that retranslate or refresh uses must therefore exist before that call.
DeviationCalibrationScreen::DeviationCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *columnWidget = new QWidget;
    auto *column = new QVBoxLayout(columnWidget);
    // Room at the foot for the report button.
    column->setContentsMargins(16, 16, 16, 88);
    column->setSpacing(12);

    m_sensorLabel = new ui::CaptionLabel;
    ui::setTextRole(m_sensorLabel, ui::TextRole::TitleSmall);
    QFont bold = m_sensorLabel->font();
    bold.setBold(true);
    m_sensorLabel->setFont(bold);
    // The caption takes its own width, up to half the row, where a long one wraps; the
    // drop-down fills the rest.
    columnWidget->installEventFilter(new HalfRowCap(m_sensorLabel, column, columnWidget));
    // The items start without text and carry the enum value as data; retranslate supplies the
    // names in kSensorTypes order. They are added before the signals are connected, so filling the
    // list does not reach selectSensorType.
    m_sensorDrop = new ui::DropDown;
    for (SensorType type : kSensorTypes)
        m_sensorDrop->addItem(QString(), int(type));
    // A choice, also of the type already shown, empties the list.
    const auto chosen = [this](int index) {
        // m_updating marks changes made by retranslate and refresh. Without this test such a
        // change could pass for a user's choice, empty the records and enter refresh again. A
        // negative index means no selection and has no type to read.
        if (index >= 0 && !m_updating)
            selectSensorType(SensorType(m_sensorDrop->currentData().toInt()));
    };
    // Two signals are needed because picking the type already shown does not change the index. A
    // new choice may run the handler twice; the second run finds the list already empty.
    connect(m_sensorDrop, &ui::DropDown::currentIndexChanged, this, chosen);
    connect(m_sensorDrop, &ui::DropDown::activated, this, chosen);
    auto *sensorRow = new QHBoxLayout;
    sensorRow->setSpacing(12);
    sensorRow->addWidget(m_sensorLabel, 0, Qt::AlignBottom);
    m_sensorDrop->setMinimumWidth(0);
    // With Ignored the drop-down's preferred width does not count, so a long sensor name cannot
    // push the row wider than the page.
    m_sensorDrop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sensorRow->addWidget(m_sensorDrop, 1);
    column->addLayout(sensorRow);

    m_logic = ui::textLabel(ui::TextRole::BodySmall);
    column->addWidget(m_logic);

    m_refTempCtrl = ui::numberField();
    m_outputCtrl = ui::numberField();
    m_tolCtrl = ui::numberField();
    // Bound to any change of the text, so m_tolerance follows the field and existing records are
    // judged again with each keystroke.
    connect(m_tolCtrl, &ui::TextField::textChanged, this, &DeviationCalibrationScreen::updateTolerance);
    // A reference below absolute zero is said under the field as it is typed.
    connect(m_refTempCtrl, &ui::TextField::textEdited, this, [this] { checkReference(); });
    for (ui::NumberField *f : {m_refTempCtrl, m_outputCtrl, m_tolCtrl})
        column->addWidget(f);
    m_addButton = ui::oneLineIconButton(u"add", ui::ButtonVariant::Filled, 18);
    connect(m_addButton, &QPushButton::clicked, this, &DeviationCalibrationScreen::addRecord);
    column->addWidget(m_addButton, 0, Qt::AlignTrailing);

    m_deleteAllButton = ui::oneLineIconButton(u"delete_outline", ui::ButtonVariant::Text, 18);
    connect(m_deleteAllButton, &QPushButton::clicked, this, &DeviationCalibrationScreen::clearRecords);
    m_counter = ui::plainLabel();
    QFont medium = m_counter->font();
    medium.setWeight(QFont::Medium);
    m_counter->setFont(medium);
    auto *listRow = new QHBoxLayout;
    listRow->setSpacing(12);
    listRow->addWidget(m_deleteAllButton, 0);
    listRow->addWidget(m_counter, 1);
    column->addLayout(listRow);

    m_message = ui::plainLabel();
    ui::setTextColor(m_message, theme::colors().error);
    m_message->hide();
    column->addWidget(m_message);
    column->addWidget(ui::divider());

    m_emptyHint = ui::textLabel(ui::TextRole::BodySmall);
    QFont italic = m_emptyHint->font();
    italic.setItalic(true);
    m_emptyHint->setFont(italic);
    column->addWidget(m_emptyHint);

    // Table and statistics share one container, so refresh can swap them for the empty hint with a
    // single visibility call.
    m_resultArea = new QWidget;
    auto *result = new QVBoxLayout(m_resultArea);
    result->setContentsMargins(0, 0, 0, 0);
    result->setSpacing(12);
    m_tableTitle = ui::plainLabel();
    m_tableTitle->setFont(bold);
    result->addWidget(m_tableTitle);
    m_table = new ui::DataTable;
    m_table->setTextPixelSize(12);
    m_table->setColumnSpacing(14);
    for (int c = 0; c < 6; ++c)
        m_table->setColumnAlignment(c, Qt::AlignTrailing);
    result->addWidget(m_table);
    auto *stats = new ui::Card;
    stats->setPadding(14);
    stats->contentLayout()->setSpacing(6);
    m_statsTitle = ui::plainLabel();
    m_statsTitle->setFont(bold);
    stats->contentLayout()->addWidget(m_statsTitle);
    // Three lines hold the statistics, the fourth the tolerance. The labels are made once; refresh
    // hides the one it has no text for.
    for (int i = 0; i < 4; ++i) {
        QLabel *line = ui::resultLabel();
        ui::setTextRole(line, ui::TextRole::BodySmall);
        m_statsLines << line;
        stats->contentLayout()->addWidget(line);
    }
    result->addWidget(stats);
    column->addWidget(m_resultArea);

    m_notes = ui::textLabel(ui::TextRole::BodySmall);
    QFont smallest = m_notes->font();
    smallest.setPixelSize(11);
    m_notes->setFont(smallest);
    column->addWidget(m_notes);
    column->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, columnWidget));

    // The floating report button over the page's lower end corner.
    // The same label in every language.
    m_reportButton = new ui::FloatingActionButton(ui::Icon::material(u"picture_as_pdf"), u"PDF / Share"_qs, this);
    connect(m_reportButton, &QPushButton::clicked, this, &DeviationCalibrationScreen::exportPdf);

    // Needs the finished widgets, the report button included, because it ends in refresh, which
    // also sets the first visibility of the list-dependent parts.
    retranslate();
}

// Sets the texts that depend on the language alone, then lets refresh redo those that also depend
// on the type, the records or the tolerance. The records are kept, so a change of language loses
// no readings.
void DeviationCalibrationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.temp_msg_1());
    m_sensorLabel->setText(l10n.temp_msg_2());
    m_sensorDrop->setLabel(l10n.temp_msg_3());
    QStringList names;
    for (SensorType type : kSensorTypes)
        names << sensorName(type, l10n);
    // Replacing the item texts must not count as a choice, which would clear the list.
    m_updating = true;
    m_sensorDrop->setItemTexts(names);
    m_updating = false;
    m_logic->setText(l10n.temp_msg_4());
    m_refTempCtrl->setLabel(l10n.temp_msg_5());
    m_refTempCtrl->setHint(l10n.temp_msg_6());
    m_tolCtrl->setHint(l10n.temp_msg_9());
    m_addButton->setText(ui::escapeMnemonic(l10n.temp_msg_10()));
    m_deleteAllButton->setText(ui::escapeMnemonic(l10n.temp_msg_11()));
    m_emptyHint->setText(l10n.temp_msg_27());
    m_tableTitle->setText(l10n.temp_msg_13());
    m_table->setAccessibleName(l10n.temp_msg_13());
    m_statsTitle->setText(l10n.temp_msg_22());
    m_notes->setText(l10n.temp_msg_28());
    refresh();
}

// Derives the view from the state members and changes none of the readings, so it can be called
// after any change and repeated without effect on the data.
void DeviationCalibrationScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString unit = outputUnit(m_sensorType);
    // The selection is set from m_sensorType under the guard; otherwise the drop-down's signal
    // could lead back through selectSensorType into this method and drop the records.
    m_updating = true;
    m_sensorDrop->setCurrentData(int(m_sensorType));
    m_updating = false;
    m_outputCtrl->setLabel(l10n.temp_msg_7() + u' ' + inParentheses(unit));
    m_outputCtrl->setHint(outputHint(m_sensorType));
    m_tolCtrl->setLabel(l10n.temp_msg_8() + u' ' + inParentheses(unit));

    const bool any = !m_records.empty();
    m_deleteAllButton->setEnabled(any);
    m_counter->setText(l10n.temp_msg_12() + u": "_qs + QString::number(m_records.size()));
    m_message->setVisible(m_errorText.has_value());
    m_message->setText(m_errorText.value_or(QString()));
    m_emptyHint->setVisible(!any);
    m_resultArea->setVisible(any);
    m_reportButton->setVisible(any);

    if (any) {
        m_table->setHeader({l10n.temp_msg_14(), l10n.temp_msg_15() + u'\n' + inParentheses(unit),
                            l10n.temp_msg_16() + u'\n' + inParentheses(unit),
                            l10n.temp_msg_17() + u'\n' + inParentheses(unit), l10n.temp_msg_18(), l10n.temp_msg_19()});
        // The rows are rebuilt in full, since a new tolerance can alter the verdict of every
        // record, not just the last.
        std::vector<QStringList> rows;
        for (const CalDeviationRecord &r : m_records)
            rows.push_back(recordTexts(r) << verdictText(verdict(r, m_tolerance), l10n));
        m_table->setRows(rows);
        const QColor green = theme::colors().pass;
        const QColor red = theme::colors().fail;
        // Columns 3, 4 and 5 are deviation, percentage and verdict. The first two colours use
        // fixed limits apart from the tolerance: expected 100 and reading 100.2 show the deviation
        // in orange and 0.20 % in red, yet with tolerance 0.5 the verdict is a green pass.
        for (int i = 0; i < int(m_records.size()); ++i) {
            const CalDeviationRecord &r = m_records[std::size_t(i)];
            // Not-a-number fails both tests.
            m_table->setCellStyle(i, 3, std::fabs(r.deviation) < 1e-6 ? green : kDarkOrange);
            m_table->setCellStyle(i, 4, std::fabs(r.deviationPercent) < 0.1 ? green : red);
            const Verdict v = verdict(r, m_tolerance);
            m_table->setCellStyle(i, 5, v == Verdict::none ? kGrey : v == Verdict::pass ? green : red, true);
        }
        QStringList lines = statisticsLines(statistics(m_records), unit, l10n);
        if (toleranceActive(m_tolerance))
            lines << u"• "_qs + l10n.temp_msg_26() + u": ±"_qs + core::toFixed(*m_tolerance, 4) + u' ' + unit +
                         u"  (|Δ| ≤ tol → PASS)"_qs;
        // Without an active tolerance there are three lines for four labels: at i = 3 the label is
        // hidden, and value(3) yields an empty string instead of reading past the end.
        for (int i = 0; i < m_statsLines.size(); ++i) {
            m_statsLines[i]->setVisible(i < lines.size());
            m_statsLines[i]->setText(lines.value(i));
        }
    }
}

void DeviationCalibrationScreen::addRecord()
{
    // An earlier message is dropped first, so it does not outlast the attempt it belonged to.
    m_errorText.reset();
    // No record with a reference below absolute zero.
    const std::optional<double> ref = checkReference();
    // A refused reference, such as -300, is already explained under its field, so the general
    // message stays empty here. The test comes before the output is read and thus takes precedence
    // over an unreadable output.
    if (m_refTempCtrl->ruleRefused()) {
        refresh();
        return;
    }
    const std::optional<double> out = readNumber(m_outputCtrl->text());
    // Reached when the rule did not refuse the reference, so a missing ref here means an empty or
    // unreadable field.
    if (!ref || !out) {
        m_errorText = AppLocalizations::of().temp_msg_29();
        refresh();
        return;
    }
    // The expected value is computed now, with the current type, and stored in the record. That
    // stays valid because a change of type clears the list.
    m_records.push_back(makeRecord(m_sensorType, *ref, *out));
    // The two fields are emptied only after success; a rejected entry stays in place for
    // correction. The tolerance remains for the next point.
    m_refTempCtrl->setText(QString());
    m_outputCtrl->setText(QString());
    refresh();
}

std::optional<double> DeviationCalibrationScreen::checkReference()
{
    const std::optional<double> typed = readNumber(m_refTempCtrl->text());
    // Empty or unreadable text clears the rule's message rather than raising one, so a half-typed
    // number is not marked; addRecord reports it when the button is pressed.
    if (!typed) {
        m_refTempCtrl->clearRule();
        return typed;
    }
    // A value that is not finite is refused by the rule too.
    return m_refTempCtrl->checkRule(typed, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
}

// Leaves the type, the tolerance and the typed fields alone; the refresh then hides the table, the
// statistics and the report button.
void DeviationCalibrationScreen::clearRecords()
{
    m_records.clear();
    m_errorText.reset();
    refresh();
}

// The records go because their expected values came from the previous type's reference function
// and cannot be compared with those of the new one.
void DeviationCalibrationScreen::selectSensorType(SensorType type)
{
    m_sensorType = type;
    m_errorText.reset();
    m_records.clear();
    refresh();
}

void DeviationCalibrationScreen::updateTolerance(const QString &text)
{
    // Unreadable text gives no value, and "0" gives one that toleranceActive rejects; in both
    // cases the verdicts turn to a dash.
    m_tolerance = readNumber(text);
    refresh();
}

// Copies the records and the settings, with the time of the call as the report's date, so the
// result is independent of later edits on the sheet.
ReportData DeviationCalibrationScreen::reportData() const
{
    ReportData d;
    d.type = m_sensorType;
    d.sensorName = sensorName(m_sensorType, AppLocalizations::of());
    d.records = m_records;
    d.tolerance = m_tolerance;
    d.dateTime = localDateTimeNow();
    d.direction = layoutDirection();
    return d;
}

void DeviationCalibrationScreen::exportPdf()
{
    // The report button is hidden while the list is empty, but the method can also be called in
    // other ways, so it checks for itself and shows a message.
    if (m_records.empty()) {
        m_errorText = AppLocalizations::of().temp_msg_30();
        refresh();
        return;
    }
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.webFont(platform::WebFont::NotoSansRegular);
    const pdf::Font boldFont = fonts.webFont(platform::WebFont::NotoSansBold);
    // The snapshot is taken after the fonts are obtained, and its own list is tested once more, so
    // buildReport is not given an empty list even if the records changed in between.
    const ReportData data = reportData();
    if (data.records.empty())
        return;
    // The callback refers to the local data and fonts, so it has to run before this method
    // returns; a print service that kept it for later would need copies captured instead.
    platform::printService().saveReportPdf(
        [&] { return buildReport(data, AppLocalizations::of(), regular, boldFont).save(); },
        reportFileName(data.sensorName));
}

