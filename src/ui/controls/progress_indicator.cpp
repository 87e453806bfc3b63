#include "ui/controls/progress_indicator.h"

#include "ui/theme/theme.h"

#include <QPainter>

namespace ui {

namespace {

constexpr int kStrokeWidth = 4;
constexpr int kStepsPerTurn = 60;

} // namespace

ProgressIndicator::ProgressIndicator(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    setFixedSize(diameter, diameter);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setInterval(1000 / kStepsPerTurn * 2);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kStepsPerTurn;
        update();
    });
}

QSize ProgressIndicator::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(kStrokeWidth, kStrokeWidth, -kStrokeWidth, -kStrokeWidth);
    QPen pen(theme::colors().primary, kStrokeWidth, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // Qt counts angles in sixteenths of a degree, counter-clockwise; the arc turns clockwise.
    const int start = -m_step * 360 / kStepsPerTurn * 16 + 90 * 16;
    p.drawArc(box, start, 270 * 16);
}

void ProgressIndicator::showEvent(QShowEvent *event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void ProgressIndicator::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace ui
