#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>

namespace ui {

// The look of a capsule: the text's pixel size (0 keeps the font's) and weight, the room around
// the text, the opacities of the colour in the fill and in a 1-pixel outline (0: none), and
// whether the text wraps where its line does not fit (else the capsule keeps its line's size).
struct CapsuleStyle
{
    int pixelSize = 0;
    int weight = QFont::ExtraBold;
    QMargins padding{12, 6, 12, 6};
    float fill = 0.12f;
    float outline = 0;
    bool wraps = true;
};

// A capsule-shaped label: its plain text centred in a colour, on a fill of that colour; its ends
// are round (a radius of half its height, at most 18 once the text takes more lines).
class CapsuleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CapsuleLabel(const CapsuleStyle &style = {}, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    float m_fill;
    float m_outline;
};

} // namespace ui
