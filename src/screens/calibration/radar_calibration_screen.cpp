#include "screens/calibration/radar_calibration_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/page/action_row.h"
#include "ui/page/result_value.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace radar;

namespace {

QString messageText(Message m, const AppLocalizations &l)
{
    switch (m) {
    case Message::None:
        return {};
    case Message::TankHeight:
        return l.radar_msg_32();
    case Message::TankDiameter:
        return l.radar_msg_33();
    case Message::PrismDimensions:
        return l.radar_msg_34();
    case Message::SphereDiameter:
        return l.radar_msg_35();
    case Message::RangeNotPositive:
        return l.radar_msg_36();
    case Message::ProbeLength:
        return l.radar_msg_37();
    case Message::DeadZoneNegative:
        return l.radar_msg_38();
    case Message::Dielectrics:
        return l.radar_msg_39();
    case Message::UpperNotBelowLower:
        return l.radar_msg_40();
    case Message::LowDifference:
        return l.radar_msg_41();
    }
    return {};
}

QString mm(double v)
{
    return core::toFixed(v, 1);
}

// A length the sheet computed, with its unit, or the dash with its word where it passes the
// largest number.
QString computedMm(double v, int decimals, const AppLocalizations &l)
{
    return std::isfinite(v) ? core::toFixed(v, decimals) + u" mm"_qs : ui::tooLargeResult(l);
}

QStringList labels(const QStringList &keys, const AppLocalizations &l10n)
{
    QStringList out;
    for (const QString &k : keys)
        out << RadarCalibrationScreen::locStr(k, l10n);
    return out;
}

} // namespace

QString RadarCalibrationScreen::locStr(const QString &key, const AppLocalizations &l)
{
    using Text = QString (AppLocalizations::*)() const;
    static const std::pair<const char16_t *, Text> table[] = {
        {u"radar_meas_1", &AppLocalizations::radar_meas_1},     {u"radar_meas_2", &AppLocalizations::radar_meas_2},
        {u"radar_meas_3", &AppLocalizations::radar_meas_3},     {u"radar_vessel_1", &AppLocalizations::radar_vessel_1},
        {u"radar_vessel_2", &AppLocalizations::radar_vessel_2}, {u"radar_vessel_3", &AppLocalizations::radar_vessel_3},
        {u"radar_vessel_4", &AppLocalizations::radar_vessel_4}, {u"radar_vessel_5", &AppLocalizations::radar_vessel_5},
        {u"radar_nozzle_1", &AppLocalizations::radar_nozzle_1}, {u"radar_nozzle_2", &AppLocalizations::radar_nozzle_2},
        {u"radar_nozzle_3", &AppLocalizations::radar_nozzle_3}, {u"radar_nozzle_4", &AppLocalizations::radar_nozzle_4},
        {u"radar_nozzle_5", &AppLocalizations::radar_nozzle_5},
    };
    for (const auto &[name, text] : table)
        if (key == QStringView(name))
            return (l.*text)();
    return key;
}

RadarCalibrationScreen::RadarCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    const auto dropDown = [](const QStringList &keys) {
        auto *d = new ui::DropDown;
        for (const QString &k : keys)
            d->addItem(QString(), k);
        return d;
    };
    m_measDrop = dropDown(measTypes());
    m_vesselDrop = dropDown(vesselTypes());
    m_nozzleDrop = dropDown(nozzleTypes());
    m_tankHeightCtrl = ui::numberField();
    m_tankDiameterCtrl = ui::numberField();
    m_nozzleLengthCtrl = ui::numberField();
    m_offsetCtrl = ui::numberField();
    m_deadZoneTopCtrl = ui::numberField();
    m_deadZoneBottomCtrl = ui::numberField();
    m_prismWidthCtrl = ui::numberField();
    m_prismLengthCtrl = ui::numberField();
    m_sphereDiameterCtrl = ui::numberField();
    m_probeLengthCtrl = ui::numberField();
    m_upperDielectricCtrl = ui::numberField();
    m_lowerDielectricCtrl = ui::numberField();
    m_prismLine = calibration::pair(m_prismWidthCtrl, m_prismLengthCtrl);
    m_dielectricLine = calibration::pair(m_upperDielectricCtrl, m_lowerDielectricCtrl);
    // One order serves every type; each shows the fields it needs.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_measDrop, m_vesselDrop, m_tankHeightCtrl, m_tankDiameterCtrl, m_prismLine, m_sphereDiameterCtrl,
             m_nozzleDrop, m_nozzleLengthCtrl, m_probeLengthCtrl, m_dielectricLine, m_offsetCtrl,
             calibration::pair(m_deadZoneTopCtrl, m_deadZoneBottomCtrl)})
        body->addWidget(w);

    m_warning = ui::errorLine();
    body->addWidget(m_warning);
    m_button = ui::HubButton::action(theme::colors().primary, 15, ui::Icon::material(u"calculate"), 1);
    body->addWidget(new ui::ActionRow({m_button}, ui::ActionRow::Stacked::FullWidth));

    m_resultCard = new ui::Card;
    m_resultCard->setPadding(16);
    m_result = ui::resultLabel(17, QFont::DemiBold);
    m_resultCard->contentLayout()->addWidget(m_result);
    body->addWidget(m_resultCard);

    m_table = new calibration::CalibrationTable;
    for (int c = 0; c < 4; ++c)
        m_table->setColumnAlignment(c, Qt::AlignHCenter);
    body->addWidget(m_table);
    m_note = ui::noteLabel();
    body->addWidget(m_note);
    body->addStretch(1);

    // A choice shows its fields; results change only with the button.
    const auto follow = [this](ui::DropDown *drop, QString *value) {
        connect(drop, &ui::DropDown::currentIndexChanged, this, [this, drop, value] {
            *value = drop->currentData().toString();
            refresh();
        });
    };
    follow(m_measDrop, &m_measType);
    follow(m_vesselDrop, &m_vesselType);
    follow(m_nozzleDrop, &m_nozzleType);
    connect(m_button, &QAbstractButton::clicked, this, &RadarCalibrationScreen::calculate);
    addCalculateAction(m_button);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

RadarCalibrationScreen::~RadarCalibrationScreen() = default;

void RadarCalibrationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.radar_msg_1());
    m_measDrop->setLabel(l10n.radar_msg_2());
    m_measDrop->setItemTexts(labels(measTypes(), l10n));
    m_vesselDrop->setLabel(l10n.radar_msg_3());
    m_vesselDrop->setItemTexts(labels(vesselTypes(), l10n));
    m_nozzleDrop->setLabel(l10n.radar_msg_9());
    m_nozzleDrop->setItemTexts(labels(nozzleTypes(), l10n));
    m_tankHeightCtrl->setLabel(l10n.radar_msg_4());
    m_tankDiameterCtrl->setLabel(l10n.radar_msg_5());
    m_prismWidthCtrl->setLabel(l10n.radar_msg_6());
    m_prismLengthCtrl->setLabel(l10n.radar_msg_7());
    m_sphereDiameterCtrl->setLabel(l10n.radar_msg_8());
    m_nozzleLengthCtrl->setLabel(l10n.radar_msg_10());
    m_nozzleLengthCtrl->setHelperText(l10n.radar_msg_11());
    m_offsetCtrl->setLabel(l10n.radar_msg_12());
    m_deadZoneTopCtrl->setLabel(l10n.radar_msg_14());
    m_deadZoneBottomCtrl->setLabel(l10n.radar_msg_16());
    m_probeLengthCtrl->setLabel(l10n.radar_msg_18());
    m_probeLengthCtrl->setHelperText(l10n.radar_msg_19());
    m_upperDielectricCtrl->setLabel(l10n.radar_msg_23());
    m_upperDielectricCtrl->setHelperText(l10n.radar_msg_24());
    m_lowerDielectricCtrl->setLabel(l10n.radar_msg_25());
    m_lowerDielectricCtrl->setHelperText(l10n.radar_msg_26());
    m_button->setLabel(l10n.radar_msg_27());
    m_table->setHeader({u"%"_qs, l10n.radar_msg_28(), l10n.radar_msg_30(), l10n.radar_msg_31()},
                       {QString(), u"(mm)"_qs, u"(mA)"_qs, u"(m³)"_qs});
    // The summary and the messages keep the language they were set in.
    refresh();
}

Inputs RadarCalibrationScreen::inputs() const
{
    Inputs in;
    in.tankHeight = m_tankHeightCtrl->text();
    in.tankDiameter = m_tankDiameterCtrl->text();
    in.nozzleLength = m_nozzleLengthCtrl->text();
    in.offset = m_offsetCtrl->text();
    in.deadZoneTop = m_deadZoneTopCtrl->text();
    in.deadZoneBottom = m_deadZoneBottomCtrl->text();
    in.prismWidth = m_prismWidthCtrl->text();
    in.prismLength = m_prismLengthCtrl->text();
    in.sphereDiameter = m_sphereDiameterCtrl->text();
    in.probeLength = m_probeLengthCtrl->text();
    in.upperDielectric = m_upperDielectricCtrl->text();
    in.lowerDielectric = m_lowerDielectricCtrl->text();
    in.measType = m_measType;
    in.vesselType = m_vesselType;
    in.nozzleType = m_nozzleType;
    return in;
}

QString RadarCalibrationScreen::summary(const Outcome &o, const AppLocalizations &l) const
{
    const Used &u = o.used;
    const QString deadZones = l.radar_msg_14() + u'/' + l.radar_msg_16() + u": "_qs + mm(u.deadTop) + u" / "_qs
                              + mm(u.deadBottom) + u" mm\n"_qs;
    const QString range = l.radar_msg_45() + u": "_qs + computedMm(u.range, 1, l) + u'\n';
    const QString type = l.radar_msg_42() + u": "_qs + locStr(m_measType, l) + u'\n';
    if (!o.guidedWave)
        return type + l.radar_msg_43() + u": "_qs + locStr(m_vesselType, l) + u'\n' + l.radar_msg_44() + u": "_qs
               + locStr(m_nozzleType, l) + u'\n' + l.radar_msg_4() + u": "_qs + mm(u.tankHeight) + u" mm\n"_qs
               + l.radar_msg_10() + u": "_qs + mm(u.nozzle) + u" mm\n"_qs + l.radar_msg_12() + u": "_qs
               + mm(u.offset) + u" mm\n"_qs + deadZones + range
               + (o.volumesFinite() ? QString() : l.radar_msg_31() + u": "_qs + ui::tooLargeResult(l) + u'\n');
    QString text = type + l.radar_msg_18() + u": "_qs + mm(u.probe) + u" mm\n"_qs + l.radar_msg_12() + u": "_qs
                   + mm(u.offset) + u" mm\n"_qs + deadZones + range;
    if (m_measType == u"radar_meas_3" && o.maxUpperThickness)
        text += l.radar_msg_46() + u": "_qs + computedMm(*o.maxUpperThickness, 0, l) + u'\n';
    return text;
}

void RadarCalibrationScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // The lengths that may stay empty (0, or no volume for the vertical cylinder's diameter)
    // take no value that is not finite: refused under the field, with no table and no message
    // of the sheet's.
    const bool nonContact = !isGuidedWave(m_measType);
    QList<ui::NumberField *> optional{m_offsetCtrl, m_deadZoneTopCtrl, m_deadZoneBottomCtrl};
    if (nonContact)
        optional << m_nozzleLengthCtrl;
    if (nonContact && m_vesselType == u"radar_vessel_1")
        optional << m_tankDiameterCtrl;
    for (ui::NumberField *field : {m_tankDiameterCtrl, m_nozzleLengthCtrl, m_offsetCtrl, m_deadZoneTopCtrl,
                                   m_deadZoneBottomCtrl}) {
        if (optional.contains(field))
            field->checkRule(calibration::readNumber(field->text()), field == m_nozzleLengthCtrl
                                                                          ? core::FieldRule::notNegative()
                                                                          : core::FieldRule::finite());
        else
            field->clearRule();
    }
    Outcome o = radar::calculate(inputs());
    // Lengths that add up past the largest number: the summary says so, with no table.
    const bool levelsFinite = o.levelsFinite();
    if (!levelsFinite)
        o.rows.clear();
    m_tableRows = o.rows;
    m_maxUpperThickness = o.rows.empty() ? std::nullopt : o.maxUpperThickness;
    m_warningText = messageText(o.warning, l10n);
    if (levelsFinite)
        m_resultText = o.rows.empty() ? messageText(o.result, l10n) : summary(o, l10n);
    else
        m_resultText = summary(o, l10n) + l10n.radar_msg_28() + u": "_qs + ui::tooLargeResult(l10n) + u'\n';
    refresh();
}

void RadarCalibrationScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const bool nonContact = !isGuidedWave(m_measType);
    const bool interface = m_measType == u"radar_meas_3";
    m_measDrop->setCurrentData(m_measType);
    m_vesselDrop->setCurrentData(m_vesselType);
    m_nozzleDrop->setCurrentData(m_nozzleType);
    for (QWidget *w : std::initializer_list<QWidget *>{m_vesselDrop, m_tankHeightCtrl, m_nozzleDrop, m_nozzleLengthCtrl})
        w->setVisible(nonContact);
    // The vertical cylinder offers the diameter too: with it the table gives volumes.
    m_tankDiameterCtrl->setVisible(nonContact
                                   && (m_vesselType == u"radar_vessel_1" || m_vesselType == u"radar_vessel_2"));
    m_prismLine->setVisible(nonContact && m_vesselType == u"radar_vessel_3");
    m_sphereDiameterCtrl->setVisible(nonContact && m_vesselType == u"radar_vessel_4");
    m_probeLengthCtrl->setVisible(!nonContact);
    m_dielectricLine->setVisible(interface);
    m_offsetCtrl->setHelperText(nonContact ? l10n.radar_msg_13() : l10n.radar_msg_20());
    m_deadZoneTopCtrl->setHelperText(nonContact ? l10n.radar_msg_15() : l10n.radar_msg_21());
    m_deadZoneBottomCtrl->setHelperText(nonContact ? l10n.radar_msg_17() : l10n.radar_msg_22());

    ui::showLine(m_warning, m_warningText);
    // The summary's last line break leaves no empty line in the card.
    m_result->setText(m_resultText.endsWith(u'\n') ? m_resultText.chopped(1) : m_resultText);
    m_resultCard->setVisible(!m_resultText.isEmpty());
    std::vector<QStringList> rows;
    for (const Row &r : m_tableRows)
        rows.push_back(cells(r));
    m_table->setRows(std::move(rows));
    m_table->setVisible(!m_tableRows.empty());
    // The note follows the type chosen now.
    m_note->setText(nonContact ? l10n.radar_msg_48() : l10n.radar_msg_47());
    m_note->setVisible(!m_tableRows.empty());
}
