/*
 * Shows the form for the pulses-per-revolution check and the card with its result. The constructor
 * builds the fields in four headed groups without any labels, and retranslate() supplies the
 * wording, at the start and again whenever it is called. A press on the calculate button runs
 * calc(), which checks the fields, reads them as numbers and passes them with the translated texts
 * to tacho_ppr::resultText(). The finished text is held in m_result and put on the card; clear()
 * empties both and brings back the starting values.
 */
#include "screens/calibration/tacho_ppr_validation_screen.h"

#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "screens/calibration/tacho_ppr_validation.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_text_card.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

using ui::fieldRow;

// Widgets are created without a parent and get one when they are added to the column's layout. The
// order of the calls below is the order on the page.
TachoPprValidationScreen::TachoPprValidationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Leading, this))
{
    setUpAppBar(m_appBar);
    ui::fitOnOneLine(m_appBar->titleLabel());
    ui::setPageSurface(this, ui::PageSurface::PalePurple);
    m_appBar->setBackgroundColor(theme::toColor(0xFF5E35B1));

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);
    m_rpmRefCtrl = ui::numberField();
    m_rpmRefCtrl->setSuffix(u"RPM"_qs);
    // The starting values 10, 50 and 1 are written again in clear(); change them in both places.
    m_gateCtrl = ui::numberField(u"10"_qs);
    m_gateCtrl->setSuffix(u"s"_qs);
    m_pulseCountCtrl = ui::numberField();
    m_freqCtrl = ui::numberField();
    m_freqCtrl->setSuffix(u"Hz"_qs);
    m_periodCtrl = ui::numberField();
    m_periodCtrl->setSuffix(u"ms"_qs);
    m_rpmMeasCtrl = ui::numberField();
    m_rpmMeasCtrl->setSuffix(u"RPM"_qs);
    m_pprNominalCtrl = ui::numberField();
    m_ppmCtrl = ui::numberField(u"50"_qs);
    m_ppmCtrl->setSuffix(u"ppm"_qs);
    m_periodAvgCtrl = ui::numberField(u"1"_qs);
    m_tbFreqCtrl = ui::numberField();
    m_tbFreqCtrl->setSuffix(u"Hz"_qs);
    m_tickCtrl = ui::numberField();
    m_tickCtrl->setSuffix(u"ns"_qs);

    // Adds an empty title and remembers it. retranslate() finds its text by position, so the order
    // of the heading() calls must match the list of titles there.
    const auto heading = [&] {
        QLabel *title = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
        m_headings << title;
        body->addWidget(title);
    };
    // The pairs stay rows: a hint too long for half the row takes two lines.
    const auto pair = [&](QWidget *a, QWidget *b) {
        ui::FieldRowLayout *row = fieldRow({{a, 0}, {b, 0}}, 12);
        row->setHintLines(2);
        body->addLayout(row);
    };
    heading();
    pair(m_rpmRefCtrl, m_gateCtrl);
    body->addWidget(m_pulseCountCtrl);
    heading();
    pair(m_freqCtrl, m_periodCtrl);
    body->addWidget(m_rpmMeasCtrl);
    heading();
    body->addWidget(m_pprNominalCtrl);
    heading();
    pair(m_ppmCtrl, m_periodAvgCtrl);
    pair(m_tbFreqCtrl, m_tickCtrl);

    const calibration_sheet::CalculateClear buttons = calibration_sheet::calculateClearButtons();
    m_calculateButton = buttons.calculate;
    m_clearButton = buttons.clear;
    m_buttons = buttons.row;
    connect(m_calculateButton, &QPushButton::clicked, this, &TachoPprValidationScreen::calc);
    connect(m_clearButton, &QPushButton::clicked, this, &TachoPprValidationScreen::clear);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_buttons);
    m_resultCard = new ui::ResultTextCard;
    body->addWidget(m_resultCard);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Must come last, since it writes to the headings, fields and buttons created above.
    retranslate();
}

void TachoPprValidationScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.speed_msg_1());
    // One title for each heading() call in the constructor, in the same order. A further heading
    // needs a further entry here, or the loop reads past the end of the array.
    const QString titles[] = {l.speed_msg_2(), l.speed_msg_12(), l.speed_msg_22(), l.speed_msg_26()};
    for (int i = 0; i < m_headings.size(); ++i)
        m_headings[i]->setText(titles[i]);
    // Ties each field to its label, hint and note, so that one loop can describe them all; a new
    // field needs a row here to get its wording.
    const struct
    {
        ui::NumberField *field;
        QString label, hint, note;
    } fields[] = {
        {m_rpmRefCtrl, l.speed_msg_3(), l.speed_msg_4(), l.speed_msg_5()},
        {m_gateCtrl, l.speed_msg_6(), l.speed_msg_7(), l.speed_msg_8()},
        {m_pulseCountCtrl, l.speed_msg_9(), l.speed_msg_10(), l.speed_msg_11()},
        {m_freqCtrl, l.speed_msg_13(), l.speed_msg_14(), l.speed_msg_15()},
        {m_periodCtrl, l.speed_msg_16(), l.speed_msg_17(), l.speed_msg_18()},
        {m_rpmMeasCtrl, l.speed_msg_19(), l.speed_msg_20(), l.speed_msg_21()},
        {m_pprNominalCtrl, l.speed_msg_23(), l.speed_msg_24(), l.speed_msg_25()},
        {m_ppmCtrl, l.speed_msg_27(), l.speed_msg_28(), l.speed_msg_29()},
        {m_periodAvgCtrl, l.speed_msg_30(), l.speed_msg_31(), l.speed_msg_32()},
        {m_tbFreqCtrl, l.speed_msg_33(), l.speed_msg_34(), l.speed_msg_35()},
        {m_tickCtrl, l.speed_msg_36(), l.speed_msg_37(), l.speed_msg_38()},
    };
    for (const auto &f : fields)
        calibration_sheet::describe(f.field, f.label, f.hint, f.note);
    // Qt buttons take a single & in their text as a shortcut mark, so translated text is escaped
    // first.
    m_calculateButton->setText(ui::escapeMnemonic(l.speed_msg_39()));
    m_clearButton->setText(ui::escapeMnemonic(l.speed_msg_40()));
    // Follows both setText() calls, so that the row is fitted to the new wording and not the old.
    m_buttons->refit();
}

// Checks every field even after one has failed: checkNumber() stands to the left of &&, so a false
// ok cannot skip the call. The three inputs the mechanical method cannot do without are checked
// with true, the other eight with false.
bool TachoPprValidationScreen::validate()
{
    const QString message = AppLocalizations::of().anal_msg_9();
    bool ok = true;
    for (ui::NumberField *f : {m_rpmRefCtrl, m_gateCtrl, m_pulseCountCtrl})
        ok = calibration_sheet::checkNumber(f, true, message) && ok;
    for (ui::NumberField *f : {m_freqCtrl, m_periodCtrl, m_rpmMeasCtrl, m_pprNominalCtrl, m_ppmCtrl, m_periodAvgCtrl,
                               m_tbFreqCtrl, m_tickCtrl})
        ok = calibration_sheet::checkNumber(f, false, message) && ok;
    return ok;
}

void TachoPprValidationScreen::calc()
{
    // On a failed check the earlier result stays in m_result and on the card.
    if (!validate())
        return;
    // A blank optional field becomes not a number, which resultText() takes as not given.
    const auto p = [](const ui::NumberField *f) { return calibration::readOrNaN(f->text()); };
    // Filled by position, in the order of the members of Inputs. All are doubles, so the compiler
    // would not notice two swapped entries.
    const tacho_ppr::Inputs in{p(m_rpmRefCtrl),    p(m_gateCtrl),  p(m_pulseCountCtrl), p(m_freqCtrl),
                               p(m_periodCtrl),     p(m_rpmMeasCtrl), p(m_pprNominalCtrl), p(m_ppmCtrl),
                               p(m_periodAvgCtrl),  p(m_tbFreqCtrl), p(m_tickCtrl)};
    const AppLocalizations &l = AppLocalizations::of();
    // Holds the numbers resultText() asks for. A number absent from this table yields an empty
    // string without any error, so a new t(n) there needs a new row here.
    const QHash<int, QString> texts{
        {1, l.speed_msg_1()},
        {2, l.speed_msg_2()},
        {6, l.speed_msg_6()},
        {12, l.speed_msg_12()},
        {41, l.speed_msg_41()},
        {42, l.speed_msg_42()},
        {43, l.speed_msg_43()},
        {44, l.speed_msg_44()},
        {45, l.speed_msg_45()},
        {46, l.speed_msg_46()},
        {47, l.speed_msg_47()},
        {48, l.speed_msg_48()},
        {49, l.speed_msg_49()},
        {50, l.speed_msg_50()},
        {51, l.speed_msg_51()},
        {52, l.speed_msg_52()},
        {53, l.speed_msg_53()},
        {54, l.speed_msg_54()},
        {55, l.speed_msg_55()},
        {56, l.speed_msg_56()},
        {57, l.speed_msg_57()},
        {58, l.speed_msg_58()},
        {59, l.speed_msg_59()},
        {60, l.speed_msg_60()},
        {61, l.speed_msg_61()},
        {62, l.speed_msg_62()},
        {63, l.speed_msg_63()},
        {64, l.speed_msg_64()},
        {65, l.speed_msg_65()}};
    // The lambda refers to the local table, which is enough because resultText() uses it only
    // during the call. The tags go in the order mechanical, instrumental.
    m_result = tacho_ppr::resultText(in, [&texts](int n) { return texts.value(n); },
                                     {l.speed_tag_mechanical(), l.speed_tag_instrumental()});
    m_resultCard->setText(m_result);
}

void TachoPprValidationScreen::clear()
{
    // These start out blank; the three fields with a starting value are reset separately below.
    for (ui::NumberField *f : {m_rpmRefCtrl, m_pulseCountCtrl, m_freqCtrl, m_periodCtrl, m_rpmMeasCtrl,
                               m_pprNominalCtrl, m_tbFreqCtrl, m_tickCtrl})
        f->setText(QString());
    m_gateCtrl->setText(u"10"_qs);
    m_ppmCtrl->setText(u"50"_qs);
    m_periodAvgCtrl->setText(u"1"_qs);
    m_result.clear();
    // m_result is empty by now, so this blanks the card as well.
    m_resultCard->setText(m_result);
}
