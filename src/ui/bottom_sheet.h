#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace ui {

// A modal sheet that rises from the bottom of a window over a dimmed page. A click on the dim
// area or Escape closes it; the content scrolls when it is taller than most of the window.
class BottomSheet : public QWidget
{
    Q_OBJECT

public:
    // Opens an empty sheet over widget's window; fill contentLayout(). The window owns it; it is
    // deleted after it closes.
    static BottomSheet *open(QWidget *widget);

    QVBoxLayout *contentLayout() const { return m_layout; }
    QWidget *sheet() const { return m_sheet; }

    // Closes the sheet (also for a second call).
    void dismiss();

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit BottomSheet(QWidget *window);
    void place();

    QWidget *m_sheet = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QTimer m_relayout;
    bool m_closing = false;
};

} // namespace ui
