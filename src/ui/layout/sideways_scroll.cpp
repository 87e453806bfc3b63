#include "ui/layout/sideways_scroll.h"

#include "core/bidi_text.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace ui {
namespace {

// Whether a control inside content takes the focus by Tab (a disabled one once it is enabled).
bool holdsTabStop(const QWidget *content)
{
    const auto children = content->findChildren<QWidget *>();
    for (const QWidget *child : children)
        if (child->focusPolicy() & Qt::TabFocus)
            return true;
    return false;
}

// The ring an area shows while it has the focus from the keyboard, drawn over its content.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QScrollArea *area)
        : QWidget(area)
        , m_area(area)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area) {
            if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
                setVisible(m_area->hasFocus());
                raise();
            }
            if (event->type() == QEvent::Resize)
                setGeometry(m_area->rect());
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!showsFocusRing(m_area))
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme::colors().primary, 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }

private:
    QScrollArea *m_area;
};

// Scrolls the area sideways until child shows whole (its leading part where it is wider than the
// area): Qt's ensureWidgetVisible shows a field's cursor only, and scrolls the wrong way on a
// right-to-left page.
void showWhole(QScrollArea *area, QWidget *child)
{
    constexpr int margin = 8;
    const QWidget *content = area->widget();
    const QRect r(child->mapTo(content, QPoint()), child->size());
    const int view = area->viewport()->width();
    const bool rtl = area->layoutDirection() == Qt::RightToLeft;
    const int left = -content->x(); // the first column of the content that shows
    int wanted = left;
    if (r.width() + 2 * margin > view)
        wanted = rtl ? r.right() + margin + 1 - view : r.left() - margin;
    else if (r.right() + margin >= left + view)
        wanted = r.right() + margin + 1 - view;
    else if (r.left() - margin < left)
        wanted = r.left() - margin;
    if (wanted != left)
        area->horizontalScrollBar()->setValue(rtl ? content->width() - view - wanted : wanted);
}

// Shows the start of an area's content again whenever its direction changes.
class StartOnDirectionChange : public QObject
{
public:
    explicit StartOnDirectionChange(QScrollArea *area)
        : QObject(area)
        , m_area(area)
    {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area && event->type() == QEvent::LayoutDirectionChange)
            scrollToStart(m_area);
        return false;
    }

private:
    QScrollArea *m_area;
};

} // namespace

void scrollSidewaysByKeys(QScrollArea *area)
{
    new FocusRing(area);
    // The bar's range is what the area hides; it follows every change of content or room.
    const auto update = [area] {
        const bool hides = area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum();
        area->setFocusPolicy(hides && area->widget() && !holdsTabStop(area->widget()) ? Qt::StrongFocus : Qt::NoFocus);
    };
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, area, update);
    update();
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            showWhole(area, now);
    });
}

SidewaysScroll::SidewaysScroll(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    scrollSidewaysByKeys(this);
    // New content, or room for more or less of it: it shows from its start.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { scrollToStart(this); }, Qt::QueuedConnection);
}

void nameByHeader(QWidget *table, const QStringList &header)
{
    static constexpr char kHeaderName[] = "headerName";
    const QString name = header.join(u", "_qs).replace(u'\n', u' ');
    if (table->accessibleName().isEmpty() || table->accessibleName() == table->property(kHeaderName).toString())
        table->setAccessibleName(name);
    table->setProperty(kHeaderName, name);
}

void SidewaysScroll::setContent(QWidget *content)
{
    content->setAutoFillBackground(false);
    // The theme draws it transparent, so the area shows the surface it sits on.
    if (content->objectName().isEmpty())
        content->setObjectName(u"scrollContent"_qs);
    setWidget(content);
    fitHeight();
}

void SidewaysScroll::fitHeight()
{
    fit(true);
}

void SidewaysScroll::fit(bool remeasure)
{
    if (!widget())
        return;
    if (remeasure && widget()->layout())
        widget()->layout()->invalidate();
    const QSize content = widget()->sizeHint();
    const bool scrolls = !m_wholeWidth && content.width() > viewport()->width();
    setFixedHeight(content.height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
    // The page lays it out again only when its content asks for another size: a request that
    // changes nothing comes back here as the next one, and the page would never rest.
    if (content != m_fitted) {
        m_fitted = content;
        updateGeometry();
    }
}

QSize SidewaysScroll::sizeHint() const
{
    return {widget() ? widget()->sizeHint().width() : 0, height()};
}

void SidewaysScroll::scrollWithPage(QScrollArea *page)
{
    m_wholeWidth = true;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollSidewaysByKeys(page);
    new StartOnDirectionChange(page);
    updateGeometry();
}

QSize SidewaysScroll::minimumSizeHint() const
{
    return {m_wholeWidth && widget() ? widget()->sizeHint().width() : 0, height()};
}

void SidewaysScroll::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        scrollToStart(this);
}

void SidewaysScroll::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fit(false);
}

bool SidewaysScroll::event(QEvent *event)
{
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit(true);
    else if (event->type() == QEvent::LayoutRequest)
        fit(false);
    return handled;
}

namespace {

// Whether a label's text on a right-to-left page is wholly a block of left-to-right lines laid
// out from the left (a report's table alone), which starts at its left. A text that also holds a
// line at the page's side, an Arabic title or verdict, starts at the right as the page does.
bool readsFromLeft(const QWidget *content, Qt::LayoutDirection page)
{
    const auto *label = qobject_cast<const QLabel *>(content);
    if (page != Qt::RightToLeft || !label || label->text().isEmpty())
        return false;
    const QStringList lines = label->text().split(u'\n');
    const QList<core::LineShape> shapes = core::lineShapes(page, lines);
    bool fromLeft = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A blank line or a rule of dashes shows no words, wherever it stands.
        if (std::none_of(lines[i].cbegin(), lines[i].cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        if (!shapes[i].fromLeft)
            return false;
        fromLeft = true;
    }
    return fromLeft;
}

} // namespace

void scrollToStart(QScrollArea *area)
{
    QScrollBar *bar = area->horizontalScrollBar();
    // Right to left, the bar's minimum shows the content's right end.
    bar->setValue(readsFromLeft(area->widget(), area->layoutDirection()) ? bar->maximum() : bar->minimum());
    // Places the content for the current direction, also where the value stays.
    area->setAlignment(area->alignment());
}

} // namespace ui
