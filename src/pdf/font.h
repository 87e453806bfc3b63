#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdf {

// A TrueType face registered with the font database, or the stand-in for the built-in
// Helvetica. A default-constructed font is null and stands for "the theme's choice".
class Font
{
public:
    Font() = default;

    // Registers the face (once per distinct file content). Null when the data is no font.
    static Font fromTrueType(const QByteArray &data);
    // Reads a file or a Qt resource; null when it cannot be read.
    static Font fromFile(const QString &path);
    // The sans-serif stand-in for the built-in Helvetica (regular and bold).
    static Font helvetica();
    static Font helveticaBold();

    bool isNull() const { return m_family.isEmpty(); }
    bool isHelvetica() const { return m_helvetica; }
    const QString &family() const { return m_family; }
    int weight() const { return m_weight; }
    bool italic() const { return m_italic; }

    bool operator==(const Font &) const = default;

private:
    QString m_family;
    int m_weight = QFont::Normal;
    bool m_italic = false;
    bool m_helvetica = false;
};

// The faces and base text of a document. Text draws with the base (or bold) face, then the
// colour pictographs (pictographFamily), then the fallback faces in order, then the bundled
// script faces (Latin, Arabic, Devanagari, pictographs, symbols, Chinese), so no script ends up
// as empty boxes.
struct Theme
{
    Font base = Font::helvetica();
    Font bold = Font::helveticaBold();
    std::vector<Font> fallback{};
    double baseSize = 12;
    QColor color = QColor(0, 0, 0);

    // A null bold face takes the base face's family in bold weight.
    static Theme withFonts(Font base, Font bold = {}, std::vector<Font> fallback = {});
};

// The families that follow a theme's own faces for characters they lack.
const QStringList &scriptFallbackFamilies();

// The families of the faces made so far for themes (Font::fromTrueType and the stand-ins): the
// faces a document's chain holds before scriptFallbackFamilies. Safe from any thread.
QStringList documentFamilies();

// The face that follows a text's own face before every other: the colour pictures of the
// pictographs that text faces draw as black outlines (⚠, ℹ), and only those; empty where there
// is no colour emoji face to cut it from.
const QString &pictographFamily();

// Whether glyphs of this family are colour bitmaps (drawn as images in a PDF).
bool isColorEmojiFamily(const QString &family);

} // namespace pdf
