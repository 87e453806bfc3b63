#include "screens/measurement/resistor_calculator_screen.h"

#include "app/theme/theme.h"
#include "l10n/app_localizations.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/drop_down.h"
#include "ui/form_grid.h"
#include "ui/icon.h"
#include "ui/language_menu_action.h"
#include "ui/style.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace resistor;

namespace {

constexpr int kMaxCardWidth = 480;
const QColor kOutline = theme::toColor(0xFF1F2937);
const QColor kEmptyOutline = theme::toColor(0xFF9CA3AF);

QLabel *plainLabel(ui::TextRole role)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ui::setTextRole(label, role);
    return label;
}

// A small round swatch of a band's colour; drawn faint while its row is disabled.
class Swatch : public QWidget
{
public:
    Swatch() { setFixedSize(22, 22); }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            p.setOpacity(0.55);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(m_color);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QColor m_color;
};

} // namespace

// One band: its label and drop-down of colour names, and the swatch of the chosen colour.
class ResistorColorCodeScreen::BandRow : public QWidget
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
        m_swatch->setColor(QColor::fromRgba(displayColor(code)));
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

// The resistor: a rounded body between two leads with six band slots, in the order 1st, 2nd,
// 3rd digit, multiplier, tolerance, 6th band; slots the band count leaves out stay empty.
class ResistorColorCodeScreen::ResistorVisual : public QWidget
{
public:
    ResistorVisual() { setFixedHeight(56); }

    void setBands(const Bands &bands, int bandCount)
    {
        m_bands = bands;
        m_bandCount = bandCount;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        constexpr qreal bodyW = 180, bodyH = 40, leadW = 26, leadH = 6;
        const qreal total = bodyW + 2 * leadW;
        const QPointF origin((width() - total) / 2, (height() - bodyH) / 2);
        const QColor grey = theme::toColor(0xFFD1D5DB);
        const QColor leadColor = theme::toColor(0xFF9CA3AF);
        p.setPen(Qt::NoPen);
        p.setBrush(leadColor);
        p.drawRoundedRect(QRectF(origin.x(), origin.y() + (bodyH - leadH) / 2, leadW, leadH), 3, 3);
        p.drawRoundedRect(QRectF(origin.x() + leadW + bodyW, origin.y() + (bodyH - leadH) / 2, leadW, leadH), 3, 3);
        const QRectF body(origin.x() + leadW, origin.y(), bodyW, bodyH);
        p.setBrush(grey);
        p.drawRoundedRect(body, 12, 12);

        const QString codes[6] = {m_bands.digit1,     m_bands.digit2,    m_bands.digit3,
                                  m_bands.multiplier, m_bands.tolerance, m_bands.ppm};
        const bool present[6] = {true, true, m_bandCount >= 5, true, true, m_bandCount == 6};
        constexpr qreal slotW = 14, slotH = 36;
        const qreal gap = (bodyW - 6 * slotW) / 7;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < 6; ++i) {
            const int position = rtl ? 5 - i : i;
            const QRectF slot(body.left() + gap + position * (slotW + gap), body.top() + (bodyH - slotH) / 2, slotW, slotH);
            if (present[i]) {
                p.setBrush(QColor::fromRgba(displayColor(codes[i])));
                p.setPen(QPen(kOutline, 1));
            } else {
                QColor outline = kEmptyOutline;
                outline.setAlphaF(0.6f);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(outline, 1));
            }
            p.drawRoundedRect(slot, 3, 3);
        }
    }

private:
    Bands m_bands;
    int m_bandCount = 4;
};

ResistorColorCodeScreen::ResistorColorCodeScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackButtonVisible(true);
    m_appBar->addActionWidget(new ui::LanguageMenuAction);
    connect(m_appBar, &ui::AppBar::backRequested, this, &ResistorColorCodeScreen::pop);

    // The strip under the title.
    auto *stripBar = new QWidget;
    stripBar->setObjectName(u"scrollContent"_qs);
    auto *stripRow = new QHBoxLayout(stripBar);
    stripRow->setContentsMargins(12, 10, 12, 0);
    auto *stripCard = new ui::Card;
    stripCard->setElevation(0);
    stripCard->setRadius(14);
    stripCard->setColor(theme::colors().secondaryContainer);
    stripCard->setPadding(12, 4, 12, 4);
    auto *stripContent = new QHBoxLayout;
    stripContent->setSpacing(6);
    auto *linkIcon = new QLabel;
    linkIcon->setPixmap(ui::Icon::pixmap(u"link", 16, theme::colors().onSecondaryContainer));
    m_strip = plainLabel(ui::TextRole::LabelMedium);
    m_strip->setWordWrap(false);
    stripContent->addWidget(linkIcon);
    stripContent->addWidget(m_strip);
    stripCard->contentLayout()->addLayout(stripContent);
    stripRow->addStretch(1);
    stripRow->addWidget(stripCard);
    stripRow->addStretch(1);

    auto *card = new ui::Card;
    card->setPadding(16);
    card->setMaximumWidth(kMaxCardWidth);
    auto *body = card->contentLayout();
    body->setSpacing(12);

    m_heading = plainLabel(ui::TextRole::TitleLarge);
    m_intro = plainLabel(ui::TextRole::BodySmall);
    body->addWidget(m_heading);
    body->addWidget(m_intro);

    // Mode.
    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(8);
    m_modeLabel = plainLabel(ui::TextRole::TitleSmall);
    m_colorsChip = new QPushButton;
    m_valueChip = new QPushButton;
    connect(m_colorsChip, &QPushButton::clicked, this, [this] { setMode(ResistorMode::colorsToValue); });
    connect(m_valueChip, &QPushButton::clicked, this, [this] { setMode(ResistorMode::valueToColors); });
    // The chips stand side by side while both fit, else one above the other.
    m_chips = new ui::FormGrid;
    m_chips->setSpacing(8, 6);
    m_chips->addCell(m_colorsChip);
    m_chips->addCell(m_valueChip);
    modeRow->addWidget(m_modeLabel, 0, Qt::AlignVCenter);
    modeRow->addWidget(m_chips, 1);
    body->addLayout(modeRow);

    // Value input.
    m_valueBox = new QWidget;
    auto *valueRow = new QHBoxLayout(m_valueBox);
    valueRow->setContentsMargins(0, 0, 0, 0);
    valueRow->setSpacing(8);
    m_valueCtrl = new ui::NumberField(ui::NumberField::Filter::None);
    m_valueCtrl->setText(u"1.0"_qs);
    m_valueCtrl->setHint(u"4.7"_qs);
    m_unitDropDown = new ui::DropDown;
    for (const Unit &unit : units())
        m_unitDropDown->addItem(unit.symbol, unit.symbol);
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

    // Band count.
    m_bandCountDropDown = new ui::DropDown;
    for (int count : {4, 5, 6})
        m_bandCountDropDown->addItem(QString(), count);
    connect(m_bandCountDropDown, &ui::DropDown::currentIndexChanged, this,
            [this] { setBandCount(m_bandCountDropDown->currentData().toInt()); });
    body->addWidget(m_bandCountDropDown);

    m_visual = new ResistorVisual;
    body->addWidget(m_visual);

    const auto digitHandler = [this](QString Bands::*band) {
        return [this, band](const QString &code) {
            if (m_syncing)
                return;
            m_bands.*band = code;
            updateResultUsingBands();
        };
    };
    m_digit1Row = new BandRow(digitCodes(), digitHandler(&Bands::digit1));
    m_digit2Row = new BandRow(digitCodes(), digitHandler(&Bands::digit2));
    m_digit3Row = new BandRow(digitCodes(), digitHandler(&Bands::digit3));
    m_multiplierRow = new BandRow(multiplierCodes(), digitHandler(&Bands::multiplier));
    m_toleranceRow = new BandRow(toleranceCodes(), digitHandler(&Bands::tolerance));
    m_ppmRow = new BandRow(ppmCodes(), digitHandler(&Bands::ppm));
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_digit3Row, m_multiplierRow, m_toleranceRow, m_ppmRow})
        body->addWidget(row);

    m_calculateButton = new QPushButton;
    connect(m_calculateButton, &QPushButton::clicked, this, &ResistorColorCodeScreen::recalculate);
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

    m_note1 = plainLabel(ui::TextRole::BodySmall);
    m_note2 = plainLabel(ui::TextRole::BodySmall);
    m_note1->setAlignment(Qt::AlignHCenter);
    m_note2->setAlignment(Qt::AlignHCenter);
    body->addWidget(m_note1);
    body->addWidget(m_note2);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(u"scrollContent"_qs);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(12, 12, 12, 16);
    outer->setSpacing(12);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(card, 1000);
    centred->addStretch(1);
    outer->addWidget(stripBar);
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

ResistorColorCodeScreen::~ResistorColorCodeScreen() = default;

QString ResistorColorCodeScreen::colorName(const QString &code) const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    using Text = QString (AppLocalizations::*)() const;
    static const std::pair<const char16_t *, Text> names[] = {
        {u"black", &AppLocalizations::res_msg_23},  {u"brown", &AppLocalizations::res_msg_24},
        {u"red", &AppLocalizations::res_msg_25},    {u"orange", &AppLocalizations::res_msg_26},
        {u"yellow", &AppLocalizations::res_msg_27}, {u"green", &AppLocalizations::res_msg_28},
        {u"blue", &AppLocalizations::res_msg_29},   {u"violet", &AppLocalizations::res_msg_30},
        {u"grey", &AppLocalizations::res_msg_31},   {u"white", &AppLocalizations::res_msg_32},
        {u"gold", &AppLocalizations::res_msg_33},   {u"silver", &AppLocalizations::res_msg_34},
    };
    for (const auto &[c, text] : names)
        if (code == QStringView(c))
            return (l10n.*text)();
    return code;
}

void ResistorColorCodeScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.res_msg_1());
    m_strip->setText(l10n.res_msg_2());
    m_heading->setText(l10n.res_msg_3());
    m_intro->setText(l10n.res_msg_4());
    m_modeLabel->setText(l10n.res_msg_5());
    m_colorsChip->setText(ui::escapeMnemonic(l10n.res_msg_6()));
    m_valueChip->setText(ui::escapeMnemonic(l10n.res_msg_7()));
    const int chipWidth = qMax(m_colorsChip->sizeHint().width(), m_valueChip->sizeHint().width());
    m_chips->setThresholds(2 * chipWidth + 8, 0);
    m_valueCtrl->setLabel(l10n.res_msg_8());
    m_bandCountDropDown->setLabel(l10n.res_msg_9());
    m_bandCountDropDown->setItemTexts({l10n.res_msg_10(), l10n.res_msg_11(), l10n.res_msg_12()});
    const std::pair<BandRow *, QString> rows[] = {
        {m_digit1Row, l10n.res_msg_13()},     {m_digit2Row, l10n.res_msg_14()},
        {m_digit3Row, l10n.res_msg_15()},     {m_multiplierRow, l10n.res_msg_16()},
        {m_toleranceRow, l10n.res_msg_17()},  {m_ppmRow, l10n.res_msg_18()},
    };
    for (const auto &[row, label] : rows) {
        row->setLabel(label);
        QStringList names;
        for (const QString &code : row->codes())
            names << colorName(code);
        row->setNames(names);
    }
    m_calculateButton->setText(ui::escapeMnemonic(l10n.res_msg_19()));
    m_note1->setText(l10n.res_msg_20());
    m_note2->setText(l10n.res_msg_21());
    showState();
}

void ResistorColorCodeScreen::setMode(ResistorMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == ResistorMode::colorsToValue)
        updateResultUsingBands();
    else
        recalculateFromValue();
}

void ResistorColorCodeScreen::setBandCount(int count)
{
    if (m_syncing || count == m_bandCount)
        return;
    m_bandCount = count;
    if (count == 4) {
        m_bands.digit3 = u"black"_qs;
        m_bands.ppm = u"brown"_qs;
    }
    if (m_mode == ResistorMode::colorsToValue)
        updateResultUsingBands();
    else
        recalculateFromValue();
}

void ResistorColorCodeScreen::updateResultUsingBands()
{
    m_result = resultFromBands(m_bands, m_bandCount);
    showState();
}

void ResistorColorCodeScreen::recalculateFromValue()
{
    if (m_syncing)
        return;
    const ValueResult r = fromValue(m_valueCtrl->text(), m_unit, m_bandCount, m_bands);
    switch (r.outcome) {
    case ValueOutcome::Cleared:
        m_result.clear();
        break;
    case ValueOutcome::NotRepresentable:
        m_result = AppLocalizations::of().res_msg_22();
        break;
    case ValueOutcome::Found:
        m_bands = r.bands;
        m_result = r.text;
        break;
    }
    showState();
}

void ResistorColorCodeScreen::recalculate()
{
    if (m_mode == ResistorMode::colorsToValue)
        updateResultUsingBands();
    else
        recalculateFromValue();
}

void ResistorColorCodeScreen::showState()
{
    m_syncing = true;
    const bool colorsMode = m_mode == ResistorMode::colorsToValue;
    ui::setButtonVariant(m_colorsChip, colorsMode ? ui::ButtonVariant::Filled : ui::ButtonVariant::Text);
    ui::setButtonVariant(m_valueChip, colorsMode ? ui::ButtonVariant::Text : ui::ButtonVariant::Filled);
    m_valueBox->setVisible(!colorsMode);
    m_bandCountDropDown->setCurrentData(m_bandCount);
    m_digit1Row->setCode(m_bands.digit1);
    m_digit2Row->setCode(m_bands.digit2);
    m_digit3Row->setCode(m_bands.digit3);
    m_multiplierRow->setCode(m_bands.multiplier);
    m_toleranceRow->setCode(m_bands.tolerance);
    m_ppmRow->setCode(m_bands.ppm);
    m_digit3Row->setVisible(m_bandCount >= 5);
    m_ppmRow->setVisible(m_bandCount == 6);
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_digit3Row, m_multiplierRow})
        row->setUsable(colorsMode);
    m_visual->setBands(m_bands, m_bandCount);
    m_resultLabel->setText(m_result);
    m_resultLabel->setVisible(!m_result.isEmpty());
    m_syncing = false;
}
