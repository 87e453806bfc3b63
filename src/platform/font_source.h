#pragma once

#include "pdf/font.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform {

// The fonts that reports ask for by name.
enum class WebFont {
    NotoSansRegular,
    NotoSansBold,
    NotoSansDevanagariRegular,
    NotoSansDevanagariBold,
    RobotoRegular,
    RobotoBold,
};

// Delivers report fonts. A named font that cannot be had comes as the Helvetica stand-in.
class FontSource
{
public:
    virtual ~FontSource() = default;
    virtual pdf::Font webFont(WebFont font) = 0;
    // A bundled font file by name ("OpenSans-Regular.ttf"); null when there is none.
    virtual pdf::Font assetFont(const QString &fileName) = 0;
};

// Serves every font from the application's bundled files (Qt resources under :/fonts/), so
// reports are complete offline. Faces are loaded once and kept.
class BundledFontSource : public FontSource
{
public:
    pdf::Font webFont(WebFont font) override;
    pdf::Font assetFont(const QString &fileName) override;

    static QString fileName(WebFont font);
    static bool isBold(WebFont font);

private:
    QMap<QString, pdf::Font> m_loaded;
};

// A font source for tests: serves the bundled files except the ones marked missing, which come
// as Helvetica; records every request.
class FakeFontSource : public FontSource
{
public:
    pdf::Font webFont(WebFont font) override;
    pdf::Font assetFont(const QString &fileName) override;

    void setMissing(WebFont font) { m_missing.append(font); }
    // A bundled file that cannot be had (null font).
    void setMissingAsset(const QString &fileName) { m_missingAssets.append(fileName); }
    const QList<WebFont> &requested() const { return m_requested; }

private:
    BundledFontSource m_bundled;
    QList<WebFont> m_missing;
    QStringList m_missingAssets;
    QList<WebFont> m_requested;
};

FontSource &fontSource();

// Installs a font source (a test double) for the scope's lifetime.
class ScopedFontSource
{
public:
    explicit ScopedFontSource(FontSource &source);
    ~ScopedFontSource();
    ScopedFontSource(const ScopedFontSource &) = delete;
    ScopedFontSource &operator=(const ScopedFontSource &) = delete;

private:
    FontSource *m_previous;
};

} // namespace platform
