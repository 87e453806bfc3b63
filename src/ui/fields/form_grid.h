#pragma once

#include <QHBoxLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace ui {

// A grid of form cells (label and field) that takes one, two or three columns by its width:
// two from twoColumnsFrom on, three from threeColumnsFrom on (0: never three). Cells keep
// their order row by row; a cell may span the whole row, and takes it where its label has a word,
// or its field a unit below it (a drop-down its choice), too wide for its column, where its
// field's hint shows whole in the row but not in the column, or where it cannot be as narrow as that (a text field with its
// short unit beside its value).
class FormGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FullRow = -1;

    explicit FormGrid(int twoColumnsFrom = 560, int threeColumnsFrom = 0, QWidget *parent = nullptr);

    // Takes ownership of the cell.
    void addCell(QWidget *cell, int span = 1);
    QList<QWidget *> cells() const;

    void setThresholds(int twoColumnsFrom, int threeColumnsFrom);
    void setSpacing(int horizontal, int vertical);

    int columnCount() const { return columnsForWidth(width()); }
    int columnsForWidth(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Cell
    {
        QPointer<QWidget> widget;
        int span;
    };
    struct Placed
    {
        QWidget *widget;
        QRect geometry;
        int labelHeight; // the minimum height of the cell's label: the tallest of its row
    };

    // Cells placed in the given width; the returned height is the grid's.
    int arrange(int width, QList<Placed> *out) const;
    void relayout();

    QList<Cell> m_cells;
    int m_two;
    int m_three;
    int m_hSpacing = 12;
    int m_vSpacing = 12;
};

// Fields side by side in a box row: where the labels above them (text fields, drop-downs) take
// different numbers of lines, each label takes the height of the row's tallest, so that the
// fields line up below them. Widgets of equal stretch share the width equally. Where the row is
// narrower than its widgets' minimum widths together, or where a line would cut a field's hint
// that a whole line shows, they wrap onto further lines, each line filled by its widgets'
// stretch; a text field's minimum here keeps its short unit beside its value
// (TextField::widthWithUnit). Other items of the row are laid out as in any box row.
class FieldRowLayout : public QHBoxLayout
{
public:
    using QHBoxLayout::QHBoxLayout;

    void setGeometry(const QRect &rect) override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }

    // Fields stay side by side where each one's hint shows whole in this many lines (below the
    // field where one line inside does not hold it); one line unless set.
    void setHintLines(int lines) { m_hintLines = lines; invalidate(); }

private:
    // The widgets placed in rect (nothing placed unless apply); returns the height they take,
    // or -1 where the row is left to the box layout.
    int place(const QRect &rect, bool apply) const;

    int m_hintLines = 1;
};

// The width of a field row's widget that keeps its own hint and takes no stretch (a drop-down
// as wide as its choices, a field as wide as its characters).
inline constexpr int OwnWidth = -1;

// Fields side by side in a FieldRowLayout: those given width 0 share the room equally and may
// shrink to nothing (their labels wrap); a set width is kept; OwnWidth keeps the widget's hint.
FieldRowLayout *fieldRow(std::initializer_list<std::pair<QWidget *, int>> fields, int spacing = 8,
                         Qt::Alignment alignment = Qt::AlignTop);

// Two widgets side by side, equally wide and aligned at their tops; two fields line up below
// their labels (FieldRowLayout).
QHBoxLayout *sideBySide(QWidget *a, QWidget *b, int spacing);

} // namespace ui
