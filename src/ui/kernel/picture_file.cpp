#include "ui/kernel/picture_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace ui {

QImage readPicture(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return QImage(path);
}

} // namespace ui
