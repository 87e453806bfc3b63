#include "screens/measurement/pt100_screen.h"

#include "ui/text/line_height.h"
#include "ui/theme/theme.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/pt100.h"
#include "ui/kernel/style.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The Material glyph "input".
constexpr char16_t kInputGlyph = 0xE890;
const QString kTempToRes = QStringLiteral("temp_to_res");
const QString kResToTemp = QStringLiteral("res_to_temp");

// A glyph of the Material icon font that the kit's name table lacks.
QPixmap glyphPixmap(char16_t codePoint, int size, const QColor &color)
{
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont f(ui::Icon::family(ui::Icon::Style::Filled));
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString(QChar(codePoint)));
    return pixmap;
}

} // namespace

Pt100UI::Pt100UI(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(theme::toColor(0xFF283593));
    m_appBar->setElevation(2);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(20, 20, 20, 20);
    body->setSpacing(0);

    m_modeDropDown = new ui::DropDown;
    m_modeDropDown->addItem(QString(), kTempToRes);
    m_modeDropDown->addItem(QString(), kResToTemp);
    connect(m_modeDropDown, &ui::DropDown::currentIndexChanged, this, [this](int) {
        m_mode = m_modeDropDown->currentData().toString();
        m_inputController->clearRule();
        setResult(QString());
        retranslate();
    });
    body->addWidget(m_modeDropDown);
    body->addSpacing(16);

    m_inputController = new ui::NumberField;
    m_inputController->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_inputController->setTrailingIcon(glyphPixmap(kInputGlyph, 24, theme::colors().onSurfaceVariant));
    connect(m_inputController, &ui::TextField::returnPressed, this, &Pt100UI::calculate);
    body->addWidget(m_inputController);
    body->addSpacing(16);

    m_calculateButton = ui::HubButton::action(theme::toColor(0xFF283593), 17, ui::Icon::material(u"calculate"));
    connect(m_calculateButton, &QAbstractButton::clicked, this, &Pt100UI::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);
    body->addSpacing(24);

    m_resultBox = new ui::Card;
    m_resultBox->setColor(theme::toColor(0xFFE8EAF6));
    m_resultBox->setBorderColor(theme::toColor(0xFF3F51B5));
    m_resultBox->setElevation(0);
    m_resultBox->setRadius(12);
    m_resultBox->setPadding(16);
    m_resultLabel = ui::resultLabel(16);
    ui::setLineHeight(m_resultLabel, 1.4);
    m_resultLabel->setObjectName(u"pt100Result"_qs);
    m_resultBox->contentLayout()->addWidget(m_resultLabel);
    m_resultBox->hide();
    body->addWidget(m_resultBox);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void Pt100UI::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.pt100_msg_1());
    m_modeDropDown->setLabel(l10n.pt100_msg_2());
    m_modeDropDown->setItemTexts({l10n.pt100_msg_3(), l10n.pt100_msg_4()});
    m_inputController->setLabel(m_mode == kTempToRes ? l10n.pt100_msg_5() : l10n.pt100_msg_6());
    m_calculateButton->setLabel(l10n.pt100_msg_7());
}

void Pt100UI::setResult(const QString &text)
{
    m_result = text;
    m_resultLabel->setText(text);
    m_resultBox->setVisible(!text.isEmpty());
}

void Pt100UI::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString text = m_inputController->text().trimmed().replace(u',', u'.');
    if (text.isEmpty()) {
        setResult(l10n.pt100_msg_8());
        return;
    }
    // A value that is not finite is no temperature or resistance: answered as unreadable text is.
    std::optional<double> value = core::parseDecimal(text);
    if (value && !std::isfinite(*value))
        value.reset();
    const auto bands = [&](double t) {
        const double a = Pt100Converter::toleranceClassA(t);
        const double b = Pt100Converter::toleranceClassB(t);
        return l10n.pt100_msg_15(core::toFixed(a, 2), core::toFixed(t - a, 2), core::toFixed(t + a, 2)) + u'\n'
               + l10n.pt100_msg_16(core::toFixed(b, 2), core::toFixed(t - b, 2), core::toFixed(t + b, 2));
    };
    if (m_mode == kTempToRes) {
        if (!value) {
            m_inputController->clearRule();
            setResult(l10n.pt100_msg_9());
            return;
        }
        // No temperature lies below absolute zero: said under the field, with no result.
        if (!m_inputController->checkRule(value, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))) {
            setResult({});
            return;
        }
        m_inputController->clearRule();
        const std::optional<double> r = Pt100Converter::temperatureToResistance(*value);
        if (!r) {
            setResult(l10n.pt100_msg_10());
            return;
        }
        setResult(l10n.pt100_msg_13(core::toFixed(*value, 1), core::toFixed(*r, 2)) + u'\n' + bands(*value));
    } else {
        m_inputController->clearRule();
        if (!value) {
            setResult(l10n.pt100_msg_11());
            return;
        }
        const std::optional<double> t = Pt100Converter::resistanceToTemperature(*value);
        if (!t) {
            setResult(l10n.pt100_msg_12());
            return;
        }
        setResult(l10n.pt100_msg_14(core::toFixed(*value, 2), core::toFixed(*t, 1)) + u'\n' + bands(*t));
    }
}
