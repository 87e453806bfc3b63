#pragma once

// The application's style sheet as written, its colours named "@name" (styleSheet() puts them in).

namespace theme {

extern const char kStyleSheet[];

} // namespace theme
