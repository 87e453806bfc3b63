#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct RecognisedText
{
    bool ok = false;
    QString text{}; // lines separated by line feeds
    QString error{};
};

// Text recognition of Latin script in an image file, on the machine itself.
class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;
    virtual RecognisedText recognizeLatin(const QString &imagePath) = 0;
};

// Tesseract with its English model; each call opens and closes its own engine.
class TesseractRecognizer : public TextRecognizer
{
public:
    RecognisedText recognizeLatin(const QString &imagePath) override;
};

// A recognizer for tests: answers with a set text or fails; records the files it was given.
class FakeTextRecognizer : public TextRecognizer
{
public:
    RecognisedText recognizeLatin(const QString &imagePath) override;

    void setText(const QString &text) { m_text = text; m_fails = false; }
    void setFailing(bool fails) { m_fails = fails; }
    const QStringList &files() const { return m_files; }
    // Whether the file existed when it was handed over.
    bool lastFileExisted() const { return m_existed; }

private:
    QString m_text;
    bool m_fails = false;
    QStringList m_files;
    bool m_existed = false;
};

TextRecognizer &textRecognizer();

class ScopedTextRecognizer
{
public:
    explicit ScopedTextRecognizer(TextRecognizer &recognizer);
    ~ScopedTextRecognizer();
    ScopedTextRecognizer(const ScopedTextRecognizer &) = delete;
    ScopedTextRecognizer &operator=(const ScopedTextRecognizer &) = delete;

private:
    TextRecognizer *m_previous;
};

} // namespace platform
