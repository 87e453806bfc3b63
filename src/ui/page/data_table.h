#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

#include "ui/layout/sideways_scroll.h"

#include <vector>

class QGridLayout;
class QLabel;

namespace ui {

// A dense table of text: a bold header row over body rows, laid out in a grid that scrolls
// sideways when it is wider than its room. Every cell is a plain label a screen reader reads as
// it is; a header text may hold line breaks. Columns align their cells (header included) to the
// leading edge unless told otherwise.
class DataTable : public SidewaysScroll
{
    Q_OBJECT

public:
    explicit DataTable(QWidget *parent = nullptr);

    void setHeader(const QStringList &cells);
    // Replaces every body row; cell styles are reset.
    void setRows(const std::vector<QStringList> &rows);

    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setTextPixelSize(int pixelSize);
    void setColumnSpacing(int spacing);
    void setRowSpacing(int spacing);
    // The header row's height (0: its text and the row spacing); a header whose text needs more
    // takes more.
    void setHeaderRowHeight(int height);
    // A tinted band behind every second body row (the second, fourth...); invalid: none.
    void setAlternateRowColor(const QColor &color);
    // A tinted band behind the header row; invalid: none.
    void setHeaderRowColor(const QColor &color);

    // The look of one body cell: its text colour (invalid: the page's) and weight.
    void setCellStyle(int row, int column, const QColor &color, bool bold = false);

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_header.size()); }
    QString headerText(int column) const;
    QString cellText(int row, int column) const;
    QLabel *cellLabel(int row, int column) const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    // Leading and trailing resolved against the table's direction: a label resolves them against
    // its own text, so a cell of digits would stand at the other side in right-to-left.
    void alignCell(QLabel *label, int column, bool header) const;
    // A header label of a set row height: that height, or its text's where that needs more.
    void fitHeader(QLabel *label) const;
    void realign();
    QLabel *makeCell(const QString &text, bool bold, int column) const;
    Qt::Alignment alignment(int column) const;

    QWidget *m_content = nullptr;
    QGridLayout *m_grid = nullptr;
    QStringList m_header;
    std::vector<QStringList> m_rows;
    QList<QLabel *> m_headerLabels;
    std::vector<QList<QLabel *>> m_cellLabels;
    QList<QWidget *> m_bands;
    QList<Qt::Alignment> m_alignments;
    QColor m_alternate;
    QColor m_headerColor;
    int m_pixelSize = 13;
    int m_columnSpacing = 16;
    int m_rowSpacing = 6;
    int m_headerHeight = 0;
};

} // namespace ui
