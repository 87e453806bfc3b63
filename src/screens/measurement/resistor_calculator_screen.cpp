#include "screens/measurement/resistor_calculator_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/color_band_widgets.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

using namespace resistor;
using colorband::BandRow;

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
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < 6; ++i) {
            const QRectF slot = colorband::bandSlot(body, 6, i, QSizeF(14, 36), rtl);
            if (present[i]) {
                p.setBrush(QColor::fromRgba(displayColor(codes[i])));
                p.setPen(QPen(colorband::outlineColor(), 1));
            } else {
                QColor outline = colorband::paleOutlineColor();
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
    setUpAppBar(m_appBar);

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
    m_strip = ui::textLabel(ui::TextRole::LabelMedium);
    m_strip->setWordWrap(false);
    stripContent->addWidget(linkIcon);
    stripContent->addWidget(m_strip);
    stripCard->contentLayout()->addLayout(stripContent);
    stripRow->addStretch(1);
    stripRow->addWidget(stripCard);
    stripRow->addStretch(1);

    ui::Card *card = ui::card();
    auto *body = card->contentLayout();

    m_heading = ui::textLabel(ui::TextRole::TitleLarge);
    m_intro = ui::textLabel(ui::TextRole::BodySmall);
    body->addWidget(m_heading);
    body->addWidget(m_intro);

    // Mode.
    m_modeChips = std::make_unique<colorband::ModeChips>(ui::textLabel(ui::TextRole::TitleSmall), this,
                                                          [this](bool colorsToValue) {
                                                              setMode(colorsToValue ? ResistorMode::colorsToValue
                                                                                    : ResistorMode::valueToColors);
                                                          });
    body->addLayout(m_modeChips->row());

    // Value input.
    m_valueInput = std::make_unique<colorband::ValueInput>(units(), u"Ω"_qs, u"4.7"_qs, this, [this] { recalculateFromValue(); });
    body->addWidget(m_valueInput->box());

    // Band count.
    m_bandCountDropDown = new ui::DropDown;
    for (int count : {4, 5, 6})
        m_bandCountDropDown->addItem(QString(), count);
    connect(m_bandCountDropDown, &ui::DropDown::currentIndexChanged, this,
            [this] { setBandCount(m_bandCountDropDown->currentData().toInt()); });
    body->addWidget(m_bandCountDropDown);

    m_visual = new ResistorVisual;
    m_visual->setObjectName(u"resistorBands"_qs);
    body->addWidget(m_visual);

    const auto digitHandler = [this](QString Bands::*band) {
        return [this, band](const QString &code) {
            if (m_syncing)
                return;
            m_bands.*band = code;
            updateResultUsingBands();
        };
    };
    constexpr auto plain = colorband::Swatch::Style::Plain;
    m_digit1Row = new BandRow(digitCodes(), plain, digitHandler(&Bands::digit1));
    m_digit2Row = new BandRow(digitCodes(), plain, digitHandler(&Bands::digit2));
    m_digit3Row = new BandRow(digitCodes(), plain, digitHandler(&Bands::digit3));
    m_multiplierRow = new BandRow(multiplierCodes(), plain, digitHandler(&Bands::multiplier));
    m_toleranceRow = new BandRow(toleranceCodes(), plain, digitHandler(&Bands::tolerance));
    m_ppmRow = new BandRow(ppmCodes(), plain, digitHandler(&Bands::ppm));
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_digit3Row, m_multiplierRow, m_toleranceRow, m_ppmRow})
        body->addWidget(row);

    m_calculateButton = new QPushButton;
    connect(m_calculateButton, &QPushButton::clicked, this, &ResistorColorCodeScreen::recalculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_resultLabel = ui::resultLabel(22, QFont::Bold);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    body->addWidget(m_resultLabel);

    m_note1 = ui::textLabel(ui::TextRole::BodySmall);
    m_note2 = ui::textLabel(ui::TextRole::BodySmall);
    m_note1->setAlignment(Qt::AlignHCenter);
    m_note2->setAlignment(Qt::AlignHCenter);
    body->addWidget(m_note1);
    body->addWidget(m_note2);

    setPage({m_appBar}, colorband::bandPage(this, card, stripBar));

    retranslate();
    // The result of the initial bands, as after the first frame.
    updateResultUsingBands();
}

ResistorColorCodeScreen::~ResistorColorCodeScreen() = default;

QString ResistorColorCodeScreen::colorName(const QString &code) const
{
    static const colorband::ColourName names[] = {
        {u"black", &AppLocalizations::res_msg_23},  {u"brown", &AppLocalizations::res_msg_24},
        {u"red", &AppLocalizations::res_msg_25},    {u"orange", &AppLocalizations::res_msg_26},
        {u"yellow", &AppLocalizations::res_msg_27}, {u"green", &AppLocalizations::res_msg_28},
        {u"blue", &AppLocalizations::res_msg_29},   {u"violet", &AppLocalizations::res_msg_30},
        {u"grey", &AppLocalizations::res_msg_31},   {u"white", &AppLocalizations::res_msg_32},
        {u"gold", &AppLocalizations::res_msg_33},   {u"silver", &AppLocalizations::res_msg_34},
    };
    return colorband::colourName(code, names);
}

void ResistorColorCodeScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.res_msg_1());
    m_strip->setText(l10n.res_msg_2());
    m_heading->setText(l10n.res_msg_3());
    m_intro->setText(l10n.res_msg_4());
    m_modeChips->setTexts(l10n.res_msg_5(), l10n.res_msg_6(), l10n.res_msg_7());
    m_valueInput->field()->setLabel(l10n.res_msg_8());
    m_bandCountDropDown->setLabel(l10n.res_msg_9());
    m_bandCountDropDown->setItemTexts({l10n.res_msg_10(), l10n.res_msg_11(), l10n.res_msg_12()});
    const std::pair<BandRow *, QString> rows[] = {
        {m_digit1Row, l10n.res_msg_13()},     {m_digit2Row, l10n.res_msg_14()},
        {m_digit3Row, l10n.res_msg_15()},     {m_multiplierRow, l10n.res_msg_16()},
        {m_toleranceRow, l10n.res_msg_17()},  {m_ppmRow, l10n.res_msg_18()},
    };
    for (const auto &[row, label] : rows)
        row->setTexts(label, [this](const QString &code) { return colorName(code); });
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
    const ValueResult r = fromValue(m_valueInput->field()->text(), m_valueInput->unit(), m_bandCount, m_bands);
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
    m_modeChips->showColorsToValue(colorsMode);
    m_valueInput->box()->setVisible(!colorsMode);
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
    // The bands the picture paints, for screen readers.
    const AppLocalizations &l10n = AppLocalizations::of();
    std::vector<std::pair<QString, QString>> bands{{l10n.res_msg_13(), m_bands.digit1}, {l10n.res_msg_14(), m_bands.digit2}};
    if (m_bandCount >= 5)
        bands.emplace_back(l10n.res_msg_15(), m_bands.digit3);
    bands.emplace_back(l10n.res_msg_16(), m_bands.multiplier);
    bands.emplace_back(l10n.res_msg_17(), m_bands.tolerance);
    if (m_bandCount == 6)
        bands.emplace_back(l10n.res_msg_18(), m_bands.ppm);
    QStringList painted;
    for (const auto &[label, code] : bands)
        painted << label + u": "_qs + colorName(code);
    m_visual->setAccessibleName(l10n.res_msg_1());
    m_visual->setAccessibleDescription(painted.join(u", "_qs));
    m_resultLabel->setText(m_result);
    m_resultLabel->setVisible(!m_result.isEmpty());
    m_syncing = false;
}
