#pragma once

#include <QString>
#include <Qt>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace ui {

class ResultRow;
struct ResultRowStyle;

// The line of a key and its value: the key in a column keyWidth wide (0: key and value share
// the line by their stretches), the value after it, at the line's end when valueAtEnd; the gap
// between them (negative: the layout's own), the room above and below the line, and where both
// sit in the line (none: its full height).
struct KeyValueStyle
{
    int keyWidth = 0;
    int keyStretch = 0;
    int valueStretch = 1;
    int spacing = -1;
    int verticalPadding = 0;
    Qt::Alignment alignment{};
    bool valueAtEnd = false;
};

// Lays out the two labels (the caller's, in their own look) on one line.
QHBoxLayout *keyValueLine(QLabel *key, QLabel *value, const KeyValueStyle &style = {});
// That line as a widget of its own, the labels showing the two texts.
QWidget *keyValueRow(QLabel *key, QLabel *value, const QString &keyText, const QString &valueText,
                     const KeyValueStyle &style = {});
// A result row (resultRow(style)) whose label stands in a column keyWidth wide, with the value
// after it at the leading edge.
ResultRow *keyColumnRow(int keyWidth, const ResultRowStyle &style);

} // namespace ui
