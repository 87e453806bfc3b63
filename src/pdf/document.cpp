#include "pdf/document.h"

#include "pdf/to_unicode.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>
#include <deque>

namespace pdf {

namespace {

constexpr double kFitTolerance = 0.01;

QPageLayout pageLayoutOf(const PageFormat &format)
{
    const bool landscape = format.width > format.height;
    return QPageLayout(format.pageSize(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
}

} // namespace

PageFormat PageFormat::fromPageLayout(const QPageLayout &layout)
{
    const QSizeF size = layout.fullRectPoints().size();
    const QMarginsF m = layout.marginsPoints();
    return {size.width(), size.height(), Insets{m.left(), m.top(), m.right(), m.bottom()}};
}

PageFormat PageFormat::landscape() const
{
    return width >= height ? *this : PageFormat{height, width, margins};
}

PageFormat PageFormat::portrait() const
{
    return height >= width ? *this : PageFormat{height, width, margins};
}

QPageSize PageFormat::pageSize() const
{
    // Always given upright; the layout's orientation turns it.
    return QPageSize(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Point, QString(),
                     QPageSize::FuzzyMatch);
}

struct Document::Laid
{
    struct PageLaid
    {
        PageFormat format;
        std::vector<std::pair<QPointF, LaidPtr>> items;
    };
    std::vector<PageLaid> pages;
};

Document::Document(Theme theme, Qt::LayoutDirection direction)
    : m_theme(std::move(theme)), m_direction(direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
{
}

Document::~Document() = default;
Document::Document(Document &&) noexcept = default;
Document &Document::operator=(Document &&) noexcept = default;

void Document::addPage(Page page)
{
    m_sections.emplace_back(std::move(page));
    m_laid.reset();
}

void Document::addPage(MultiPage pages)
{
    m_sections.emplace_back(std::move(pages));
    m_laid.reset();
}

const Document::Laid &Document::laidOut() const
{
    if (m_laid)
        return *m_laid;
    const Context ctx(m_theme, m_direction);
    const bool rtl = m_direction == Qt::RightToLeft;

    const auto layoutAll = [&](int count) {
        std::vector<Laid::PageLaid> pages;
        // Left edge of a piece placed at the start of the content area, below one that stood at
        // the right or not (aboveRight), which it then sets for the next piece; blockRight tells
        // whether a piece that stands with its block has it at the right.
        const auto startX = [&](const PageFormat &f, const LaidPtr &piece, bool &aboveRight, bool blockRight) {
            aboveRight = piece->standsRight(aboveRight, blockRight);
            return rtl || aboveRight ? f.width - f.margins.right - piece->size.width() : f.margins.left;
        };
        const auto alone = [&](const PageFormat &f, const LaidPtr &piece) {
            bool right = false;
            return startX(f, piece, right, false);
        };
        for (const auto &section : m_sections) {
            if (const Page *page = std::get_if<Page>(&section)) {
                const PageFormat &f = page->format;
                Laid::PageLaid laid{f, {}};
                const PageContext pc{int(pages.size()) + 1, count, f};
                if (WidgetPtr w = page->build ? page->build(pc) : nullptr) {
                    LaidPtr l = w->layout(ctx, {0, f.availableWidth(), f.availableHeight()});
                    laid.items.emplace_back(QPointF(alone(f, l), f.margins.top), l);
                }
                pages.push_back(std::move(laid));
                continue;
            }
            const MultiPage &multi = std::get<MultiPage>(section);
            const PageFormat &f = multi.format;
            const double width = f.availableWidth();
            PageContext first{int(pages.size()) + 1, count, f};
            std::vector<WidgetPtr> content = multi.build ? multi.build(first) : std::vector<WidgetPtr>();
            std::erase(content, nullptr);
            std::deque<WidgetPtr> queue(content.begin(), content.end());
            int made = 0;
            bool aboveRight = false; // the flow's last piece stood at the right
            bool ownRight = false;   // its last piece that stands at a side of its own stood there
            // Whether a piece of the flow's at the queue's front that stands with its block has
            // it at the right: below a piece of its own side at the right, and above one, the
            // first after it on.
            const auto blockRight = [&](const LaidPtr &piece) {
                if (rtl || piece->start != pdf::Laid::Start::WithBlock || !ownRight)
                    return false;
                for (size_t k = 1; k < queue.size(); ++k) {
                    const LaidPtr below = queue[k]->layout(ctx, {0, width, kUnbounded});
                    if (below->ownSide())
                        return below->start == pdf::Laid::Start::Right;
                }
                return false;
            };
            const auto placed = [&](const LaidPtr &piece) {
                const double x = startX(f, piece, aboveRight, blockRight(piece));
                if (piece->ownSide())
                    ownRight = piece->start == pdf::Laid::Start::Right;
                return x;
            };
            do {
                Laid::PageLaid laid{f, {}};
                const PageContext pc{int(pages.size()) + 1, count, f};
                double top = f.margins.top;
                double bottom = f.height - f.margins.bottom;
                if (WidgetPtr h = multi.header ? multi.header(pc) : nullptr) {
                    LaidPtr l = h->layout(ctx, {0, width, kUnbounded});
                    laid.items.emplace_back(QPointF(alone(f, l), top), l);
                    top += l->size.height();
                }
                if (WidgetPtr foot = multi.footer ? multi.footer(pc) : nullptr) {
                    LaidPtr l = foot->layout(ctx, {0, width, kUnbounded});
                    bottom -= l->size.height();
                    laid.items.emplace_back(QPointF(alone(f, l), bottom), l);
                }
                const double room = std::max(0.0, bottom - top);
                double y = 0;
                while (!queue.empty()) {
                    const WidgetPtr w = queue.front();
                    LaidPtr whole = w->layout(ctx, {0, width, kUnbounded});
                    if (y + whole->size.height() <= room + kFitTolerance) {
                        laid.items.emplace_back(QPointF(placed(whole), top + y), whole);
                        y += whole->size.height();
                        queue.pop_front();
                        continue;
                    }
                    const auto part = w->split(ctx, width, room - y);
                    if (part && part->head) {
                        laid.items.emplace_back(QPointF(placed(part->head), top + y), part->head);
                        if (part->rest)
                            queue.front() = part->rest;
                        else
                            queue.pop_front();
                    } else if (y == 0) {
                        // Taller than a page and not divisible: it goes on alone and is cut off.
                        laid.items.emplace_back(QPointF(placed(whole), top), whole);
                        queue.pop_front();
                    }
                    break;
                }
                pages.push_back(std::move(laid));
            } while (!queue.empty() && ++made < multi.maxPages);
        }
        return pages;
    };

    const bool flows = std::any_of(m_sections.begin(), m_sections.end(),
                                   [](const auto &s) { return std::holds_alternative<MultiPage>(s); });
    auto laid = std::make_unique<Laid>();
    laid->pages = layoutAll(flows ? 0 : int(m_sections.size()));
    // Page numbers "n of m" need the count: lay out again with it.
    if (flows)
        laid->pages = layoutAll(int(laid->pages.size()));
    m_laid = std::move(laid);
    return *m_laid;
}

int Document::pageCount() const
{
    return int(laidOut().pages.size());
}

PageFormat Document::pageFormat(int index) const
{
    const auto &pages = laidOut().pages;
    return index >= 0 && size_t(index) < pages.size() ? pages[size_t(index)].format : PageFormat::a4();
}

void Document::paintPage(int index, QPainter &painter) const
{
    const auto &pages = laidOut().pages;
    if (index < 0 || size_t(index) >= pages.size())
        return;
    const auto &page = pages[size_t(index)];
    painter.save();
    painter.setClipRect(QRectF(0, 0, page.format.width, page.format.height));
    for (const auto &[at, laid] : page.items)
        if (laid->paint)
            laid->paint(painter, at);
    painter.restore();
}

bool Document::paintAll(QPagedPaintDevice &device, GlyphCharacters &drawn) const
{
    const GlyphRecording recording(drawn);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int count = pageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            device.setPageLayout(pageLayoutOf(pageFormat(i)));
            if (!device.newPage())
                return false;
        }
        painter.save();
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        paintPage(i, painter);
        painter.restore();
    }
    return painter.end();
}

QByteArray Document::save() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The characters each glyph was drawn for, so that the file reads back as the text was
    // written where characters share a glyph.
    GlyphCharacters drawn;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setTitle(m_title);
        writer.setPageLayout(pageLayoutOf(pageFormat(0)));
        if (!paintAll(writer, drawn))
            return {};
    }
    if (drawn.isEmpty())
        return bytes;
    return withToUnicode(
        bytes, [&drawn](QByteArrayView font, char32_t mapped) { return drawn.drawnFor(mapped, font); }, drawn);
}

bool Document::print(QPagedPaintDevice &printer, const QString &pdfFile) const
{
    GlyphCharacters drawn;
    printer.setPageLayout(pageLayoutOf(pageFormat(0)));
    if (!paintAll(printer, drawn))
        return false;
    if (pdfFile.isEmpty() || drawn.isEmpty())
        return true;
    // The printer has closed its file: its maps are rewritten as save()'s are.
    QFile written(pdfFile);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    written.close();
    const QByteArray mapped =
        withToUnicode(bytes, [&drawn](QByteArrayView font, char32_t c) { return drawn.drawnFor(c, font); }, drawn);
    if (mapped == bytes)
        return true;
    QSaveFile out(pdfFile);
    out.setDirectWriteFallback(true);
    return out.open(QIODevice::WriteOnly) && out.write(mapped) == mapped.size() && out.commit();
}

QImage Document::renderPage(int index, double dpi) const
{
    const PageFormat f = pageFormat(index);
    const double scale = dpi / 72.0;
    QImage image(std::max(1, int(std::ceil(f.width * scale))), std::max(1, int(std::ceil(f.height * scale))),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintPage(index, painter);
    return image;
}

} // namespace pdf
