#pragma once

// Reads PDF bytes back with poppler's tools, as a reader of the file would see them.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace poppler {

inline QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput();
}

// The bytes in a temporary file that lives as long as the object.
class PdfFile
{
public:
    explicit PdfFile(const QByteArray &bytes)
    {
        QFile f(path());
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QString path() const { return m_dir.filePath(u"doc.pdf"_qs); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The text of one page (0: all), in reading layout.
inline QString text(const QByteArray &pdf, int page = 0)
{
    PdfFile file(pdf);
    QStringList args{u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs};
    if (page > 0)
        args << u"-f"_qs << QString::number(page) << u"-l"_qs << QString::number(page);
    args << file.path() << u"-"_qs;
    return QString::fromUtf8(run(u"pdftotext"_qs, args));
}

// The file's lines as pdftotext reads them in one of its modes ("" for reading order, "-raw",
// "-layout"), runs of spaces squeezed.
inline QStringList linesIn(const QByteArray &pdf, const QString &mode)
{
    const PdfFile file(pdf);
    QStringList args{u"-enc"_qs, u"UTF-8"_qs, file.path(), u"-"_qs};
    if (!mode.isEmpty())
        args.prepend(mode);
    QStringList out;
    static const QRegularExpression spaces(u"\\s+"_qs);
    for (QString l : QString::fromUtf8(run(u"pdftotext"_qs, args)).split(u'\n'))
        if (!(l = l.replace(spaces, u" "_qs).trimmed()).isEmpty())
            out << l;
    return out;
}

// The text's lines with runs of spaces squeezed to one and the ends trimmed.
inline QStringList lines(const QByteArray &pdf, int page = 0)
{
    QStringList out;
    static const QRegularExpression spaces(u"\\s+"_qs);
    for (QString l : text(pdf, page).split(u'\n')) {
        l = l.replace(spaces, u" "_qs).trimmed();
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
    int page;
};

// A word of pdftotext's XHTML output as it stands in the PDF ("--&gt;" is "-->").
inline QString unescaped(QString word)
{
    return word.replace(u"&lt;"_qs, u"<"_qs).replace(u"&gt;"_qs, u">"_qs).replace(u"&quot;"_qs, u"\""_qs)
        .replace(u"&apos;"_qs, u"'"_qs).replace(u"&amp;"_qs, u"&"_qs);
}

// The boxes pdftotext gives the words (-bbox) or the lines as it groups the words (-bbox-layout,
// a line's words joined by spaces), in points from the top-left corner of their page.
inline std::vector<Word> boxes(const QByteArray &pdf, bool lines)
{
    PdfFile file(pdf);
    const QString html =
        QString::fromUtf8(run(u"pdftotext"_qs, {lines ? u"-bbox-layout"_qs : u"-bbox"_qs, file.path(), u"-"_qs}));
    const QRegularExpression tag(
        uR"re(<page |<%1 xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</%1>)re"_qs.arg(
            lines ? u"line"_qs : u"word"_qs),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(uR"(<word [^>]*>([^<]*)</word>)"_qs);
    std::vector<Word> out;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(u"<page")) {
            ++page;
            continue;
        }
        QStringList texts;
        if (lines)
            for (auto w = word.globalMatch(m.captured(5)); w.hasNext();)
                texts << unescaped(w.next().captured(1));
        else
            texts << unescaped(m.captured(5));
        out.push_back({texts.join(u' '), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), page});
    }
    return out;
}

// Every word with its box.
inline std::vector<Word> words(const QByteArray &pdf)
{
    return boxes(pdf, false);
}

// Every line as poppler groups the words, with its box.
inline std::vector<Word> lineBoxes(const QByteArray &pdf)
{
    return boxes(pdf, true);
}

inline const Word *find(const std::vector<Word> &words, const QString &text)
{
    for (const Word &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Whether the words of phrase stand on one line, left to right, each close after the one
// before ("Backfeed = (Np − 1) × Isc_design:"): the phrase reads as written.
inline bool readsInOrder(const std::vector<Word> &words, const QString &phrase)
{
    const QStringList parts = phrase.split(u' ', Qt::SkipEmptyParts);
    const auto next = [&](const Word &after, const QString &part) {
        const Word *found = nullptr;
        const double gap = 1.5 * (after.yMax - after.yMin);
        for (const Word &w : words)
            if (w.text == part && w.page == after.page && std::abs(w.yMin - after.yMin) < 3 && w.xMin > after.xMax - 0.5
                && w.xMin - after.xMax < gap && (!found || w.xMin < found->xMin))
                found = &w;
        return found;
    };
    for (const Word &first : words) {
        if (parts.isEmpty() || first.text != parts.first())
            continue;
        const Word *at = &first;
        for (qsizetype k = 1; at && k < parts.size(); ++k)
            at = next(*at, parts[k]);
        if (at)
            return true;
    }
    return false;
}

// One page rendered by poppler at a resolution.
inline QImage render(const QByteArray &pdf, int page = 1, int dpi = 72)
{
    PdfFile file(pdf);
    const QString prefix = file.dir() + u"/page"_qs;
    run(u"pdftoppm"_qs, {u"-png"_qs, u"-r"_qs, QString::number(dpi), u"-f"_qs, QString::number(page), u"-l"_qs,
                         QString::number(page), u"-singlefile"_qs, file.path(), prefix});
    return QImage(prefix + u".png"_qs);
}

// pdffonts' names of the embedded fonts.
inline QStringList fonts(const QByteArray &pdf)
{
    PdfFile file(pdf);
    QStringList names;
    const QStringList rows = QString::fromUtf8(run(u"pdffonts"_qs, {file.path()})).split(u'\n').mid(2);
    for (const QString &row : rows)
        if (!row.trimmed().isEmpty())
            names << row.section(u' ', 0, 0, QString::SectionSkipEmpty);
    return names;
}

// "612 x 792" from pdfinfo's page size.
inline QString pageSize(const QByteArray &pdf)
{
    PdfFile file(pdf);
    const QString info = QString::fromUtf8(run(u"pdfinfo"_qs, {file.path()}));
    static const QRegularExpression size(uR"(Page size:\s+([\d.]+) x ([\d.]+))"_qs);
    const auto m = size.match(info);
    return m.hasMatch() ? m.captured(1) + u" x "_qs + m.captured(2) : QString();
}

// The value pdfinfo gives for a field of the document's information ("Title", "Creator"), empty
// where the file has none.
inline QString infoField(const QByteArray &pdf, const QString &field)
{
    PdfFile file(pdf);
    const QString info = QString::fromUtf8(run(u"pdfinfo"_qs, {file.path()}));
    const QRegularExpression line(u"^"_qs + QRegularExpression::escape(field) + uR"(:[ \t]*(.*)$)"_qs,
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

inline int pageCount(const QByteArray &pdf)
{
    PdfFile file(pdf);
    const QString info = QString::fromUtf8(run(u"pdfinfo"_qs, {file.path()}));
    static const QRegularExpression pages(uR"(Pages:\s+(\d+))"_qs);
    const auto m = pages.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Pixels in the rectangle that are clearly not white.
inline int inkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

} // namespace poppler
