#pragma once

#include "ui/text/line_breaks.h"

#include <QCheckBox>

namespace ui {

// A check box whose text wraps onto further lines beside the box where the row is narrower than
// it, so that it is read whole at any width (the kit's line breaking); a click on the text
// toggles too. Its text names it for screen readers, as a plain check box's.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // About a word per line beside the box.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    // The width of the box and the gap after it.
    int boxExtent() const;
    // The text's lines, laid out once per room for its current text, font and direction.
    ParagraphLines &textLines() const;
    int textHeight(int width) const;

    mutable ParagraphLines m_lines;
};

} // namespace ui
