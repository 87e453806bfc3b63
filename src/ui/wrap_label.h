#pragma once

#include <QLabel>

class QTextLayout;

namespace ui {

// A plain-text label that wraps at spaces and, where a single word is wider than the line (a
// long compound word at a narrow width), inside the word, so that it is read whole and never
// widens the page.
class WrapLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrapLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out in the width; returns its height.
    int layoutText(QTextLayout &layout, int width) const;
};

} // namespace ui
