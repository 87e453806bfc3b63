#include "pdf/font.h"

#include "core/pictograph_face.h"
#include "pdf/large_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QtEndian>

#include <iterator>
#include <optional>

namespace pdf {

namespace {

struct Face
{
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
};

quint16 bigEndian16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 bigEndian32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

// The bold and italic flags of a TrueType or OpenType face, as FreeType reads them: from the
// OS/2 table's selection, else from the head table's style. No value for anything else.
std::optional<Face> styleOf(const QByteArray &data)
{
    if (data.size() < 12)
        return std::nullopt;
    const quint32 version = bigEndian32(data, 0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return std::nullopt;
    const int tables = bigEndian16(data, 4);
    qsizetype os2 = -1, head = -1;
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + qsizetype(i) * 16;
        if (record + 16 > data.size())
            return std::nullopt;
        const quint32 tag = bigEndian32(data, record);
        const qsizetype offset = bigEndian32(data, record + 8);
        const qsizetype length = bigEndian32(data, record + 12);
        if (offset < 0 || offset + length > data.size())
            continue;
        if (tag == 0x4F532F32 /* OS/2 */ && length >= 64)
            os2 = offset;
        else if (tag == 0x68656164 /* head */ && length >= 46)
            head = offset;
    }
    bool bold = false, italic = false;
    if (os2 >= 0) {
        const quint16 selection = bigEndian16(data, os2 + 62);
        italic = (selection & 0x201) != 0; // italic or oblique
        bold = (selection & 0x20) != 0;
    } else if (head >= 0) {
        const quint16 style = bigEndian16(data, head + 44);
        bold = (style & 1) != 0;
        italic = (style & 2) != 0;
    } else {
        return std::nullopt;
    }
    return Face{QString(), bold ? int(QFont::Bold) : int(QFont::Normal), italic};
}

// Registers a face once per distinct content; an empty family when the data is no font. The
// content itself is the key (shared with the copy the font database keeps): a plain hash and,
// on a match, a compare cost far less than a digest of every face at first use.
Face registerFace(const QByteArray &data)
{
    static QHash<QByteArray, Face> registered;
    if (data.isEmpty())
        return {};
    const auto it = registered.constFind(data);
    if (it != registered.constEnd())
        return *it;
    Face face;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        // The tables hold the style; loading the whole face for it costs far more.
        if (const std::optional<Face> style = styleOf(data)) {
            face = *style;
        } else {
            const QRawFont raw(data, 12);
            face.weight = raw.isValid() ? raw.weight() : int(QFont::Normal);
            face.italic = raw.isValid() && raw.style() != QFont::StyleNormal;
        }
        face.family = families.first();
    }
    registered.insert(data, face);
    return face;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Families of the bundled faces, then of the large faces that are not compiled in (or the
// system's stand-ins for them).
QStringList loadFallbackFamilies()
{
    QStringList families;
    const auto add = [&](const QString &family) {
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    };
    const auto bundled = [&](const char *file) { add(registerFace(readAll(u":/fonts/"_qs + QLatin1StringView(file))).family); };
    // A large face by family, registered from its file where no font of that family is known.
    const auto large = [&](const QString &family) { add(pdf::registerLargeFont(family)); };

    bundled("NotoSans-Regular.ttf");
    bundled("NotoSans-Bold.ttf");
    bundled("NotoSansArabic-Regular.ttf");
    bundled("NotoSansArabic-Bold.ttf");
    bundled("NotoSansDevanagari-Regular.ttf");
    bundled("NotoSansDevanagari-Bold.ttf");
    large(u"Noto Color Emoji"_qs);
    bundled("NotoSansSymbols2-Regular.ttf");
    large(u"Noto Sans CJK SC"_qs);
    return families;
}

// The pictographs of the program's texts that text faces draw as black outlines (⚠ Noto Sans
// Symbols 2 and the Chinese face, ℹ Noto Sans), as the screen draws them: their colour pictures
// in a face of their own, cut from the colour emoji face. Empty where there is none.
QString loadPictographFamily()
{
    for (const LargeFont &font : kLargeFonts) {
        if (QStringView(font.family) != u"Noto Color Emoji")
            continue;
        const QString family = registerFace(core::outlinedPictographFace(
            QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(font.path)))).family;
        if (!family.isEmpty())
            return family;
    }
    return {};
}

struct DocumentFaces
{
    QMutex mutex;
    QStringList families;
};

DocumentFaces &documentFaces()
{
    static DocumentFaces faces;
    return faces;
}

Font standIn(bool bold)
{
    Font font = Font::fromFile(bold ? u":/fonts/Roboto-Bold.ttf"_qs : u":/fonts/Roboto-Regular.ttf"_qs);
    return font;
}

} // namespace

Font Font::fromTrueType(const QByteArray &data)
{
    const Face face = registerFace(data);
    if (!face.family.isEmpty()) {
        DocumentFaces &faces = documentFaces();
        const QMutexLocker lock(&faces.mutex);
        if (!faces.families.contains(face.family))
            faces.families << face.family;
    }
    Font font;
    font.m_family = face.family;
    font.m_weight = face.weight;
    font.m_italic = face.italic;
    return font;
}

Font Font::fromFile(const QString &path)
{
    return fromTrueType(readAll(path));
}

Font Font::helvetica()
{
    static const Font font = [] {
        Font f = standIn(false);
        if (f.isNull())
            f.m_family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        f.m_weight = QFont::Normal;
        f.m_helvetica = true;
        return f;
    }();
    return font;
}

Font Font::helveticaBold()
{
    static const Font font = [] {
        Font f = standIn(true);
        if (f.isNull())
            f.m_family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        f.m_weight = QFont::Bold;
        f.m_helvetica = true;
        return f;
    }();
    return font;
}

Theme Theme::withFonts(Font base, Font bold, std::vector<Font> fallback)
{
    Theme theme;
    theme.base = base.isNull() ? Font::helvetica() : base;
    theme.bold = bold;
    theme.fallback = std::move(fallback);
    return theme;
}

const QStringList &scriptFallbackFamilies()
{
    static const QStringList families = loadFallbackFamilies();
    return families;
}

QStringList documentFamilies()
{
    DocumentFaces &faces = documentFaces();
    const QMutexLocker lock(&faces.mutex);
    return faces.families;
}

const QString &pictographFamily()
{
    static const QString family = loadPictographFamily();
    return family;
}

bool isColorEmojiFamily(const QString &family)
{
    return family == u"Noto Color Emoji" || family == u"Segoe UI Emoji" || family == u"Apple Color Emoji"
        || (!family.isEmpty() && family == pictographFamily());
}

} // namespace pdf
