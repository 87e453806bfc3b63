#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

// The toolkit's own texts (standard dialog buttons, context menus, pickers) in the active
// language: Qt's translations where Debian ships them, a small table of ours for the languages
// it lacks (Azerbaijani, Hindi).
class ToolkitTranslations : public QObject
{
public:
    explicit ToolkitTranslations(QObject *parent = nullptr);
    ~ToolkitTranslations() override;

    void install(const QString &languageCode);

    // The file of Qt's translations for a language, empty when Debian ships none.
    static QString qtTranslationFile(const QString &languageCode);

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_own;
};
