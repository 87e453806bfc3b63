#include "ui/controls/segmented_button.h"

#include "ui/kernel/accessibility.h"
#include "ui/theme/theme.h"
#include "ui/kernel/style.h"
#include "ui/controls/wrap_button.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace ui {
namespace {

// A segment whose label wraps onto further lines where the segment is too narrow for it.
class Segment : public WrapButton
{
public:
    Segment(const QString &label, QWidget *parent)
        : WrapButton(parent)
    {
        setCheckable(true);
        // The arrow keys move the choice between the segments (Qt moves the focus in a group only
        // between auto-exclusive buttons, or between Tab stops).
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        // The segments share the row equally, whatever their labels, and all take the height
        // of the tallest.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setLabel(label);
    }

    void setLabel(const QString &label)
    {
        setAccessibleName(label);
        setToolTip(label);
        setText(escapeMnemonic(label));
    }

    QSize minimumSizeHint() const override { return {48, WrapButton::minimumSizeHint().height()}; }
};

} // namespace

SegmentedButton::SegmentedButton(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(u"segmentedButton"_qs);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group->setExclusive(true);
    // One choice of several, as a radio group: one Tab stop, the chosen segment.
    markRadioGroup(this);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        m_segments[id]->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            emit currentIndexChanged(id);
    });
}

void SegmentedButton::addSegment(const QString &label, const QVariant &data, const Icon &icon)
{
    auto *segment = new Segment(label, this);
    if (!icon.isNull()) {
        segment->setIcon(icon.toIcon(18, theme::colors().onSurface));
        segment->setIconSize(QSize(18, 18));
    }
    const int index = int(m_segments.size());
    m_segments.append(segment);
    m_data.append(data);
    m_group->addButton(segment, index);
    static_cast<QHBoxLayout *>(layout())->addWidget(segment, 1);
    segment->setFocusPolicy(Qt::ClickFocus);
    if (index == 0)
        segment->setChecked(true);
    updatePositions();
}

void SegmentedButton::setSegmentLabel(int index, const QString &label)
{
    if (index >= 0 && index < count())
        static_cast<Segment *>(m_segments[index])->setLabel(label);
}

QPushButton *SegmentedButton::segment(int index) const
{
    return index >= 0 && index < count() ? m_segments[index] : nullptr;
}

int SegmentedButton::currentIndex() const
{
    return m_group->checkedId();
}

void SegmentedButton::setCurrentIndex(int index)
{
    if (QPushButton *s = segment(index))
        s->setChecked(true);
}

QVariant SegmentedButton::currentData() const
{
    const int i = currentIndex();
    return i >= 0 ? m_data.value(i) : QVariant();
}

bool SegmentedButton::setCurrentData(const QVariant &data)
{
    const int i = int(m_data.indexOf(data));
    if (i < 0)
        return false;
    setCurrentIndex(i);
    return true;
}

QSize SegmentedButton::minimumSizeHint() const
{
    int h = 0;
    for (QPushButton *s : m_segments)
        h = qMax(h, s->sizeHint().height());
    return {48 * count(), h};
}

void SegmentedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        updatePositions();
    QWidget::changeEvent(event);
}

void SegmentedButton::updatePositions()
{
    // The rounded ends follow the visual order, which mirrors right to left.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const int visual = rtl ? n - 1 - i : i;
        const char *pos = n == 1 ? "only" : visual == 0 ? "left" : visual == n - 1 ? "right" : "middle";
        setStyleProperty(m_segments[i], "segment", QString::fromLatin1(pos));
    }
}

} // namespace ui
