#pragma once

// Page pieces shared by the electric hub's single-page calculators.

class QLabel;
class QString;
class QWidget;

namespace ui {
class Card;
class DropDown;
class ResultRow;
} // namespace ui

namespace electric_page {

// The raised, rounded card that holds a tool's result lines.
ui::Card *resultCard();
// A result line whose label is semi-bold and whose value is in a monospace face.
ui::ResultRow *monoRow();

// A caption (a ui::WrapLabel) at the leading side of a drop-down, in one row: the caption keeps its
// width while the row has room and wraps when it has not; the drop-down takes the rest.
// setCaption names both.
QWidget *captionRow(QLabel *caption, ui::DropDown *drop);
void setCaption(QLabel *caption, ui::DropDown *drop, const QString &text);

} // namespace electric_page
