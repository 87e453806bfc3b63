#include "ui/fields/form_grid.h"

#include "ui/kernel/style.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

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
    return theme::textBounds(label->font(), bounds, flags, label->text()).height() + own.top() + own.bottom()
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

// Whether a text field's hint shows whole inside it only at a width the row has but the column
// not (a hint too long for the row stands below the field in any column).
bool hintTooWide(const QWidget *cell, int width, int rowWidth)
{
    const auto *field = qobject_cast<const TextField *>(cell);
    const int needed = field ? field->hintWidth() : 0;
    return needed > width && needed <= rowWidth;
}

// Whether a drop-down's choice is wider than the column: in the row it takes fewer lines, or
// one.
bool choiceTooWide(const QWidget *cell, int width)
{
    const auto *drop = qobject_cast<const DropDown *>(cell);
    return drop && drop->choiceWidth() > width;
}

// Whether the cell cannot be as narrow as its column (a number field's widest value, with its
// short unit beside it).
bool minimumTooWide(const QWidget *cell, int width)
{
    if (const auto *field = qobject_cast<const TextField *>(cell))
        return field->widthWithUnit() > width;
    return (cell->minimumWidth() > 0 ? cell->minimumWidth() : cell->minimumSizeHint().width()) > width;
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
    setShown(cell, true);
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
        // A label with a word too long for its column, a field with a unit below it too wide
        // for it or a hint that the row shows whole and the column not, a drop-down whose
        // choice the column cannot show on one line, or a cell that cannot be that narrow, takes
        // the whole row rather than breaking the word, the choice or cutting the unit.
        if (const int spanned = span * columnWidth + (span - 1) * m_hSpacing;
            span < columns
            && (labelWordTooWide(c.widget, spanned) || unitTooWide(c.widget, spanned)
                || hintTooWide(c.widget, spanned, width) || choiceTooWide(c.widget, spanned)
                || minimumTooWide(c.widget, spanned)))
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

namespace {

// The narrowest a widget of a field row can be, whatever its size policy says.
int narrowest(const QWidget *w)
{
    return qMin(w->maximumWidth(), w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width());
}

// The width a field row gives w where the row has it: a text field's room for its short unit
// beside its value.
int roomFor(const QWidget *w)
{
    const auto *field = qobject_cast<const TextField *>(w);
    return field ? qMax(narrowest(w), field->widthWithUnit()) : narrowest(w);
}

int heightAt(const QWidget *w, int width)
{
    const int h = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    return qBound(w->minimumHeight(), qMax(h, w->minimumSizeHint().height()), w->maximumHeight());
}

// The height of what stands under a field's box when the field is this wide: its helper or
// error text, a hint or a unit below it (the items its column ends with); 0 for a widget that is
// no field, or shows nothing there.
int heightBelowBox(const QWidget *w, int width)
{
    const QLayout *column = w->layout();
    if (!column || !labelOf(w))
        return 0;
    const QMargins m = column->contentsMargins();
    const int inner = width - m.left() - m.right();
    int below = 0;
    for (int i = column->count() - 1; i >= 0; --i) {
        const QWidget *part = column->itemAt(i)->widget();
        if (!part)
            break;
        const QString name = part->objectName();
        if (name != u"fieldSupport" && name != u"fieldHint" && name != u"fieldAffix")
            break;
        if (part->isHidden())
            continue;
        const int h = part->hasHeightForWidth() ? part->heightForWidth(inner) : part->sizeHint().height();
        below += column->spacing() + qMax(h, part->minimumHeight());
    }
    return below;
}

} // namespace

int FieldRowLayout::place(const QRect &rect, bool apply) const
{
    struct Item
    {
        QLayoutItem *item;
        QWidget *widget;
        int stretch;
        int minimum;
        int width;
        int hint; // the width a text field needs to show its hint whole, where the row has it
    };
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    QList<Item> items;
    bool equalStretch = true;
    // Whether a field wants more than its minimum, for its unit.
    bool unitRoom = false;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        QWidget *w = item->widget();
        if (!w)
            return -1; // a spacer or a nested layout: the box layout places the row
        if (w->isHidden())
            continue;
        // A field alone on its line takes the line even where that is short of its unit's room.
        const auto *field = qobject_cast<const TextField *>(w);
        items.append({item, w, stretch(i), qMax(narrowest(w), qMin(area.width(), roomFor(w))), 0,
                      field ? field->hintWidth(m_hintLines) : 0});
        unitRoom = unitRoom || items.last().minimum > narrowest(w);
        equalStretch = equalStretch && stretch(i) > 0 && stretch(i) == items.first().stretch;
    }
    if (items.isEmpty())
        return -1;
    const int gap = spacing();
    // The widgets without stretch take their hint; those with stretch share the rest by their
    // stretch, none below its minimum nor above its maximum.
    const auto allot = [gap, &area](QList<Item> &line) {
        int room = area.width() - gap * int(line.size() - 1);
        QList<Item *> growing;
        for (Item &it : line) {
            it.width = it.minimum;
            if (it.stretch > 0 || line.size() == 1)
                growing << &it;
            else
                room -= it.width;
        }
        for (bool settled = false; !settled && !growing.isEmpty();) {
            settled = true;
            int total = 0;
            for (const Item *it : growing)
                total += qMax(1, it->stretch);
            for (qsizetype i = 0; i < growing.size(); ++i) {
                Item *it = growing[i];
                const int share = room * qMax(1, it->stretch) / qMax(1, total);
                const int bounded = qBound(it->minimum, share, it->widget->maximumWidth());
                if (bounded != share) {
                    // Held at a bound: the others share what is left.
                    it->width = bounded;
                    room -= bounded;
                    growing.removeAt(i);
                    settled = false;
                    break;
                }
                it->width = share;
            }
        }
    };
    // Lines by the widgets' minimum widths (a field's with room for its unit); a widget without
    // stretch (a caption, a button) keeps its hint, so that it is never squeezed beside the
    // fields. A field whose hint the line would cut, and a whole line would not, starts a line of
    // its own.
    QList<QList<Item>> lines(1);
    int used = 0;
    for (Item it : items) {
        if (it.stretch == 0)
            it.minimum = qMin(area.width(), qBound(it.minimum, it.widget->sizeHint().width(), it.widget->maximumWidth()));
        if (it.hint > area.width())
            it.hint = 0;
        if (!lines.last().isEmpty()) {
            bool fits = used + gap + it.minimum <= area.width();
            if (fits) {
                QList<Item> trial = lines.last();
                trial.append(it);
                allot(trial);
                fits = std::all_of(trial.cbegin(), trial.cend(), [](const Item &t) { return t.width >= t.hint; });
            }
            if (!fits) {
                lines.append(QList<Item>());
                used = 0;
            }
        }
        used += (lines.last().isEmpty() ? 0 : gap) + it.minimum;
        lines.last().append(it);
    }
    // One line of widgets of unequal stretch is a plain box row, unless a field there needs
    // room for its unit, which a box row would not keep.
    if (lines.size() == 1 && !equalStretch && !unitRoom)
        return -1;
    int y = area.y();
    for (QList<Item> &line : lines) {
        allot(line);
        // A widget aligned at the bottom or the centre is aligned by its box: a field's message
        // below its box hangs below the line of boxes, and moves neither the field nor the others.
        struct Height
        {
            int own;
            int box;
        };
        QList<Height> heights;
        int lineBox = 0;
        for (const Item &it : line) {
            const int own = heightAt(it.widget, it.width);
            heights.append({own, own - heightBelowBox(it.widget, it.width)});
            lineBox = qMax(lineBox, heights.last().box);
        }
        const auto offset = [&](qsizetype i) {
            const Qt::Alignment v = line[i].item->alignment() & Qt::AlignVertical_Mask;
            const int room = lineBox - heights[i].box;
            return v & Qt::AlignBottom ? room : v & Qt::AlignVCenter ? room / 2 : 0;
        };
        int lineHeight = 0;
        for (qsizetype i = 0; i < line.size(); ++i)
            lineHeight = qMax(lineHeight, offset(i) + heights[i].own);
        int x = area.x();
        for (qsizetype i = 0; i < line.size(); ++i) {
            const Item &it = line[i];
            if (apply) {
                const Qt::Alignment v = it.item->alignment() & Qt::AlignVertical_Mask;
                const int h = v ? heights[i].own : qMin(lineHeight, it.widget->maximumHeight());
                const int top = y + (v ? offset(i) : 0);
                it.widget->setGeometry(QStyle::visualRect(parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight,
                                                          rect, QRect(x, top, it.width, h)));
            }
            x += it.width + gap;
        }
        y += lineHeight + gap;
    }
    return y - gap - area.y() + m.top() + m.bottom();
}

QSize FieldRowLayout::minimumSize() const
{
    int widest = 0;
    bool own = true;
    for (int i = 0; i < count(); ++i) {
        const QWidget *w = itemAt(i)->widget();
        own = own && w;
        if (w && !w->isHidden())
            widest = qMax(widest, narrowest(w));
    }
    if (!own)
        return QHBoxLayout::minimumSize();
    const QMargins m = contentsMargins();
    return {widest + m.left() + m.right(), QHBoxLayout::minimumSize().height()};
}

bool FieldRowLayout::hasHeightForWidth() const
{
    return true;
}

int FieldRowLayout::heightForWidth(int width) const
{
    const int h = place(QRect(0, 0, width, 0), false);
    if (h >= 0)
        return h;
    return QHBoxLayout::hasHeightForWidth() ? QHBoxLayout::heightForWidth(width) : QHBoxLayout::sizeHint().height();
}

void FieldRowLayout::setGeometry(const QRect &rect)
{
    if (place(rect, false) < 0)
        QHBoxLayout::setGeometry(rect);
    else {
        QLayout::setGeometry(rect);
        place(rect, true);
    }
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
        if (width == OwnWidth) {
            row->addWidget(w, 0, alignment);
        } else if (width > 0) {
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

QHBoxLayout *sideBySide(QWidget *a, QWidget *b, int spacing)
{
    auto *row = new FieldRowLayout;
    row->setSpacing(spacing);
    row->addWidget(a, 1, Qt::AlignTop);
    row->addWidget(b, 1, Qt::AlignTop);
    return row;
}

} // namespace ui
