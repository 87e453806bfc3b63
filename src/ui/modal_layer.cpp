#include "ui/modal_layer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace ui {

ModalLayer::ModalLayer(QWidget *owner)
    : QWidget(owner->window())
{
    setProperty("modalLayer", true);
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
    setGeometry(parentWidget()->rect());
    placePanel();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    // Content added now is laid out by queued events; place the panel again after them.
    schedulePlacement();
}

void ModalLayer::schedulePlacement()
{
    if (m_placing)
        return;
    m_placing = true;
    QTimer::singleShot(0, this, [this] {
        m_placing = false;
        if (!m_closing)
            placePanel();
    });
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
    hide();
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
