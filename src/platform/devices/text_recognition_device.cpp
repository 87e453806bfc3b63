#include "platform/devices/devices.h"
#include "platform/devices/picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <limits>
#include <memory>

extern "C" Q_DECL_EXPORT void velmora_recognize_latin(const QString *imagePath, platform::RecognisedText *text)
{
    platform::RecognisedText &out = *text;
    out = {};
    Pix *image = platform::readPictureFile(*imagePath);
    if (!image) {
        out.error = u"cannot read the image"_qs;
        return;
    }
    // The model is handed over as bytes read through Qt: Tesseract opens a path as 8-bit text,
    // which on Windows holds only the letters of the system's code page. Its folder is relative
    // to the program's where the program ships its own (Windows), else the system's.
    QFile model(QDir(QCoreApplication::applicationDirPath())
                    .filePath(QStringLiteral(VELMORA_TESSDATA_DIR) + u"/eng.traineddata"_qs));
    const QByteArray data = model.open(QIODevice::ReadOnly) ? model.readAll() : QByteArray();
    tesseract::TessBaseAPI api;
    if (data.isEmpty() || data.size() > std::numeric_limits<int>::max()
        || api.Init(data.constData(), int(data.size()), "eng", tesseract::OEM_DEFAULT, nullptr, 0, nullptr, nullptr,
                    false, nullptr)
               != 0) {
        pixDestroy(&image);
        out.error = u"no recognition model"_qs;
        return;
    }
    api.SetImage(image);
    std::unique_ptr<char[]> recognised(api.GetUTF8Text());
    api.End();
    pixDestroy(&image);
    if (!recognised) {
        out.error = u"recognition failed"_qs;
        return;
    }
    out.ok = true;
    out.text = QString::fromUtf8(recognised.get());
}
