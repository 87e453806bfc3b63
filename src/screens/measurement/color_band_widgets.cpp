/*
 * Builds and paints the controls used for choosing colour bands and typing a value. The widgets
 * hold no calculation: they report a user's choice through the callback given at construction, and
 * the owner answers by setting the state to show. BandRow pairs a drop-down with a Swatch, while
 * ModeChips and ValueInput are plain classes that create widgets for the owner to place in a
 * layout. Codes identify colours throughout, and translated names are only put on top for display.
 */
#include "screens/measurement/color_band_widgets.h"

#include "ui/theme/theme.h"
#include "ui/kernel/accessibility.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace colorband {

namespace {

constexpr int kMaxCardWidth = 480;

} // namespace

QColor outlineColor()
{
    return theme::toColor(0xFF1F2937);
}

QColor paleOutlineColor()
{
    return theme::toColor(0xFF9CA3AF);
}

bool isPale(const QString &code)
{
    return code == u"none" || code == u"white";
}

QRectF bandSlot(const QRectF &body, int count, int index, const QSizeF &slot, bool rtl)
{
    // There is one gap more than slots, so the ends get the same space as the middle. Four slots
    // of 14 on a body of 120 leave (120 - 56) / 5 = 12.8 per gap, and index 0 starts 12.8 from the
    // left.
    const qreal gap = (body.width() - count * slot.width()) / (count + 1);
    // Right to left mirrors the index: of four slots, index 0 takes position 3.
    const int position = rtl ? count - 1 - index : index;
    return QRectF(body.left() + gap + position * (slot.width() + gap), body.top() + (body.height() - slot.height()) / 2,
                  slot.width(), slot.height());
}

Swatch::Swatch(Style style)
    : m_style(style)
{
    setFixedSize(22, 22);
}

void Swatch::setCode(const QString &code)
{
    m_code = code;
    update();
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to all that follows, so outline, fill and cross fade together.
    if (!isEnabled())
        p.setOpacity(0.55);
    // Drawn 1 inside the edge so that the outline is not cut off; of the 22 square this leaves a
    // circle 20 across.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool crossed = m_style == Style::Crossed && isPale(m_code);
    p.setPen(QPen(crossed ? paleOutlineColor() : outlineColor(), 1));
    p.setBrush(QColor::fromRgba(displayColor(m_code)));
    p.drawEllipse(circle);
    if (crossed) {
        p.setPen(QPen(paleOutlineColor(), 1.5));
        // Six in from each side of the circle leaves a cross 8 wide, well inside the outline.
        const QRectF cross = circle.adjusted(6, 6, -6, -6);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

BandRow::BandRow(const QStringList &codes, Swatch::Style swatch, std::function<void(const QString &)> onChange)
    : m_codes(codes)
    , m_dropDown(new ui::DropDown)
    , m_swatch(new Swatch(swatch))
{
    // The code serves as the item's data, by which setCode finds it, and as its text until
    // setTexts supplies a name.
    for (const QString &code : codes)
        m_dropDown->addItem(code, code);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_dropDown, 1);
    // The swatch stands level with the middle of the drop-down's box.
    m_dropDown->combo()->ensurePolished();
    auto *swatchColumn = new QVBoxLayout;
    // The stretch pushes the swatch to the bottom, and the margin lifts it by half the difference
    // in height: with a box 48 high, (48 - 22) / 2 = 13. qMax keeps the margin from going negative
    // when the box is lower than the swatch.
    swatchColumn->setContentsMargins(0, 0, 0, qMax(0, (m_dropDown->combo()->sizeHint().height() - m_swatch->height()) / 2));
    swatchColumn->addStretch(1);
    swatchColumn->addWidget(m_swatch);
    row->addLayout(swatchColumn);
    // Connected after the items are added, so filling the list reports nothing. An index of -1,
    // meaning no selection, is dropped. The swatch is not updated here: it changes when the owner
    // calls setCode.
    connect(m_dropDown, &ui::DropDown::currentIndexChanged, this, [this, onChange](int index) {
        if (index >= 0 && index < m_codes.size())
            onChange(m_codes[index]);
    });
}

void BandRow::setTexts(const QString &label, const std::function<QString(const QString &)> &name)
{
    m_dropDown->setLabel(label);
    QStringList names;
    // The names follow the order of m_codes, on which the mapping from index to code relies.
    for (const QString &code : m_codes)
        names << name(code);
    m_dropDown->setItemTexts(names);
}

void BandRow::setCode(const QString &code)
{
    // Blocks the drop-down's signals until the end of the function, so that showing a code does
    // not call onChange as a user's choice would.
    const QSignalBlocker block(m_dropDown);
    m_dropDown->setCurrentData(code);
    m_swatch->setCode(code);
}

void BandRow::setUsable(bool usable)
{
    m_dropDown->setEnabled(usable);
    m_swatch->setEnabled(usable);
}

QString colourName(const QString &code, std::span<const ColourName> names)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // The first entry with the code wins. Its text is called through a pointer to member on the
    // current catalogue, so a table can be static and still follow the language.
    for (const ColourName &n : names)
        if (code == QStringView(n.code))
            return (l10n.*n.text)();
    return code;
}

ModeChips::ModeChips(QLabel *label, QObject *context, const std::function<void(bool)> &onChoose)
    : m_row(new QHBoxLayout)
    , m_label(label)
    , m_colorsChip(new QPushButton)
    , m_valueChip(new QPushButton)
    , m_chips(new ui::FormGrid)
{
    m_row->setSpacing(8);
    ui::setTextRole(m_label, ui::TextRole::TitleSmall);
    // ModeChips is no QObject, so context bounds the life of the connections: they end when that
    // object is destroyed. onChoose is copied into each lambda.
    QObject::connect(m_colorsChip, &QPushButton::clicked, context, [onChoose] { onChoose(true); });
    QObject::connect(m_valueChip, &QPushButton::clicked, context, [onChoose] { onChoose(false); });
    m_chips->setSpacing(8, 6);
    m_chips->addCell(m_colorsChip);
    m_chips->addCell(m_valueChip);
    // One direction of two: a radio group named by the row's label.
    ui::chipChoice({m_colorsChip, m_valueChip}, m_chips);
    ui::markRadioGroup(m_chips);
    m_row->addWidget(m_label, 0, Qt::AlignVCenter);
    m_row->addWidget(m_chips, 1);
}

void ModeChips::setTexts(const QString &label, const QString &colorsToValue, const QString &valueToColors)
{
    m_label->setText(label);
    m_chips->setAccessibleName(label);
    m_colorsChip->setText(ui::escapeMnemonic(colorsToValue));
    m_valueChip->setText(ui::escapeMnemonic(valueToColors));
    // Measured after the texts are set, as the width depends on the language. Both chips get the
    // room of the wider one plus the spacing of 8: widths of 100 and 130 need 2 * 130 + 8 = 268 to
    // stand side by side.
    const int chipWidth = qMax(m_colorsChip->sizeHint().width(), m_valueChip->sizeHint().width());
    m_chips->setThresholds(2 * chipWidth + 8, 0);
}

void ModeChips::showColorsToValue(bool colorsToValue)
{
    // Sets the look and the checked state together, so that what is seen and what the radio group
    // reports agree. The clicked signal that calls onChoose is not sent by setChecked.
    ui::setButtonVariant(m_colorsChip, colorsToValue ? ui::ButtonVariant::Filled : ui::ButtonVariant::Text);
    ui::setButtonVariant(m_valueChip, colorsToValue ? ui::ButtonVariant::Text : ui::ButtonVariant::Filled);
    (colorsToValue ? m_colorsChip : m_valueChip)->setChecked(true);
}

ValueInput::ValueInput(const std::vector<Unit> &units, const QString &unit, const QString &hint, QObject *context,
                       const std::function<void()> &onChange)
    : m_box(new QWidget)
    , m_field(new ui::NumberField)
    , m_unitDropDown(new ui::DropDown)
{
    auto *row = new QHBoxLayout(m_box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The starting text and unit are set before the signals are connected below, so they do not
    // call onChange.
    m_field->setText(u"1.0"_qs);
    m_field->setHint(hint);
    for (const Unit &u : units)
        m_unitDropDown->addItem(u.symbol, u.symbol);
    m_unitDropDown->setCurrentData(unit);
    m_unitDropDown->combo()->setMinimumContentsLength(3);
    row->addWidget(m_field, 1, Qt::AlignBottom);
    row->addWidget(m_unitDropDown, 0, Qt::AlignBottom);
    // A new text and a new unit report alike; the callback gets no arguments, and the owner reads
    // both through field() and unit().
    QObject::connect(m_field, &ui::TextField::textChanged, context, [onChange] { onChange(); });
    QObject::connect(m_unitDropDown, &ui::DropDown::currentIndexChanged, context, [onChange] { onChange(); });
    m_box->hide();
}

QString ValueInput::unit() const
{
    // The data is the unit's symbol, the key by which a factor is looked up.
    return m_unitDropDown->currentData().toString();
}

QScrollArea *bandPage(QWidget *screen, ui::Card *card, QWidget *above)
{
    auto *content = new QWidget;
    auto *outer = new QVBoxLayout(content);
    // A widget above the card starts the page higher and stands 12 above the card.
    if (above) {
        outer->setContentsMargins(12, 12, 12, 16);
        outer->setSpacing(12);
        outer->addWidget(above);
    } else {
        outer->setContentsMargins(12, 16, 12, 16);
    }
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    card->setMaximumWidth(kMaxCardWidth);
    // The large stretch gives the card nearly all the width until it reaches its maximum; beyond
    // that the equal stretches on both sides share the rest and keep it centred.
    centred->addWidget(card, 1000);
    centred->addStretch(1);
    outer->addLayout(centred);
    // Takes up spare height below, so a short card stays at the top of the page.
    outer->addStretch(1);
    return ui::scrollPage(screen, content);
}

} // namespace colorband
