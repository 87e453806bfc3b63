#include "screens/calibration/calibration_widgets.h"

#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/layout/sideways_scroll.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace calibration {

// The cells, with the heading band and a rule under every line painted behind them.
class CalibrationTable::Grid : public QWidget
{
public:
    int headerRows = 1;
    int columns = 0; // of cells; a grid of fixed columns has an empty one after them

protected:
    void paintEvent(QPaintEvent *) override
    {
        auto *grid = static_cast<QGridLayout *>(layout());
        if (!grid || grid->count() == 0 || columns == 0)
            return;
        QPainter p(this);
        p.setPen(theme::colors().outlineVariant);
        const QRect span = grid->cellRect(0, 0).united(grid->cellRect(0, columns - 1));
        const int left = grid->columnCount() > columns ? span.left() : 0;
        const int right = grid->columnCount() > columns ? span.right() : width() - 1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QRect box = grid->cellRect(r, 0);
            if (r == headerRows - 1)
                p.fillRect(QRect(QPoint(left, 0), QPoint(right, box.bottom())), theme::colors().surfaceVariant);
            p.drawLine(left, box.bottom(), right, box.bottom());
        }
    }
};

CalibrationTable::CalibrationTable(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    ui::scrollSidewaysByKeys(this);
    rebuild();
}

void CalibrationTable::setHeader(const QStringList &titles, const QStringList &subtitles)
{
    // A page refreshes its table on every edit: the same cells are not laid out again.
    if (titles == m_titles && subtitles == m_subtitles)
        return;
    m_titles = titles;
    m_subtitles = subtitles;
    ui::nameByHeader(this, titles);
    rebuild();
}

void CalibrationTable::setRows(std::vector<QStringList> rows)
{
    if (rows == m_rows)
        return;
    m_rows = std::move(rows);
    rebuild();
}

void CalibrationTable::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_align[column] = alignment;
    rebuild();
}

void CalibrationTable::setTextPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    rebuild();
}

void CalibrationTable::setFixedColumns(const QList<int> &widths, int spacing)
{
    m_fixedWidths = widths;
    m_fixedSpacing = spacing;
    rebuild();
}

int CalibrationTable::fixedWidth() const
{
    int width = m_fixedSpacing * qMax(0, int(m_fixedWidths.size()) - 1);
    for (int w : m_fixedWidths)
        width += w;
    return width;
}

int CalibrationTable::cellPixelSize(bool small) const
{
    const int size = m_pixelSize > 0 ? m_pixelSize : QFontInfo(font()).pixelSize();
    // The subtitles' smaller line is never under the smallest type either.
    return small ? qMax(theme::metrics::smallestTextSize, size - 3) : size;
}

void CalibrationTable::fitColumns(int width)
{
    const int natural = fixedWidth();
    // Down to the smallest type; narrower than that, the table scrolls sideways.
    const int smallest = qMin(cellPixelSize(false), m_subtitles.isEmpty() ? cellPixelSize(false) : cellPixelSize(true));
    const qreal floor = qMin<qreal>(1, qreal(theme::metrics::smallestTextSize) / qMax(1, smallest));
    const qreal scale = natural > 0 && width > 0 ? qBound<qreal>(floor, qreal(width) / natural, 1) : 1;
    const bool scrolls = natural > 0 && width > 0 && qRound(natural * scale) > width;
    const bool rescale = qAbs(scale - m_scale) >= 1e-4;
    if (!rescale && scrolls == m_scrolls)
        return;
    m_scale = scale;
    if (scrolls != m_scrolls) {
        m_scrolls = scrolls;
        updateGeometry();
    }
    if (rescale)
        rebuild();
}

QLabel *CalibrationTable::cell(const QString &text, int row, int column, bool bold, bool small)
{
    const bool fixed = !m_fixedWidths.isEmpty();
    // In a fixed column a word wider than the column breaks between letters rather than being cut.
    QLabel *label = fixed ? new ui::WrapLabel(m_inner) : ui::plainLabel(m_inner);
    label->setWordWrap(fixed);
    label->setText(text);
    const int side = fixed ? 0 : 8;
    label->setContentsMargins(side, qRound((small ? 0 : 6) * m_scale), side, qRound((small ? 4 : 6) * m_scale));
    const auto it = m_align.find(column);
    label->setAlignment((it != m_align.end() ? it->second : Qt::AlignLeading) | Qt::AlignVCenter);
    QFont f = label->font();
    if (m_pixelSize > 0)
        f.setPixelSize(m_pixelSize);
    if (small)
        f.setPixelSize(cellPixelSize(true));
    f.setBold(bold);
    if (fixed) {
        // A fixed column gives its cells its width, whatever their text.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        if (m_scale < 1)
            f.setPointSizeF(QFontInfo(f).pixelSize() * m_scale * 72.0 / label->logicalDpiY());
    }
    label->setFont(f);
    m_grid->addWidget(label, row, column);
    return label;
}

void CalibrationTable::rebuild()
{
    // A new grid each time: a grid layout keeps the row count it once had.
    m_inner = new Grid;
    m_inner->setAutoFillBackground(false);
    m_grid = new QGridLayout(m_inner);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(0);
    const int columns = int(m_titles.size());
    const bool fixed = !m_fixedWidths.isEmpty();
    m_inner->columns = columns;
    if (fixed) {
        m_grid->setHorizontalSpacing(qRound(m_fixedSpacing * m_scale));
        m_grid->setColumnStretch(columns, 1);
    }
    for (int c = 0; c < columns; ++c) {
        if (fixed)
            m_grid->setColumnMinimumWidth(c, qRound(m_fixedWidths.value(c) * m_scale));
        else
            m_grid->setColumnStretch(c, 1);
        cell(m_titles[c], 0, c, true, false);
        if (!m_subtitles.isEmpty())
            cell(m_subtitles.value(c), 1, c, true, true);
    }
    const int first = m_subtitles.isEmpty() ? 1 : 2;
    for (size_t r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < columns; ++c)
            cell(m_rows[r].value(c), first + int(r), c, false, false);
    m_inner->headerRows = first;
    setWidget(m_inner); // deletes the previous grid
    if (!fixed)
        m_scrolls = m_inner->minimumSizeHint().width() > viewport()->width();
    updateGeometry();
}

QSize CalibrationTable::sizeHint() const
{
    const QSize inner = m_inner->sizeHint();
    const int bar = m_scrolls ? horizontalScrollBar()->sizeHint().height() : 0;
    // Wrapping cells of fixed columns take the height their width gives them.
    const int fitted = m_fixedWidths.isEmpty() ? -1 : m_grid->heightForWidth(qRound(fixedWidth() * m_scale));
    const int height = fitted >= 0 ? fitted : inner.height();
    return {m_fixedWidths.isEmpty() ? inner.width() : qRound(fixedWidth() * m_scale), height + bar};
}

QSize CalibrationTable::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void CalibrationTable::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        ui::scrollToStart(this);
}

void CalibrationTable::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (!m_fixedWidths.isEmpty()) {
        fitColumns(event->size().width());
        return;
    }
    const bool scrolls = m_inner->minimumSizeHint().width() > event->size().width();
    if (scrolls != m_scrolls) {
        m_scrolls = scrolls;
        updateGeometry();
    }
}

QWidget *pair(QWidget *a, QWidget *b)
{
    auto *line = new QWidget;
    QHBoxLayout *layout = ui::sideBySide(a, b, 12);
    layout->setContentsMargins(0, 0, 0, 0);
    line->setLayout(layout);
    return line;
}

ResultSection::ResultSection(int summaryLines, int tablePixelSize, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_title = ui::boldLabel(18);
    layout->addWidget(m_title);
    ui::Card *tableCard = ui::card({.padding = 12});
    m_table = new CalibrationTable;
    m_table->setTextPixelSize(tablePixelSize);
    tableCard->contentLayout()->addWidget(m_table);
    layout->addWidget(tableCard);
    ui::Card *summary = ui::titledCard(m_summaryTitle = ui::boldLabel(16));
    for (int i = 0; i < summaryLines; ++i) {
        m_lines << ui::resultLabel();
        summary->contentLayout()->addWidget(m_lines.last());
    }
    layout->addWidget(summary);
}

QStringList ResultSection::lineTexts() const
{
    QStringList out;
    for (const QLabel *l : m_lines)
        out << l->text();
    return out;
}

} // namespace calibration
