#include "ui/frame/modal_layer.h"

#include "ui/kernel/accessibility.h"
#include "ui/frame/keyboard.h"
#include "ui/frame/wheel.h"

#include <QApplication>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

ModalLayer::ModalLayer(QWidget *owner)
    : QWidget(owner->window())
{
    setProperty("modalLayer", true);
    // Content added now is shown and laid out by queued events; place the panel after them.
    m_placement.setSingleShot(true);
    m_placement.setInterval(0);
    connect(&m_placement, &QTimer::timeout, this, [this] {
        if (m_closing)
            return;
        placePanel();
        // Focus goes from the layer to its first control once the content stands.
        if (hasFocus())
            focusFirstField(panel());
    });
    installAccessibility();
    installKeyboard();
    installWheelGuard();
    setFocusPolicy(Qt::StrongFocus);
    parentWidget()->installEventFilter(this);
    if (owner != parentWidget())
        connect(owner, &QObject::destroyed, this, [this] { close(true); });
    hide();
}

ModalLayer *ModalLayer::top(QWidget *window)
{
    if (!window)
        return nullptr;
    const QList<ModalLayer *> layers = window->findChildren<ModalLayer *>(Qt::FindDirectChildrenOnly);
    for (auto it = layers.crbegin(); it != layers.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isClosing())
            return *it;
    return nullptr;
}

void ModalLayer::openLayer()
{
    if (QWidget *focus = QApplication::focusWidget(); focus && !isAncestorOf(focus))
        m_opener = focus;
    setGeometry(parentWidget()->rect());
    placePanel();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    schedulePlacement();
}

void ModalLayer::schedulePlacement()
{
    m_placement.start();
}

void ModalLayer::dismiss()
{
    close(true);
}

void ModalLayer::finish()
{
    close(false);
}

void ModalLayer::close(bool dismissedWithoutAnswer)
{
    if (m_closing)
        return;
    m_closing = true;
    // The focus goes back to the opener: taken from the layer before it hides.
    const bool toOpener = m_opener && m_opener->isVisible() && m_opener->isEnabled();
    if (toOpener)
        takeFocusFrom(this);
    hide();
    if (toOpener)
        m_opener->setFocus(Qt::PopupFocusReason);
    if (dismissedWithoutAnswer)
        emit dismissed();
    emit closed();
    deleteLater();
}

bool ModalLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_closing && watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placePanel();
    }
    return QWidget::eventFilter(watched, event);
}

void ModalLayer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ModalLayer::focusNextPrevChild(bool next)
{
    if (m_closing || !isVisible())
        return QWidget::focusNextPrevChild(next);
    moveFocusWithin(panel(), next);
    return true;
}

void ModalLayer::mousePressEvent(QMouseEvent *event)
{
    if (!panel()->geometry().contains(event->position().toPoint()))
        dismiss();
    else
        QWidget::mousePressEvent(event);
}

void ModalLayer::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 138));
}

} // namespace ui
