#include "platform/text_recognition.h"

#include "platform/device_module.h"
#include "platform/devices/devices.h"

#include <QFile>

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
    auto *recognize = deviceFunction<VelmoraRecognizeLatin>("velmora_recognize_latin");
    if (!recognize) {
        out.error = u"no recognition engine"_qs;
        return out;
    }
    recognize(&imagePath, &out);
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
