#include "platform/text_recognition.h"

#include <QFile>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <memory>

namespace platform {

namespace {

TextRecognizer *&current()
{
    static TesseractRecognizer system;
    static TextRecognizer *installed = &system;
    return installed;
}

} // namespace

RecognisedText TesseractRecognizer::recognizeLatin(const QString &imagePath)
{
    RecognisedText out;
    Pix *image = pixRead(QFile::encodeName(imagePath).constData());
    if (!image) {
        out.error = u"cannot read the image"_qs;
        return out;
    }
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, "eng") != 0) {
        pixDestroy(&image);
        out.error = u"no recognition model"_qs;
        return out;
    }
    api.SetImage(image);
    std::unique_ptr<char[]> text(api.GetUTF8Text());
    api.End();
    pixDestroy(&image);
    if (!text) {
        out.error = u"recognition failed"_qs;
        return out;
    }
    out.ok = true;
    out.text = QString::fromUtf8(text.get());
    return out;
}

RecognisedText FakeTextRecognizer::recognizeLatin(const QString &imagePath)
{
    m_files << imagePath;
    m_existed = QFile::exists(imagePath);
    RecognisedText out;
    if (m_fails) {
        out.error = u"recognition failed"_qs;
        return out;
    }
    out.ok = true;
    out.text = m_text;
    return out;
}

TextRecognizer &textRecognizer()
{
    return *current();
}

ScopedTextRecognizer::ScopedTextRecognizer(TextRecognizer &recognizer) : m_previous(current())
{
    current() = &recognizer;
}

ScopedTextRecognizer::~ScopedTextRecognizer()
{
    current() = m_previous;
}

} // namespace platform
