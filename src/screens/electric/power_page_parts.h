#pragma once

// Page pieces shared by the compensation and harmonics calculators: their palette, labels and
// cards.

#include <QColor>

class QLabel;
class QWidget;

namespace ui {
class Card;
class TabBar;
}

namespace power_page {

inline const QColor kPrimary(0x1E, 0x3A, 0x8A);
inline const QColor kMuted(0x64, 0x74, 0x8B);
inline const QColor kText(0x0F, 0x17, 0x2A);
inline const QColor kCardBorder(0xE2, 0xE8, 0xF0);

// Plain wrapping text in a pixel size, weight and colour.
QLabel *styledLabel(int pixelSize, int weight, const QColor &color);
// A white card with a light border and a faint shadow.
ui::Card *whiteCard(int radius, int padding, int spacing);
// The white, scrollable tab bar that continues the blue app bar, with count tabs (their labels
// set by the caller).
ui::TabBar *appBarTabs(int count, QWidget *parent);

} // namespace power_page
