#include "screens/measurement/capacitor_calculator_screen.h"

#include "app/theme/theme.h"
#include "l10n/app_localizations.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/drop_down.h"
#include "ui/form_grid.h"
#include "ui/language_menu_action.h"
#include "ui/style.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace capacitor;

namespace {

constexpr int kMaxCardWidth = 480;
const QColor kOutline = theme::toColor(0xFF1F2937);
const QColor kLightOutline = theme::toColor(0xFF9CA3AF);

// The mode texts, the same in every language.
constexpr QStringView kModeLabel = u"Mod";
constexpr QStringView kColorsToValue = u"Renk → Değer";
constexpr QStringView kValueToColors = u"Değer → Renk";
constexpr QStringView kCapacitanceLabel = u"Kapasite";

bool isPale(const QString &code)
{
    return code == u"none" || code == u"white";
}

// A small round swatch of a band's colour, with a cross for "none" and white; faint while its
// row is disabled.
class Swatch : public QWidget
{
public:
    Swatch() { setFixedSize(22, 22); }
    void setCode(const QString &code)
    {
        m_code = code;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            p.setOpacity(0.55);
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(isPale(m_code) ? kLightOutline : kOutline, 1));
        p.setBrush(QColor::fromRgba(displayColor(m_code)));
        p.drawEllipse(circle);
        if (isPale(m_code)) {
            p.setPen(QPen(kLightOutline, 1.5));
            const QRectF cross = circle.adjusted(6, 6, -6, -6);
            p.drawLine(cross.topLeft(), cross.bottomRight());
            p.drawLine(cross.topRight(), cross.bottomLeft());
        }
    }

private:
    QString m_code;
};

} // namespace

// One band: its label and drop-down of colour names, and the swatch of the chosen colour.
class CapacitorCalculatorScreen::BandRow : public QWidget
{
public:
    BandRow(const QStringList &codes, std::function<void(const QString &)> onChange)
        : m_codes(codes)
        , m_dropDown(new ui::DropDown)
        , m_swatch(new Swatch)
    {
        for (const QString &code : codes)
            m_dropDown->addItem(code, code);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(m_dropDown, 1);
        // The swatch stands level with the middle of the drop-down's box.
        m_dropDown->combo()->ensurePolished();
        auto *swatchColumn = new QVBoxLayout;
        swatchColumn->setContentsMargins(0, 0, 0, qMax(0, (m_dropDown->combo()->sizeHint().height() - m_swatch->height()) / 2));
        swatchColumn->addStretch(1);
        swatchColumn->addWidget(m_swatch);
        row->addLayout(swatchColumn);
        connect(m_dropDown, &ui::DropDown::currentIndexChanged, this, [this, onChange](int index) {
            if (index >= 0 && index < m_codes.size())
                onChange(m_codes[index]);
        });
    }

    void setLabel(const QString &label) { m_dropDown->setLabel(label); }
    void setNames(const QStringList &names) { m_dropDown->setItemTexts(names); }
    const QStringList &codes() const { return m_codes; }

    // Shows the code without reporting a change.
    void setCode(const QString &code)
    {
        const QSignalBlocker block(m_dropDown);
        m_dropDown->setCurrentData(code);
        m_swatch->setCode(code);
    }

    void setUsable(bool usable)
    {
        m_dropDown->setEnabled(usable);
        m_swatch->setEnabled(usable);
    }

private:
    QStringList m_codes;
    ui::DropDown *m_dropDown;
    Swatch *m_swatch;
};

// The capacitor: a body rounded more at the top than at the bottom with four band slots (1st
// and 2nd digit, multiplier, tolerance) and two leads below.
class CapacitorCalculatorScreen::CapacitorVisual : public QWidget
{
public:
    CapacitorVisual() { setFixedHeight(65 + 24 + 8); }

    void setBands(const Bands &bands)
    {
        m_bands = bands;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        constexpr qreal bodyW = 120, bodyH = 65, leadW = 4, leadH = 24, leadGap = 30;
        const qreal left = (width() - bodyW) / 2;
        const qreal top = 4;
        const QColor leadColor = theme::toColor(0xFF9CA3AF);
        p.setPen(Qt::NoPen);
        p.setBrush(leadColor);
        const qreal centre = width() / 2.0;
        p.drawRoundedRect(QRectF(centre - leadGap / 2 - leadW / 2, top + bodyH - 2, leadW, leadH), 2, 2);
        p.drawRoundedRect(QRectF(centre + leadGap / 2 - leadW / 2, top + bodyH - 2, leadW, leadH), 2, 2);

        // Corners of 30 at the top and 15 at the bottom.
        const QRectF body(left, top, bodyW, bodyH);
        QPainterPath path;
        path.moveTo(body.left() + 30, body.top());
        path.lineTo(body.right() - 30, body.top());
        path.arcTo(QRectF(body.right() - 60, body.top(), 60, 60), 90, -90);
        path.lineTo(body.right(), body.bottom() - 15);
        path.arcTo(QRectF(body.right() - 30, body.bottom() - 30, 30, 30), 0, -90);
        path.lineTo(body.left() + 15, body.bottom());
        path.arcTo(QRectF(body.left(), body.bottom() - 30, 30, 30), 270, -90);
        path.lineTo(body.left(), body.top() + 30);
        path.arcTo(QRectF(body.left(), body.top(), 60, 60), 180, -90);
        path.closeSubpath();
        p.setBrush(theme::toColor(0xFFE5E7EB));
        p.setPen(QPen(leadColor, 2));
        p.drawPath(path);

        const QString codes[4] = {m_bands.digit1, m_bands.digit2, m_bands.multiplier, m_bands.tolerance};
        constexpr qreal slotW = 14, slotH = 48;
        const qreal gap = (bodyW - 4 * slotW) / 5;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < 4; ++i) {
            const int position = rtl ? 3 - i : i;
            const QRectF slot(body.left() + gap + position * (slotW + gap), body.top() + (bodyH - slotH) / 2, slotW, slotH);
            p.setBrush(QColor::fromRgba(displayColor(codes[i])));
            p.setPen(QPen(isPale(codes[i]) ? kLightOutline : kOutline, 1));
            p.drawRoundedRect(slot, 3, 3);
        }
    }

private:
    Bands m_bands;
};

CapacitorCalculatorScreen::CapacitorCalculatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackButtonVisible(true);
    m_appBar->addActionWidget(new ui::LanguageMenuAction);
    connect(m_appBar, &ui::AppBar::backRequested, this, &CapacitorCalculatorScreen::pop);

    auto *card = new ui::Card;
    card->setPadding(16);
    card->setMaximumWidth(kMaxCardWidth);
    auto *body = card->contentLayout();
    body->setSpacing(12);

    m_heading = new QLabel;
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    ui::setTextRole(m_heading, ui::TextRole::TitleLarge);
    body->addWidget(m_heading);

    // Mode.
    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(8);
    m_modeLabel = new QLabel(kModeLabel.toString());
    ui::setTextRole(m_modeLabel, ui::TextRole::TitleSmall);
    m_colorsChip = new QPushButton(kColorsToValue.toString());
    m_valueChip = new QPushButton(kValueToColors.toString());
    connect(m_colorsChip, &QPushButton::clicked, this, [this] { setMode(CapacitorMode::colorsToValue); });
    connect(m_valueChip, &QPushButton::clicked, this, [this] { setMode(CapacitorMode::valueToColors); });
    // The chips stand side by side while both fit, else one above the other.
    m_chips = new ui::FormGrid;
    m_chips->setSpacing(8, 6);
    m_chips->addCell(m_colorsChip);
    m_chips->addCell(m_valueChip);
    const int chipWidth = qMax(m_colorsChip->sizeHint().width(), m_valueChip->sizeHint().width());
    m_chips->setThresholds(2 * chipWidth + 8, 0);
    modeRow->addWidget(m_modeLabel, 0, Qt::AlignVCenter);
    modeRow->addWidget(m_chips, 1);
    body->addLayout(modeRow);

    // Value input.
    m_valueBox = new QWidget;
    auto *valueRow = new QHBoxLayout(m_valueBox);
    valueRow->setContentsMargins(0, 0, 0, 0);
    valueRow->setSpacing(8);
    m_valueCtrl = new ui::NumberField(ui::NumberField::Filter::None);
    m_valueCtrl->setLabel(kCapacitanceLabel.toString());
    m_valueCtrl->setText(u"1.0"_qs);
    m_valueCtrl->setHint(u"10"_qs);
    m_unitDropDown = new ui::DropDown;
    for (const Unit &unit : units())
        m_unitDropDown->addItem(unit.symbol, unit.symbol);
    m_unitDropDown->setCurrentData(m_unit);
    m_unitDropDown->combo()->setMinimumContentsLength(3);
    valueRow->addWidget(m_valueCtrl, 1, Qt::AlignBottom);
    valueRow->addWidget(m_unitDropDown, 0, Qt::AlignBottom);
    connect(m_valueCtrl, &ui::TextField::textChanged, this, [this] { recalculateFromValue(); });
    connect(m_unitDropDown, &ui::DropDown::currentIndexChanged, this, [this] {
        m_unit = m_unitDropDown->currentData().toString();
        recalculateFromValue();
    });
    m_valueBox->hide();
    body->addWidget(m_valueBox);

    m_visual = new CapacitorVisual;
    body->addWidget(m_visual);

    const auto valueBand = [this](QString Bands::*band) {
        return [this, band](const QString &code) {
            if (m_syncing)
                return;
            m_bands.*band = code;
            updateResultUsingBands();
        };
    };
    m_digit1Row = new BandRow(digitCodes(), valueBand(&Bands::digit1));
    m_digit2Row = new BandRow(digitCodes(), valueBand(&Bands::digit2));
    m_multiplierRow = new BandRow(digitCodes(), valueBand(&Bands::multiplier));
    m_toleranceRow = new BandRow(toleranceCodes(), [this](const QString &code) {
        if (m_syncing)
            return;
        m_bands.tolerance = code;
        recalculate();
    });
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_multiplierRow, m_toleranceRow})
        body->addWidget(row);

    m_calculateButton = new QPushButton;
    connect(m_calculateButton, &QPushButton::clicked, this, &CapacitorCalculatorScreen::recalculate);
    body->addWidget(m_calculateButton);

    m_resultLabel = new QLabel;
    m_resultLabel->setTextFormat(Qt::PlainText);
    m_resultLabel->setWordWrap(true);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont resultFont = m_resultLabel->font();
    resultFont.setPixelSize(22);
    resultFont.setWeight(QFont::Bold);
    m_resultLabel->setFont(resultFont);
    body->addWidget(m_resultLabel);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(u"scrollContent"_qs);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(12, 16, 12, 16);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(card, 1000);
    centred->addStretch(1);
    outer->addLayout(centred);
    outer->addStretch(1);
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(scroll, 1);

    retranslate();
    // The result of the initial bands, as after the first frame.
    updateResultUsingBands();
}

CapacitorCalculatorScreen::~CapacitorCalculatorScreen() = default;

QString CapacitorCalculatorScreen::localizedName(const QString &code) const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    using Text = QString (AppLocalizations::*)() const;
    static const std::pair<const char16_t *, Text> names[] = {
        {u"black", &AppLocalizations::cap_msg_9},   {u"brown", &AppLocalizations::cap_msg_10},
        {u"red", &AppLocalizations::cap_msg_11},    {u"orange", &AppLocalizations::cap_msg_12},
        {u"yellow", &AppLocalizations::cap_msg_13}, {u"green", &AppLocalizations::cap_msg_14},
        {u"blue", &AppLocalizations::cap_msg_15},   {u"violet", &AppLocalizations::cap_msg_16},
        {u"grey", &AppLocalizations::cap_msg_17},   {u"white", &AppLocalizations::cap_msg_18},
        {u"gold", &AppLocalizations::cap_msg_19},   {u"silver", &AppLocalizations::cap_msg_20},
        {u"none", &AppLocalizations::cap_msg_21},
    };
    for (const auto &[c, text] : names)
        if (code == QStringView(c))
            return (l10n.*text)();
    return code;
}

void CapacitorCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.cap_msg_1());
    m_heading->setText(l10n.cap_msg_2());
    const std::pair<BandRow *, QString> rows[] = {
        {m_digit1Row, l10n.cap_msg_3()},
        {m_digit2Row, l10n.cap_msg_4()},
        {m_multiplierRow, l10n.cap_msg_5()},
        {m_toleranceRow, l10n.cap_msg_6()},
    };
    for (const auto &[row, label] : rows) {
        row->setLabel(label);
        QStringList names;
        for (const QString &code : row->codes())
            names << localizedName(code);
        row->setNames(names);
    }
    m_calculateButton->setText(ui::escapeMnemonic(l10n.cap_msg_7()));
    showState();
}

void CapacitorCalculatorScreen::setMode(CapacitorMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == CapacitorMode::colorsToValue)
        updateResultUsingBands();
    else
        recalculateFromValue();
}

void CapacitorCalculatorScreen::updateResultUsingBands()
{
    m_result = resultFromBands(m_bands);
    showState();
}

void CapacitorCalculatorScreen::recalculateFromValue()
{
    if (m_syncing)
        return;
    const ValueResult r = fromValue(m_valueCtrl->text(), m_unit, m_bands);
    if (r.outcome == ValueOutcome::Found)
        m_bands = r.bands;
    m_result = r.text;
    showState();
}

void CapacitorCalculatorScreen::recalculate()
{
    if (m_mode == CapacitorMode::colorsToValue)
        updateResultUsingBands();
    else
        recalculateFromValue();
}

void CapacitorCalculatorScreen::showState()
{
    m_syncing = true;
    const bool colorsMode = m_mode == CapacitorMode::colorsToValue;
    ui::setButtonVariant(m_colorsChip, colorsMode ? ui::ButtonVariant::Filled : ui::ButtonVariant::Text);
    ui::setButtonVariant(m_valueChip, colorsMode ? ui::ButtonVariant::Text : ui::ButtonVariant::Filled);
    m_valueBox->setVisible(!colorsMode);
    m_digit1Row->setCode(m_bands.digit1);
    m_digit2Row->setCode(m_bands.digit2);
    m_multiplierRow->setCode(m_bands.multiplier);
    m_toleranceRow->setCode(m_bands.tolerance);
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_multiplierRow})
        row->setUsable(colorsMode);
    m_visual->setBands(m_bands);
    m_resultLabel->setText(m_result);
    m_resultLabel->setVisible(!m_result.isEmpty());
    m_syncing = false;
}
