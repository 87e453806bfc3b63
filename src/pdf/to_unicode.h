#pragma once

// A PDF reader takes a text's characters from each font's ToUnicode map, one character per
// glyph. Qt's PDF writer names, for a glyph that several characters share, the lowest of them:
// "门" (U+95E8) reads back as the radical "⻔" (U+2ED4) and "一" as "⼀". The characters a
// document's text drew with each glyph are recorded while it is painted, and the maps are
// rewritten to name those.
//
// Where one glyph draws several characters (a conjunct) or a cluster's glyphs stand in another
// order than its characters (the i-sign before its consonant), a glyph's single character cannot
// give the text: the shaper's clusters are recorded with the glyphs in the order they are drawn,
// a glyph drawing a whole cluster alone is mapped to the cluster's characters, and every other
// cluster's glyphs are marked in the page's content with the cluster's text (/ActualText).

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

class QGlyphRun;

namespace pdf {

// The glyphs first..first+count of a run, which draw text together.
struct GlyphCluster
{
    qsizetype first = 0;
    qsizetype count = 0;
    QString text;
};

// The characters a text drew with each glyph of each face.
class GlyphCharacters
{
public:
    // The characters of text (the text the run was shaped from, or a piece of it holding the
    // run's characters) that the run draws, each as the one glyph the face's character map
    // gives it. Characters drawn with a shaped form (Arabic) are not the map's and go unnoted.
    void add(const QGlyphRun &run, QStringView text);

    // The character a text drew with the glyph that mapped stands for in some face, where that
    // glyph was drawn for exactly one character and never for mapped itself; otherwise none.
    // font: the PDF name of the face the map is of (its PostScript name); the faces of that name
    // are asked alone where there are any.
    std::optional<char32_t> drawnFor(char32_t mapped, QByteArrayView font = {}) const;

    // A run as the file draws it, in painting order, with the clusters of its glyphs where the
    // shaper's are known (glyphs of no cluster are read by their maps alone).
    void addDrawn(const QGlyphRun &run, const QList<GlyphCluster> &clusters);

    // The glyphs drawn with the face of this PDF name, in painting order, and their clusters.
    struct Drawn
    {
        std::vector<quint32> glyphs;
        std::vector<GlyphCluster> clusters; // in the order of their glyphs
    };
    const QHash<QByteArray, Drawn> &drawn() const { return m_drawn; }

    bool isEmpty() const { return m_faces.empty() && m_drawn.isEmpty(); }

private:
    struct Face
    {
        QRawFont font;
        QByteArray pdfName; // as a PDF writer names it
        QHash<quint32, QSet<char32_t>> characters; // by glyph
    };
    Face &face(const QRawFont &font);

    std::vector<Face> m_faces;
    QHash<QByteArray, Drawn> m_drawn;
};

// While one lives, the PDF text painted on this thread is recorded in its GlyphCharacters.
class GlyphRecording
{
public:
    explicit GlyphRecording(GlyphCharacters &into);
    ~GlyphRecording();
    GlyphRecording(const GlyphRecording &) = delete;
    GlyphRecording &operator=(const GlyphRecording &) = delete;

    // The recording of this thread; null when none is running.
    static GlyphCharacters *current();

private:
    GlyphCharacters *m_previous;
};

// The PDF file with every character its ToUnicode maps name replaced by choose's character for
// it, where choose gives one, choose being given the name of the map's font (its BaseFont, empty
// where none is found) and the character (the objects after a changed map move, and the
// cross-reference table with them). A file whose maps or table cannot be read comes back as it is.
using MapChoice = std::function<std::optional<char32_t>(QByteArrayView font, char32_t mapped)>;
QByteArray withToUnicode(const QByteArray &pdf, const MapChoice &choose);

// As above, and with the drawn clusters' text: each glyph that alone draws a cluster mapped to
// the cluster's characters (to the most common where it draws several), and every other cluster
// of the page contents marked with its text. Where a font's glyphs in the contents are not the
// ones recorded for its face, that font keeps its maps and contents.
QByteArray withToUnicode(const QByteArray &pdf, const MapChoice &choose, const GlyphCharacters &drawn);

} // namespace pdf
