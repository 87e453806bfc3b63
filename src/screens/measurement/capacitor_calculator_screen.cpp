/*
 * Shows the capacitor colour code in both directions and keeps the bands, the mode and the result
 * text as the state behind the widgets. An input handler changes that state, computes the text
 * through the calculator functions, and ends in showState, which writes everything back to the
 * chips, rows, picture and label. While showState writes, m_syncing is set so that the handlers of
 * bands and value ignore changes the screen makes itself. The widgets must all exist before
 * retranslate or showState runs, since both use them without a check.
 */
#include "screens/measurement/capacitor_calculator_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/color_band_widgets.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QStringList>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using namespace capacitor;
using colorband::BandRow;

// The capacitor: a body rounded more at the top than at the bottom with four band slots (1st
// and 2nd digit, multiplier, tolerance) and two leads below.
class CapacitorCalculatorScreen::CapacitorVisual : public QWidget
{
public:
    // Room for the body (65), the leads (24) and 8 spare, 4 of which lie above the body.
    CapacitorVisual() { setFixedHeight(65 + 24 + 8); }

    void setBands(const Bands &bands)
    {
        // Called from showState, so the picture follows the same bands as the rows.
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
        // The leads start 2 above the body's lower edge and are drawn before it, so the body
        // covers the joint.
        p.drawRoundedRect(QRectF(centre - leadGap / 2 - leadW / 2, top + bodyH - 2, leadW, leadH), 2, 2);
        p.drawRoundedRect(QRectF(centre + leadGap / 2 - leadW / 2, top + bodyH - 2, leadW, leadH), 2, 2);

        // Corners of 30 at the top and 15 at the bottom.
        const QRectF body(left, top, bodyW, bodyH);
        QPainterPath path;
        path.moveTo(body.left() + 30, body.top());
        path.lineTo(body.right() - 30, body.top());
        // arcTo takes its angles in degrees, counterclockwise from three o'clock, so a start of 90
        // with a sweep of -90 runs clockwise from the top to the right side. The box of 60 gives
        // the radius of 30. The other corners continue clockwise in the same way.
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

        // The order is that of the slots: entry 0 lies at the left, or at the right in a
        // right-to-left layout.
        const QString codes[4] = {m_bands.digit1, m_bands.digit2, m_bands.multiplier, m_bands.tolerance};
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor::fromRgba(displayColor(codes[i])));
            p.setPen(QPen(colorband::isPale(codes[i]) ? colorband::paleOutlineColor() : colorband::outlineColor(), 1));
            p.drawRoundedRect(colorband::bandSlot(body, 4, i, QSizeF(14, 48), rtl), 3, 3);
        }
    }

private:
    Bands m_bands;
};

CapacitorCalculatorScreen::CapacitorCalculatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    // The constructor builds the card from top to bottom, then fills in the texts and the first
    // result; no handler needs to fire for the screen to start complete.
    setUpAppBar(m_appBar);

    ui::Card *card = ui::card();
    auto *body = card->contentLayout();

    m_heading = ui::textLabel(ui::TextRole::TitleLarge);
    body->addWidget(m_heading);

    // Mode.
    m_modeChips = std::make_unique<colorband::ModeChips>(new QLabel, this, [this](bool colorsToValue) {
        setMode(colorsToValue ? CapacitorMode::colorsToValue : CapacitorMode::valueToColors);
    });
    body->addLayout(m_modeChips->row());

    // Value input.
    m_valueInput = std::make_unique<colorband::ValueInput>(units(), u"nF"_qs, u"10"_qs, this, [this] { recalculateFromValue(); });
    body->addWidget(m_valueInput->box());

    m_visual = new CapacitorVisual;
    m_visual->setObjectName(u"capacitorBands"_qs);
    body->addWidget(m_visual);

    // Makes the change handler for one band. The pointer to member says which field of m_bands to
    // write, so the digit and multiplier rows share the code; it is captured by value because the
    // handler outlives this call.
    const auto valueBand = [this](QString Bands::*band) {
        return [this, band](const QString &code) {
            if (m_syncing)
                return;
            m_bands.*band = code;
            updateResultUsingBands();
        };
    };
    constexpr auto crossed = colorband::Swatch::Style::Crossed;
    m_digit1Row = new BandRow(digitCodes(), crossed, valueBand(&Bands::digit1));
    m_digit2Row = new BandRow(digitCodes(), crossed, valueBand(&Bands::digit2));
    m_multiplierRow = new BandRow(digitCodes(), crossed, valueBand(&Bands::multiplier));
    // Tolerance has its own handler because its row stays usable in both modes. It recalculates by
    // mode: going through updateResultUsingBands while a value is being typed would skip the check
    // of that value.
    m_toleranceRow = new BandRow(toleranceCodes(), crossed, [this](const QString &code) {
        if (m_syncing)
            return;
        m_bands.tolerance = code;
        recalculate();
    });
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_multiplierRow, m_toleranceRow})
        body->addWidget(row);

    m_calculateButton = new QPushButton;
    // The button repeats the calculation of the current mode; changes to the inputs already update
    // the result without it.
    connect(m_calculateButton, &QPushButton::clicked, this, &CapacitorCalculatorScreen::recalculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_resultLabel = ui::resultLabel(22, QFont::Bold);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    body->addWidget(m_resultLabel);

    setPage({m_appBar}, colorband::bandPage(this, card));

    // This also runs showState, with m_result still empty and the label therefore hidden; the call
    // after it fills in the result.
    retranslate();
    // The result of the initial bands, as after the first frame.
    updateResultUsingBands();
}

// Defined here, where ModeChips and ValueInput are complete types, as the header only declares
// them and unique_ptr needs the full type to delete its object.
CapacitorCalculatorScreen::~CapacitorCalculatorScreen() = default;

QString CapacitorCalculatorScreen::localizedName(const QString &code) const
{
    static const colorband::ColourName names[] = {
        {u"black", &AppLocalizations::cap_msg_9},   {u"brown", &AppLocalizations::cap_msg_10},
        {u"red", &AppLocalizations::cap_msg_11},    {u"orange", &AppLocalizations::cap_msg_12},
        {u"yellow", &AppLocalizations::cap_msg_13}, {u"green", &AppLocalizations::cap_msg_14},
        {u"blue", &AppLocalizations::cap_msg_15},   {u"violet", &AppLocalizations::cap_msg_16},
        {u"grey", &AppLocalizations::cap_msg_17},   {u"white", &AppLocalizations::cap_msg_18},
        {u"gold", &AppLocalizations::cap_msg_19},   {u"silver", &AppLocalizations::cap_msg_20},
        {u"none", &AppLocalizations::cap_msg_21},
    };
    // A code without an entry comes back unchanged as its own name.
    return colorband::colourName(code, names);
}

void CapacitorCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.cap_msg_1());
    m_heading->setText(l10n.cap_msg_2());
    m_modeChips->setTexts(l10n.res_msg_5(), l10n.res_msg_6(), l10n.res_msg_7());
    m_valueInput->field()->setLabel(l10n.cap_capacitance_label());
    const std::pair<BandRow *, QString> rows[] = {
        {m_digit1Row, l10n.cap_msg_3()},
        {m_digit2Row, l10n.cap_msg_4()},
        {m_multiplierRow, l10n.cap_msg_5()},
        {m_toleranceRow, l10n.cap_msg_6()},
    };
    // setTexts calls the lambda for each code at once and does not keep it, so a change of
    // language needs a new pass through here.
    for (const auto &[row, label] : rows)
        row->setTexts(label, [this](const QString &code) { return localizedName(code); });
    m_calculateButton->setText(ui::escapeMnemonic(l10n.cap_msg_7()));
    // Rebuilds the accessible description in the new language. m_result is shown again as it is,
    // since its units and message do not depend on the language.
    showState();
}

void CapacitorCalculatorScreen::setMode(CapacitorMode mode)
{
    // Choosing the current mode again changes nothing and does not recalculate.
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The new mode takes effect on what is already there. With the initial input of 1.0 nF,
    // switching to value input gives 1000 pF, or 10 * 10^2, and sets the bands to brown, black,
    // red. Switching back keeps those bands.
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
    const ValueResult r = fromValue(m_valueInput->field()->text(), m_valueInput->unit(), m_bands);
    // Empty or unrepresentable input leaves the last bands standing; only the text changes.
    if (r.outcome == ValueOutcome::Found)
        m_bands = r.bands;
    // The text is taken for each outcome: empty for Cleared, which hides the label, or the message
    // or the capacitance.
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
    // Must be set before the first widget is touched and cleared after the last; a change reported
    // in between could otherwise start another calculation from half-written state.
    m_syncing = true;
    const bool colorsMode = m_mode == CapacitorMode::colorsToValue;
    m_modeChips->showColorsToValue(colorsMode);
    m_valueInput->box()->setVisible(!colorsMode);
    m_digit1Row->setCode(m_bands.digit1);
    m_digit2Row->setCode(m_bands.digit2);
    m_multiplierRow->setCode(m_bands.multiplier);
    m_toleranceRow->setCode(m_bands.tolerance);
    // With a typed value the digits and multiplier are results, so their rows are locked. The
    // tolerance row is left out because the user still chooses it.
    for (BandRow *row : {m_digit1Row, m_digit2Row, m_multiplierRow})
        row->setUsable(colorsMode);
    m_visual->setBands(m_bands);
    // The bands the picture paints, for screen readers.
    const AppLocalizations &l10n = AppLocalizations::of();
    // The labels are the same texts as those of the rows, in the same order, so the spoken
    // description matches the controls.
    const std::pair<QString, QString> bands[] = {{l10n.cap_msg_3(), m_bands.digit1},
                                                 {l10n.cap_msg_4(), m_bands.digit2},
                                                 {l10n.cap_msg_5(), m_bands.multiplier},
                                                 {l10n.cap_msg_6(), m_bands.tolerance}};
    QStringList painted;
    for (const auto &[label, code] : bands)
        painted << label + u": "_qs + localizedName(code);
    m_visual->setAccessibleName(l10n.cap_msg_1());
    m_visual->setAccessibleDescription(painted.join(u", "_qs));
    m_resultLabel->setText(m_result);
    // An empty result takes no space in the card.
    m_resultLabel->setVisible(!m_result.isEmpty());
    m_syncing = false;
}
