/*
 * Paints wire colour samples for the chosen thermocouple type and converts a typed number in the
 * direction that the current tab sets. Choosing a type stores its letter, clears the result and
 * rebuilds the colour rows from the colour table. convert() reads the field, tests it against
 * absolute zero when it is a temperature, and hands it with the stored letter to
 * ThermocoupleConverter. Signals are connected late enough in the constructor that filling the
 * lists cannot reach widgets which do not exist yet.
 */
#include "screens/measurement/thermocouple_converter_screen.h"

#include "ui/theme/theme.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/thermocouple_colors.h"
#include "screens/measurement/thermocouple_converter.h"
#include "ui/kernel/style.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/text_field.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using thermocouple::ThermocoupleConverter;

namespace {

constexpr QSizeF kSwatch{34, 24};
constexpr int kSwatchGap = 8;

// Used by both sizeHint() and paintEvent(), so the measured width is that of the text as drawn.
QFont labelFont(const QFont &base)
{
    QFont f = base;
    f.setPixelSize(14);
    f.setWeight(QFont::Bold);
    return f;
}

// The input as typed: no decimals for a whole number, otherwise two.
QString echo(double v)
{
    // 25 becomes "25" and 25.5 becomes "25.50". An infinity equals its own truncation, so
    // isfinite() is needed to keep it out of the whole-number branch.
    return std::isfinite(v) && v == std::trunc(v) ? core::toFixed(v, 0) : core::toFixed(v, 2);
}

} // namespace

ThermocoupleColorIcon::ThermocoupleColorIcon(const QString &type, const QString &standard, QWidget *parent)
    : QWidget(parent)
{
    // The table stores capital letters and compares exactly, hence toUpper() for the type; the
    // standard has to arrive as stored.
    const std::optional<thermocouple::WireColors> colors = thermocouple::wireColors(type.toUpper(), standard);
    m_found = colors.has_value();
    if (m_found) {
        m_positive = colors->positive;
        m_negative = colors->negative;
        m_outer = colors->outer;
        m_text = (type + u" ("_qs + standard + u")"_qs).toUpper();
    } else {
        m_text = u"No Color Data"_qs;
    }
    // The text is only painted, so a screen reader learns it from here.
    setAccessibleName(m_text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ThermocoupleColorIcon::labelText() const
{
    return m_text;
}

QSize ThermocoupleColorIcon::sizeHint() const
{
    const QFontMetricsF fm(m_found ? labelFont(font()) : font());
    const qreal text = fm.horizontalAdvance(m_text);
    if (!m_found)
        return {int(std::ceil(text)), int(std::ceil(fm.height()))};
    // Swatch, gap and text side by side, rounded up with one spare pixel: a text 60.2 wide gives
    // 34 + 8 + 60.2 = 102.2, so 104. The height is at least that of the swatch.
    return {int(std::ceil(kSwatch.width() + kSwatchGap + text)) + 1, int(std::ceil(qMax(kSwatch.height(), fm.height())))};
}

void ThermocoupleColorIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (!m_found) {
        p.setPen(palette().color(QPalette::WindowText));
        // The side is already chosen from rtl; without AlignAbsolute Qt would mirror it a second
        // time in a right-to-left layout.
        p.drawText(rect(), Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute, m_text);
        return;
    }
    // Laid out left to right, then mirrored as a whole right-to-left.
    const auto visual = [&](const QRectF &r) {
        // In a widget 104 wide the swatch at 0 to 34 moves to 70 to 104.
        return rtl ? QRectF(width() - r.right(), r.top(), r.width(), r.height()) : r;
    };
    const QRectF swatch(0, (height() - kSwatch.height()) / 2, kSwatch.width(), kSwatch.height());
    QPainterPath jacket;
    // The inset is half of the 1.5 pen width, so the outline stays inside the swatch instead of
    // being cut off at the widget's edge.
    jacket.addRoundedRect(visual(swatch).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    p.fillPath(jacket, QColor::fromRgba(m_outer));
    // A translucent outline keeps a white jacket, such as that of R under din, visible on a light
    // page.
    p.setPen(QPen(QColor(0, 0, 0, 66), 1.5));
    p.drawPath(jacket);

    const qreal radius = 6;
    // Two circles of diameter 12 leave 34 - 24 = 10, shared by three equal gaps of about 3.33. The
    // circles thus start at about 3.33 and 18.67.
    const qreal gap = (kSwatch.width() - 4 * radius) / 3;
    QFont mark = font();
    mark.setPixelSize(10);
    mark.setWeight(QFont::Bold);
    p.setFont(mark);
    const std::pair<quint32, QString> conductors[] = {{m_positive, u"+"_qs}, {m_negative, u"-"_qs}};
    for (int i = 0; i < 2; ++i) {
        const QRectF circle(swatch.left() + gap + i * (2 * radius + gap), swatch.center().y() - radius, 2 * radius,
                            2 * radius);
        const QRectF shown = visual(circle);
        // Reset on each pass, because the sign drawn for the previous conductor left a black pen
        // that would outline the next circle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(conductors[i].first));
        p.drawEllipse(shown);
        p.setPen(Qt::black);
        p.drawText(shown, Qt::AlignCenter, conductors[i].second);
    }

    // The painter still has the small font of the signs.
    p.setFont(labelFont(font()));
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF text(kSwatch.width() + kSwatchGap, 0, width() - kSwatch.width() - kSwatchGap, height());
    p.drawText(visual(text), Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute, m_text);
}

ThermocoupleConverterScreen::ThermocoupleConverterScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(theme::toColor(0xFFD84315));
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(20, 20, 20, 24);
    body->setSpacing(0);

    m_typeDropDown = new ui::DropDown;
    // The view leaves out the terminating zero, which would otherwise add a tenth item. The letter
    // is kept as item data, so the selection does not depend on the translated text.
    for (char16_t t : std::u16string_view(thermocouple::types))
        m_typeDropDown->addItem(QString(), QString(QChar(t)));
    connect(m_typeDropDown, &ui::DropDown::currentIndexChanged, this, [this](int) {
        const QString type = m_typeDropDown->currentData().toString();
        // Without a current item the data is empty, and the chosen type stays as it is.
        if (!type.isEmpty())
            selectType(type);
    });
    body->addWidget(m_typeDropDown);
    body->addSpacing(12);

    m_colorRows = new QWidget;
    m_colorRows->setObjectName(u"colorRows"_qs);
    m_colorLayout = new QVBoxLayout(m_colorRows);
    m_colorLayout->setContentsMargins(0, 0, 0, 0);
    m_colorLayout->setSpacing(6);
    body->addWidget(m_colorRows);
    // Called directly and not through selectType(), which would write to the result label before
    // it exists.
    rebuildColorRows();
    body->addSpacing(20);

    // Label and indicator of the chosen tab in deep orange, the other label grey.
    m_tabBar = new ui::TabBar;
    m_tabBar->setColors(theme::toColor(0xFFFF5722), theme::toColor(0xFF9E9E9E), theme::toColor(0xFFFF5722));
    m_tabBar->addTab(QString());
    m_tabBar->addTab(QString());
    // The tab only sets the direction: the label follows it, input and result stay.
    connect(m_tabBar, &ui::TabBar::currentChanged, this, [this] {
        // A refusal belongs to the temperature direction, so it must not stay under the field when
        // that field now takes a voltage.
        m_inputController->clearRule();
        retranslate();
    });
    body->addWidget(m_tabBar);
    body->addSpacing(20);

    m_inputController = new ui::NumberField;
    m_inputController->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(m_inputController, &ui::TextField::returnPressed, this, &ThermocoupleConverterScreen::convert);
    body->addWidget(m_inputController);
    body->addSpacing(20);

    m_convertButton = ui::HubButton::action(theme::toColor(0xFFFF5722), 16, ui::Icon::material(u"calculate"));
    connect(m_convertButton, &QAbstractButton::clicked, this, &ThermocoupleConverterScreen::convert);
    addCalculateAction(m_convertButton);
    body->addWidget(m_convertButton);
    body->addSpacing(24);

    m_resultLabel = ui::resultLabel(20, QFont::Bold);
    m_resultLabel->setObjectName(u"tcResult"_qs);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    body->addWidget(m_resultLabel);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void ThermocoupleConverterScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.tc_msg_1());
    m_typeDropDown->setLabel(l10n.tc_msg_2());
    QStringList items;
    // Same sequence as in the constructor, since the texts are matched to the items by position.
    for (char16_t t : std::u16string_view(thermocouple::types))
        items << l10n.tc_msg_3(QString(QChar(t)));
    m_typeDropDown->setItemTexts(items);
    m_tabBar->setTabText(0, l10n.tc_msg_4());
    m_tabBar->setTabText(1, l10n.tc_msg_5());
    m_inputController->setLabel(m_tabBar->currentIndex() == 0 ? l10n.tc_msg_6() : l10n.tc_msg_7());
    m_convertButton->setLabel(l10n.tc_msg_8());
}

void ThermocoupleConverterScreen::selectType(const QString &type)
{
    // Has to come before rebuildColorRows(), which reads it.
    m_selectedType = type;
    setResult(QString());
    rebuildColorRows();
}

void ThermocoupleConverterScreen::rebuildColorRows()
{
    // takeAt() removes the entry and returns null once the layout is empty, which ends the loop.
    // Deleting a layout item does not delete its widget, so the widget goes first.
    while (QLayoutItem *item = m_colorLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (const auto *standards = thermocouple::colorsForType(m_selectedType))
        for (const thermocouple::StandardColors &s : *standards)
            m_colorLayout->addWidget(new ThermocoupleColorIcon(m_selectedType, s.standard), 0, Qt::AlignLeading);
    // A type without colour data gets no rows, and the empty container is hidden.
    m_colorRows->setVisible(m_colorLayout->count() > 0);
}

void ThermocoupleConverterScreen::setResult(const QString &text)
{
    m_result = text;
    m_resultLabel->setText(text);
}

void ThermocoupleConverterScreen::convert()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // Accepts a decimal comma and blanks around the number: " 12,5 " is read as 12.5.
    const std::optional<double> value = core::parseDecimal(m_inputController->text().trimmed().replace(u',', u'.'));
    if (!value) {
        m_inputController->clearRule();
        setResult(l10n.tc_msg_9());
        return;
    }
    // No temperature lies below absolute zero: said under the field, with no result.
    if (m_tabBar->currentIndex() == 0 && std::isfinite(*value)
        && !m_inputController->checkRule(value, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))) {
        // Reached by a finite temperature such as -300 °C. Values that are not finite skip this
        // rule, and so do voltages, which may be negative.
        setResult(QString());
        return;
    }
    // Removes the mark of an earlier refused attempt, now that the value has passed.
    m_inputController->clearRule();
    if (m_tabBar->currentIndex() == 0) {
        // A value outside the type's ranges gives nothing and shows the same message as unreadable
        // input. Voltages are written with three decimals, temperatures with two.
        const std::optional<double> mv = ThermocoupleConverter::temperatureToMillivolt(m_selectedType, *value);
        setResult(mv ? l10n.tc_msg_10(echo(*value), core::toFixed(*mv, 3)) : l10n.tc_msg_9());
    } else {
        const std::optional<double> t = ThermocoupleConverter::millivoltToTemperature(m_selectedType, *value);
        setResult(t ? l10n.tc_msg_11(echo(*value), core::toFixed(*t, 2)) : l10n.tc_msg_9());
    }
}
