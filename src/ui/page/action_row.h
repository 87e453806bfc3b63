#pragma once

// The row of a tool page's action buttons (Calculate, Clear, Copy, Share, PDF ...).

#include <QList>
#include <QWidget>

class QBoxLayout;
class QAbstractButton;

namespace ui {

// Buttons side by side at their own widths from the leading edge (or sharing the row equally, or
// the first taking what the others leave),
// or one under the other while the row is too narrow for them, so that no label is ever cut;
// stacked buttons keep their own widths or take the whole width. Buttons that share the row
// stand side by side only while each label fits its share on one line, beside its icon, so that
// they are as tall as each other; or, sharing it as wrapped labels, while each label breaks
// only between words in its share, each button as tall as the tallest. Hidden buttons take no
// room.
class ActionRow : public QWidget
{
    Q_OBJECT

public:
    enum class Widths { Own, Equal, FirstFills, EqualWrapped };
    enum class Stacked { OwnWidth, FullWidth };

    explicit ActionRow(Widths widths = Widths::Own, Stacked stacked = Stacked::OwnWidth, QWidget *parent = nullptr);
    ActionRow(const QList<QAbstractButton *> &buttons, Stacked stacked, QWidget *parent = nullptr);

    void addButton(QAbstractButton *button);
    // The gap between the buttons, side by side or stacked (12 px unless set).
    void setSpacing(int spacing);
    // Lays the buttons out again after a text or visibility change.
    void refit();
    bool isStacked() const;

    QSize minimumSizeHint() const override;
    // Buttons whose labels wrap take the height of their lines. A parent layout asks the row's
    // own layout for that height, so plain buttons keep their hint's height.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool stacksAt(int width) const;

    QBoxLayout *m_layout;
    QList<QAbstractButton *> m_buttons;
    Widths m_widths;
    Stacked m_stacked = Stacked::OwnWidth;
};

} // namespace ui
