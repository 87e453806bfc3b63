/*
 * Supplies PDF fonts from the program's resources, with Helvetica standing in for a web font that
 * cannot be loaded. fontSource() returns the source that a process-wide pointer names, the bundled
 * one until a ScopedFontSource swaps it. The fake passes requests on to m_bundled, except for
 * fonts listed as missing.
 */
#include "platform/font_source.h"

namespace platform {

namespace {

FontSource *&current()
{
    static BundledFontSource bundled;
    static FontSource *installed = &bundled;
    return installed;
}

} // namespace

QString BundledFontSource::fileName(WebFont font)
{
    switch (font) {
    case WebFont::NotoSansRegular:
        return u"NotoSans-Regular.ttf"_qs;
    case WebFont::NotoSansBold:
        return u"NotoSans-Bold.ttf"_qs;
    case WebFont::NotoSansDevanagariRegular:
        return u"NotoSansDevanagari-Regular.ttf"_qs;
    case WebFont::NotoSansDevanagariBold:
        return u"NotoSansDevanagari-Bold.ttf"_qs;
    case WebFont::RobotoRegular:
        return u"Roboto-Regular.ttf"_qs;
    case WebFont::RobotoBold:
        return u"Roboto-Bold.ttf"_qs;
    }
    return {};
}

bool BundledFontSource::isBold(WebFont font)
{
    return font == WebFont::NotoSansBold || font == WebFont::NotoSansDevanagariBold || font == WebFont::RobotoBold;
}

pdf::Font BundledFontSource::webFont(WebFont font)
{
    const pdf::Font face = assetFont(fileName(font));
    if (!face.isNull())
        return face;
    // The weight is kept, the script is not: a missing Devanagari bold becomes Helvetica bold.
    return isBold(font) ? pdf::Font::helveticaBold() : pdf::Font::helvetica();
}

pdf::Font BundledFontSource::assetFont(const QString &fileName)
{
    const auto it = m_loaded.constFind(fileName);
    if (it != m_loaded.constEnd())
        return *it;
    const pdf::Font face = pdf::Font::fromFile(u":/fonts/"_qs + fileName);
    // A null face is stored too, so a file that failed to load is not tried again.
    m_loaded.insert(fileName, face);
    return face;
}

pdf::Font FakeFontSource::webFont(WebFont font)
{
    m_requested.append(font);
    if (m_missing.contains(font))
        return BundledFontSource::isBold(font) ? pdf::Font::helveticaBold() : pdf::Font::helvetica();
    return m_bundled.webFont(font);
}

pdf::Font FakeFontSource::assetFont(const QString &fileName)
{
    // A null font and no Helvetica: the fallback belongs to webFont() alone.
    if (m_missingAssets.contains(fileName))
        return {};
    return m_bundled.assetFont(fileName);
}

FontSource &fontSource()
{
    return *current();
}

// Scopes must nest, since each puts back the source it found.
ScopedFontSource::ScopedFontSource(FontSource &source) : m_previous(current())
{
    current() = &source;
}

ScopedFontSource::~ScopedFontSource()
{
    current() = m_previous;
}

} // namespace platform
