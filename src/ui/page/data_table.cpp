/*
 * Keeps the table's texts and settings as members and builds a grid of labels from them. Most
 * setters store a value and call rebuild(), which deletes every label and band and makes new ones,
 * so label pointers and cell styles last only until the next rebuild. Column spacing, header
 * height and a change of reading direction adjust the existing labels instead. The header decides
 * how many columns are shown, whatever the length of the rows.
 */
#include "ui/page/data_table.h"

#include "ui/layout/page_parts.h"

#include <QGridLayout>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace ui {

namespace {

// Room between the table's side edges and the text of its first and last columns.
constexpr int kEdgeInset = 8;
// Room above and below the text of a cell; rows touch, so a row's band has no gaps.
constexpr int kCellPaddingMin = 2;

// The height of a label's lines as they are drawn, each as tall as the faces that draw it (a
// script's fallback face may be taller than the label's own).
int drawnTextHeight(const QLabel *label)
{
    // QTextLayout does not break at a newline character, only at a line separator; without the
    // swap a two-line header would be measured as one line.
    QString text = label->text();
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Lines end only where the text breaks them: any width lays them out.
        line.setLineWidth(1 << 20);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

} // namespace

DataTable::DataTable(QWidget *parent)
    : SidewaysScroll(parent)
{
    setObjectName(u"dataTable"_qs);
    m_content = new QWidget;
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // Rows touch because the row spacing is given as padding inside the cells, which lets a band
    // fill the whole row.
    m_grid->setVerticalSpacing(0);
    m_grid->setHorizontalSpacing(m_columnSpacing);
    setContent(m_content);
}

void DataTable::setHeader(const QStringList &cells)
{
    m_header = cells;
    nameByHeader(this, cells);
    rebuild();
}

void DataTable::setRows(const std::vector<QStringList> &rows)
{
    m_rows = rows;
    rebuild();
}

void DataTable::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    // Fills the columns before this one with the default: setting column 3 on an empty list first
    // adds entries 0 to 3. The column need not exist yet, so alignments may be set before the
    // header.
    while (m_alignments.size() <= column)
        m_alignments.append(Qt::AlignLeading);
    m_alignments[column] = alignment;
    rebuild();
}

void DataTable::setTextPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    rebuild();
}

void DataTable::setColumnSpacing(int spacing)
{
    m_columnSpacing = spacing;
    // The labels stay, and with them the cell styles.
    m_grid->setHorizontalSpacing(spacing);
    fitHeight();
}

void DataTable::setRowSpacing(int spacing)
{
    m_rowSpacing = spacing;
    rebuild();
}

void DataTable::setHeaderRowHeight(int height)
{
    m_headerHeight = height;
    // Goes through all labels again, since going to or from 0 changes the header's padding as well
    // as its minimum height.
    realign();
    fitHeight();
}

void DataTable::setAlternateRowColor(const QColor &color)
{
    m_alternate = color;
    rebuild();
}

void DataTable::setHeaderRowColor(const QColor &color)
{
    m_headerColor = color;
    rebuild();
}

// Acts on the label alone and stores nothing, so call it after the texts, colours, alignments and
// sizes are set: a later rebuild() drops the style. A cell outside the grid is ignored.
void DataTable::setCellStyle(int row, int column, const QColor &color, bool bold)
{
    QLabel *label = cellLabel(row, column);
    if (!label)
        return;
    setTextColor(label, color.isValid() ? color : palette().color(QPalette::WindowText));
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

QString DataTable::headerText(int column) const
{
    return column >= 0 && column < m_header.size() ? m_header[column] : QString();
}

QString DataTable::cellText(int row, int column) const
{
    // Reads the stored rows, not the labels: with three headers, the fifth text of a longer row is
    // still returned here, while cellLabel() gives null for it.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

QLabel *DataTable::cellLabel(int row, int column) const
{
    if (row < 0 || row >= int(m_cellLabels.size()) || column < 0 || column >= m_cellLabels[row].size())
        return nullptr;
    return m_cellLabels[row][column];
}

Qt::Alignment DataTable::alignment(int column) const
{
    return column < m_alignments.size() ? m_alignments[column] : Qt::Alignment(Qt::AlignLeading);
}

QLabel *DataTable::makeCell(const QString &text, bool bold, int column) const
{
    QLabel *label = plainLabel();
    label->setWordWrap(false);
    label->setText(text);
    QFont f = label->font();
    f.setPixelSize(m_pixelSize);
    f.setBold(bold);
    label->setFont(f);
    // Header cells get the body's alignment here too; rebuild() aligns them a second time as
    // header.
    alignCell(label, column, false);
    return label;
}

void DataTable::alignCell(QLabel *label, int column, bool header) const
{
    // The first and the last column keep their text off the table's edges (and its bands' ends).
    // A header row of a set height takes it (more where its text needs more).
    const bool setHeight = header && m_headerHeight > 0;
    // Half the row spacing goes above the text and half below: 6 gives 3 and 3, and a spacing
    // under 4 still leaves 2 on each side. A header of a set height takes the minimum, as its
    // height comes from fitHeader().
    const int pad = setHeight ? kCellPaddingMin : qMax(kCellPaddingMin, m_rowSpacing / 2);
    // Installing the same filter again does not double it, so realign() may come through here
    // repeatedly. The filter stays when the height goes back to 0; eventFilter() then does nothing
    // of its own.
    if (setHeight) {
        // Its font settles once the label is in the page: measured again on every change.
        label->installEventFilter(const_cast<DataTable *>(this));
        fitHeader(label);
    } else {
        // Lifts the minimum left by an earlier set height.
        label->setMinimumHeight(0);
    }
    const Qt::Alignment vertical = header ? Qt::AlignBottom : Qt::AlignVCenter;
    const int leading = column == 0 ? kEdgeInset : 0;
    // Depends on the header's column count, so the header must be stored before cells are made.
    const int trailing = column == columnCount() - 1 ? kEdgeInset : 0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Contents margins are physical left and right, so they are swapped by hand in right-to-left.
    label->setContentsMargins(rtl ? trailing : leading, pad, rtl ? leading : trailing, pad);
    // visualAlignment() has already turned leading into left or right; AlignAbsolute stops the
    // label from mirroring it again.
    label->setAlignment(QStyle::visualAlignment(layoutDirection(), alignment(column)) | Qt::AlignAbsolute | vertical);
}

void DataTable::realign()
{
    for (int c = 0; c < m_headerLabels.size(); ++c)
        alignCell(m_headerLabels[c], c, true);
    for (const QList<QLabel *> &row : m_cellLabels)
        for (int c = 0; c < row.size(); ++c)
            alignCell(row[c], c, false);
}

void DataTable::fitHeader(QLabel *label) const
{
    // With a set height of 40, text 30 high needs 34 and the row stays at 40; text 45 high makes
    // it 49.
    label->setMinimumHeight(qMax(m_headerHeight, drawnTextHeight(label) + 2 * kCellPaddingMin));
}

bool DataTable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange && m_headerHeight > 0)
        if (auto *label = qobject_cast<QLabel *>(watched); label && m_headerLabels.contains(label))
            fitHeader(label);
    return SidewaysScroll::eventFilter(watched, event);
}

void DataTable::changeEvent(QEvent *event)
{
    SidewaysScroll::changeEvent(event);
    // Margins and alignment were resolved for the old direction, so they do not follow it by
    // themselves.
    if (event->type() == QEvent::LayoutDirectionChange)
        realign();
}

void DataTable::rebuild()
{
    for (QLabel *l : std::as_const(m_headerLabels))
        delete l;
    for (const QList<QLabel *> &row : m_cellLabels)
        for (QLabel *l : row)
            delete l;
    for (QWidget *b : std::as_const(m_bands))
        delete b;
    // The lists are emptied straight after the deletes, so that no dangling pointer is left for
    // eventFilter() or realign() to use.
    m_headerLabels.clear();
    m_cellLabels.clear();
    m_bands.clear();

    const int columns = int(m_header.size());
    auto addBand = [this, columns](int row, const QColor &color) {
        auto *band = new QWidget;
        band->setAutoFillBackground(true);
        QPalette p = band->palette();
        p.setColor(QPalette::Window, color);
        band->setPalette(p);
        // One widget across all columns also covers the gaps between them. Bands are added before
        // the labels of their row, because later siblings are drawn on top.
        m_grid->addWidget(band, row, 0, 1, columns);
        m_bands.append(band);
    };
    if (m_headerColor.isValid() && columns > 0)
        addBand(0, m_headerColor);
    for (int c = 0; c < columns; ++c) {
        QLabel *l = makeCell(m_header[c], true, c);
        alignCell(l, c, true);
        m_grid->addWidget(l, 0, c);
        m_headerLabels.append(l);
    }
    for (int r = 0; r < rowCount(); ++r) {
        // Body row r stands in grid row r + 1, below the header. Odd r picks the second and fourth
        // body rows, which are grid rows 2 and 4.
        if (m_alternate.isValid() && r % 2 == 1 && columns > 0)
            addBand(r + 1, m_alternate);
        QList<QLabel *> labels;
        for (int c = 0; c < columns; ++c) {
            // A row shorter than the header is filled up with empty cells, so every body row has a
            // label in each column.
            QLabel *l = makeCell(c < m_rows[r].size() ? m_rows[r][c] : QString(), false, c);
            m_grid->addWidget(l, r + 1, c);
            labels.append(l);
        }
        m_cellLabels.push_back(labels);
    }
    fitHeight();
}

} // namespace ui
