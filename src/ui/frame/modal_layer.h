#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

// A modal layer over a whole window: a dimmed scrim under one panel. A click on the scrim,
// Escape or the desktop Back dismisses it; it goes away with the page that opened it. The
// bottom sheet and the dialogs are layers.
class ModalLayer : public QWidget
{
    Q_OBJECT

public:
    // The topmost open layer over this window, or nullptr.
    static ModalLayer *top(QWidget *window);

    // The panel the content stands on.
    virtual QWidget *panel() const = 0;

    // Closes the layer without an answer (also for a second call).
    void dismiss();
    bool isClosing() const { return m_closing; }

signals:
    // After the layer closed, answered or dismissed.
    void closed();
    // Only when it was dismissed without an answer.
    void dismissed();

protected:
    // The layer covers owner's window and is deleted with owner.
    explicit ModalLayer(QWidget *owner);

    // Shows the layer on top with the keyboard focus, which goes back to the control that had it
    // once the layer closes.
    void openLayer();
    // Closes the layer after an answer.
    void finish();
    // Sets the panel's geometry in the layer's current size.
    virtual void placePanel() = 0;
    void schedulePlacement();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab cycle through the panel's controls and never leave it.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void close(bool dismissedWithoutAnswer);
    QTimer m_placement;
    QPointer<QWidget> m_opener;
    bool m_closing = false;
};

} // namespace ui
