#pragma once

namespace theme {

// Reads the system's font configuration on a thread of its own while the application object is
// made (call it before, in main); the first font registration waits for it. Once per process.
void loadFontConfigurationEarly();

} // namespace theme
