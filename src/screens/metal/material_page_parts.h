#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace ui {
class Chip;
}

namespace metal_page {

// A centred column of a large icon, a bold title, a message and, when asked, a button with a
// refresh icon: the empty and load-error panels of the material screens.
class Panel : public QWidget
{
    Q_OBJECT

public:
    Panel(const QString &iconName, int iconSize, const QColor &iconColor, bool withButton, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setButtonText(const QString &text);

    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }
    QPushButton *button() const { return m_button; }

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_button = nullptr;
};

// The centred progress indicator shown while a database loads.
QWidget *progressPanel();

// A chip that only shows a fact: the icon at 18 px before the label; no click, no focus.
ui::Chip *infoChip(const QString &iconName);

// A bold heading in the given pixel size.
QLabel *heading(int pixelSize);

} // namespace metal_page
