#include "platform/devices/picture_file.h"

#include <QFile>

#include <leptonica/allheaders.h>

namespace platform {

// Debian's Leptonica reads every format the file dialogs offer (JPEG, PNG, WebP, ...).
Pix *readPictureFile(const QString &path)
{
    return pixRead(QFile::encodeName(path).constData());
}

} // namespace platform
