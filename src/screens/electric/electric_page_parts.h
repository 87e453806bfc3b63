#pragma once

// Page pieces shared by the electric hub's single-page calculators.

namespace ui {
class Card;
class ResultRow;
} // namespace ui

namespace electric_page {

// The raised, rounded card that holds a tool's result lines.
ui::Card *resultCard();
// A result line whose label is semi-bold and whose value is in a monospace face.
ui::ResultRow *monoRow();

} // namespace electric_page
