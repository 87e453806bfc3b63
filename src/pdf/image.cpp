#include "pdf/widgets_parts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace pdf {

namespace {

// ---- Image --------------------------------------------------------------------------------

class Image : public Widget
{
public:
    Image(QImage picture, ImageOptions options) : m_picture(std::move(picture)), m_options(options) {}

    double naturalWidth(const Context &) const override { return size(kUnbounded).width(); }

    LaidPtr layout(const Context &, const Constraints &c) const override
    {
        const QSizeF s = size(c.maxWidth);
        auto laid = std::make_shared<Laid>();
        laid->size = s;
        const bool cover = m_options.fit == ImageFit::Cover && m_options.width && m_options.height;
        laid->paint = [picture = m_picture, s, cover](QPainter &painter, QPointF at) {
            if (picture.isNull() || s.isEmpty())
                return;
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            if (cover) {
                // The part of the picture with the box's aspect ratio, from its centre.
                const double k = std::max(s.width() / picture.width(), s.height() / picture.height());
                const QSizeF part(s.width() / k, s.height() / k);
                const QRectF source(QPointF((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2), part);
                painter.drawImage(QRectF(at, s), picture, source);
            } else {
                painter.drawImage(QRectF(at, s), picture);
            }
            painter.restore();
        };
        return laid;
    }

private:
    QSizeF size(double maxWidth) const
    {
        if (m_picture.isNull())
            return {};
        const double dpi = m_picture.dotsPerMeterX() > 0 ? m_picture.dotsPerMeterX() * 0.0254 : 96.0;
        QSizeF s(m_picture.width() * 72.0 / dpi, m_picture.height() * 72.0 / dpi);
        const double ratio = s.height() / s.width();
        if (m_options.width && m_options.height && m_options.fit == ImageFit::Cover) {
            s = QSizeF(std::max(0.0, *m_options.width), std::max(0.0, *m_options.height));
            if (bounded(maxWidth) && s.width() > maxWidth)
                s.setWidth(maxWidth);
            return s;
        }
        if (m_options.width && m_options.height) {
            const double k = std::min(*m_options.width / s.width(), *m_options.height / s.height());
            s *= k;
        } else if (m_options.width) {
            s = QSizeF(*m_options.width, *m_options.width * ratio);
        } else if (m_options.height) {
            s = QSizeF(*m_options.height / ratio, *m_options.height);
        }
        if (bounded(maxWidth) && s.width() > maxWidth)
            s = QSizeF(maxWidth, maxWidth * ratio);
        return s;
    }

    QImage m_picture;
    ImageOptions m_options;
};

} // namespace

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr image(const QByteArray &encoded, ImageOptions options)
{
    return image(QImage::fromData(encoded), options);
}

WidgetPtr image(const QImage &picture, ImageOptions options)
{
    return std::make_shared<Image>(picture, options);
}

} // namespace pdf
