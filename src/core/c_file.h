#pragma once

#include <QString>

#include <cstdio>

namespace core {

// Opens a file as a C stream for a library that reads one, by the path's own characters (the
// wide-character call on Windows, where an 8-bit path holds only the system's code page);
// nullptr where it cannot be opened. The mode is fopen's ("rb", "wb", ...).
std::FILE *openCFile(const QString &path, const char *mode);

} // namespace core
