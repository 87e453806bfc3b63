/*
 * Builds the calibration page and connects it to the arithmetic in the displacer namespace. The
 * button hands the field texts to displacer::calculate() and stores the message text and the rows;
 * refresh() then writes that stored state to the widgets. A change of type or language goes
 * through refresh() as well, without a new calculation, so the last result stays on the page. The
 * constructor has to create every widget before retranslate() runs, because both it and refresh()
 * use them all unchecked.
 */
#include "screens/calibration/displacer_calibration_screen.h"

#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QLabel>
#include "ui/controls/hub_button.h"
#include "ui/theme/theme.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace displacer;

namespace {

QString messageText(Message message, const AppLocalizations &l10n)
{
    switch (message) {
    case Message::None:
        return {};
    case Message::EnterAllValues:
        return l10n.disp_msg_13();
    case Message::EnterDensity:
        return l10n.disp_msg_14();
    case Message::EnterBothDensities:
        return l10n.disp_msg_15();
    case Message::UpperMustBeGreater:
        return l10n.disp_msg_16();
    }
    return {};
}

} // namespace

DisplacerCalibrationScreen::DisplacerCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    // The items get their stored values here and their shown texts in retranslate(), which has to
    // list them in this same order.
    m_typeDrop = new ui::DropDown;
    m_typeDrop->addItem(QString(), QString::fromUtf16(kLevel));
    m_typeDrop->addItem(QString(), QString::fromUtf16(kInterface));
    m_lengthCtrl = ui::numberField();
    m_diameterCtrl = ui::numberField();
    m_densityCtrl = ui::numberField();
    m_upperDensityCtrl = ui::numberField();
    m_lowerDensityCtrl = ui::numberField();
    m_error = ui::errorLine();
    m_button = ui::HubButton::action(theme::colors().primary, 15, ui::Icon::material(u"calculate"), 1);
    m_table = new calibration::CalibrationTable;
    for (int c = 0; c < 3; ++c)
        m_table->setColumnAlignment(c, Qt::AlignTrailing);
    m_note = ui::plainLabel();
    ui::setTextRole(m_note, ui::TextRole::BodySmall);

    // The element type is spelled out because the pointers are of different classes, from which no
    // list type can be deduced. The order here is the order on the page.
    for (QWidget *w : std::initializer_list<QWidget *>{m_typeDrop, m_lengthCtrl, m_diameterCtrl, m_densityCtrl,
                                                        m_upperDensityCtrl, m_lowerDensityCtrl, m_error})
        body->addWidget(w);
    body->addWidget(new ui::ActionRow({m_button}, ui::ActionRow::Stacked::FullWidth));
    body->addWidget(m_table);
    body->addWidget(m_note);
    body->addStretch(1);

    // Connected only after the items are added and the fields exist: the handler ends in
    // refresh(), which would otherwise meet null pointers.
    connect(m_typeDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        // Only the visible fields change; the table and the message stay.
        m_calibrationType = m_typeDrop->currentData().toString();
        refresh();
    });
    connect(m_button, &QAbstractButton::clicked, this, &DisplacerCalibrationScreen::calculate);
    addCalculateAction(m_button);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

DisplacerCalibrationScreen::~DisplacerCalibrationScreen() = default;

void DisplacerCalibrationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.disp_msg_1());
    m_typeDrop->setLabel(l10n.disp_msg_2());
    m_typeDrop->setItemTexts({l10n.disp_msg_3(), l10n.disp_msg_4()});
    m_lengthCtrl->setLabel(l10n.disp_msg_5());
    m_diameterCtrl->setLabel(l10n.disp_msg_6());
    m_densityCtrl->setLabel(l10n.disp_msg_7());
    m_densityCtrl->setHelperText(l10n.disp_msg_8());
    m_upperDensityCtrl->setLabel(l10n.disp_msg_9());
    m_upperDensityCtrl->setHelperText(l10n.disp_msg_10());
    m_lowerDensityCtrl->setLabel(l10n.disp_msg_11());
    m_lowerDensityCtrl->setHelperText(l10n.disp_msg_12());
    m_button->setLabel(l10n.disp_msg_17());
    m_table->setHeader({u"%"_qs, l10n.disp_msg_18(), l10n.disp_msg_19()});
    m_note->setText(l10n.disp_msg_20());
    // The message keeps the language it was set in.
    refresh();
}

void DisplacerCalibrationScreen::calculate()
{
    Inputs in;
    in.calibrationType = m_calibrationType;
    in.length = m_lengthCtrl->text();
    in.diameter = m_diameterCtrl->text();
    in.density = m_densityCtrl->text();
    in.upperDensity = m_upperDensityCtrl->text();
    in.lowerDensity = m_lowerDensityCtrl->text();
    // Qualified because the plain name would find this class's own calculate(), which takes no
    // arguments.
    const Outcome out = displacer::calculate(in);
    // Huge inputs whose products pass the largest number: the cells' dash says why here.
    const AppLocalizations &l10n = AppLocalizations::of();
    // A failed check keeps its own text; the "too large" line is only for inputs that passed the
    // checks and then overflowed. In that case the rows are still shown.
    m_errorText = out.message == Message::None && !displacer::allFinite(out) ? ui::tooLargeResult(l10n)
                                                                             : messageText(out.message, l10n);
    // Taken over after a failed check too: the rows are then empty, and refresh() hides the table
    // and the note of the earlier result.
    m_tableRows = out.rows;
    refresh();
}

// Brings the widgets in line with the stored type, message and rows. It computes no weights, so it
// can run at any time after construction.
void DisplacerCalibrationScreen::refresh()
{
    const bool interface = m_calibrationType == QStringView(kInterface);
    m_typeDrop->setCurrentData(m_calibrationType);
    // Only the visibility changes. calculate() passes on the hidden fields' texts too, but
    // displacer::calculate() reads just the densities of the chosen type, so a bad text in a
    // hidden field raises no message.
    m_densityCtrl->setVisible(!interface);
    m_upperDensityCtrl->setVisible(interface);
    m_lowerDensityCtrl->setVisible(interface);
    ui::showLine(m_error, m_errorText);
    std::vector<QStringList> rows;
    // The cells follow the order of the header set in retranslate(): percent, height, weight.
    for (const Row &r : m_tableRows)
        rows.push_back({QString::number(r.percent), cellText(r.heightMm), cellText(r.weightGram)});
    m_table->setRows(std::move(rows));
    m_table->setVisible(!m_tableRows.empty());
    m_note->setVisible(!m_tableRows.empty());
}
