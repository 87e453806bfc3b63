#include "platform/devices/devices.h"
#include "platform/devices/picture_file.h"

#include <QCoreApplication>
#include <QFile>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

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
    tesseract::TessBaseAPI api;
    // The model's folder: beside the program where it ships its own (VELMORA_TESSDATA_DIR, relative
    // to the program), else Tesseract's default (the system's tessdata).
    const QString dataDir = QStringLiteral(VELMORA_TESSDATA_DIR);
    const QByteArray dataPath =
        dataDir.isEmpty() ? QByteArray() : QFile::encodeName(QCoreApplication::applicationDirPath() + u'/' + dataDir);
    if (api.Init(dataPath.isEmpty() ? nullptr : dataPath.constData(), "eng") != 0) {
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
