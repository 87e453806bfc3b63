#include "pdf/font.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

namespace pdf {

namespace {

struct Face
{
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
};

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
        const QRawFont raw(data, 12);
        face.family = families.first();
        face.weight = raw.isValid() ? raw.weight() : int(QFont::Normal);
        face.italic = raw.isValid() && raw.style() != QFont::StyleNormal;
    }
    registered.insert(data, face);
    return face;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Families of the bundled faces, then of the large system faces that are not compiled in.
QStringList loadFallbackFamilies()
{
    QStringList families;
    const auto add = [&](const QString &family) {
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    };
    const auto bundled = [&](const char *file) { add(registerFace(readAll(u":/fonts/"_qs + QLatin1StringView(file))).family); };
    // A system face by family, registered from its file where the system does not list it.
    const auto system = [&](const QString &family, std::initializer_list<const char *> paths) {
        if (!QFontDatabase::hasFamily(family)) {
            for (const char *path : paths)
                QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
        if (QFontDatabase::hasFamily(family))
            add(family);
    };

    bundled("NotoSans-Regular.ttf");
    bundled("NotoSans-Bold.ttf");
    bundled("NotoSansArabic-Regular.ttf");
    bundled("NotoSansArabic-Bold.ttf");
    bundled("NotoSansDevanagari-Regular.ttf");
    bundled("NotoSansDevanagari-Bold.ttf");
    system(u"Noto Color Emoji"_qs, {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
    bundled("NotoSansSymbols2-Regular.ttf");
    system(u"Noto Sans CJK SC"_qs, {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"});
    return families;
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

bool isColorEmojiFamily(const QString &family)
{
    return family == u"Noto Color Emoji" || family == u"Segoe UI Emoji" || family == u"Apple Color Emoji";
}

} // namespace pdf
