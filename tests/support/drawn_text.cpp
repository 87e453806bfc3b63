#include "support/drawn_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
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
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        m_runs << DrawnRun{item.text(), m_transform.map(p), item.width(),
                           bool(item.renderFlags() & QTextItem::RightToLeft)};
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnRun> m_runs;

private:
    QTransform m_transform;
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

} // namespace

QList<DrawnRun> drawnText(QWidget *widget, bool children)
{
    RecordingDevice device(widget->size());
    {
        QPainter painter(&device);
        widget->render(&painter, QPoint(), QRegion(), children ? QWidget::DrawChildren : QWidget::RenderFlags());
    }
    return device.engine().m_runs;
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
            // Read from the right; a Latin term (from its first to its last Latin letter or
            // digit, spaces only between two of them, with the punctuation that ends it at a
            // line's end) is read left to right as one piece, everything else glyph by glyph,
            // with brackets taking the meaning they have from the right.
            const auto rightToLeftLetter = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
            const auto bracket = [](QChar c) {
                return c.category() == QChar::Punctuation_Open || c.category() == QChar::Punctuation_Close;
            };
            QString line;
            for (qsizetype i = shown.size() - 1; i >= 0;) {
                const bool trailing = !shown[i].isSpace() && !bracket(shown[i]) && !rightToLeftLetter(shown[i]) && i > 0
                                      && strongLatin(shown[i - 1])
                                      && (i + 1 == shown.size() || shown[i + 1].isSpace() || rightToLeftLetter(shown[i + 1])
                                          || bracket(shown[i + 1]));
                if (!strongLatin(shown[i]) && !trailing) {
                    line += shown[i].mirroredChar();
                    --i;
                    continue;
                }
                qsizetype first = i;
                for (qsizetype k = i; k >= 0 && !rightToLeftLetter(shown[k]); --k) {
                    if (shown[k].isSpace() && (k == 0 || !strongLatin(shown[k - 1]) || !strongLatin(shown[k + 1])))
                        break;
                    if (strongLatin(shown[k]))
                        first = k;
                }
                line += shown.mid(first, i - first + 1);
                i = first - 1;
            }
            out += line;
        }
    }
    out.remove(u' ').remove(QChar(0x00A0));
    return out;
}

} // namespace test
