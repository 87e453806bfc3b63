#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace theme {

// What the theme asks of the system's own fonts, so that a bundled face the system has as this
// very file is read from the system's copy. Handed to the theme by the application.
class SystemFonts
{
public:
    virtual ~SystemFonts() = default;
    // The files the system's font configuration holds of a family; waits until it is read.
    virtual QStringList files(const QString &family) = 0;
    // Whether the file at path is a font of this size whose head table carries this checksum.
    virtual bool isFontFile(const QString &path, int64_t size, uint32_t checksum) = 0;
};

// The system's fonts from now on (not owned; it must outlive the registrations). Without it, or
// with null, every face is registered from the bundled files. Set before the first registration.
void setSystemFonts(SystemFonts *fonts);

} // namespace theme
