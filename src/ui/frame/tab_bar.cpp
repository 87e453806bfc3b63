#include "ui/frame/tab_bar.h"

#include "core/bidi_text.h"
#include "ui/kernel/accessibility.h"
#include "ui/text/line_breaks.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace ui {
namespace {

constexpr int kInsetH = 12;
constexpr int kInsetV = 10;
constexpr int kPillMargin = 6;
constexpr int kIconSize = 24;
constexpr int kMaxLines = 2;
// Labels scale down only to the smallest type.
constexpr int kLabelSize = 14;
constexpr qreal kMinScale = qreal(theme::metrics::smallestTextSize) / kLabelSize;
// Where a scrolling bar has more tabs past an edge: the strip its labels fade out over, under
// the arrow.
constexpr int kFade = 40;
constexpr int kArrow = 20;
constexpr int kMinTabWidth = 48;

struct LabelFit
{
    qreal scale = 1.0;
    int lines = 0;
    qreal height = 0; // of the lines as laid out
    bool elided = false;
    bool brokenTerm = false; // a Latin term broken over two lines
    QString text; // the text broken into the lines
};

// The pill behind a tab's label, inside the tab's rect.
QRectF pillBox(const QRectF &tab)
{
    return tab.adjusted(kPillMargin, kPillMargin, -kPillMargin, -kPillMargin);
}

qreal pillRadius(const QRectF &box)
{
    return qMin<qreal>(box.height() / 2, 20);
}

// An arrow drawn with dashes ("-->") is one word: no break after its dashes.
QString joinArrows(const QString &raw)
{
    QString text = raw;
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        const QChar a = text.at(i - 1);
        const QChar b = text.at(i);
        if ((a == u'-' || a == u'<') && (b == u'-' || b == u'>'))
            text.insert(i, QChar(0x2060));
    }
    return text;
}

// Breaks text at font f into lines of width in layout, as one paragraph of the page (one line
// with wrap NoWrap); returns the number of lines, or 0 when it takes more than the allowed
// lines or a word is wider than the width. height takes the height of the lines.
int breakLines(QTextLayout &layout, const QString &text, const QFont &f, qreal width, Qt::LayoutDirection page,
               qreal *height, QTextOption::WrapMode wrap = QTextOption::WordWrap, int maxLines = kMaxLines)
{
    // A Latin term that fits the width ("(Crest Factor)") moves to the next line whole.
    theme::setUpParagraph(layout, page, ui::wholeTerms(page, text, f, width), f, Qt::AlignCenter, wrap);
    int lines = 0;
    *height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, *height));
        *height += line.height();
        if ((wrap != QTextOption::NoWrap && line.naturalTextWidth() > width + 0.5) || lines == maxLines) {
            layout.endLayout();
            return 0;
        }
        ++lines;
    }
    layout.endLayout();
    return lines;
}

QFont scaled(const QFont &font, qreal scale)
{
    QFont f = font;
    f.setPixelSize(qMax(1, int(std::floor(font.pixelSize() * scale + 1e-6))));
    return f;
}

// The label with its Latin terms kept whole where they fit width at font; on a right-to-left
// page a label of Latin text alone ("B8M Class 1A") is one term.
QString wholeLabel(const QString &text, const QFont &font, qreal width, Qt::LayoutDirection page)
{
    if (page != Qt::RightToLeft || core::hasRightToLeftLetters(text))
        return wholeTerms(page, text, font, width);
    const QFontMetricsF metrics(font);
    const QString term = QChar(0x2066) + text + QChar(0x2069);
    const QString whole = core::keepTermsWhole(term, width, [&](QStringView t) { return metrics.horizontalAdvance(t.toString()); });
    return whole == term ? text : whole.mid(1).chopped(1);
}

// Wrap first, then scale down, cut only below the smallest scale. A Latin term inside
// right-to-left text ("(Loss Budget)") rather moves to the next line whole, in a smaller type
// if need be, than breaks; only where it fits no line at the smallest scale does it break.
LabelFit fitLabel(const QString &label, const QFont &font, qreal width, Qt::LayoutDirection page, qreal largest = 1.0)
{
    LabelFit fit;
    if (label.isEmpty())
        return fit;
    const QString text = joinArrows(label);
    // Every term kept whole, as on a line wide enough for each.
    const QString whole = wholeLabel(text, font, std::numeric_limits<qreal>::max() / 4, page);
    const bool hasTerms = whole != theme::pageText(page, text);
    for (const bool keepWhole : {true, false}) {
        if (!keepWhole && !hasTerms)
            break; // tried already
        for (qreal scale = largest; scale >= kMinScale - 1e-9; scale -= 0.05) {
            const QString candidate = keepWhole ? wholeLabel(text, scaled(font, scale), width, page) : text;
            if (keepWhole && candidate != whole)
                continue; // a term would break at this size
            QTextLayout layout;
            const int lines = breakLines(layout, candidate, scaled(font, scale), width, page, &fit.height);
            if (lines > 0) {
                fit.scale = scale;
                fit.lines = lines;
                fit.text = candidate;
                fit.brokenTerm = !keepWhole;
                return fit;
            }
        }
    }
    // At the smallest type a third line rather than a cut.
    {
        QTextLayout layout;
        const int lines = breakLines(layout, text, scaled(font, kMinScale), width, page, &fit.height, QTextOption::WordWrap,
                                     kMaxLines + 1);
        if (lines > 0) {
            fit.scale = kMinScale;
            fit.lines = lines;
            fit.text = text;
            return fit;
        }
    }
    fit.scale = kMinScale;
    fit.elided = true;
    fit.lines = 1;
    fit.text = QFontMetricsF(scaled(font, kMinScale)).elidedText(label, Qt::ElideRight, width);
    QTextLayout layout;
    breakLines(layout, fit.text, scaled(font, kMinScale), width, page, &fit.height, QTextOption::NoWrap);
    return fit;
}

} // namespace

// One tab: a checkable button painted by the bar's rules.
class TabButton : public QAbstractButton
{
    Q_OBJECT

public:
    TabButton(TabBar *bar, const QString &label, const Icon &icon)
        : QAbstractButton(bar)
        , m_bar(bar)
        , m_icon(icon)
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setLabel(label);
    }

    void setLabel(const QString &label)
    {
        m_label = label;
        m_fits.clear();
        setAccessibleName(label);
        setToolTip(QString());
        updateGeometry();
        update();
    }
    QString label() const { return m_label; }

    QFont labelFont(bool selected) const
    {
        QFont f = font();
        f.setPixelSize(kLabelSize);
        f.setWeight(QFont::Weight(selected ? m_bar->m_selectedWeight : m_bar->m_unselectedWeight));
        return f;
    }

    qreal textWidth(int width) const
    {
        const int margin = m_bar->m_indicator == TabBar::Indicator::Pill ? kPillMargin : 0;
        return qMax(8, width - 2 * kInsetH - 2 * margin);
    }

    int naturalWidth() const
    {
        const int margin = m_bar->m_indicator == TabBar::Indicator::Pill ? kPillMargin : 0;
        // With the pixels to spare that a term kept whole on one line asks for.
        const qreal text = QFontMetricsF(labelFont(true)).horizontalAdvance(m_label) + 2;
        return qMax(kMinTabWidth, int(std::ceil(text)) + 2 * kInsetH + 2 * margin);
    }

    // The label fitted to a text width, as fitLabel gives it, kept for the label, font and
    // direction it was fitted with: a bar's layout asks the same widths again and again (its
    // height, its minimum, the widths its labels fit at), and each fitting lays out the label at
    // several sizes.
    LabelFit fit(qreal width, bool selected, qreal largest = 1.0) const
    {
        const QFont font = labelFont(selected);
        const FitKey key{width, font.weight(), largest, int(layoutDirection()), font.family()};
        if (const auto it = m_fits.find(key); it != m_fits.end())
            return it->second;
        // Bounded: a bar resized over many widths starts again.
        if (m_fits.size() >= 512)
            m_fits.clear();
        return m_fits.emplace(key, fitLabel(m_label, font, width, layoutDirection(), largest)).first->second;
    }

    int heightFor(int width) const
    {
        const LabelFit fit = this->fit(textWidth(width), true);
        const int text = int(std::ceil(qMax(fit.height, QFontMetricsF(labelFont(true)).height())));
        const int icon = m_icon.isNull() ? 0 : kIconSize + 4;
        const int margin = m_bar->m_indicator == TabBar::Indicator::Pill ? kPillMargin : 0;
        return qMax(48, text + icon + 2 * kInsetV + 2 * margin + m_bar->m_thickness);
    }

    // The size of the label at the given tab width (1: full size; 0: cut), a term broken
    // counting as less than any size that keeps it whole.
    qreal scaleAt(int width) const
    {
        const LabelFit fit = this->fit(textWidth(width), true);
        return fit.elided ? 0.0 : fit.brokenTerm ? fit.scale * kMinScale / 2 : fit.scale;
    }
    bool fitsAt(int width) const { return scaleAt(width) > 1.0 - 1e-9; }

    // The narrowest tab width up to limit at which the label keeps its full size (limit if none).
    int widthToFit(int limit) const
    {
        int low = kMinTabWidth;
        int high = qMax(low, limit);
        if (fitsAt(low))
            return low;
        if (!fitsAt(high))
            return high;
        while (high - low > 1) {
            const int mid = (low + high) / 2;
            (fitsAt(mid) ? high : low) = mid;
        }
        return high;
    }

    // At the size the bar draws all its labels at.
    LabelFit currentFit() const
    {
        return fit(textWidth(width()), isChecked(), m_bar->m_labelScale);
    }
    // The size the label would take by itself at its width.
    qreal ownScale() const
    {
        const LabelFit fit = this->fit(textWidth(width()), true);
        return fit.elided ? kMinScale : fit.scale;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const bool selected = isChecked();
        const bool ring = showsFocusRing(this);
        const bool pill = m_bar->m_indicator == TabBar::Indicator::Pill;
        QRectF box = rect();
        if (pill) {
            box = pillBox(box);
            const qreal radius = pillRadius(box);
            if (selected || underMouse() || ring) {
                QColor fill = m_bar->m_indicatorColor;
                if (!selected)
                    fill.setAlphaF(fill.alphaF() * 0.45f);
                p.setPen(ring ? QPen(m_bar->m_selected, 1.5) : Qt::NoPen);
                p.setBrush(fill);
                p.drawRoundedRect(box, radius, radius);
            }
        } else {
            if (underMouse() || ring) {
                QColor veil = m_bar->m_selected;
                veil.setAlphaF(ring ? 0.12f : 0.06f);
                p.fillRect(rect(), veil);
            }
            if (selected)
                p.fillRect(QRectF(0, height() - m_bar->m_thickness, width(), m_bar->m_thickness), m_bar->m_indicatorColor);
        }

        QColor fg = selected ? m_bar->m_selected : m_bar->m_unselected;
        if (!isEnabled())
            fg.setAlphaF(0.38f);
        const LabelFit fit = currentFit();
        const QFont f = scaled(labelFont(selected), fit.scale);
        // Broken in the width the label was measured in, centred in the tab: the lines of one
        // paragraph, so that a wrapped label reads as it would on one line.
        const qreal w = textWidth(width());
        QTextLayout layout;
        qreal textHeight = 0;
        breakLines(layout, fit.text, f, w, layoutDirection(), &textHeight,
                   fit.elided ? QTextOption::NoWrap : QTextOption::WordWrap);
        const qreal icon = m_icon.isNull() ? 0 : kIconSize + 4;
        const qreal bottomRoom = pill ? 0 : m_bar->m_thickness;
        qreal y = box.top() + (box.height() - bottomRoom - textHeight - icon) / 2;
        if (!m_icon.isNull()) {
            m_icon.paint(p, QRectF(box.center().x() - kIconSize / 2.0, y, kIconSize, kIconSize), fg);
            y += icon;
        }
        const QPointF at(box.center().x() - w / 2, y);
        const QList<QPair<QRectF, bool>> strips = fadedStrips();
        if (strips.isEmpty()) {
            p.setPen(fg);
        } else {
            // Under an edge's arrow the label fades out, whatever lies behind the bar: drawn with
            // a pen whose colour goes clear over the outer part of each strip.
            const auto opacity = [&](qreal x) {
                qreal alpha = 1;
                for (const auto &[strip, atRight] : strips) {
                    // From the strip's outer edge: clear over its first 55 %, then coming in.
                    const qreal fromOuter = atRight ? strip.right() - x : x - strip.left();
                    if (fromOuter < strip.width())
                        alpha = qMin(alpha, qBound<qreal>(0, (fromOuter / strip.width() - 0.55) / 0.45, 1));
                }
                return alpha;
            };
            QLinearGradient fade(QPointF(0, 0), QPointF(qMax(1, width()), 0));
            for (int x = 0; x <= width(); x += 2) {
                QColor c = fg;
                c.setAlphaF(float(fg.alphaF() * opacity(x)));
                fade.setColorAt(qreal(x) / qMax(1, width()), c);
            }
            p.setPen(QPen(QBrush(fade), 1));
        }
        layout.draw(&p, at);
    }

    // The strips of this tab, in its own coordinates, over which a scrolling bar fades its
    // labels, each with whether it lies at the bar's right edge.
    QList<QPair<QRectF, bool>> fadedStrips() const
    {
        QList<QPair<QRectF, bool>> out;
        if (!m_bar->isScrollable())
            return out;
        const bool before = m_bar->m_offset > 0;
        const bool after = m_bar->m_offset + m_bar->width() < m_bar->m_total;
        const bool rtl = m_bar->layoutDirection() == Qt::RightToLeft;
        const qreal left = -x(), right = m_bar->width() - x();
        if (rtl ? after : before)
            out.append({QRectF(left, 0, kFade, height()), false});
        if (rtl ? before : after)
            out.append({QRectF(right - kFade, 0, kFade, height()), true});
        out.removeIf([&](const QPair<QRectF, bool> &strip) { return !strip.first.intersects(QRectF(rect())); });
        return out;
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        switch (event->key()) {
        case Qt::Key_Left:
            m_bar->moveCurrent(rtl ? 1 : -1);
            return;
        case Qt::Key_Right:
            m_bar->moveCurrent(rtl ? -1 : 1);
            return;
        case Qt::Key_Home:
            m_bar->setCurrentIndex(0);
            m_bar->m_tabs.value(m_bar->m_current)->setFocus(Qt::TabFocusReason);
            return;
        case Qt::Key_End:
            m_bar->setCurrentIndex(m_bar->count() - 1);
            m_bar->m_tabs.value(m_bar->m_current)->setFocus(Qt::TabFocusReason);
            return;
        default:
            QAbstractButton::keyPressEvent(event);
        }
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QAbstractButton::focusInEvent(event);
        m_bar->ensureVisible(int(m_bar->m_tabs.indexOf(this)));
    }
    void enterEvent(QEnterEvent *event) override
    {
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }
    // A click on the chosen tab keeps it chosen.
    void nextCheckState() override { setChecked(true); }

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_fits.clear();
        QAbstractButton::changeEvent(event);
    }

private:
    // A fitting's text width, weight, largest size, direction and family.
    using FitKey = std::tuple<qreal, int, qreal, int, QString>;

    TabBar *m_bar;
    Icon m_icon;
    QString m_label;
    mutable std::map<FitKey, LabelFit> m_fits;
};

// Over a bar that scrolls, at each edge past which there are more tabs: the bar's colour fading
// out over the tabs, and an arrow.
class TabEdges : public QWidget
{
public:
    explicit TabEdges(TabBar *bar)
        : QWidget(bar)
        , m_bar(bar)
    {
        setObjectName(u"tabEdges"_qs);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Screen readers meet the arrows as a picture: the tabs past the edge are in the bar's
        // list of tabs all the same.
        markDecoration(this);
    }

    // In reading order: tabs before the first shown one, tabs after the last.
    bool moreBefore() const { return m_bar->m_offset > 0; }
    bool moreAfter() const { return m_bar->m_offset + m_bar->width() < m_bar->m_total; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const bool left = rtl ? moreAfter() : moreBefore();
        const bool right = rtl ? moreBefore() : moreAfter();
        for (const bool atRight : {false, true}) {
            if (!(atRight ? right : left))
                continue;
            const QRectF strip = atRight ? QRectF(width() - kFade, 0, kFade, height()) : QRectF(0, 0, kFade, height());
            if (m_bar->m_background.isValid()) {
                QLinearGradient fade(atRight ? strip.topRight() : strip.topLeft(), atRight ? strip.topLeft() : strip.topRight());
                QColor clear = m_bar->m_background;
                clear.setAlpha(0);
                fade.setColorAt(0, m_bar->m_background);
                fade.setColorAt(0.55, m_bar->m_background);
                fade.setColorAt(1, clear);
                p.fillRect(strip, fade);
            }
            QRectF arrow(0, 0, kArrow, kArrow);
            arrow.moveCenter(QPointF(atRight ? width() - kArrow / 2.0 - 2 : kArrow / 2.0 + 2, height() / 2.0));
            const Icon chevron = Icon::material(atRight ? u"chevron_right" : u"chevron_left");
            const QPainterPath pill = chosenPill();
            if (m_bar->m_background.isValid() || !pill.intersects(arrow)) {
                chevron.paint(p, arrow, arrowColor());
                continue;
            }
            // Where the chosen pill passes under it, the arrow takes the chosen label's colour,
            // which stands on the pill; elsewhere its own.
            QPainterPath outside;
            outside.addRect(arrow);
            p.save();
            p.setClipPath(outside.subtracted(pill));
            chevron.paint(p, arrow, arrowColor());
            p.setClipPath(pill);
            chevron.paint(p, arrow, m_bar->m_selected);
            p.restore();
        }
    }

private:
    // The chosen label's colour on a bar of its own colour (its edges fill the arrow's strip with
    // it); on the page, where the chosen label stands on its pill (white on the primary colour),
    // the pill's colour.
    QColor arrowColor() const
    {
        return m_bar->m_indicator == TabBar::Indicator::Pill && !m_bar->m_background.isValid() ? m_bar->m_indicatorColor
                                                                                               : m_bar->m_selected;
    }

    // The chosen tab's pill in this widget's coordinates; empty on a bar without pills.
    QPainterPath chosenPill() const
    {
        QPainterPath path;
        if (m_bar->m_indicator != TabBar::Indicator::Pill || m_bar->m_current < 0)
            return path;
        const QRectF box = pillBox(QRectF(m_bar->tabRect(m_bar->m_current)).translated(-QPointF(pos())));
        path.addRoundedRect(box, pillRadius(box), pillRadius(box));
        return path;
    }

    TabBar *m_bar;
};

TabBar::TabBar(QWidget *parent)
    : QWidget(parent)
    , m_selected(theme::colors().primary)
    , m_unselected(theme::colors().onSurfaceVariant)
    , m_indicatorColor(theme::colors().primary)
{
    setObjectName(u"tabBar"_qs);
    installAccessibility();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TabBar::addTab(const QString &label, const Icon &icon)
{
    auto *tab = new TabButton(this, label, icon);
    const int index = int(m_tabs.size());
    m_tabs << tab;
    connect(tab, &QAbstractButton::clicked, this, [this, index] { setCurrentIndex(index); });
    setShown(tab, true);
    if (m_current < 0)
        setCurrentIndex(index);
    relayout();
    updateGeometry();
    return index;
}

void TabBar::setTabText(int index, const QString &label)
{
    if (TabButton *tab = m_tabs.value(index)) {
        tab->setLabel(label);
        relayout();
        updateGeometry();
    }
}

QString TabBar::tabText(int index) const
{
    const TabButton *tab = m_tabs.value(index);
    return tab ? tab->label() : QString();
}

QAbstractButton *TabBar::tab(int index) const
{
    return m_tabs.value(index);
}

void TabBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    for (int i = 0; i < count(); ++i)
        m_tabs[i]->setChecked(i == index);
    if (index == m_current)
        return;
    m_current = index;
    ensureVisible(index);
    emit currentChanged(index);
}

void TabBar::moveCurrent(int step)
{
    if (count() == 0)
        return;
    const int next = qBound(0, m_current + step, count() - 1);
    setCurrentIndex(next);
    m_tabs[next]->setFocus(Qt::TabFocusReason);
}

void TabBar::setIndicator(Indicator indicator)
{
    m_indicator = indicator;
    relayout();
    updateGeometry();
    update();
}

void TabBar::setColors(const QColor &selected, const QColor &unselected, const QColor &indicator)
{
    m_selected = selected;
    m_unselected = unselected;
    m_indicatorColor = indicator;
    for (TabButton *tab : std::as_const(m_tabs))
        tab->update();
}

void TabBar::setIndicatorThickness(int thickness)
{
    m_thickness = qMax(0, thickness);
    updateGeometry();
    update();
}

void TabBar::setLabelWeights(int selected, int unselected)
{
    m_selectedWeight = selected;
    m_unselectedWeight = unselected;
    updateGeometry();
    for (TabButton *tab : std::as_const(m_tabs))
        tab->update();
}

void TabBar::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void TabBar::setScrollable(bool scrollable)
{
    m_scrollable = scrollable;
    m_offset = 0;
    relayout();
    updateGeometry();
}

QList<QRect> TabBar::arrange(int fullWidth, int *height, bool *scrolls) const
{
    const QMargins m = contentsMargins();
    const int width = fullWidth - m.left() - m.right();
    QList<QRect> logical;
    const int n = count();
    if (n == 0 || width <= 0) {
        *height = (n == 0 ? 0 : 48) + m.top() + m.bottom();
        return QList<QRect>(n);
    }
    QList<int> widths;
    bool scrolling = m_scrollable;
    if (!scrolling) {
        for (int i = 0; i < n; ++i)
            widths << (width * (i + 1) / n - width * i / n);
        shareByNeed(width, &widths);
        // A label cut even in two lines of the smallest type, or a Latin term it would break:
        // the bar scrolls instead.
        for (int i = 0; i < n && !scrolling; ++i)
            scrolling = m_tabs[i]->scaleAt(widths[i]) < kMinScale - 1e-9;
    }
    if (scrolling) {
        // A label wider than the bar wraps inside it rather than running past its edges.
        widths.clear();
        for (const TabButton *tab : m_tabs)
            widths << qMin(tab->naturalWidth(), width);
    }
    if (scrolls)
        *scrolls = scrolling;
    int h = 0;
    for (int i = 0; i < n; ++i)
        h = qMax(h, m_tabs[i]->heightFor(widths[i]));
    int x = m.left();
    for (int i = 0; i < n; ++i) {
        logical << QRect(x, m.top(), widths[i], h);
        x += widths[i];
    }
    *height = h + m.top() + m.bottom();
    return logical;
}

void TabBar::shareByNeed(int width, QList<int> *widths) const
{
    // Equal shares, unless a label would have to shrink in its share: then each tab gets the
    // width its label needs at full size and the rest is shared out, or, where the needs add up
    // to more than the bar, the short labels get what they need and the long ones the rest;
    // taken when its smallest label is larger than with equal shares.
    const int n = count();
    const auto smallest = [this, n](const QList<int> &w) {
        qreal scale = 1.0;
        for (int i = 0; i < n; ++i)
            scale = qMin(scale, m_tabs[i]->scaleAt(w[i]));
        return scale;
    };
    const qreal equal = smallest(*widths);
    if (equal > 1.0 - 1e-9)
        return;
    QList<int> need;
    int total = 0;
    for (const TabButton *tab : m_tabs) {
        need << tab->widthToFit(width);
        total += need.last();
    }
    QList<int> shared;
    if (total <= width) {
        const int spare = width - total;
        for (int i = 0; i < n; ++i)
            shared << need[i] + spare * (i + 1) / n - spare * i / n;
    } else {
        // Labels that fit a share keep their full size in the width they need; the others
        // share the rest in proportion to their needs.
        const int share = width / n;
        int rest = width;
        int restNeed = 0;
        for (int i = 0; i < n; ++i) {
            if (need[i] <= share)
                rest -= need[i];
            else
                restNeed += need[i];
        }
        int start = 0;
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            if (need[i] <= share) {
                shared << need[i];
                continue;
            }
            sum += need[i];
            const int end = int(qint64(rest) * sum / qMax(1, restNeed));
            shared << end - start;
            start = end;
        }
    }
    if (smallest(shared) > equal + 1e-9)
        *widths = shared;
}

QRect TabBar::tabRect(int index) const
{
    const TabButton *tab = m_tabs.value(index);
    return tab ? tab->geometry() : QRect();
}

void TabBar::relayout()
{
    // A bar not on show lays out its tabs when it is shown: a page sets its tabs' labels while it
    // is made, before it is shown, and each layout fits every label at several sizes.
    if (!isVisible()) {
        m_relayoutPending = true;
        return;
    }
    m_relayoutPending = false;
    int h = 0;
    const QList<QRect> logical = arrange(width(), &h, &m_overflows);
    m_overflows = m_overflows && !m_scrollable;
    int total = 0;
    for (const QRect &r : logical)
        total = qMax(total, r.right() + 1 + contentsMargins().right());
    m_total = total;
    m_offset = qBound(0, m_offset, qMax(0, total - width()));
    for (int i = 0; i < count(); ++i) {
        const QRect r = logical[i].translated(-m_offset, 0);
        m_tabs[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r));
    }
    // One type size for the whole bar: the smallest its labels need.
    qreal scale = 1.0;
    for (const TabButton *tab : std::as_const(m_tabs))
        scale = qMin(scale, tab->ownScale());
    if (scale != m_labelScale) {
        m_labelScale = scale;
        for (TabButton *tab : std::as_const(m_tabs))
            tab->update();
    }
    if (isScrollable()) {
        // The tabs fade where they pass under an edge, which moves with them.
        for (TabButton *tab : std::as_const(m_tabs))
            tab->update();
        if (!m_edges)
            m_edges = new TabEdges(this);
        m_edges->setGeometry(rect());
        setShown(m_edges, m_edges->moreBefore() || m_edges->moreAfter());
        m_edges->raise();
        m_edges->update();
    } else if (m_edges) {
        m_edges->hide();
    }
}

void TabBar::ensureVisible(int index)
{
    // Once shown (see showEvent).
    if (!isVisible()) {
        m_relayoutPending = true;
        return;
    }
    if (!isScrollable() || index < 0 || index >= count())
        return;
    int h = 0;
    const QList<QRect> logical = arrange(width(), &h);
    int total = 0;
    for (const QRect &r : logical)
        total = qMax(total, r.right() + 1 + contentsMargins().right());
    const int most = qMax(0, total - width());
    const QRect r = logical[index];
    // Clear of the faded strip at an edge past which more tabs follow: the offset that puts the
    // tab's start or end a strip's width from the edge leaves none where it reaches the first or
    // the last tab. A tab too wide for that stands in the middle.
    const int toStart = qBound(0, r.left() - kFade, most);
    const int toEnd = qBound(0, r.right() + 1 + kFade - width(), most);
    const auto room = [&](int offset) {
        return (offset > 0 ? kFade : 0) + r.width() + (offset < most ? kFade : 0) <= width();
    };
    const int shownStart = m_offset + (m_offset > 0 ? kFade : 0);
    const int shownEnd = m_offset + width() - (m_offset < most ? kFade : 0);
    if (r.left() < shownStart)
        m_offset = room(toStart) ? toStart : qBound(0, r.center().x() - width() / 2, most);
    else if (r.right() + 1 > shownEnd)
        m_offset = room(toEnd) ? toEnd : qBound(0, r.center().x() - width() / 2, most);
    relayout();
}

QSize TabBar::sizeHint() const
{
    int w = 0;
    for (const TabButton *tab : m_tabs)
        w += tab->naturalWidth();
    return {w, heightForWidth(qMax(w, 1))};
}

QSize TabBar::minimumSizeHint() const
{
    const int w = m_scrollable ? kMinTabWidth : kMinTabWidth * int(count());
    return {w, heightForWidth(qMax(w, 1))};
}

int TabBar::heightForWidth(int width) const
{
    int h = 0;
    arrange(width, &h);
    return h;
}

bool TabBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutDirectionChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        relayout();
        updateGeometry();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TabBar::paintEvent(QPaintEvent *)
{
    if (!m_background.isValid())
        return;
    QPainter(this).fillRect(rect(), m_background);
}

void TabBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_relayoutPending) {
        relayout();
        ensureVisible(m_current);
    }
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
    // The chosen tab stays whole in view at any width.
    ensureVisible(m_current);
    // A new width may ask for another height (a label wraps or unwraps).
    if (heightForWidth(width()) != height())
        updateGeometry();
}

void TabBar::wheelEvent(QWheelEvent *event)
{
    if (!isScrollable()) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    m_offset -= step / 2;
    relayout();
    event->accept();
}

TabBar *appBarTabs(int count, const QColor &background, QWidget *parent)
{
    auto *tabs = new TabBar(parent);
    for (int i = 0; i < count; ++i)
        tabs->addTab(QString());
    tabs->setScrollable(true);
    const QColor white(Qt::white);
    QColor faded = white;
    faded.setAlphaF(0.7f);
    tabs->setColors(white, faded, white);
    tabs->setBackgroundColor(background);
    return tabs;
}

TabBar *appBarPillTabs(int count)
{
    auto *tabs = new TabBar;
    tabs->setIndicator(TabBar::Indicator::Pill);
    const theme::Colors &c = theme::colors();
    QColor faded = c.onAppBar;
    faded.setAlphaF(0.72f);
    tabs->setColors(c.onAppBar, faded, QColor(255, 255, 255, 46));
    tabs->setIndicatorThickness(0);
    tabs->setBackgroundColor(c.appBar);
    tabs->setContentsMargins(8, 0, 8, 6);
    for (int i = 0; i < count; ++i)
        tabs->addTab(QString());
    return tabs;
}

TabBar *pillTabs(int count, QWidget *parent)
{
    auto *tabs = new TabBar(parent);
    tabs->setIndicator(TabBar::Indicator::Pill);
    tabs->setColors(theme::colors().onPrimary, theme::colors().text, theme::colors().primary);
    for (int i = 0; i < count; ++i)
        tabs->addTab(QString());
    return tabs;
}

} // namespace ui

#include "tab_bar.moc"
