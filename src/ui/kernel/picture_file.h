#pragma once

#include <QImage>
#include <QString>

namespace ui {

// A picture file (a bundled resource or any path) read in the format its name gives: a PNG as a
// PNG, without first asking every image format plugin whether it knows the file, which loads
// them all with their libraries. A file whose name does not tell its format is then read as Qt
// guesses it; a null image when neither can read it.
QImage readPicture(const QString &path);

} // namespace ui
