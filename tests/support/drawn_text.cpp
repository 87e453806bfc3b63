#include "support/drawn_text.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QMultiHash>
#include <QPainter>
#include <QPointer>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace test {
namespace {

// A paint engine that draws nothing and records the text items it is given.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // A soft hyphen shows as "-" where its line breaks (at the run's end), elsewhere not at all.
        QString text = item.text();
        const bool hyphen = text.endsWith(QChar(0x00AD));
        text.remove(QChar(0x00AD));
        if (hyphen)
            text += u'-';
        if (text.trimmed().isEmpty())
            return;
        m_runs << DrawnRun{text, m_transform.map(p), item.width(), bool(item.renderFlags() & QTextItem::RightToLeft),
                           m_pen, m_transform, item.font()};
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnRun> m_runs;

private:
    QTransform m_transform;
    QPen m_pen;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    {
    }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordingEngine &engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

// The innermost memo alive.
DrawnTextMemo *currentMemo = nullptr;

} // namespace

struct DrawnTextMemo::Entries
{
    struct Entry
    {
        QPointer<QWidget> widget;
        bool children = false;
        QSize size;
        QList<DrawnRun> runs;
    };
    QMultiHash<const QWidget *, Entry> byWidget;
};

DrawnTextMemo::DrawnTextMemo()
    : m_entries(new Entries)
    , m_previous(currentMemo)
{
    currentMemo = this;
}

DrawnTextMemo::~DrawnTextMemo()
{
    currentMemo = m_previous;
    delete m_entries;
}

const QList<DrawnRun> *DrawnTextMemo::find(const QWidget *widget, bool children)
{
    if (!currentMemo)
        return nullptr;
    const auto &entries = currentMemo->m_entries->byWidget;
    // A widget deleted since, and another made at its address, is not the one drawn.
    for (auto it = entries.find(widget); it != entries.end() && it.key() == widget; ++it)
        if (it->widget == widget && it->children == children && it->size == widget->size())
            return &it->runs;
    return nullptr;
}

void DrawnTextMemo::keep(QWidget *widget, bool children, const QList<DrawnRun> &runs)
{
    if (currentMemo)
        currentMemo->m_entries->byWidget.insert(widget, {widget, children, widget->size(), runs});
}

namespace {

QList<DrawnRun> drawnNow(QWidget *widget, bool children)
{
    RecordingDevice device(widget->size());
    {
        QPainter painter(&device);
        widget->render(&painter, QPoint(), QRegion(), children ? QWidget::DrawChildren : QWidget::RenderFlags());
    }
    return device.engine().m_runs;
}

} // namespace

QList<DrawnRun> drawnText(QWidget *widget, bool children)
{
    if (const QList<DrawnRun> *drawn = DrawnTextMemo::find(widget, children))
        return *drawn;
    const QList<DrawnRun> runs = drawnNow(widget, children);
    DrawnTextMemo::keep(widget, children, runs);
    return runs;
}

qreal penOpacityAt(const DrawnRun &run, qreal x)
{
    const QBrush brush = run.pen.brush();
    const auto *gradient = static_cast<const QLinearGradient *>(brush.gradient());
    if (brush.style() != Qt::LinearGradientPattern || !gradient || gradient->stops().isEmpty())
        return brush.style() == Qt::NoBrush ? 0 : brush.color().alphaF();
    // The gradient lies in the painter's coordinates, along x only for the ones measured here.
    const QPointF at = (brush.transform() * run.transform).inverted().map(QPointF(x, run.origin.y()));
    const qreal span = gradient->finalStop().x() - gradient->start().x();
    const qreal t = qAbs(span) < 1e-9 ? 0 : qBound<qreal>(0, (at.x() - gradient->start().x()) / span, 1);
    const QGradientStops stops = gradient->stops();
    if (t <= stops.front().first)
        return stops.front().second.alphaF();
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const qreal from = stops[i - 1].first, to = stops[i].first;
            const qreal f = to - from < 1e-9 ? 1 : (t - from) / (to - from);
            return stops[i - 1].second.alphaF() * (1 - f) + stops[i].second.alphaF() * f;
        }
    return stops.back().second.alphaF();
}

QStringList drawnLines(const QList<DrawnRun> &all)
{
    QList<DrawnRun> runs = all;
    // Lines by their baselines (runs of one line share it to a pixel or two).
    std::stable_sort(runs.begin(), runs.end(), [](const DrawnRun &a, const DrawnRun &b) { return a.origin.y() < b.origin.y(); });
    const auto mirrored = [](QString text) {
        for (QChar &c : text)
            c = c.mirroredChar();
        return text;
    };
    QStringList out;
    for (qsizetype start = 0; start < runs.size();) {
        qsizetype end = start + 1;
        while (end < runs.size() && std::abs(runs[end].origin.y() - runs[start].origin.y()) < 3)
            ++end;
        QList<DrawnRun> line = runs.mid(start, end - start);
        std::stable_sort(line.begin(), line.end(), [](const DrawnRun &a, const DrawnRun &b) { return a.origin.x() < b.origin.x(); });
        // The glyphs of the line from left to right, as they look (a run drawn right to left
        // shows its characters reversed and its brackets mirrored).
        QString shown;
        for (const DrawnRun &run : line) {
            QString glyphs = run.text;
            if (run.rightToLeft) {
                std::reverse(glyphs.begin(), glyphs.end());
                glyphs = mirrored(glyphs);
            }
            shown += glyphs;
        }
        shown.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2068)).remove(QChar(0x2069)).remove(QChar(0x2060));
        out << shown;
        start = end;
    }
    return out;
}

QString readDrawnText(const QList<DrawnRun> &all, Qt::LayoutDirection reading)
{
    const auto strongLatin = [](QChar c) { return c.direction() == QChar::DirL || c.direction() == QChar::DirEN; };
    QString out;
    for (const QString &shown : drawnLines(all)) {
        if (reading == Qt::LeftToRight) {
            out += shown;
        } else {
            // Read from the right, glyph by glyph with brackets taking the meaning they have
            // from the right; a Latin term (from its first to its last Latin letter or digit,
            // with what stands between them and the brackets that pair up around them) is read
            // left to right as one piece.
            const auto rightToLeftLetter = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
            const auto opens = [](QChar c) { return c.category() == QChar::Punctuation_Open; };
            QString line;
            for (qsizetype i = shown.size() - 1; i >= 0;) {
                qsizetype lo = i;
                while (lo > 0 && !rightToLeftLetter(shown[lo - 1]) && !rightToLeftLetter(shown[lo]))
                    --lo;
                qsizetype first = -1, last = -1;
                for (qsizetype k = lo; k <= i; ++k)
                    if (strongLatin(shown[k])) {
                        if (first < 0)
                            first = k;
                        last = k;
                    }
                if (rightToLeftLetter(shown[i]) || first < 0) {
                    for (qsizetype k = i; k >= lo; --k)
                        line += shown[k].mirroredChar();
                    i = lo - 1;
                    continue;
                }
                // With the symbols written straight after its last letter or digit ("6-" of a
                // term broken there, ")", "%"), and the brackets and signs straight before its first.
                while (last < i && !shown[last + 1].isSpace() && !opens(shown[last + 1]))
                    ++last;
                while (first > lo && (opens(shown[first - 1]) || QStringView(u"-+−±√≈").contains(shown[first - 1])))
                    --first;
                for (qsizetype k = i; k > last; --k)
                    line += shown[k].mirroredChar();
                line += shown.mid(first, last - first + 1);
                for (qsizetype k = first - 1; k >= lo; --k)
                    line += shown[k].mirroredChar();
                i = lo - 1;
            }
            out += line;
        }
    }
    out.remove(u' ').remove(QChar(0x00A0));
    return out;
}

} // namespace test
