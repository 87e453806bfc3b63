#pragma once

// The widgets the resistor and capacitor colour-code screens share: the swatch of a band's
// colour, the band row with its drop-down, the mode chips, the value input, the result label
// and the page around the card.

#include "l10n/app_localizations.h"
#include "screens/measurement/color_bands.h"
#include "ui/kernel/style.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace ui {
class Card;
class DropDown;
class FormGrid;
class TextField;
} // namespace ui

namespace colorband {

// The outline of a band slot and swatch, and the lighter one of pale and empty slots.
QColor outlineColor();
QColor paleOutlineColor();
// "none" and "white", which the capacitor draws with the lighter outline.
bool isPale(const QString &code);

// A slot of the band row painted on a body: count slots evenly spaced, centred in height;
// index counts from the left, or from the right when rtl.
QRectF bandSlot(const QRectF &body, int count, int index, const QSizeF &slot, bool rtl);

// A small round swatch of a band's colour; faint while disabled. Crossed: pale codes take the
// lighter outline and a cross.
class Swatch : public QWidget
{
public:
    enum class Style { Plain, Crossed };

    explicit Swatch(Style style);
    void setCode(const QString &code);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Style m_style;
    QString m_code;
};

// One band: its label and drop-down of colour names, and the swatch of the chosen colour.
class BandRow : public QWidget
{
public:
    BandRow(const QStringList &codes, Swatch::Style swatch, std::function<void(const QString &)> onChange);

    // The label and the name of each code.
    void setTexts(const QString &label, const std::function<QString(const QString &)> &name);
    const QStringList &codes() const { return m_codes; }

    // Shows the code without reporting a change.
    void setCode(const QString &code);
    void setUsable(bool usable);

private:
    QStringList m_codes;
    ui::DropDown *m_dropDown;
    Swatch *m_swatch;
};

// The catalogue text of each colour code; a code outside the list names itself.
using NameText = QString (AppLocalizations::*)() const;
struct ColourName
{
    const char16_t *code;
    NameText text;
};
QString colourName(const QString &code, std::span<const ColourName> names);

// The mode row: its label, then the "colours to value" and "value to colours" chips side by
// side while both fit, else one above the other. The chip of the current mode is filled.
class ModeChips
{
public:
    // onChoose(true) for colours to value.
    ModeChips(QLabel *label, QObject *context, const std::function<void(bool)> &onChoose);

    QHBoxLayout *row() const { return m_row; }
    void setTexts(const QString &label, const QString &colorsToValue, const QString &valueToColors);
    void showColorsToValue(bool colorsToValue);

private:
    QHBoxLayout *m_row;
    QLabel *m_label;
    QPushButton *m_colorsChip;
    QPushButton *m_valueChip;
    ui::FormGrid *m_chips;
};

// The value field and its unit drop-down in one row, hidden at first.
class ValueInput
{
public:
    ValueInput(const std::vector<Unit> &units, const QString &unit, const QString &hint, QObject *context,
               const std::function<void()> &onChange);

    QWidget *box() const { return m_box; }
    ui::TextField *field() const { return m_field; }
    QString unit() const;

private:
    QWidget *m_box;
    ui::TextField *m_field;
    ui::DropDown *m_unitDropDown;
};

// The screen's body: a scroll area with the card (at most 480 wide) centred, below the optional
// widget above it.
QScrollArea *bandPage(QWidget *screen, ui::Card *card, QWidget *above = nullptr);

} // namespace colorband
