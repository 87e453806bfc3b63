#pragma once

// Pieces shared by the process tool pages.

#include <QColor>
#include <QFont>
#include <QString>

#include "l10n/app_localizations.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ui {
class AppBar;
class Card;
class IconButton;
class NumberField;
class ResultRow;
class Switch;
class TextField;
} // namespace ui

namespace process {

// A number as the process tools read a field: blanks around it ignored, every "," read as the
// decimal point, then a decimal number with optional sign and exponent ("NaN" and "Infinity"
// read too, a value too large for a double as an infinity). Empty or unreadable: nothing.
std::optional<double> readNumber(const QString &text);

// A catalogue text chosen by an enumeration's value: keys[value] in the current language, none
// for a null entry (such as the value that means "no error").
using CatalogueKey = QString (AppLocalizations::*)() const;
template<class Enum, std::size_t N>
QString keyText(const std::array<CatalogueKey, N> &keys, Enum value)
{
    const CatalogueKey key = keys.at(std::size_t(value));
    return key ? (AppLocalizations::of().*key)() : QString();
}

// A white card with the tools' padding and spacing.
ui::Card *card(int spacing = 10);
// A card title: wrapping text of the given pixel size and weight.
QLabel *cardTitle(int pixelSize = 16, int weight = 700);
// A text in the muted colour of secondary lines.
QLabel *mutedLabel();

// The card in the error-container colour that holds a validation message, in bold unless a
// weight is given.
ui::Card *errorCard(QLabel **message, int weight = QFont::Bold);

// A result row whose value stands in the given weight.
ui::ResultRow *valueRow(int weight = QFont::Bold);

// The filled Calculate button and the outlined Copy button of a tool page, with their icons.
QPushButton *calculateButton();
QPushButton *copyButton();

// A field whose on-screen keyboard offers digits and a point but which accepts any text.
ui::NumberField *numberField(const QString &text = {});
// A free-text field.
ui::TextField *textField(const QString &text = {});

// An on/off switch; its accessible name is set by the caller.
ui::Switch *onOffSwitch();

// An icon action of the app bar that may move to a row of its own below the toolbar while a long
// title needs the room; its label (tooltip and name) is set by the caller.
ui::IconButton *wrappingAction(ui::AppBar *bar, const QString &iconName);

// A Material icon as a label of the given size and colour.
QLabel *iconLabel(const QString &name, const QColor &color, int size = 24);

// A card's heading row with a switch: the icon, the bold title (the switch's buddy) with an
// optional muted line below it, and the switch at the trailing end.
struct SwitchHeader
{
    QWidget *row = nullptr;
    QLabel *title = nullptr;
    QLabel *subtitle = nullptr;
    ui::Switch *toggle = nullptr;

    // Sets the title, which also names the switch for screen readers.
    void setTitle(const QString &text) const;
};
SwitchHeader switchHeader(const QString &iconName, bool withSubtitle);

// The column of a tool page, at most maxContent wide plus the padding: a vertical layout with
// the tools' padding, to which a page wider than 800 adds a margin of 48 on each side.
QVBoxLayout *wideMarginColumn(QWidget *screen, QWidget *column, int maxContent);

// Lets a result row's value wrap onto a second line, at the trailing edge, where a long value
// would widen a narrow page.
void wrapValue(ui::ResultRow *row);

// Lets a widget that has just come into view fade in over the given time.
void fadeIn(QWidget *widget, int ms);

// Draws the widget at the given opacity and lets it ignore input while dimmed.
void setDimmed(QWidget *widget, bool dimmed, qreal opacity);

} // namespace process
