#pragma once

// The palette of the compensation and harmonics calculators.

#include <QColor>

namespace power_page {

inline const QColor kPrimary(0x1E, 0x3A, 0x8A);
inline const QColor kMuted(0x64, 0x74, 0x8B);
inline const QColor kText(0x0F, 0x17, 0x2A);
// The light border of their white cards (which have a faint shadow).
inline const QColor kCardBorder(0xE2, 0xE8, 0xF0);

} // namespace power_page
