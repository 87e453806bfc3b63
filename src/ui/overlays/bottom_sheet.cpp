#include "ui/overlays/bottom_sheet.h"

#include "ui/kernel/steady_scroll.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int kRadius = 28;
constexpr int kMaxWidth = 640;
// The drag handle with its margins above the content.
constexpr int kHandleRoom = 48;

// The sheet's surface with rounded top corners and the drag handle.
class Surface : public QWidget
{
public:
    using QWidget::QWidget;

    int radius = kRadius;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius), radius, radius);
        p.fillPath(path, theme::colors().surface);
        QColor handle = theme::colors().onSurfaceVariant;
        handle.setAlphaF(0.4f);
        p.setPen(Qt::NoPen);
        p.setBrush(handle);
        p.drawRoundedRect(QRectF((width() - 32) / 2.0, 22, 32, 4), 2, 2);
    }
};

} // namespace

BottomSheet::BottomSheet(QWidget *owner)
    : ModalLayer(owner)
    , m_sheet(new Surface(this))
    , m_scroll(new QScrollArea(m_sheet))
    , m_body(new QWidget)
    , m_layout(new QVBoxLayout(m_body))
{
    setObjectName(u"bottomSheet"_qs);
    auto *outer = new QVBoxLayout(m_sheet);
    outer->setContentsMargins(0, kHandleRoom, 0, 0);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setObjectName(u"scrollContent"_qs);
    m_layout->setContentsMargins(24, 0, 24, 24);
    m_layout->setSpacing(12);
    m_scroll->setWidget(m_body);
    keepWidthSteady(m_scroll);
    outer->addWidget(m_scroll);
    m_scroll->viewport()->installEventFilter(this);
    m_body->installEventFilter(this);
    m_sheet->installEventFilter(this);
}

BottomSheet *BottomSheet::open(QWidget *widget)
{
    return open(widget, nullptr);
}

BottomSheet *BottomSheet::open(QWidget *widget, QWidget *body, qreal heightFraction)
{
    if (!widget)
        return nullptr;
    auto *sheet = new BottomSheet(widget);
    if (body)
        sheet->setBody(body);
    sheet->setHeightFraction(heightFraction);
    sheet->openLayer();
    return sheet;
}

void BottomSheet::setBody(QWidget *body)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(body);
}

void BottomSheet::setHeightFraction(qreal fraction)
{
    m_fraction = qBound<qreal>(0, fraction, 1);
    schedulePlacement();
}

void BottomSheet::setDragRange(qreal minimum, qreal maximum)
{
    m_dragMin = qBound<qreal>(0, minimum, 1);
    m_dragMax = qBound<qreal>(m_dragMin, maximum, 1);
    if (m_dragMax > 0 && m_fraction > 0)
        setHeightFraction(qBound(m_dragMin, m_fraction, m_dragMax));
}

void BottomSheet::setCornerRadius(int radius)
{
    static_cast<Surface *>(m_sheet)->radius = qMax(0, radius);
    m_sheet->update();
}

void BottomSheet::placePanel()
{
    const int width = qMin(this->width(), kMaxWidth);
    m_layout->activate();
    const int wanted = kHandleRoom + (m_body->hasHeightForWidth() ? m_body->heightForWidth(width) : m_body->sizeHint().height());
    const int height = m_fraction > 0 ? int(this->height() * m_fraction) : qMin(wanted, this->height() * 9 / 16);
    m_sheet->setGeometry((this->width() - width) / 2, this->height() - height, width, height);
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sheet && m_dragMax > 0 && !isClosing()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const int y = mouse->globalPosition().toPoint().y();
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton
                && mouse->position().y() < kHandleRoom) {
                m_dragging = true;
                m_dragStartY = y;
                m_dragStartHeight = m_sheet->height();
                return true;
            }
            if (m_dragging && type == QEvent::MouseMove && height() > 0) {
                const qreal wanted = qreal(m_dragStartHeight - (y - m_dragStartY)) / height();
                setHeightFraction(qBound(m_dragMin, wanted, m_dragMax));
                placePanel();
                return true;
            }
            if (m_dragging && type == QEvent::MouseButtonRelease) {
                m_dragging = false;
                return true;
            }
        }
    }
    if (!isClosing()) {
        const QEvent::Type type = event->type();
        if ((watched == m_body && (type == QEvent::ChildAdded || type == QEvent::ChildRemoved))
            || ((watched == m_body || watched == m_scroll->viewport()) && type == QEvent::LayoutRequest))
            schedulePlacement();
    }
    return ModalLayer::eventFilter(watched, event);
}

} // namespace ui
