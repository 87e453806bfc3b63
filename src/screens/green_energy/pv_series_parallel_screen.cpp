/*
 * Takes four module ratings and two counts, and shows the voltages, currents and power of the
 * whole array. The calculate button checks the fields, passes them to combine and stores the
 * outcome in m_result, which refreshResults turns into five rows. A language change goes through
 * retranslate, which renews the labels and field messages and then redraws the rows from the same
 * stored result, without calculating again.
 */
#include "screens/green_energy/pv_series_parallel_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>

#include <cmath>
#include <initializer_list>

using namespace pv_series_parallel;

namespace {

// Side by side from 640 pixels of width, one under the other below, 10 apart.
class Grid2 : public QWidget
{
public:
    // Starts stacked; the first resize event settles the real direction. Equal stretch shares the
    // width when side by side, and top alignment keeps the parts level at their upper edge if
    // their heights differ.
    explicit Grid2(std::initializer_list<QWidget *> parts)
    {
        m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(10);
        for (QWidget *w : parts)
            m_layout->addWidget(w, 1, Qt::AlignTop);
    }
    bool sideBySide() const { return m_layout->direction() == QBoxLayout::LeftToRight; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // Decides from the new width in the event: 640 gives a row, 639 a column. The direction is
        // set only when it differs, so ordinary resizing does not touch the layout's direction.
        const auto direction = event->size().width() >= 640 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_layout->direction() != direction)
            m_layout->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    QBoxLayout *m_layout;
};

// Checks a count. The result points to the text's accessor instead of holding a finished string,
// so the wording can be looked up again in another language; nullptr means the text is accepted.
// Unreadable text gets the "required" message, while 0 or -3 gets the "greater than 0" one.
pv::Message reqInt(const QString &text)
{
    const std::optional<qint64> v = pv::readWhole(text);
    if (!v)
        return &AppLocalizations::pv_common_required;
    if (*v <= 0)
        return &AppLocalizations::pv_common_mustBeGT0;
    return nullptr;
}

// Formats a number with fixed decimals, or a dash when there is none, so a missing result can't be
// mistaken for a computed zero.
QString fmt(const std::optional<double> &v, int digits = 2)
{
    return v ? core::toFixed(*v, digits) : u"-"_qs;
}

} // namespace

PvSeriesParallelScreen::PvSeriesParallelScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 0);
    m_info = new pv::InfoCard(u"•  "_qs);
    body->addWidget(m_info);
    body->addSpacing(10);
    m_inputsTitle = ui::styledLabel({18, 700});
    body->addWidget(m_inputsTitle);
    body->addSpacing(8);
    m_vocCtrl = ui::numberField(u"49.5"_qs, {.unit = u"V"_qs});
    m_iscCtrl = ui::numberField(u"13.2"_qs, {.unit = u"A"_qs});
    m_vmpCtrl = ui::numberField(u"41.5"_qs, {.unit = u"V"_qs});
    m_impCtrl = ui::numberField(u"12.6"_qs, {.unit = u"A"_qs});
    auto *moduleGrid = new Grid2({m_vocCtrl, m_iscCtrl, m_vmpCtrl, m_impCtrl});
    // moduleFieldRows finds this grid by its name, which sets it apart from the wiring grid below;
    // both places must use the same text.
    moduleGrid->setObjectName(u"moduleGrid"_qs);
    body->addWidget(moduleGrid);
    body->addSpacing(10);
    m_wiringTitle = ui::styledLabel({18, 700});
    body->addWidget(m_wiringTitle);
    body->addSpacing(8);
    m_nsCtrl = ui::numberField(u"10"_qs);
    m_npCtrl = ui::numberField(u"2"_qs);
    body->addWidget(new Grid2({m_nsCtrl, m_npCtrl}));
    body->addSpacing(12);

    m_calcButton = ui::iconButton(u"calculate");
    m_resetButton = ui::iconButton(u"refresh", ui::ButtonVariant::Outlined);
    body->addWidget(pv::buttonPair(m_calcButton, m_resetButton, pv::Pair::FirstFills));
    connect(m_calcButton, &QPushButton::clicked, this, &PvSeriesParallelScreen::calc);
    connect(m_resetButton, &QPushButton::clicked, this, &PvSeriesParallelScreen::reset);
    addCalculateAction(m_calcButton);
    body->addSpacing(16);

    m_resultsTitle = ui::styledLabel({18, 700});
    body->addWidget(m_resultsTitle);
    body->addSpacing(8);
    // Supplies the row pointers and the note label that retranslate and refreshResults use.
    // refreshResults writes indexes 0 to 4, so the count of 5 here must match it.
    body->addWidget(pv::resultRowsCard(5, m_rows, &m_note));
    body->addSpacing(18);
    m_next = new pv::InfoCard(u"•  "_qs);
    body->addWidget(m_next);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Must come after all widgets are built, since it writes to them through their pointers and
    // also fills the result rows.
    retranslate();
}

void PvSeriesParallelScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_series_parallel_title());
    m_info->set(l.pv_series_parallel_info_title(),
                {l.pv_series_parallel_info_1(), l.pv_series_parallel_info_2(), l.pv_series_parallel_info_3()});
    m_next->set(l.pv_next_steps_title(), {l.pv_next_steps_1(), l.pv_next_steps_2()});
    m_inputsTitle->setText(l.pv_inputs());
    m_wiringTitle->setText(l.pv_wiring());
    m_resultsTitle->setText(l.pv_results());
    m_vocCtrl->setLabel(l.pv_voc());
    m_iscCtrl->setLabel(l.pv_isc());
    m_vmpCtrl->setLabel(l.pv_vmp());
    m_impCtrl->setLabel(l.pv_imp());
    m_nsCtrl->setLabel(l.pv_series_count());
    m_npCtrl->setLabel(l.pv_parallel_count());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_btn_calculate()));
    m_resetButton->setText(ui::escapeMnemonic(l.reset()));
    m_note->setText(l.pv_note_temp());
    m_messages.retranslate();
    refreshResults();
}

// Validates, calculates, then checks the products. m_result is assigned only after both stages
// pass, so a refused input leaves the stored result and its rows unchanged.
void PvSeriesParallelScreen::calc()
{
    bool valid = true;
    for (ui::NumberField *f : {m_vocCtrl, m_iscCtrl, m_vmpCtrl, m_impCtrl}) {
        // The loop does not stop at the first bad field: show runs for each one, so all the
        // messages appear after a single click.
        m_messages.show(f, pv::requiredPositive(f->text()));
        valid = valid && !f->hasError();
    }
    for (ui::NumberField *f : {m_nsCtrl, m_npCtrl}) {
        m_messages.show(f, reqInt(f->text()));
        valid = valid && !f->hasError();
    }
    if (!valid)
        return;
    // The readers return optionals that are dereferenced without a test here, so this must stay
    // behind the validity check above.
    const Module m{*pv::readDecimal(m_vocCtrl->text()), *pv::readDecimal(m_iscCtrl->text()),
                   *pv::readDecimal(m_vmpCtrl->text()), *pv::readDecimal(m_impCtrl->text())};
    const Array a = combine(m, *pv::readWhole(m_nsCtrl->text()), *pv::readWhole(m_npCtrl->text()));
    // A product that overflows is no result: its module fields are invalid and nothing is kept.
    const auto finite = [this, &valid](double value, std::initializer_list<ui::NumberField *> fields) {
        if (std::isfinite(value))
            return;
        // The message goes to the module rating that entered the product, not to the series or
        // parallel count.
        for (ui::NumberField *f : fields)
            m_messages.show(f, &AppLocalizations::pv_common_invalid);
        valid = false;
    };
    finite(a.voc, {m_vocCtrl});
    finite(a.isc, {m_iscCtrl});
    finite(a.vmp, {m_vmpCtrl});
    finite(a.imp, {m_impCtrl});
    // Power can overflow although both factors are finite, as with 1e200 V times 1e200 A, so both
    // fields are marked.
    finite(a.pmp, {m_vmpCtrl, m_impCtrl});
    if (!valid)
        return;
    m_result = a;
    refreshResults();
}

// Empties the stored result and redraws, which turns the five values back into dashes.
void PvSeriesParallelScreen::reset()
{
    m_result.reset();
    refreshResults();
}

void PvSeriesParallelScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool have = m_result.has_value();
    auto value = [have](double v) { return have ? std::optional<double>(v) : std::nullopt; };
    const Array a = m_result.value_or(Array{});
    m_rows[0]->set(l.pv_array_voc(), fmt(value(a.voc)) + u" V"_qs);
    m_rows[1]->set(l.pv_array_isc(), fmt(value(a.isc)) + u" A"_qs);
    m_rows[2]->set(l.pv_array_vmp(), fmt(value(a.vmp)) + u" V"_qs);
    m_rows[3]->set(l.pv_array_imp(), fmt(value(a.imp)) + u" A"_qs);
    // Power is shown with one decimal, such as 10458.0 W, where voltages and currents have two.
    m_rows[4]->set(l.pv_array_pmp(), fmt(value(a.pmp), 1) + u" W"_qs);
}

int PvSeriesParallelScreen::moduleFieldRows() const
{
    // Grid2 has no Q_OBJECT of its own, so the type test in findChild reaches only as far as
    // QWidget and the name does the real selection. Without a match the stacked answer of 4 is
    // returned.
    const auto *grid = findChild<const Grid2 *>(u"moduleGrid"_qs);
    return grid && grid->sideBySide() ? 1 : 4;
}
