#include "screens/calibration/ultrasonic_flow_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/controls/segmented_button.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using ui::fieldRow;

namespace {

// The beam's angle as typed, refused under its field unless it passes `lowest` and lies below
// 90 °.
std::optional<double> beamAngle(ui::NumberField *field, const core::FieldRule &lowest)
{
    const std::optional<double> angle = field->checkRule(ultrasonic::read(field->text()), lowest);
    return angle ? field->checkRule(angle, core::FieldRule::below(90, u"°"_qs)) : std::nullopt;
}

} // namespace

UltrasonicFlowScreen::UltrasonicFlowScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    m_modeButton = new ui::SegmentedButton;
    m_modeButton->addSegment(QString(), int(Mode::TransitTime));
    m_modeButton->addSegment(QString(), int(Mode::Doppler));
    connect(m_modeButton, &ui::SegmentedButton::currentIndexChanged, this,
            [this] { setMode(Mode(m_modeButton->currentData().toInt())); });
    body->addWidget(m_modeButton);

    ui::Card *pipeCard = ui::titledCard(m_pipeTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold));
    m_outerDiameter = ui::numberField(u"114.3"_qs);
    m_wallThickness = ui::numberField(u"3.6"_qs);
    m_density = ui::numberField(u"1000"_qs);
    m_viscosity = ui::numberField(u"1"_qs);
    m_soundSpeed = ui::numberField(u"1480"_qs);
    pipeCard->contentLayout()->addLayout(fieldRow({{m_outerDiameter, 0}, {m_wallThickness, 0}}, 12));
    pipeCard->contentLayout()->addLayout(fieldRow({{m_density, 0}, {m_viscosity, 0}}, 12));
    pipeCard->contentLayout()->addWidget(m_soundSpeed);
    body->addWidget(pipeCard);

    m_targetFlow = ui::numberField(u"0"_qs);

    m_transitCard = ui::titledCard(m_transitTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold));
    m_transitAngle = ui::numberField(u"45"_qs);
    m_pathCount = ui::numberField(u"2"_qs);
    m_deltaT = ui::numberField(u"120"_qs);
    m_transitCard->contentLayout()->addLayout(fieldRow({{m_transitAngle, 0}, {m_pathCount, 0}}, 12));
    m_transitCard->contentLayout()->addWidget(m_deltaT);
    m_transitButton = ui::oneLineIconButton(u"calculate", ui::ButtonVariant::Filled, 18);
    connect(m_transitButton, &QPushButton::clicked, this, &UltrasonicFlowScreen::calcTransit);
    addCalculateAction(m_transitButton);
    m_transitCard->contentLayout()->addWidget(m_transitButton, 0, Qt::AlignLeading);
    body->addWidget(m_transitCard);

    m_dopplerCard = ui::titledCard(m_dopplerTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold));
    m_carrierFrequency = ui::numberField(u"1e6"_qs);
    m_dopplerAngle = ui::numberField(u"60"_qs);
    m_deltaF = ui::numberField(u"450"_qs);
    m_dopplerCard->contentLayout()->addLayout(fieldRow({{m_carrierFrequency, 0}, {m_dopplerAngle, 0}}, 12));
    m_dopplerCard->contentLayout()->addWidget(m_deltaF);
    m_dopplerButton = ui::oneLineIconButton(u"calculate", ui::ButtonVariant::Filled, 18);
    connect(m_dopplerButton, &QPushButton::clicked, this, &UltrasonicFlowScreen::calcDoppler);
    addCalculateAction(m_dopplerButton);
    m_dopplerCard->contentLayout()->addWidget(m_dopplerButton, 0, Qt::AlignLeading);
    body->addWidget(m_dopplerCard);

    m_resultsCard = ui::titledCard(m_resultsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold));
    m_resultsCard->contentLayout()->setSpacing(4);
    for (int i = 0; i < 5; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        QLabel *label = ui::plainLabel();
        label->setFixedWidth(140);
        QLabel *value = ui::resultLabel();
        row->addWidget(label, 0, Qt::AlignTop);
        row->addWidget(value, 1, Qt::AlignTop);
        m_resultsCard->contentLayout()->addLayout(row);
        m_rows << std::pair{label, value};
    }
    body->addWidget(m_resultsCard);

    ui::Card *tips = ui::titledCard(m_tipsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold));
    m_tips = ui::plainLabel();
    tips->contentLayout()->addWidget(m_tips);
    body->addWidget(tips);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void UltrasonicFlowScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.ultra_msg_1());
    // The choice stands under the title, which names it.
    m_modeButton->setAccessibleName(l.ultra_msg_1());
    m_modeButton->setSegmentLabel(0, l.ultra_cat_transit());
    m_modeButton->setSegmentLabel(1, l.ultra_cat_doppler());
    m_pipeTitle->setText(l.ultra_msg_2());
    m_outerDiameter->setLabel(l.ultra_msg_3());
    m_wallThickness->setLabel(l.ultra_msg_4());
    m_density->setLabel(l.ultra_msg_5());
    m_viscosity->setLabel(l.ultra_msg_6());
    m_soundSpeed->setLabel(l.ultra_msg_7());
    m_transitTitle->setText(l.ultra_msg_8());
    m_transitAngle->setLabel(l.ultra_msg_9());
    m_pathCount->setLabel(l.ultra_msg_10());
    m_deltaT->setLabel(l.ultra_msg_11());
    m_dopplerTitle->setText(l.ultra_msg_14());
    m_carrierFrequency->setLabel(l.ultra_msg_15());
    m_dopplerAngle->setLabel(l.ultra_msg_9());
    m_deltaF->setLabel(l.ultra_msg_16());
    m_transitButton->setText(ui::escapeMnemonic(l.ultra_msg_13()));
    m_dopplerButton->setText(ui::escapeMnemonic(l.ultra_msg_13()));
    m_resultsTitle->setText(l.ultra_msg_18());
    m_rows[0].first->setText(l.ultra_msg_19());
    m_rows[1].first->setText(l.ultra_msg_20());
    m_rows[2].first->setText(l.ultra_msg_21());
    m_rows[3].first->setText(l.ultra_msg_22());
    m_rows[4].first->setText(l.ultra_msg_23());
    m_tipsTitle->setText(l.ultra_msg_24());
    m_tips->setText(l.ultra_msg_25());
    refresh();
}

void UltrasonicFlowScreen::setMode(Mode mode)
{
    m_mode = mode;
    refresh();
}

ultrasonic::Pipe UltrasonicFlowScreen::pipe() const
{
    using ultrasonic::read;
    return {read(m_outerDiameter->text()), read(m_wallThickness->text()), read(m_density->text()),
            read(m_viscosity->text()),     read(m_soundSpeed->text()),    read(m_targetFlow->text())};
}

bool UltrasonicFlowScreen::refuseNotFinite(std::initializer_list<ui::NumberField *> fields)
{
    // A value typed that is not finite is refused under its field, with no result; the target
    // flow and the pipe count for both principles.
    bool refused = false;
    for (ui::NumberField *field :
         {m_outerDiameter, m_wallThickness, m_density, m_viscosity, m_soundSpeed, m_targetFlow})
        refused = field->refuseNotFinite() || refused;
    for (ui::NumberField *field : fields)
        refused = field->refuseNotFinite() || refused;
    if (refused) {
        m_result.reset();
        refresh();
    }
    return refused;
}

void UltrasonicFlowScreen::calcTransit()
{
    using ultrasonic::read;
    m_dopplerAngle->clearRule();
    for (ui::NumberField *field : {m_carrierFrequency, m_deltaF})
        field->clearRule();
    if (refuseNotFinite({m_pathCount, m_deltaT}))
        return;
    // The beam crosses the pipe at an angle between 0 and 90 °: sin θ and cos θ positive.
    const std::optional<double> angle = beamAngle(m_transitAngle, core::FieldRule::above(0, u"°"_qs));
    if (!angle) {
        m_result.reset();
        refresh();
        return;
    }
    if (auto r = ultrasonic::transitTime(pipe(), *angle, read(m_pathCount->text()), read(m_deltaT->text()))) {
        m_result = r;
        refresh();
    }
}

void UltrasonicFlowScreen::calcDoppler()
{
    using ultrasonic::read;
    m_transitAngle->clearRule();
    for (ui::NumberField *field : {m_pathCount, m_deltaT})
        field->clearRule();
    if (refuseNotFinite({m_carrierFrequency, m_deltaF}))
        return;
    // cos θ positive: an angle from 0 to below 90 °.
    const std::optional<double> angle = beamAngle(m_dopplerAngle, core::FieldRule::atLeast(0, u"°"_qs));
    if (!angle) {
        m_result.reset();
        refresh();
        return;
    }
    if (auto r = ultrasonic::doppler(pipe(), read(m_carrierFrequency->text()), *angle, read(m_deltaF->text()))) {
        m_result = r;
        refresh();
    }
}

void UltrasonicFlowScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool transit = m_mode == Mode::TransitTime;
    m_modeButton->setCurrentData(int(m_mode));
    m_transitCard->setVisible(transit);
    m_dopplerCard->setVisible(!transit);
    // The target flow goes to the card of the chosen principle, above its button.
    QVBoxLayout *card = (transit ? m_transitCard : m_dopplerCard)->contentLayout();
    if (card->indexOf(m_targetFlow) < 0) {
        (transit ? m_dopplerCard : m_transitCard)->contentLayout()->removeWidget(m_targetFlow);
        card->insertWidget(card->count() - 1, m_targetFlow);
        m_targetFlow->show();
    }
    m_targetFlow->setLabel(transit ? l.ultra_msg_12() : l.ultra_msg_17());

    m_resultsCard->setVisible(m_result.has_value());
    if (!m_result)
        return;
    // A value past the largest number (huge inputs) reads as the dash with its word.
    const auto value = [&](double v, int decimals, QStringView unit) {
        return std::isfinite(v) ? core::toFixed(v, decimals) + unit.toString() : ui::tooLargeResult(l);
    };
    m_rows[0].second->setText(value(m_result->velocity, 4, u" m/s"));
    m_rows[1].second->setText(value(m_result->flow, 4, u" m³/h"));
    m_rows[2].second->setText(value(m_result->reynolds, 0, u""));
    const bool dt = m_result->expectedDt.has_value();
    const bool df = m_result->expectedDf.has_value();
    m_rows[3].second->setText(dt ? value(*m_result->expectedDt, 2, u" ns") : QString());
    m_rows[4].second->setText(df ? value(*m_result->expectedDf, 1, u" Hz") : QString());
    m_rows[3].first->setVisible(dt);
    m_rows[3].second->setVisible(dt);
    m_rows[4].first->setVisible(df);
    m_rows[4].second->setVisible(df);
}

QList<std::pair<QString, QString>> UltrasonicFlowScreen::resultRows() const
{
    QList<std::pair<QString, QString>> out;
    if (m_resultsCard->isHidden())
        return out;
    for (const auto &[label, value] : m_rows)
        if (!label->isHidden())
            out.append({label->text(), value->text()});
    return out;
}
