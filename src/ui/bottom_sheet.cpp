#include "ui/bottom_sheet.h"

#include "ui/theme/theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int kRadius = 28;
constexpr int kMaxWidth = 640;

// The sheet's surface with rounded top corners and the drag handle.
class Surface : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const QRectF r = rect();
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + kRadius);
        path.arcTo(QRectF(r.left(), r.top(), 2 * kRadius, 2 * kRadius), 180, -90);
        path.lineTo(r.right() - kRadius, r.top());
        path.arcTo(QRectF(r.right() - 2 * kRadius, r.top(), 2 * kRadius, 2 * kRadius), 90, -90);
        path.lineTo(r.bottomRight());
        path.closeSubpath();
        p.fillPath(path, theme::colors().surface);
        QColor handle = theme::colors().onSurfaceVariant;
        handle.setAlphaF(0.4f);
        p.setPen(Qt::NoPen);
        p.setBrush(handle);
        p.drawRoundedRect(QRectF(r.center().x() - 16, 16, 32, 4), 2, 2);
    }
};

} // namespace

BottomSheet::BottomSheet(QWidget *window)
    : QWidget(window)
    , m_sheet(new Surface(this))
    , m_scroll(new QScrollArea(m_sheet))
    , m_body(new QWidget)
    , m_layout(new QVBoxLayout(m_body))
{
    setObjectName(u"bottomSheet"_qs);
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QVBoxLayout(m_sheet);
    outer->setContentsMargins(0, 36, 0, 0);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_body->setObjectName(u"scrollContent"_qs);
    m_layout->setContentsMargins(24, 0, 24, 24);
    m_layout->setSpacing(12);
    m_scroll->setWidget(m_body);
    outer->addWidget(m_scroll);
    // Content added now is shown and laid out by queued events; size the sheet after them.
    m_relayout.setSingleShot(true);
    m_relayout.setInterval(0);
    connect(&m_relayout, &QTimer::timeout, this, &BottomSheet::place);
    window->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    m_body->installEventFilter(this);
}

BottomSheet *BottomSheet::open(QWidget *widget)
{
    if (!widget)
        return nullptr;
    auto *sheet = new BottomSheet(widget->window());
    sheet->place();
    sheet->show();
    sheet->raise();
    sheet->setFocus();
    return sheet;
}

void BottomSheet::dismiss()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit closed();
    deleteLater();
}

void BottomSheet::place()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    setGeometry(window->rect());
    const int width = qMin(window->width(), kMaxWidth);
    const int wanted = m_sheet->layout()->contentsMargins().top()
                       + (m_body->hasHeightForWidth() ? m_body->heightForWidth(width) : m_body->sizeHint().height());
    const int height = qMin(wanted, window->height() * 9 / 10);
    m_sheet->setGeometry((window->width() - width) / 2, window->height() - height, width, height);
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_closing) {
        const QEvent::Type type = event->type();
        if (watched == parentWidget() && type == QEvent::Resize)
            place();
        else if ((watched == m_body && (type == QEvent::ChildAdded || type == QEvent::ChildRemoved))
                 || ((watched == m_body || watched == m_scroll->viewport()) && type == QEvent::LayoutRequest))
            m_relayout.start();
    }
    return QWidget::eventFilter(watched, event);
}

void BottomSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BottomSheet::mousePressEvent(QMouseEvent *event)
{
    if (!m_sheet->geometry().contains(event->position().toPoint()))
        dismiss();
    else
        QWidget::mousePressEvent(event);
}

void BottomSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 82));
}

} // namespace ui
