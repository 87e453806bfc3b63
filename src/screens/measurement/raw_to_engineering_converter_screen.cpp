#include "screens/measurement/raw_to_engineering_converter_screen.h"

#include "ui/theme/theme.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/raw_to_engineering_converter.h"
#include "ui/frame/app_bar.h"
#include "ui/controls/hub_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/layout/sideways_scroll.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace raw_scaling;

namespace {

const QColor kAppBarColor = theme::toColor(0xFF37474F);
const QColor kRawToEngColor = theme::toColor(0xFF00695C);
const QColor kEngToRawColor = theme::toColor(0xFFE65100);

} // namespace

RawToEngineeringConverterScreen::RawToEngineeringConverterScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(kAppBarColor);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 18, 8);

    m_rawMinCtrl = ui::numberField(u"0"_qs);
    m_rawMaxCtrl = ui::numberField(u"32767"_qs);
    body->addLayout(ui::sideBySide(m_rawMinCtrl, m_rawMaxCtrl, 12));

    auto *presets = new QWidget;
    presets->setObjectName(u"scrollContent"_qs);
    auto *presetRow = new QHBoxLayout(presets);
    presetRow->setContentsMargins(0, 4, 0, 4);
    presetRow->setSpacing(8);
    for (const RawPreset &preset : rawPresets()) {
        // "-32768-32767" reads left to right on every page (a left-to-right embedding).
        auto *button = new QPushButton(u"\u202A"_qs + preset.label + u"\u202C"_qs);
        button->setAccessibleName(preset.label);
        ui::setButtonVariant(button, ui::ButtonVariant::Outlined);
        // Whole labels: the row scrolls rather than squeezing them.
        ui::keepLabelWhole(button);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        const qint64 lo = preset.rawMin;
        const qint64 hi = preset.rawMax;
        connect(button, &QPushButton::clicked, this, [this, lo, hi] {
            // Only the raw range changes; nothing is computed.
            m_rawMinCtrl->setText(QString::number(lo));
            m_rawMaxCtrl->setText(QString::number(hi));
        });
        presetRow->addWidget(button);
        m_presetButtons << button;
    }
    presetRow->addStretch(1);
    auto *presetScroll = new ui::SidewaysScroll;
    presetScroll->setContent(presets);
    body->addWidget(presetScroll);

    m_engMinCtrl = ui::numberField(u"0"_qs);
    m_engMaxCtrl = ui::numberField(u"100"_qs);
    body->addLayout(ui::sideBySide(m_engMinCtrl, m_engMaxCtrl, 12));

    m_rawCtrl = ui::numberField();
    body->addWidget(m_rawCtrl);
    m_rawToEngButton = ui::HubButton::action(kRawToEngColor, 15);
    connect(m_rawToEngButton, &QAbstractButton::clicked, this, &RawToEngineeringConverterScreen::rawToEng);
    addCalculateAction(m_rawToEngButton);
    body->addWidget(m_rawToEngButton);

    body->addSpacing(8);
    m_engCtrl = ui::numberField();
    body->addWidget(m_engCtrl);
    m_engToRawButton = ui::HubButton::action(kEngToRawColor, 15);
    connect(m_engToRawButton, &QAbstractButton::clicked, this, &RawToEngineeringConverterScreen::engToRaw);
    addCalculateAction(m_engToRawButton);
    body->addWidget(m_engToRawButton);

    m_resultLabel = ui::resultLabel(16, QFont::DemiBold);
    m_resultLabel->hide();
    body->addSpacing(8);
    body->addWidget(m_resultLabel);

    m_note = ui::noteLabel();
    body->addSpacing(8);
    body->addWidget(m_note);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void RawToEngineeringConverterScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.raw_msg_1());
    m_rawMinCtrl->setLabel(l10n.raw_msg_2());
    m_rawMaxCtrl->setLabel(l10n.raw_msg_3());
    m_engMinCtrl->setLabel(l10n.raw_msg_4());
    m_engMaxCtrl->setLabel(l10n.raw_msg_5());
    m_rawCtrl->setLabel(l10n.raw_msg_6());
    m_rawToEngButton->setLabel(l10n.raw_msg_7());
    m_engCtrl->setLabel(l10n.raw_msg_8());
    m_engToRawButton->setLabel(l10n.raw_msg_9());
    m_note->setText(l10n.raw_msg_13());
}


bool RawToEngineeringConverterScreen::refuseNotFinite(ui::NumberField *value)
{
    // A value typed that is not finite is refused under its field, with no result.
    bool refused = false;
    for (ui::NumberField *field : {m_rawMinCtrl, m_rawMaxCtrl, m_engMinCtrl, m_engMaxCtrl, value})
        refused = field->refuseNotFinite() || refused;
    // The other direction's value is not read.
    (value == m_rawCtrl ? m_engCtrl : m_rawCtrl)->clearRule();
    if (refused)
        setResult(QString());
    return refused;
}

void RawToEngineeringConverterScreen::rawToEng()
{
    if (refuseNotFinite(m_rawCtrl))
        return;
    const Ranges r{m_rawMinCtrl->text(), m_rawMaxCtrl->text(), m_engMinCtrl->text(), m_engMaxCtrl->text()};
    const std::optional<double> eng = raw_scaling::rawToEng(r, m_rawCtrl->text());
    const AppLocalizations &l10n = AppLocalizations::of();
    if (!eng) {
        setResult(l10n.raw_msg_10());
        return;
    }
    // A zero span or an overflow: the dash with its word, and the other field kept.
    setResult(l10n.raw_msg_11(ui::fixedOrTooLarge(l10n, *eng, raw_scaling::kEngDecimals)));
    if (std::isfinite(*eng))
        m_engCtrl->setText(core::toFixed(*eng, raw_scaling::kEngDecimals));
}

void RawToEngineeringConverterScreen::engToRaw()
{
    if (refuseNotFinite(m_engCtrl))
        return;
    const Ranges r{m_rawMinCtrl->text(), m_rawMaxCtrl->text(), m_engMinCtrl->text(), m_engMaxCtrl->text()};
    const std::optional<double> raw = raw_scaling::engToRaw(r, m_engCtrl->text());
    const AppLocalizations &l10n = AppLocalizations::of();
    if (!raw) {
        setResult(l10n.raw_msg_10());
        return;
    }
    setResult(l10n.raw_msg_12(ui::fixedOrTooLarge(l10n, *raw, raw_scaling::kRawDecimals)));
    if (std::isfinite(*raw))
        m_rawCtrl->setText(core::toFixed(*raw, raw_scaling::kRawDecimals));
}

void RawToEngineeringConverterScreen::setResult(const QString &text)
{
    m_result = text;
    m_resultLabel->setText(text);
    m_resultLabel->setVisible(!text.isEmpty());
}
