#include "core/hyphenation.h"

#include "core/c_file.h"

#include <QHash>
#include <QLocale>
#include <QResource>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>

#include <hyphen.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace core {
namespace {

constexpr qsizetype kLongestWord = 100;

// The pattern file bundled for each language that has one.
QString patternFile(QStringView language)
{
    static const QHash<QString, QString> files{
        {u"de"_qs, u"hyph_de_DE.dic"_qs}, {u"en"_qs, u"hyph_en_US.dic"_qs}, {u"es"_qs, u"hyph_es_ES.dic"_qs},
        {u"fr"_qs, u"hyph_fr_FR.dic"_qs}, {u"hi"_qs, u"hyph_hi_IN.dic"_qs}, {u"it"_qs, u"hyph_it_IT.dic"_qs},
        {u"ru"_qs, u"hyph_ru_RU.dic"_qs}, {u"uk"_qs, u"hyph_uk_UA.dic"_qs},
    };
    return files.value(language.toString());
}

struct DictionaryFree
{
    void operator()(HyphenDict *dict) const { hnj_hyphen_free(dict); }
};
using Dictionary = std::unique_ptr<HyphenDict, DictionaryFree>;

// The library reads patterns from a C stream: the bundled resource goes through a temporary
// copy, opened by the path's own characters (the temporary folder is under the user's profile,
// whose name may hold any letter).
Dictionary loadDictionary(const QString &file)
{
    // The resource named with a locale of its own: by default the resource system reads the
    // default locale, which the window thread may be setting meanwhile (QLocale::setDefault is
    // not safe beside other threads).
    const QResource resource(u":/hyphen/"_qs + file, QLocale::c());
    const QByteArray patterns = resource.isValid() ? resource.uncompressedData() : QByteArray();
    if (patterns.isEmpty())
        return {};
    QTemporaryFile copy;
    if (!copy.open() || copy.write(patterns) != patterns.size() || !copy.flush())
        return {};
    copy.close();
    std::FILE *stream = openCFile(copy.fileName(), "rb");
    if (!stream)
        return {};
    Dictionary dictionary(hnj_hyphen_load_file(stream));
    std::fclose(stream);
    return dictionary;
}

// A language's patterns load on a thread of their own as soon as the language is known
// (prepareHyphenation); the first use waits for them.
std::shared_future<std::shared_ptr<HyphenDict>> &loading(const QString &file, std::unique_lock<std::mutex> &)
{
    static std::map<QString, std::shared_future<std::shared_ptr<HyphenDict>>> loads;
    auto it = loads.find(file);
    if (it == loads.end())
        it = loads
                 .emplace(file, std::async(std::launch::async,
                                           [file] { return std::shared_ptr<HyphenDict>(loadDictionary(file)); })
                                    .share())
                 .first;
    return it->second;
}

std::mutex &loadLock()
{
    static std::mutex lock;
    return lock;
}

HyphenDict *dictionaryFor(QStringView language)
{
    const QString file = patternFile(language);
    if (file.isEmpty())
        return nullptr;
    std::unique_lock<std::mutex> guard(loadLock());
    const std::shared_future<std::shared_ptr<HyphenDict>> load = loading(file, guard);
    guard.unlock();
    return load.get().get();
}

// KOI8-R's lower-case Cyrillic letters, from 0xC0.
constexpr char16_t kKoi8Lower[] = u"юабцдефгхийклмнопярстужвьызшэщчъ";

// The word (lower case) in the patterns' encoding, one byte per character for the single-byte
// ones; empty where a character has no byte there.
QByteArray encoded(const QString &word, const HyphenDict &dict)
{
    const QByteArray charset = QByteArray(dict.cset).trimmed().toUpper();
    if (dict.utf8 || charset == "UTF-8")
        return word.toUtf8();
    QByteArray out;
    out.reserve(word.size());
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (charset == "KOI8-R") {
            if (u < 0x80) {
                out += char(u);
                continue;
            }
            if (u == u'ё') {
                out += char(0xA3);
                continue;
            }
            const qsizetype at = QStringView(kKoi8Lower).indexOf(c);
            if (at < 0)
                return {};
            out += char(0xC0 + at);
        } else if (charset == "ISO8859-1" && u <= 0xFF) {
            out += char(u);
        } else {
            return {};
        }
    }
    return out;
}

// The letters of text before each position.
QList<int> lettersBefore(QStringView text)
{
    QList<int> out(text.size() + 1, 0);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i + 1] = out[i] + (text[i].isLetter() ? 1 : 0);
    return out;
}

bool isWordPart(QChar c)
{
    return c.isLetter() || c.isMark();
}

// Whether a break at position leaves enough letters on either side and splits no character.
bool keepsLetters(const QList<int> &letters, QTextBoundaryFinder &graphemes, qsizetype position)
{
    graphemes.setPosition(position);
    return letters[position] >= kFewestLettersAtBreak && letters.back() - letters[position] >= kFewestLettersAtBreak
           && graphemes.isAtBoundary();
}

// Whether the word's letters stand apart (a break would not change how the letters join).
bool breaksApart(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Latin || script == QChar::Script_Cyrillic || script == QChar::Script_Greek
               || script == QChar::Script_Common;
    });
}

// Every position of a word without patterns that keeps enough letters on either side; none in a
// script whose letters join (Arabic, Devanagari): the line breaks there only if it must.
QList<qsizetype> letterBreaks(QStringView word)
{
    if (!breaksApart(word))
        return {};
    const QList<int> letters = lettersBefore(word);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word.toString());
    QList<qsizetype> out;
    for (qsizetype p = 1; p < word.size(); ++p)
        if (keepsLetters(letters, graphemes, p))
            out << p;
    return out;
}

} // namespace

void prepareHyphenation(QStringView language)
{
    const QString file = patternFile(language);
    if (file.isEmpty())
        return;
    std::unique_lock<std::mutex> guard(loadLock());
    loading(file, guard);
}

bool hasHyphenationPatterns(QStringView language)
{
    return dictionaryFor(language) != nullptr;
}

QList<qsizetype> syllableBreaks(QStringView word, QStringView language)
{
    HyphenDict *dict = dictionaryFor(language);
    if (!dict || word.size() < 2 * kFewestLettersAtBreak || word.size() > kLongestWord)
        return {};
    QString lower = word.toString();
    for (QChar &c : lower)
        c = c.toLower();
    const QByteArray bytes = encoded(lower, *dict);
    if (bytes.isEmpty())
        return {};
    QByteArray hyphens(bytes.size() + 5, '\0');
    char **rep = nullptr;
    int *pos = nullptr;
    int *cut = nullptr;
    hnj_hyphen_hyphenate3(dict, bytes.constData(), int(bytes.size()), hyphens.data(), nullptr, &rep, &pos, &cut,
                          kFewestLettersAtBreak, kFewestLettersAtBreak, kFewestLettersAtBreak, kFewestLettersAtBreak);
    // The vector counts characters (code points): where each one starts in the word.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (!word[i].isLowSurrogate())
            starts << i;
    starts << word.size();
    const QList<int> letters = lettersBefore(word);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word.toString());
    QList<qsizetype> out;
    for (qsizetype k = 0; k + 1 < starts.size(); ++k) {
        // Odd after a character: a break; one that changes the letters around it (old German
        // spellings) is left out.
        if (!(hyphens[k] & 1) || (rep && rep[k]))
            continue;
        // A syllable too short to stand on a line of its own joins the one before it.
        const qsizetype position = starts[k + 1];
        if (position < word.size() && keepsLetters(letters, graphemes, position)
            && (out.isEmpty() || letters[position] - letters[out.back()] >= kFewestLettersAtBreak))
            out << position;
    }
    if (rep) {
        for (qsizetype k = 0; k < bytes.size(); ++k)
            std::free(rep[k]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    return out;
}

QString withWordBreaks(const QString &text, QStringView language, qreal width,
                       const std::function<qreal(QStringView)> &advance)
{
    const bool patterns = hasHyphenationPatterns(language);
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text[i].isSpace()) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < n && !text[end].isSpace())
            ++end;
        const QStringView token = QStringView(text).mid(i, end - i);
        if (advance(token) <= width) {
            out += token;
            i = end;
            continue;
        }
        // Each run of letters of the word breaks on its own ("L_скорректированное").
        for (qsizetype k = i; k < end;) {
            if (!isWordPart(text[k])) {
                out += text[k++];
                continue;
            }
            qsizetype runEnd = k;
            while (runEnd < end && isWordPart(text[runEnd]))
                ++runEnd;
            const QStringView run = QStringView(text).mid(k, runEnd - k);
            QList<qsizetype> breaks = patterns ? syllableBreaks(run, language) : QList<qsizetype>();
            if (breaks.isEmpty())
                breaks = letterBreaks(run);
            qsizetype from = 0;
            for (const qsizetype at : breaks) {
                out += run.mid(from, at - from);
                out += QChar(0x00AD);
                from = at;
            }
            out += run.mid(from);
            k = runEnd;
        }
        i = end;
    }
    return out;
}

} // namespace core
