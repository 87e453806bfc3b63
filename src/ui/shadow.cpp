#include "ui/shadow.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace ui {
namespace {

struct Layer
{
    qreal dy;
    int blur;
    qreal alpha;
};

// A key light close under the shape and a wider ambient one.
std::vector<Layer> layers(int elevation)
{
    if (elevation <= 0)
        return {};
    const int e = qMin(elevation, 12);
    return {{qreal(e) / 2, e, 0.18}, {qreal(e), 2 * e, 0.10}};
}

// Three box blurs of the alpha channel approximate a Gaussian.
void blurAlpha(QImage &img, int radius)
{
    if (radius <= 0)
        return;
    const int w = img.width();
    const int h = img.height();
    std::vector<int> line(std::size_t(qMax(w, h)));
    const int r = qMax(1, radius / 3 + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *px = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[std::size_t(x)] = qAlpha(px[x]);
            int sum = 0;
            for (int x = -r; x <= r; ++x)
                sum += line[std::size_t(qBound(0, x, w - 1))];
            for (int x = 0; x < w; ++x) {
                px[x] = qRgba(0, 0, 0, sum / (2 * r + 1));
                sum += line[std::size_t(qMin(x + r + 1, w - 1))] - line[std::size_t(qMax(x - r, 0))];
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[std::size_t(y)] = qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]);
            int sum = 0;
            for (int y = -r; y <= r; ++y)
                sum += line[std::size_t(qBound(0, y, h - 1))];
            for (int y = 0; y < h; ++y) {
                reinterpret_cast<QRgb *>(img.scanLine(y))[x] = qRgba(0, 0, 0, sum / (2 * r + 1));
                sum += line[std::size_t(qMin(y + r + 1, h - 1))] - line[std::size_t(qMax(y - r, 0))];
            }
        }
    }
}

// A blurred rounded square whose corners, edges and centre are stretched as nine slices.
struct Slices
{
    QImage image;
    int corner = 0;
};

const Slices &slicesFor(qreal radius, int blur, qreal alpha)
{
    static QCache<QString, Slices> cache(64);
    const QString key = u"%1/%2/%3"_qs.arg(radius).arg(blur).arg(alpha);
    if (Slices *s = cache.object(key))
        return *s;
    auto *s = new Slices;
    s->corner = blur + qMax(int(std::ceil(radius)), blur) + 1;
    const int n = 2 * s->corner + 1;
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(255 * alpha)));
        p.drawRoundedRect(QRectF(blur, blur, n - 2 * blur, n - 2 * blur), radius, radius);
    }
    blurAlpha(img, blur);
    s->image = img;
    cache.insert(key, s);
    return *cache.object(key);
}

// The middle slice lies inside the shape by at least a pixel: the shape's corners are no wider
// than the slices' corners, and the shadow's drop is less than its blur.
void drawSlices(QPainter &p, const Slices &s, const QRectF &target, bool skipMiddle)
{
    const int c = s.corner;
    const int n = s.image.width();
    if (target.width() < 2 * c || target.height() < 2 * c) {
        p.drawImage(target, s.image);
        return;
    }
    const qreal xs[] = {target.left(), target.left() + c, target.right() - c, target.right()};
    const qreal ys[] = {target.top(), target.top() + c, target.bottom() - c, target.bottom()};
    const int sx[] = {0, c, c + 1, n};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (skipMiddle && row == 1 && col == 1)
                continue;
            const QRectF dst(QPointF(xs[col], ys[row]), QPointF(xs[col + 1], ys[row + 1]));
            const QRect src(QPoint(sx[col], sx[row]), QPoint(sx[col + 1] - 1, sx[row + 1] - 1));
            p.drawImage(dst, s.image, src);
        }
}

void paintLayers(QPainter &painter, const QRectF &shape, qreal radius, int elevation, bool opaqueShape)
{
    for (const Layer &l : layers(elevation)) {
        const Slices &s = slicesFor(radius, l.blur, l.alpha);
        const QRectF target = shape.translated(0, l.dy).adjusted(-l.blur, -l.blur, l.blur, l.blur);
        drawSlices(painter, s, target, opaqueShape);
    }
}

bool isWhole(qreal v)
{
    return v == std::round(v);
}

} // namespace

void paintShadow(QPainter &painter, const QRectF &shape, qreal radius, int elevation, bool opaqueShape)
{
    if (elevation <= 0 || shape.isEmpty())
        return;
    // A shape on whole device pixels takes its whole shadow as one picture, drawn from the slices
    // once for its size: a page of cards of one size draws a card's shadow with one image instead
    // of sixteen stretched slices. Held by size, up to a megabyte of pictures of a quarter of that
    // at most.
    constexpr qsizetype kHeldKilobytes = 1024;
    const QTransform &device = painter.deviceTransform();
    const QPointF at = device.map(shape.topLeft());
    const QMargins m = shadowMargins(elevation);
    const QSize size = shape.size().toSize().grownBy(m);
    const qsizetype kilobytes = qMax<qsizetype>(1, qsizetype(size.width()) * size.height() * 4 / 1024);
    if (device.type() > QTransform::TxTranslate || !isWhole(at.x()) || !isWhole(at.y()) ||
        !isWhole(shape.width()) || !isWhole(shape.height()) || kilobytes > kHeldKilobytes / 4) {
        paintLayers(painter, shape, radius, elevation, opaqueShape);
        return;
    }
    static QCache<QString, QImage> whole(kHeldKilobytes);
    const QString key = u"%1x%2/%3/%4/%5"_qs.arg(size.width()).arg(size.height()).arg(radius).arg(elevation).arg(opaqueShape);
    const QImage *picture = whole.object(key);
    if (!picture) {
        auto *made = new QImage(size, QImage::Format_ARGB32_Premultiplied);
        made->fill(Qt::transparent);
        {
            QPainter p(made);
            paintLayers(p, QRectF(QPointF(m.left(), m.top()), shape.size()), radius, elevation, opaqueShape);
        }
        whole.insert(key, made, kilobytes);
        picture = made;
    }
    painter.drawImage(shape.topLeft() - QPointF(m.left(), m.top()), *picture);
}

QMargins shadowMargins(int elevation)
{
    int left = 0, top = 0, bottom = 0;
    for (const Layer &l : layers(elevation)) {
        left = qMax(left, l.blur);
        top = qMax(top, l.blur - int(l.dy));
        bottom = qMax(bottom, l.blur + int(std::ceil(l.dy)));
    }
    return {left, top, left, bottom};
}

} // namespace ui
