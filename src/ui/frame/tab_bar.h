#pragma once

#include "ui/kernel/icon.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QAbstractButton;

namespace ui {

class TabButton;
class TabEdges;

// The tab bar of a tool page, below the app bar or in the body. Tabs share the width equally
// (or, scrollable, take their natural width and scroll sideways); a label too long for its tab
// wraps to a second line, then takes the width it needs from tabs with shorter labels, and only
// then scales down, to the smallest type at most; where even that does not fit, the bar scrolls.
// Every label of a bar is drawn at one size. A bar that scrolls shows an arrow at each edge past
// which it has more tabs, the labels fading out under it. The chosen tab is marked
// by a line under it or by a pill behind its label. Arrow keys move between tabs along the
// reading direction. Each tab is a page tab named by its label for screen readers.
class TabBar : public QWidget
{
    Q_OBJECT

public:
    enum class Indicator { Underline, Pill };

    explicit TabBar(QWidget *parent = nullptr);

    // Returns the new tab's index; the first tab added becomes the current one.
    int addTab(const QString &label, const Icon &icon = {});
    void setTabText(int index, const QString &label);
    QString tabText(int index) const;
    int count() const { return int(m_tabs.size()); }
    QAbstractButton *tab(int index) const;

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    void setIndicator(Indicator indicator);
    Indicator indicator() const { return m_indicator; }
    // The label colours of the chosen and the other tabs, and the indicator's colour (for the
    // pill, its fill).
    void setColors(const QColor &selected, const QColor &unselected, const QColor &indicator);
    QColor selectedColor() const { return m_selected; }
    QColor unselectedColor() const { return m_unselected; }
    QColor indicatorColor() const { return m_indicatorColor; }
    void setIndicatorThickness(int thickness);
    // Font weights of the chosen and the other tabs' labels (both DemiBold by default).
    void setLabelWeights(int selected, int unselected);
    // A filled background (the app bar's colour when the bar continues it); none by default.
    void setBackgroundColor(const QColor &color);
    void setScrollable(bool scrollable);
    // Whether the bar scrolls: set so, or with labels that fit no share of its width.
    bool isScrollable() const { return m_scrollable || m_overflows; }

    // The geometry of a tab in the bar's coordinates.
    QRect tabRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class TabButton;
    friend class TabEdges;
    QList<QRect> arrange(int width, int *height, bool *scrolls = nullptr) const;
    void shareByNeed(int width, QList<int> *widths) const;
    void relayout();
    void ensureVisible(int index);
    void moveCurrent(int step);

    QList<TabButton *> m_tabs;
    int m_current = -1;
    Indicator m_indicator = Indicator::Underline;
    QColor m_selected;
    QColor m_unselected;
    QColor m_indicatorColor;
    QColor m_background;
    int m_thickness = 3;
    int m_selectedWeight = 600;
    int m_unselectedWeight = 600;
    bool m_scrollable = false;
    bool m_overflows = false; // at its width: its labels fit no shares, so it scrolls
    int m_offset = 0;
    // The width the tabs take together, and the one size every label of the bar is drawn at.
    int m_total = 0;
    qreal m_labelScale = 1.0;
    TabEdges *m_edges = nullptr;
    // Laid out again once shown.
    bool m_relayoutPending = false;
};

// A scrollable tab bar that continues a coloured app bar: count tabs (their labels set by the
// caller) in white, the others in faded white, on that colour.
TabBar *appBarTabs(int count, const QColor &background, QWidget *parent = nullptr);
// Equal tabs continuing the app bar (in its colours), the chosen one on a filled pill; count
// tabs, their labels set by the caller.
TabBar *appBarPillTabs(int count);
// Equal tabs on the page's surface, the chosen one on a pill filled in the primary colour;
// count tabs, their labels set by the caller.
TabBar *pillTabs(int count, QWidget *parent = nullptr);

} // namespace ui
