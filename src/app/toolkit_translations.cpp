#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>

namespace {

struct OwnText
{
    const char *context;
    const char *source;
    const char16_t *az;
    const char16_t *hi;
};

// The toolkit texts a user of this application meets: standard buttons and the line-edit menu.
const OwnText kOwnTexts[] = {
    {"QPlatformTheme", "OK", u"OK", u"ठीक है"},
    {"QPlatformTheme", "Save", u"Saxla", u"सहेजें"},
    {"QPlatformTheme", "Save All", u"Hamısını saxla", u"सभी सहेजें"},
    {"QPlatformTheme", "Open", u"Aç", u"खोलें"},
    {"QPlatformTheme", "&Yes", u"&Bəli", u"&हाँ"},
    {"QPlatformTheme", "Yes to &All", u"&Hamısına bəli", u"सभी के लिए हाँ"},
    {"QPlatformTheme", "&No", u"&Xeyr", u"&नहीं"},
    {"QPlatformTheme", "N&o to All", u"Hamısına x&eyr", u"सभी के लिए नहीं"},
    {"QPlatformTheme", "Abort", u"Dayandır", u"निरस्त करें"},
    {"QPlatformTheme", "Retry", u"Təkrar yoxla", u"पुनः प्रयास करें"},
    {"QPlatformTheme", "Ignore", u"Nəzərə alma", u"अनदेखा करें"},
    {"QPlatformTheme", "Close", u"Bağla", u"बंद करें"},
    {"QPlatformTheme", "Cancel", u"Ləğv et", u"रद्द करें"},
    {"QPlatformTheme", "Discard", u"İmtina et", u"त्यागें"},
    {"QPlatformTheme", "Help", u"Kömək", u"सहायता"},
    {"QPlatformTheme", "Apply", u"Tətbiq et", u"लागू करें"},
    {"QPlatformTheme", "Reset", u"Sıfırla", u"रीसेट करें"},
    {"QPlatformTheme", "Restore Defaults", u"Standartları bərpa et", u"डिफ़ॉल्ट पुनर्स्थापित करें"},
    {"QLineEdit", "&Undo", u"&Geri al", u"&पूर्ववत करें"},
    {"QLineEdit", "&Redo", u"&Təkrarla", u"&फिर से करें"},
    {"QLineEdit", "Cu&t", u"&Kəs", u"&काटें"},
    {"QLineEdit", "&Copy", u"&Kopyala", u"&कॉपी करें"},
    {"QLineEdit", "&Paste", u"&Yapışdır", u"&चिपकाएँ"},
    {"QLineEdit", "Delete", u"Sil", u"हटाएँ"},
    {"QLineEdit", "Select All", u"Hamısını seç", u"सभी चुनें"},
    {"QWidgetTextControl", "&Undo", u"&Geri al", u"&पूर्ववत करें"},
    {"QWidgetTextControl", "&Redo", u"&Təkrarla", u"&फिर से करें"},
    {"QWidgetTextControl", "Cu&t", u"&Kəs", u"&काटें"},
    {"QWidgetTextControl", "&Copy", u"&Kopyala", u"&कॉपी करें"},
    {"QWidgetTextControl", "&Paste", u"&Yapışdır", u"&चिपकाएँ"},
    {"QWidgetTextControl", "Delete", u"Sil", u"हटाएँ"},
    {"QWidgetTextControl", "Select All", u"Hamısını seç", u"सभी चुनें"},
    {"QWidgetTextControl", "Copy &Link Location", u"&Keçid ünvanını kopyala", u"&लिंक का पता कॉपी करें"},
    {"QShortcut", "Back", u"Geri", u"वापस"},
    {"QShortcut", "Menu", u"Menyu", u"मेनू"},
    {"QMessageBox", "Show Details...", u"Təfərrüatları göstər...", u"विवरण दिखाएँ..."},
    {"QMessageBox", "Hide Details...", u"Təfərrüatları gizlət...", u"विवरण छिपाएँ..."},
    {"QPrintDialog", "Print", u"Çap et", u"प्रिंट करें"},
    {"QFileDialog", "Save As", u"Fərqli saxla", u"इस रूप में सहेजें"},
    {"QFileDialog", "File &name:", u"Fayl &adı:", u"फ़ाइल का &नाम:"},
    {"QFileDialog", "Files of type:", u"Fayl növü:", u"फ़ाइल का प्रकार:"},
};

class OwnTranslator : public QTranslator
{
public:
    explicit OwnTranslator(bool hindi)
    {
        for (const auto &t : kOwnTexts)
            m_texts.insert(QString::fromLatin1(t.context) + u'\x1f' + QString::fromLatin1(t.source),
                           QString::fromUtf16(hindi ? t.hi : t.az));
    }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_texts.value(QString::fromLatin1(context) + u'\x1f' + QString::fromLatin1(sourceText));
    }

    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

// Qt's translations of one language, read from their file when Qt first asks for one of its
// texts: no text of Qt's shows before a page with a dialog or a field's menu opens, so that a
// start reads none. The file is read into a translator of its own, which is not installed (an
// installed one announces a language change as it reads).
class QtFileTranslator : public QTranslator
{
public:
    explicit QtFileTranslator(QString file)
        : m_file(std::move(file))
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        // A file that cannot be read leaves Qt's texts in English.
        std::call_once(m_read, [this] { (void)m_texts.load(m_file); });
        return m_texts.translate(context, sourceText, disambiguation, n);
    }

    bool isEmpty() const override { return false; }

private:
    const QString m_file;
    mutable std::once_flag m_read;
    mutable QTranslator m_texts;
};

} // namespace

ToolkitTranslations::ToolkitTranslations(QObject *parent)
    : QObject(parent)
{
}

ToolkitTranslations::~ToolkitTranslations()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_own)
        QCoreApplication::removeTranslator(m_own.get());
}

QString ToolkitTranslations::qtTranslationFile(const QString &languageCode)
{
    if (languageCode == u"az" || languageCode == u"hi" || languageCode == u"en")
        return {};
    const QString name = languageCode == u"zh" ? u"qtbase_zh_CN.qm"_qs : u"qtbase_"_qs + languageCode + u".qm"_qs;
    // Qt's own folder (on Windows the translations folder beside the program, where Qt runs from
    // there), else that folder beside a program run against a Qt installed elsewhere.
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + u"/translations"_qs}) {
        const QString path = folder + u'/' + name;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

void ToolkitTranslations::install(const QString &languageCode)
{
    if (m_qt) {
        QCoreApplication::removeTranslator(m_qt.get());
        m_qt.reset();
    }
    if (m_own) {
        QCoreApplication::removeTranslator(m_own.get());
        m_own.reset();
    }
    if (languageCode == u"az" || languageCode == u"hi") {
        m_own = std::make_unique<OwnTranslator>(languageCode == u"hi");
        QCoreApplication::installTranslator(m_own.get());
        return;
    }
    const QString file = qtTranslationFile(languageCode);
    if (file.isEmpty())
        return;
    m_qt = std::make_unique<QtFileTranslator>(file);
    QCoreApplication::installTranslator(m_qt.get());
}
