#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

// The toolkit's own texts (standard dialog buttons, context menus, pickers) in the active
// language: Qt's translations where Qt has them (Debian's on Linux, the same files beside the
// program on Windows), a small table of ours for the languages it lacks (Azerbaijani, Hindi).
class ToolkitTranslations : public QObject
{
public:
    explicit ToolkitTranslations(QObject *parent = nullptr);
    ~ToolkitTranslations() override;

    void install(const QString &languageCode);

    // The file of Qt's translations for a language, empty where none is installed (Qt has none
    // for Azerbaijani and Hindi).
    static QString qtTranslationFile(const QString &languageCode);

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_own;
};
