#pragma once

#include "ui/text/line_breaks.h"

#include <QPushButton>

namespace ui {

// A push button whose label wraps onto further lines when the button is too narrow for it, so
// that a long label in any language is read whole instead of widening the page; a word too long
// for the room beside the icon takes the icon's room, and breaks inside, with a hyphen, only where
// it is wider than the whole button (as every wrapping text of the kit, line_breaks.h). It takes
// the look of the variant it is given (setButtonVariant) like any QPushButton.
class WrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrapButton(QWidget *parent = nullptr);
    explicit WrapButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // A button text as it is drawn: "&&" as one "&", a single "&" (a mnemonic mark) dropped.
    static QString shownText(const QString &text);
    // The width a label of one line needs to be drawn unbroken.
    static int oneLineWidth(const QFontMetrics &metrics, const QString &label);
    // The narrowest width at which the label breaks only between words (its longest word on a
    // line of its own, without the icon), so that no word takes a hyphen.
    int unbrokenWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Room the style takes around the content (padding and border).
    QSize chrome() const;
    int iconExtent() const;
    // The label as the page draws it (Latin runs isolated on a right-to-left page).
    QString pageLabel() const;
    struct Fit
    {
        bool icon; // the icon is drawn
        int room;  // the width the text wraps in
    };
    Fit fitFor(int contentWidth) const;
    // The label's lines, laid out once per room for its current text, font and direction.
    ParagraphLines &labelLines() const;
    // The height of the label's lines at the button's width.
    int textHeight(int width) const;

    bool m_laidOut = false; // given a width by its layout
    mutable ParagraphLines m_lines;
};

} // namespace ui
