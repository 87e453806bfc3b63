#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ui {

// A chevron at the end of a tappable row or card, pointing along the reading direction
// (chevron_right, chevron_left in a right-to-left layout). A picture: no focus, no click.
class Chevron : public QWidget
{
public:
    explicit Chevron(const QColor &color, int size = 24, QWidget *parent = nullptr);

    // The Material icon drawn now.
    QString iconName() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace ui
