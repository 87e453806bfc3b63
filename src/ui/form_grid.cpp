#include "ui/form_grid.h"

#include "ui/text_field.h"
#include "ui/wrap_label.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QStyle>

#include <algorithm>

namespace ui {
namespace {

// A cell whose height follows its width takes the height of the cell's width: its minimum size
// hint is measured at its narrowest (a wrapping text at a few characters a line), far taller.
int cellHeight(const QWidget *w, int width)
{
    if (w->hasHeightForWidth())
        return qMax(w->heightForWidth(width), w->minimumHeight());
    return qMax(w->sizeHint().height(), w->minimumSizeHint().height());
}

// The label above a cell's field (text fields and drop-downs), if it shows one.
QLabel *labelOf(const QWidget *cell)
{
    auto *label = cell->findChild<QLabel *>(u"fieldLabel"_qs, Qt::FindDirectChildrenOnly);
    return label && !label->isHidden() ? label : nullptr;
}

// The height the cell's label needs for its lines at the cell's width.
int labelHeight(const QWidget *cell, int width)
{
    const QLabel *label = labelOf(cell);
    if (!label)
        return 0;
    const QMargins m = cell->layout() ? cell->layout()->contentsMargins() : QMargins();
    return label->heightForWidth(width - m.left() - m.right());
}

// The label's own height for its lines at the cell's width, whatever minimum it was given.
int naturalLabelHeight(const QWidget *cell, int width)
{
    const QLabel *label = labelOf(cell);
    if (!label)
        return 0;
    const QMargins m = cell->layout() ? cell->layout()->contentsMargins() : QMargins();
    const QMargins own = label->contentsMargins();
    const int inner = width - m.left() - m.right() - own.left() - own.right() - 2 * label->margin();
    const QRect bounds(0, 0, qMax(1, inner), 1 << 20);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return label->fontMetrics().boundingRect(bounds, flags, label->text()).height() + own.top() + own.bottom()
        + 2 * label->margin();
}

// Whether a word of the cell's label is wider than the label at the cell's width, so that it
// would have to break inside.
bool labelWordTooWide(const QWidget *cell, int width)
{
    const auto *label = qobject_cast<const WrapLabel *>(labelOf(cell));
    if (!label)
        return false;
    const QMargins m = cell->layout() ? cell->layout()->contentsMargins() : QMargins();
    const QMargins own = label->contentsMargins();
    return label->widestWord() > width - m.left() - m.right() - own.left() - own.right();
}

// Whether the unit a text field shows below itself is wider than the field at the cell's width.
bool unitTooWide(const QWidget *cell, int width)
{
    const auto *field = qobject_cast<const TextField *>(cell);
    return field && field->unitBelowWidth(width) > width;
}

} // namespace

FormGrid::FormGrid(int twoColumnsFrom, int threeColumnsFrom, QWidget *parent)
    : QWidget(parent)
    , m_two(twoColumnsFrom)
    , m_three(threeColumnsFrom)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FormGrid::addCell(QWidget *cell, int span)
{
    if (!cell)
        return;
    cell->setParent(this);
    cell->show();
    m_cells.append({cell, span});
    updateGeometry();
    relayout();
}

QList<QWidget *> FormGrid::cells() const
{
    QList<QWidget *> out;
    for (const Cell &c : m_cells)
        if (c.widget)
            out << c.widget.data();
    return out;
}

void FormGrid::setThresholds(int twoColumnsFrom, int threeColumnsFrom)
{
    m_two = twoColumnsFrom;
    m_three = threeColumnsFrom;
    updateGeometry();
    relayout();
}

void FormGrid::setSpacing(int horizontal, int vertical)
{
    m_hSpacing = horizontal;
    m_vSpacing = vertical;
    updateGeometry();
    relayout();
}

int FormGrid::columnsForWidth(int width) const
{
    if (m_three > 0 && width >= m_three)
        return 3;
    if (m_two > 0 && width >= m_two)
        return 2;
    return 1;
}

int FormGrid::arrange(int width, QList<Placed> *out) const
{
    const int columns = columnsForWidth(width);
    const int columnWidth = qMax(0, (width - (columns - 1) * m_hSpacing) / columns);
    int y = 0;
    int column = 0;
    int rowHeight = 0;
    QList<Placed> row;
    const auto finishRow = [&] {
        if (row.isEmpty())
            return;
        // The labels of one row take the height of the tallest, so that the fields below them
        // line up when one label wraps.
        if (row.size() > 1) {
            int tallest = 0;
            for (const Placed &p : row)
                tallest = qMax(tallest, labelHeight(p.widget, p.geometry.width()));
            for (Placed &p : row) {
                if (QLabel *label = labelOf(p.widget)) {
                    const int own = qMax(label->minimumHeight(), labelHeight(p.widget, p.geometry.width()));
                    p.labelHeight = tallest;
                    p.geometry.setHeight(p.geometry.height() + tallest - own);
                    rowHeight = qMax(rowHeight, p.geometry.height());
                }
            }
        } else {
            row.first().labelHeight = 0;
        }
        if (out)
            out->append(row);
        y += rowHeight + m_vSpacing;
        row.clear();
        rowHeight = 0;
        column = 0;
    };
    for (const Cell &c : m_cells) {
        if (!c.widget || c.widget->isHidden())
            continue;
        int span = (c.span == FullRow || c.span > columns) ? columns : qMax(1, c.span);
        // A label with a word too long for its column, or a field with a unit below it too wide
        // for it, takes the whole row rather than breaking the word or cutting the unit.
        if (const int spanned = span * columnWidth + (span - 1) * m_hSpacing;
            span < columns && (labelWordTooWide(c.widget, spanned) || unitTooWide(c.widget, spanned)))
            span = columns;
        if (column + span > columns)
            finishRow();
        const int x = column * (columnWidth + m_hSpacing);
        // The last cell of a row takes the pixels the division left over.
        const int w = column + span == columns ? width - x : span * columnWidth + (span - 1) * m_hSpacing;
        // Cells keep their own height, aligned to the top of the row.
        const int h = cellHeight(c.widget, w);
        row.append({c.widget.data(), QRect(x, y, w, h), 0});
        rowHeight = qMax(rowHeight, h);
        column += span;
        if (column >= columns)
            finishRow();
    }
    finishRow();
    return qMax(0, y - m_vSpacing);
}

int FormGrid::heightForWidth(int width) const
{
    return arrange(width, nullptr);
}

QSize FormGrid::sizeHint() const
{
    int w = 0;
    for (const Cell &c : m_cells)
        if (c.widget && !c.widget->isHidden())
            w = qMax(w, c.widget->sizeHint().width());
    return {w, heightForWidth(w)};
}

QSize FormGrid::minimumSizeHint() const
{
    // One column is always possible, so the widest cell minimum bounds the grid's width; its
    // height at that width comes from heightForWidth().
    int w = 0;
    for (const Cell &c : m_cells)
        if (c.widget && !c.widget->isHidden())
            w = qMax(w, c.widget->minimumWidth() > 0 ? c.widget->minimumWidth() : c.widget->minimumSizeHint().width());
    return {w, heightForWidth(std::max({w, m_two, m_three}))};
}

void FormGrid::relayout()
{
    QList<Placed> placed;
    arrange(width(), &placed);
    for (const Placed &p : placed) {
        if (QLabel *label = labelOf(p.widget))
            if (label->minimumHeight() != p.labelHeight)
                label->setMinimumHeight(p.labelHeight);
        p.widget->setGeometry(QStyle::visualRect(layoutDirection(), rect(), p.geometry));
    }
}

bool FormGrid::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // A cell's size hint changed (an error text appeared, a label wrapped).
        updateGeometry();
        relayout();
        break;
    case QEvent::LayoutDirectionChange:
        relayout();
        break;
    case QEvent::ChildRemoved:
        updateGeometry();
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FormGrid::resizeEvent(QResizeEvent *event)
{
    relayout();
    QWidget::resizeEvent(event);
}

void FieldRowLayout::setGeometry(const QRect &rect)
{
    QHBoxLayout::setGeometry(rect);
    QList<QWidget *> fields;
    int tallest = 0;
    for (int i = 0; i < count(); ++i) {
        QWidget *w = itemAt(i)->widget();
        if (w && !w->isHidden() && labelOf(w)) {
            fields << w;
            tallest = qMax(tallest, naturalLabelHeight(w, w->width()));
        }
    }
    // A changed minimum asks for a new layout, which then finds the same heights.
    for (QWidget *w : fields) {
        QLabel *label = labelOf(w);
        const int wanted = fields.size() > 1 ? tallest : 0;
        if (label->minimumHeight() != wanted)
            label->setMinimumHeight(wanted);
    }
}

FieldRowLayout *fieldRow(std::initializer_list<std::pair<QWidget *, int>> fields, int spacing, Qt::Alignment alignment)
{
    auto *row = new FieldRowLayout;
    row->setSpacing(spacing);
    for (const auto &[w, width] : fields) {
        if (width > 0) {
            w->setFixedWidth(width);
            row->addWidget(w, 0, alignment);
        } else {
            w->setMinimumWidth(0);
            w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            row->addWidget(w, 1, alignment);
        }
    }
    return row;
}

} // namespace ui
