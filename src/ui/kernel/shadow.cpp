#include "ui/kernel/shadow.h"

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

// Three box blurs of the alpha channel approximate a Gaussian. The channel is blurred apart from
// the picture and written back as black of that alpha.
void blurAlpha(QImage &img, int radius)
{
    if (radius <= 0)
        return;
    const int w = img.width();
    const int h = img.height();
    std::vector<int> alpha(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y) * w + x] = qAlpha(px[x]);
    }
    std::vector<int> line(std::size_t(qMax(w, h)));
    const int r = qMax(1, radius / 3 + 1);
    // One run of n values, step apart from first, averaged over 2r + 1 with its ends repeated.
    const auto blurRun = [&line, r](int *first, int n, std::size_t step) {
        for (int i = 0; i < n; ++i)
            line[std::size_t(i)] = first[std::size_t(i) * step];
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += line[std::size_t(qBound(0, i, n - 1))];
        for (int i = 0; i < n; ++i) {
            first[std::size_t(i) * step] = sum / (2 * r + 1);
            sum += line[std::size_t(qMin(i + r + 1, n - 1))] - line[std::size_t(qMax(i - r, 0))];
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            blurRun(alpha.data() + std::size_t(y) * w, w, 1);
        for (int x = 0; x < w; ++x)
            blurRun(alpha.data() + x, h, std::size_t(w));
    }
    for (int y = 0; y < h; ++y) {
        auto *px = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            px[x] = qRgba(0, 0, 0, alpha[std::size_t(y) * w + x]);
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

// The rounded shape filled with the colour, antialiased; the painter's hints stay as they were.
void fillShape(QPainter &painter, const QRectF &shape, qreal radius, const QColor &fill)
{
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    painter.fillPath(path, fill);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// Paints the shadow of a shape on whole device pixels, and the shape filled over it when a fill
// is given, as one picture made once for its size and fill (from the slices) and held: a page of
// cards of one size draws each card with one image instead of sixteen stretched slices and a
// path. Held up to a megabyte of pictures of a quarter of that at most. Paints nothing and
// returns false where the shape is off whole pixels or the picture would be too large to hold.
bool paintWhole(QPainter &painter, const QRectF &shape, qreal radius, int elevation, bool opaqueShape,
                const QColor *fill)
{
    constexpr qsizetype kHeldKilobytes = 1024;
    const QTransform &device = painter.deviceTransform();
    const QPointF at = device.map(shape.topLeft());
    const QMargins m = shadowMargins(elevation);
    const QSize size = shape.size().toSize().grownBy(m);
    const qsizetype kilobytes = qMax<qsizetype>(1, qsizetype(size.width()) * size.height() * 4 / 1024);
    if (device.type() > QTransform::TxTranslate || !isWhole(at.x()) || !isWhole(at.y()) ||
        !isWhole(shape.width()) || !isWhole(shape.height()) || kilobytes > kHeldKilobytes / 4)
        return false;
    static QCache<QString, QImage> whole(kHeldKilobytes);
    const QString key = u"%1x%2/%3/%4/%5/%6"_qs.arg(size.width())
                            .arg(size.height())
                            .arg(radius)
                            .arg(elevation)
                            .arg(opaqueShape)
                            .arg(fill ? fill->name(QColor::HexArgb) : QString());
    const QImage *picture = whole.object(key);
    if (!picture) {
        auto *made = new QImage(size, QImage::Format_ARGB32_Premultiplied);
        made->fill(Qt::transparent);
        {
            QPainter p(made);
            const QRectF placed(QPointF(m.left(), m.top()), shape.size());
            paintLayers(p, placed, radius, elevation, opaqueShape);
            if (fill)
                fillShape(p, placed, radius, *fill);
        }
        whole.insert(key, made, kilobytes);
        picture = made;
    }
    painter.drawImage(shape.topLeft() - QPointF(m.left(), m.top()), *picture);
    return true;
}

} // namespace

void paintShadow(QPainter &painter, const QRectF &shape, qreal radius, int elevation, bool opaqueShape)
{
    if (elevation <= 0 || shape.isEmpty())
        return;
    if (!paintWhole(painter, shape, radius, elevation, opaqueShape, nullptr))
        paintLayers(painter, shape, radius, elevation, opaqueShape);
}

void paintShadowedShape(QPainter &painter, const QRectF &shape, qreal radius, int elevation, const QColor &fill)
{
    if (shape.isEmpty())
        return;
    const bool opaque = fill.alpha() == 255;
    if (elevation > 0) {
        if (paintWhole(painter, shape, radius, elevation, opaque, &fill))
            return;
        paintLayers(painter, shape, radius, elevation, opaque);
    }
    fillShape(painter, shape, radius, fill);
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
