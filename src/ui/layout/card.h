#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ui {

// A white rounded surface with its own elevation shadow and a content layout. Clickable cards
// (tiles) emit clicked() on a mouse release inside or on Space/Enter.
class Card : public QWidget
{
    Q_OBJECT

public:
    explicit Card(QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_layout; }

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setRadius(qreal radius);
    qreal radius() const { return m_radius; }
    void setElevation(int elevation);
    int elevation() const { return m_elevation; }
    void setBorderColor(const QColor &color);
    // The border's line width (1 by default); a thicker border grows inwards.
    void setBorderWidth(qreal width);
    qreal borderWidth() const { return m_borderWidth; }
    // Inner padding around the content; the shadow's room comes on top.
    void setPadding(int padding);
    void setPadding(int left, int top, int right, int bottom);

    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

    // The rounded shape inside the shadow's margins.
    QRectF shapeRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void updateMargins();

    QVBoxLayout *m_layout = nullptr;
    QColor m_color;
    QColor m_border;
    qreal m_borderWidth = 1;
    qreal m_radius = 18;
    int m_elevation = 2;
    QMargins m_padding{16, 16, 16, 16};
    bool m_clickable = false;
    bool m_pressed = false;
    // Where the press was, in global coordinates: a release after a drag (a swipe over the page,
    // a scroll) is not a click.
    QPointF m_pressedAt;
    bool m_hovered = false;
};

// The look of a card, each value one of Card's own: corner radius, shadow depth (0: a flat card),
// inner padding, the gap between its items, the fill (invalid: the theme's card white) and the
// border (invalid: none). Raised, flat, outlined and tinted cards are values of it:
// card({.elevation = 0, .border = outline}), card({.elevation = 0, .color = tint}).
struct CardStyle
{
    qreal radius = 18;
    int elevation = 2;
    int padding = 16;
    int spacing = 12;
    QColor color{};
    QColor border{};
};

Card *card(const CardStyle &style = {});
// A card whose first item is its title (a label of the kit's, made by the caller), after a
// small icon in the primary colour when one is named.
Card *titledCard(QLabel *title, const CardStyle &style = {}, const QString &iconName = {});
// The flat card in the error-container colour that holds a validation message (its text in this
// weight), hidden at first.
Card *errorCard(QLabel **message, int weight = 700);

} // namespace ui
