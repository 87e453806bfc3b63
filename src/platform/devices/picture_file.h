#pragma once

#include <QString>

struct Pix;

namespace platform {

// An image file as a picture for Tesseract (32 bits per pixel, transparency laid on white),
// decoded the system's way; nullptr when it cannot be read.
Pix *readPictureFile(const QString &path);

} // namespace platform
