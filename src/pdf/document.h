#pragma once

#include "pdf/widgets.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <variant>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace pdf {

class GlyphCharacters;

struct PageContext
{
    int pageNumber = 1; // from 1, over the whole document
    int pageCount = 1;
    PageFormat format{};
};

using PageBuilder = std::function<WidgetPtr(const PageContext &)>;

// One fixed page; content that does not fit is cut off at the paper's edge.
struct Page
{
    PageFormat format = PageFormat::a4();
    PageBuilder build{};
};

// Content that flows over as many pages as it needs, with a header and a footer on each page
// (inside the margins, above and below the content).
struct MultiPage
{
    PageFormat format = PageFormat::a4();
    PageBuilder header{};
    PageBuilder footer{};
    std::function<std::vector<WidgetPtr>(const PageContext &)> build{};
    int maxPages = 500; // the flow stops there
};

// A document: pages laid out in PDF points, painted on a PDF writer, a printer or an image.
class Document
{
public:
    explicit Document(Theme theme = {}, Qt::LayoutDirection direction = Qt::LeftToRight);
    ~Document();
    Document(Document &&) noexcept;
    Document &operator=(Document &&) noexcept;

    void setTitle(const QString &title) { m_title = title; }
    const QString &title() const { return m_title; }
    const Theme &theme() const { return m_theme; }
    Qt::LayoutDirection direction() const { return m_direction; }

    void addPage(Page page);
    void addPage(MultiPage pages);

    // The layout is made on first use and kept.
    int pageCount() const;
    PageFormat pageFormat(int index) const;

    // The PDF file's bytes.
    QByteArray save() const;
    // Paints every page on a printer set to full-page mode; false when painting cannot start.
    // pdfFile names the PDF file the printer writes, where it writes one ("Print to File"): its
    // text maps are then rewritten as save() writes them, so that the file reads back the same
    // text; false too when that file cannot be rewritten.
    bool print(QPagedPaintDevice &printer, const QString &pdfFile = {}) const;
    // One page as a picture (white paper), for previews.
    QImage renderPage(int index, double dpi = 96) const;
    // One page on a painter whose unit is the point, origin at the paper's corner.
    void paintPage(int index, QPainter &painter) const;

private:
    struct Laid;
    const Laid &laidOut() const;
    // Every page on device (already set to the first page's layout), its text's glyphs recorded;
    // false when painting cannot start or a page cannot be added.
    bool paintAll(QPagedPaintDevice &device, GlyphCharacters &drawn) const;

    Theme m_theme;
    Qt::LayoutDirection m_direction;
    QString m_title;
    std::vector<std::variant<Page, MultiPage>> m_sections;
    mutable std::unique_ptr<Laid> m_laid;
};

} // namespace pdf
