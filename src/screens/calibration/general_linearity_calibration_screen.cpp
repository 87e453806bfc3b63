/*
 * Shows the calibration form, evaluates it on request and prints the outcome. Each PointRow hands
 * its texts out unparsed; the screen collects them in list order, passes them to
 * linearity::calculate and keeps a successful Result in m_result. refreshResults draws the table
 * and the summary from that stored Result, so a change of language, unit or layout redraws it
 * without a new calculation. For the export, reportData takes a snapshot of the fields and the
 * Result, and buildReport turns it into a document without reading the screen.
 */
#include "screens/calibration/general_linearity_calibration_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_sheet.h"
#include "platform/print_service.h"
#include "screens/device_page.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/field_length.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <functional>

using namespace linearity;

namespace {

// The report's numbers: a decimal point.

QString dirWord(CalDirection d)
{
    // The report prints these fixed words in every language, while the results on the screen take
    // theirs from the catalogue through dirLabel.
    return d == CalDirection::up ? u"Up"_qs : u"Down"_qs;
}

} // namespace

namespace linearity_detail {

// One point: Reference, Measured, Direction and a delete button; on one line where the fields
// keep their minimum there (else the direction and the button on a second line), or on two in
// the compact layout.
class PointRow : public QWidget
{
public:
    // onDelete receives the row itself, so the screen can find it in its list whatever its number
    // is by then. The fields enter a layout only with the setCompact call at the end, so they have
    // to be set up before it.
    PointRow(const QString &ref, std::function<void(PointRow *)> onDelete, std::function<void()> onDirection)
        : m_ref(ui::numberField(ref))
        , m_meas(ui::numberField())
        , m_direction(new ui::DropDown)
        , m_delete(new ui::IconButton(ui::Icon::material(u"delete_outline")))
        , m_tail(new QWidget(this))
        , m_box(new QVBoxLayout(this))
    {
        m_direction->setChoiceElided(true);
        m_direction->setWidthToChoices(true);
        // The texts stay empty until retranslate sets both at once, up first and then down, so the
        // order here must match the order there. The item data carries the direction, which keeps
        // input() independent of the language.
        m_direction->addItem(QString(), int(CalDirection::up));
        m_direction->addItem(QString(), int(CalDirection::down));
        m_box->setContentsMargins(0, 0, 0, 0);
        auto *tail = new QHBoxLayout(m_tail);
        tail->setContentsMargins(0, 0, 0, 0);
        tail->setSpacing(8);
        // The fields share the row by their weights, none under its minimum; the direction never
        // gets less than its longest choice.
        for (QWidget *w : {static_cast<QWidget *>(m_ref), static_cast<QWidget *>(m_meas)}) {
            w->setMinimumWidth(0);
            // Ignored takes the fields' own width hint out of the sharing, so the width comes from
            // the weights in setCompact.
            w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        connect(m_delete, &QAbstractButton::clicked, this, [this, onDelete] { onDelete(this); });
        connect(m_direction, &ui::DropDown::activated, this, [onDirection](int) { onDirection(); });
        setCompact(false);
    }

    // Texts go out as typed; whether they are readable is decided in linearity::calculate. The
    // direction comes from the item data, not from the translated choice.
    CalPointRow input() const
    {
        return {m_ref->text(), m_meas->text(), CalDirection(m_direction->currentData().toInt())};
    }
    ui::NumberField *refField() const { return m_ref; }
    ui::NumberField *measField() const { return m_meas; }
    ui::DropDown *directionDrop() const { return m_direction; }

    // Swaps the layout around the same four controls, so typed values and the chosen direction
    // survive the change. It returns at once when nothing changes, which lets resizeEvent call it
    // for each row on every resize.
    void setCompact(bool compact)
    {
        // m_compact starts as false, so without m_placed the first setCompact(false) from the
        // constructor would return here and leave the controls in no layout.
        if (m_placed && compact == m_compact)
            return;
        m_placed = true;
        m_compact = compact;
        if (m_lines) {
            // The tail's layout outlives the change, so the two controls are taken out of it
            // before they are placed again. Coming from the compact layout they are not in it, and
            // the calls do nothing.
            m_tail->layout()->removeWidget(m_direction);
            m_tail->layout()->removeWidget(m_delete);
            // removeItem only detaches the layout from m_box; the delete then frees it. Deleting a
            // layout leaves its widgets alive, so the controls can go into the next one.
            m_box->removeItem(m_lines);
            delete m_lines;
        }
        // Reset for both layouts; the compact branch turns it on again.
        ui::setStyleProperty(m_direction->combo(), "dense", false);
        if (!compact) {
            // The direction and the button stay together, on the fields' line or below them.
            auto *tail = static_cast<QHBoxLayout *>(m_tail->layout());
            tail->addWidget(m_direction, 1, Qt::AlignBottom);
            tail->addWidget(m_delete, 0, Qt::AlignBottom);
            // The weights 7, 7 and 6 make 20 shares: of 400 pixels left after the gaps each field
            // gets 140 and the tail 120, as long as no minimum is larger than its share.
            auto *row = new ui::FieldRowLayout;
            row->setSpacing(8);
            // The fields and the direction share about 3:3:2, the button beside the direction.
            row->addWidget(m_ref, 7, Qt::AlignBottom);
            row->addWidget(m_meas, 7, Qt::AlignBottom);
            row->addWidget(m_tail, 6, Qt::AlignBottom);
            m_lines = row;
            m_delete->setGlyphSize(24);
        } else {
            auto *grid = new QGridLayout;
            grid->setHorizontalSpacing(8);
            grid->setVerticalSpacing(8);
            // Reference stands above Measured in the left column, the direction above the delete
            // button in the right one; m_tail is not used here.
            grid->addWidget(m_ref, 0, 0, Qt::AlignBottom);
            grid->addWidget(m_direction, 0, 1, Qt::AlignBottom);
            grid->addWidget(m_meas, 1, 0, Qt::AlignBottom);
            grid->addWidget(m_delete, 1, 1, Qt::AlignBottom | Qt::AlignHCenter);
            // The direction as wide as its short words; the fields take the rest.
            grid->setColumnStretch(0, 1);
            m_lines = grid;
            // The labels are one above the other: each takes its own lines.
            m_ref->labelWidget()->setMinimumHeight(0);
            m_meas->labelWidget()->setMinimumHeight(0);
            ui::setStyleProperty(m_direction->combo(), "dense", true);
            m_delete->setGlyphSize(20);
        }
        // Adding the layout makes this row the parent of the controls in it. In the compact layout
        // that moves the direction and the button out of m_tail, so hiding the tail next does not
        // hide them.
        m_box->addLayout(m_lines);
        ui::setShown(m_tail, !compact);
        // The choice texts depend on m_compact, so they have to be set again after a change of
        // layout.
        retranslate();
    }

    void retranslate()
    {
        const AppLocalizations &l10n = AppLocalizations::of();
        m_ref->setLabel(l10n.gen_msg_12());
        m_meas->setLabel(l10n.gen_msg_13());
        m_direction->setLabel(l10n.gen_msg_14());
        // The compact choices are the same two texts that dirLabel writes into the results table.
        if (m_compact)
            m_direction->setItemTexts({l10n.gen_msg_51(), l10n.gen_msg_52()});
        else
            m_direction->setItemTexts({l10n.gen_msg_15(), l10n.gen_msg_16()});
        m_delete->setLabel(l10n.gen_msg_17());
        // The names are built from the field labels, so this has to follow the setLabel calls.
        nameControls();
    }

    // The number is the position in the screen's list, from 1. rebuild sends it again after a row
    // is added or deleted, as the rows behind a deleted one move up.
    void setNumber(int n)
    {
        m_n = n;
        nameControls();
    }

private:
    // Screen readers hear the row's number with each control.
    void nameControls()
    {
        for (ui::NumberField *f : {m_ref, m_meas})
            ui::nameInRow(f->edit(), f->labelWidget(), ui::pointName(m_n, f->label()));
        ui::nameInRow(m_direction->combo(), m_direction->labelWidget(), ui::pointName(m_n, AppLocalizations::of().gen_msg_14()));
        m_delete->setAccessibleName(ui::pointName(m_n, AppLocalizations::of().gen_msg_17()));
    }

    ui::NumberField *m_ref;
    ui::NumberField *m_meas;
    ui::DropDown *m_direction;
    ui::IconButton *m_delete;
    // The direction and the delete button in the one-line layout.
    QWidget *m_tail;
    QVBoxLayout *m_box;
    // The current arrangement of the controls, held by m_box; null until the first setCompact and
    // replaced at each change of layout.
    QLayout *m_lines = nullptr;
    bool m_compact = false;
    bool m_placed = false;
    int m_n = 0;
};

} // namespace linearity_detail

using linearity_detail::PointRow;

// Builds the page once, mostly without texts, since retranslate supplies the translated ones. The
// result section and the export button exist from the start but stay hidden until a calculation
// succeeds.
GeneralLinearityCalibrationScreen::GeneralLinearityCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);

    auto *columnWidget = new QWidget;
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    auto *intro = ui::card();
    m_intro = ui::textLabel(ui::TextRole::BodyMedium);
    intro->contentLayout()->addWidget(m_intro);
    column->addWidget(intro);

    // Device and span.
    auto *device = ui::card();
    m_deviceTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    m_spanMinCtrl = ui::numberField(u"0.0"_qs);
    m_spanMaxCtrl = ui::numberField(u"100.0"_qs);
    m_unitCtrl = new ui::TextField;
    ui::setMaxLength(m_unitCtrl, ui::kUnitLength);
    m_unitCtrl->setText(u"%"_qs);
    m_unitCtrl->setHint(u"bar, %H"_qs);
    QHBoxLayout *spanRow =
        ui::fieldRow({{m_spanMinCtrl, 0}, {m_spanMaxCtrl, 0}, {m_unitCtrl, 80}}, 8, Qt::AlignBottom);
    m_tagCtrl = new ui::TextField;
    m_locationCtrl = new ui::TextField;
    m_technicianCtrl = new ui::TextField;
    device->contentLayout()->addWidget(m_deviceTitle);
    device->contentLayout()->addLayout(spanRow);
    for (ui::TextField *f : {m_tagCtrl, m_locationCtrl, m_technicianCtrl})
        device->contentLayout()->addWidget(f);
    column->addWidget(device);

    // Points.
    auto *points = ui::card();
    m_pointsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    m_defaultsButton = ui::oneLineIconButton(u"refresh", ui::ButtonVariant::Text, 18);
    // The same label in every language.
    m_defaultsButton->setText(u"0-25-50-75-100"_qs);
    connect(m_defaultsButton, &QPushButton::clicked, this, &GeneralLinearityCalibrationScreen::initDefaultRows);
    auto *heading = new QHBoxLayout;
    heading->addWidget(m_pointsTitle, 1);
    heading->addWidget(m_defaultsButton, 0);
    points->contentLayout()->addLayout(heading);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setSpacing(12);
    points->contentLayout()->addLayout(m_rowsLayout);
    m_addButton = ui::oneLineIconButton(u"add", ui::ButtonVariant::Text, 18);
    connect(m_addButton, &QPushButton::clicked, this, &GeneralLinearityCalibrationScreen::addRow);
    // At the right edge in every language.
    points->contentLayout()->addWidget(m_addButton, 0, Qt::AlignRight | Qt::AlignAbsolute);
    column->addWidget(points);

    // Actions.
    m_calculateButton = ui::oneLineIconButton(u"calculate", ui::ButtonVariant::Filled, 18);
    connect(m_calculateButton, &QPushButton::clicked, this, &GeneralLinearityCalibrationScreen::calculate);
    addCalculateAction(m_calculateButton);
    m_exportButton = ui::oneLineIconButton(u"picture_as_pdf", ui::ButtonVariant::Filled, 18);
    connect(m_exportButton, &QPushButton::clicked, this, &GeneralLinearityCalibrationScreen::exportPdf);
    // calculate shows it after the first success. It stays visible from then on, because m_result
    // is replaced but not cleared.
    m_exportButton->hide();
    m_actions = new ui::ActionRow;
    m_actions->addButton(m_calculateButton);
    m_actions->addButton(m_exportButton);
    column->addWidget(m_actions);

    // Results.
    m_resultSection = new QWidget;
    auto *results = new QVBoxLayout(m_resultSection);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(12);
    m_resultsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    results->addWidget(m_resultsTitle);
    auto *tableCard = ui::card();
    m_table = new ui::DataTable;
    m_table->setTextPixelSize(11);
    m_table->setColumnSpacing(12);
    m_table->setRowSpacing(4);
    // Seven columns, matching the header and the rows in refreshResults. Column 3, counted from 0,
    // holds the direction and is centred; the numbers align at the trailing edge.
    for (int c = 0; c < 7; ++c)
        m_table->setColumnAlignment(c, c == 3 ? Qt::AlignHCenter : Qt::AlignTrailing);
    tableCard->contentLayout()->addWidget(m_table);
    results->addWidget(tableCard);
    auto *summary = ui::card();
    summary->contentLayout()->setSpacing(6);
    m_summaryTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    summary->contentLayout()->addWidget(m_summaryTitle);
    // The count must match the list of texts in refreshResults, which is read by the index of each
    // label; a seventh label here would read past its end.
    for (int i = 0; i < 6; ++i) {
        QLabel *line = ui::resultLabel();
        m_summaryLines << line;
        summary->contentLayout()->addWidget(line);
    }
    results->addWidget(summary);
    m_resultSection->hide();
    column->addWidget(m_resultSection);
    column->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, columnWidget));

    // Both calls need the widgets above: initDefaultRows ends in refreshResults, which reads the
    // unit field and hides the result section, and retranslate writes to nearly every label and
    // button.
    initDefaultRows();
    retranslate();
}

GeneralLinearityCalibrationScreen::~GeneralLinearityCalibrationScreen() = default;

void GeneralLinearityCalibrationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.gen_msg_1());
    m_intro->setText(l10n.gen_msg_2());
    m_deviceTitle->setText(l10n.gen_msg_3());
    m_spanMinCtrl->setLabel(l10n.gen_msg_4());
    m_spanMaxCtrl->setLabel(l10n.gen_msg_5());
    m_unitCtrl->setLabel(l10n.gen_msg_6());
    m_tagCtrl->setLabel(l10n.gen_msg_7());
    m_locationCtrl->setLabel(l10n.gen_msg_8());
    m_technicianCtrl->setLabel(l10n.gen_msg_9());
    m_pointsTitle->setText(l10n.gen_msg_10());
    // Qt reads a single & in a button text as the mark of a shortcut letter, so a translated text
    // is escaped to show it.
    m_addButton->setText(ui::escapeMnemonic(l10n.gen_msg_11()));
    m_calculateButton->setText(ui::escapeMnemonic(l10n.gen_msg_18()));
    m_exportButton->setText(ui::escapeMnemonic(l10n.gen_msg_19()));
    m_resultsTitle->setText(l10n.gen_msg_20());
    m_table->setAccessibleName(l10n.gen_msg_20());
    m_summaryTitle->setText(l10n.gen_msg_27());
    // Comes after the new button texts, which can change the widths the row has to fit.
    m_actions->refit();
    for (PointRow *row : std::as_const(m_rows))
        row->retranslate();
    // Header, directions and summary are composed texts, so they are written again from the stored
    // result in the new language.
    refreshResults();
}

// Replaces all rows, with whatever was typed in them, by five fresh ones. The last result stays in
// place until the next successful calculate.
void GeneralLinearityCalibrationScreen::initDefaultRows()
{
    for (PointRow *row : std::as_const(m_rows)) {
        // deleteLater destroys the row only once control is back in the event loop; hiding it
        // takes it out of the visible layout at once.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    // Fixed texts that fit the initial span of 0.0 to 100.0; another span typed since does not
    // scale them.
    for (const char16_t *ref : {u"0.0", u"25.0", u"50.0", u"75.0", u"100.0"}) {
        auto *row = new PointRow(QString::fromUtf16(ref), [this](PointRow *r) { deleteRow(r); }, [this] { rebuild(); });
        // A new row starts in the one-line layout, so it takes the screen's current layout before
        // it is shown.
        row->setCompact(m_compact);
        m_rows << row;
        m_rowsLayout->addWidget(row);
        row->show();
    }
    rebuild();
}

// The new row has an empty reference. As long as both of its fields are blank, calculate skips it,
// so it does not count as an incomplete row.
void GeneralLinearityCalibrationScreen::addRow()
{
    auto *row = new PointRow(QString(), [this](PointRow *r) { deleteRow(r); }, [this] { rebuild(); });
    row->setCompact(m_compact);
    m_rows << row;
    m_rowsLayout->addWidget(row);
    row->show();
    rebuild();
}

void GeneralLinearityCalibrationScreen::deleteRow(PointRow *row)
{
    // The last row cannot be deleted. The contains test ignores a request from a row that has left
    // the list but is not destroyed yet.
    if (m_rows.size() <= 1 || !m_rows.contains(row))
        return;
    // The row leaves the list before rebuild runs, so the remaining rows are numbered without a
    // gap: after row 2 of 5 is deleted, the old row 3 becomes 2.
    m_rows.removeOne(row);
    row->hide();
    // The click that asked for this is still being delivered to the row's button.
    row->deleteLater();
    rebuild();
}

// Keeps blank rows and the list order. Element i is therefore the row numbered i + 1 on the
// screen, and the failedRow that comes back names the right one.
std::vector<CalPointRow> GeneralLinearityCalibrationScreen::rowInputs() const
{
    std::vector<CalPointRow> out;
    for (const PointRow *row : m_rows)
        out.push_back(row->input());
    return out;
}

void GeneralLinearityCalibrationScreen::showMessage(const QString &text)
{
    ui::SnackBar::show(this, text);
}

void GeneralLinearityCalibrationScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    int failedRow = 0;
    // The qualified name is needed, since a plain calculate inside this member would find the
    // member itself.
    std::variant<Result, Failure> out =
        linearity::calculate(m_spanMinCtrl->text(), m_spanMaxCtrl->text(), rowInputs(), &failedRow);
    if (const Failure *failure = std::get_if<Failure>(&out)) {
        switch (*failure) {
        case Failure::spanUnreadable: showMessage(l10n.gen_msg_40()); break;
        case Failure::spanNotPositive: showMessage(l10n.gen_msg_41()); break;
        case Failure::incompleteRow: showMessage(l10n.gen_msg_42()); break;
        case Failure::tooFewPoints: showMessage(l10n.gen_msg_43()); break;
        case Failure::pointNotFinite:
            // failedRow stays 0 when each point is finite but a value derived from them together
            // is not, so that message names no row.
            showMessage(failedRow > 0 ? l10n.gen_msg_point_not_finite(failedRow) : l10n.gen_msg_points_not_finite());
            break;
        }
        // A failure leaves m_result alone, so the results of the last success stay on the page and
        // can still be exported.
        return;
    }
    // Failure was ruled out above, so the variant holds a Result and get cannot throw.
    m_result = std::get<Result>(std::move(out));
    m_exportButton->show();
    m_actions->refit();
    rebuild();
}

// Numbers the rows and redraws the results but calculates nothing. After a row is added, deleted
// or given another direction, the table still shows the points of the last successful calculate.
void GeneralLinearityCalibrationScreen::rebuild()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setNumber(i + 1);
    refreshResults();
}

QString GeneralLinearityCalibrationScreen::dirLabel(CalDirection direction) const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    return direction == CalDirection::up ? l10n.gen_msg_51() : l10n.gen_msg_52();
}

void GeneralLinearityCalibrationScreen::refreshResults()
{
    // Recorded even without a result, as resizeEvent compares it with the field to notice a unit
    // typed since. The unit only labels the numbers and takes no part in the calculation.
    m_shownUnit = unitText(m_unitCtrl->text());
    if (!m_result) {
        m_resultSection->hide();
        return;
    }
    const AppLocalizations &l10n = AppLocalizations::of();
    const Result &r = *m_result;
    const QString &unit = m_shownUnit;
    m_table->setHeader({l10n.gen_msg_21(), l10n.gen_msg_22(), l10n.gen_msg_23(), l10n.gen_msg_14(),
                        l10n.gen_msg_24() + u"\n("_qs + unit + u')', l10n.gen_msg_25(), l10n.gen_msg_26()});
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < r.results.size(); ++i) {
        const CalPointResult &p = r.results[i];
        // The number counts evaluated points, not input rows: with row 2 blank, input row 3 is
        // listed as 2. Values in the device's unit get three decimals and percentages two, so
        // errors of 0.08 and 0.5 % read 0,080 and 0,50.
        rows.push_back({QString::number(i + 1), fmt(p.ref, 3), fmt(p.meas, 3), dirLabel(p.direction), fmt(p.error, 3),
                        fmt(p.errorPct, 2), fmt(p.absErrorPct, 2)});
    }
    m_table->setRows(rows);

    const QString sep = u":  "_qs;
    // One text for each summary label, in the order shown. Hysteresis and R² can be missing, and
    // then a whole sentence from the catalogue takes the line. Testing hysteresis alone is enough,
    // as calculate sets hysteresisPct together with it.
    QStringList lines{
        l10n.gen_msg_28() + sep + fmt(r.zeroError, 3) + u' ' + unit,
        l10n.gen_msg_29() + sep + fmt(r.spanError, 3) + u' ' + unit,
        l10n.gen_msg_30() + sep + fmt(r.maxAbsErrPct, 2) + u" % FS"_qs,
        l10n.gen_msg_31() + sep + fmt(r.meanAbsErrPct, 2) + u" % FS"_qs,
        r.hysteresis ? l10n.gen_msg_33() + sep + fmt(*r.hysteresis, 3) + u' ' + unit + u" ("_qs +
                           fmt(*r.hysteresisPct, 2) + u" % FS)"_qs
                     : l10n.gen_msg_32(),
        r.r2 ? l10n.gen_msg_35() + sep + core::toFixed(*r.r2, 4) : l10n.gen_msg_34(),
    };
    for (int i = 0; i < m_summaryLines.size(); ++i)
        m_summaryLines[i]->setText(lines[i]);
    m_resultSection->show();
}

void GeneralLinearityCalibrationScreen::resizeEvent(QResizeEvent *event)
{
    ui::ToolScreen::resizeEvent(event);
    // The width of the window counts, not that of this widget: 419 is compact, 420 is not.
    const bool compact = window()->width() < CompactBelow;
    // Compared before m_compact is overwritten in the next step. The member is kept for rows
    // created later, which take their layout from it.
    const bool layoutChanged = compact != m_compact;
    m_compact = compact;
    for (PointRow *row : std::as_const(m_rows))
        row->setCompact(compact);
    // A resize rebuilds the page, so a unit typed since reaches the results.
    if (layoutChanged || (m_result && unitText(m_unitCtrl->text()) != m_shownUnit))
        rebuild();
}

// Combines two moments: the field texts are read now, while the points and errors are those of the
// last successful calculate.
linearity::ReportData GeneralLinearityCalibrationScreen::reportData() const
{
    ReportData d;
    d.date = QDateTime::currentDateTime().toString(u"dd.MM.yyyy HH:mm"_qs);
    d.unit = unitText(m_unitCtrl->text());
    d.spanMin = m_spanMinCtrl->text();
    d.spanMax = m_spanMaxCtrl->text();
    d.tag = m_tagCtrl->text();
    d.location = m_locationCtrl->text();
    d.technician = m_technicianCtrl->text();
    d.direction = layoutDirection();
    // Without a result, d.result keeps its defaults with an empty point list; exportPdf returns
    // before it gets that far.
    if (m_result)
        d.result = *m_result;
    return d;
}

void GeneralLinearityCalibrationScreen::exportPdf()
{
    if (!m_result || m_result->results.empty()) {
        showMessage(AppLocalizations::of().gen_msg_44());
        return;
    }
    // The lambda holds its own copy, so typing in the form after this point cannot change the
    // document, whenever the print service asks for it.
    const ReportData data = reportData();
    // The same A4 document whatever paper the dialog offers.
    platform::printService().layoutPdf([data](const pdf::PageFormat &) { return buildReport(data); });
}

// ---- Report -------------------------------------------------------------------------------

namespace linearity {

// Works from the data and the active catalogue alone. The measured values come ready from the
// Result; only the verdict is derived here.
pdf::Document buildReport(const ReportData &data)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Result &r = data.result;
    const QString &unit = data.unit;

    auto line = [](const QString &label, const QString &value) { return pdf::text(label + u": "_qs + value); };
    auto bold = [](const QString &text) { return pdf::text(text, {.bold = true}); };
    auto item = [](const QString &text) { return pdf::bullet(text, {.text = {}, .mark = u"\u2022"_qs, .gap = 6}); };

    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < r.results.size(); ++i) {
        const CalPointResult &p = r.results[i];
        // The same columns and decimals as the table on the screen, but with a decimal point and
        // the fixed direction words.
        rows.push_back({QString::number(i + 1), core::toFixed(p.ref, 3), core::toFixed(p.meas, 3), dirWord(p.direction),
                        core::toFixed(p.error, 3), core::toFixed(p.errorPct, 2), core::toFixed(p.absErrorPct, 2)});
    }
    pdf::TableStyle ts;
    ts.headerText = {.size = 12, .bold = true};
    ts.cellText = {.size = 9};
    ts.headerFill = QColor(0xE8, 0xEA, 0xF6);
    ts.oddRowFill = QColor(0xF5, 0xF5, 0xF5);
    ts.border = pdf::Border{0.5, QColor(0xBD, 0xBD, 0xBD)};
    ts.headerAlign = pdf::HAlign::End;
    ts.cellAlign = pdf::HAlign::End;
    // Columns count from 0, so 3 is the direction; the header needs the same exception to stand
    // above its cells.
    ts.columnAlign = {{3, pdf::HAlign::Center}};
    ts.headerColumnAlign = {{3, pdf::HAlign::Center}};
    const QStringList header{l10n.gen_msg_21(), l10n.gen_msg_22(), l10n.gen_msg_23(), l10n.gen_msg_14(),
                             l10n.gen_msg_24() + u" ("_qs + unit + u')', l10n.gen_msg_25(), l10n.gen_msg_26()};

    // The summary on the screen has no verdict; it appears in the report only. A largest error of
    // 1.4 % misses the 1 % limit but meets the 2 % one, so it prints the acceptable text.
    const Decision decision = generateDecision(r);
    const QString verdict = decision == Decision::pass         ? l10n.gen_msg_37()
                            : decision == Decision::acceptable ? l10n.gen_msg_38()
                                                               : l10n.gen_msg_39();

    // Bold text with a 1.2 point rule under it, as wide as the text.
    const pdf::WidgetPtr assessment = pdf::row({pdf::column(
        {bold(l10n.gen_msg_36()), pdf::divider({.thickness = 1.2, .color = Qt::black, .height = 2})},
        {.cross = pdf::CrossAxis::Stretch})});

    // The list order is the order on paper: title, identity and span, points, summary, verdict and
    // a closing note. Missing hysteresis or R² is replaced by the same catalogue texts as on the
    // screen.
    std::vector<pdf::WidgetPtr> content{
        pdf::align(pdf::text(l10n.gen_msg_45(), {.size = 16, .bold = true}, pdf::HAlign::Center), pdf::HAlign::Center),
        pdf::vgap(12),
        line(l10n.gen_msg_46(), data.date),
        line(l10n.gen_msg_47(), data.tag),
        line(l10n.gen_msg_48(), data.location),
        line(l10n.gen_msg_49(), data.technician),
        line(l10n.gen_msg_50(), data.spanMin + u" .. "_qs + data.spanMax + u' ' + unit),
        pdf::vgap(12),
        bold(l10n.gen_msg_10()),
        pdf::vgap(6),
        pdf::table(header, rows, ts),
        pdf::vgap(12),
        bold(l10n.gen_msg_27()),
        item(l10n.gen_msg_28() + u": "_qs + core::toFixed(r.zeroError, 3) + u' ' + unit),
        item(l10n.gen_msg_29() + u": "_qs + core::toFixed(r.spanError, 3) + u' ' + unit),
        item(l10n.gen_msg_30() + u": "_qs + core::toFixed(r.maxAbsErrPct, 2) + u" % FS"_qs),
        item(l10n.gen_msg_31() + u": "_qs + core::toFixed(r.meanAbsErrPct, 2) + u" % FS"_qs),
        item(r.hysteresis ? l10n.gen_msg_33() + u": "_qs + core::toFixed(*r.hysteresis, 3) + u' ' + unit + u" ("_qs +
                                core::toFixed(*r.hysteresisPct, 2) + u" % FS)"_qs
                          : l10n.gen_msg_32()),
        item(r.r2 ? l10n.gen_msg_35() + u": "_qs + core::toFixed(*r.r2, 4) : l10n.gen_msg_34()),
        pdf::vgap(12),
        assessment,
        pdf::vgap(6),
        pdf::text(verdict),
        pdf::vgap(18),
        pdf::text(u"Not: Bu rapor genel referans amaclidir. Emniyet kritik uygulamalarda ilave prosedurler, saha "
                  "fonksiyon testleri ve gerekirse musteri standartlari esas alinmalidir."_qs,
                  {.size = 9, .color = QColor(0x61, 0x61, 0x61)}),
    };

    pdf::Document doc({}, data.direction); // the built-in Helvetica, no font files
    doc.setTitle(l10n.gen_msg_45());
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    // content is a local, so the callback captures it by copy: the document takes the callback
    // along when this function returns.
    pages.build = [content](const pdf::PageContext &) { return content; };
    doc.addPage(std::move(pages));
    return doc;
}

} // namespace linearity
