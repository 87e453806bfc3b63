#include "platform/devices/picture_file.h"

#include <QFile>

#include <leptonica/allheaders.h>

namespace platform {

// Debian's Leptonica reads every format the file dialogs offer (JPEG, PNG, WebP, ...), here from
// the bytes Qt read.
Pix *readPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    return bytes.isEmpty() ? nullptr : pixReadMem(reinterpret_cast<const l_uint8 *>(bytes.constData()), size_t(bytes.size()));
}

} // namespace platform
