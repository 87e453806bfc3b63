#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStringView>

class QPainter;
class QRectF;

namespace ui {

// A glyph of an icon font: a Material icon by name (filled, outlined or round), a Font Awesome
// solid glyph by code point, or a plain text glyph drawn with the application fonts.
class Icon
{
public:
    enum class Style { Filled, Outlined, Round };
    enum class Source { None, Material, FontAwesome, Text };

    Icon() = default;

    // "tune", "analytics_outlined", "swap_horiz_rounded": the suffix picks the variant font.
    // An unknown name gives a null icon.
    static Icon material(QStringView name);
    static Icon material(QStringView baseName, Style style);
    static Icon fontAwesome(char32_t codePoint);
    static Icon text(const QString &glyph, int weight = QFont::Bold);

    bool isNull() const { return m_source == Source::None; }
    Source source() const { return m_source; }
    Style style() const { return m_style; }
    char32_t codePoint() const { return m_codePoint; }
    QString glyphText() const;

    // The font that draws the glyph at this pixel size.
    QFont font(int pixelSize) const;

    // Draws the glyph centred in rect, sized to the rect's smaller side.
    void paint(QPainter &painter, const QRectF &rect, const QColor &color, bool mirrored = false) const;
    QPixmap toPixmap(int size, const QColor &color, bool mirrored = false, qreal devicePixelRatio = 0) const;
    QIcon toIcon(int size, const QColor &color, bool mirrored = false) const;

    bool operator==(const Icon &) const = default;

    // The name table of the Material icons. codePoint() and glyph() accept the style suffixes;
    // both give 0 / an empty string for an unknown name.
    static char32_t codePoint(QStringView name);
    static QString glyph(QStringView name);
    static QStringList names();

    static QString family(Style style);
    static QString fontAwesomeFamily();

    static QPixmap pixmap(QStringView name, int size, const QColor &color, bool mirrored = false);
    static QIcon qicon(QStringView name, int size, const QColor &color, bool mirrored = false);

private:
    Source m_source = Source::None;
    Style m_style = Style::Filled;
    char32_t m_codePoint = 0;
    QString m_text;
    int m_weight = QFont::Normal;
};

} // namespace ui
