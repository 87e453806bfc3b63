#pragma once

// Page pieces shared by the calibration sheets: the data table that scrolls sideways, a pair of
// widgets side by side and the result part of a switch sheet.

#include <QList>
#include <QScrollArea>
#include <QStringList>

#include <map>
#include <vector>

class QGridLayout;
class QLabel;

namespace calibration {

// A table of plain text cells with a bold heading line. It is at least as wide as its room
// (the columns share the free width) and scrolls sideways when its cells need more.
class CalibrationTable : public QScrollArea
{
    Q_OBJECT

public:
    explicit CalibrationTable(QWidget *parent = nullptr);

    // Headings; a second, smaller line under each heading where subtitles are given.
    void setHeader(const QStringList &titles, const QStringList &subtitles = {});
    void setRows(std::vector<QStringList> rows);
    // Body cells of a column (leading by default); headings follow the body's alignment.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Pixel size of the cells (0: the page's).
    void setTextPixelSize(int pixelSize);
    // Columns of these widths with this spacing between them, at the leading edge: where the
    // room is narrower the whole table (its text included) is scaled down to fit, but never
    // under the smallest type; narrower still, it scrolls sideways. Cells wrap inside their column.
    void setFixedColumns(const QList<int> &widths, int spacing);
    // The scale the fixed columns are drawn at (1 where they fit).
    qreal scale() const { return m_scale; }
    // Whether the table is wider than its room and scrolls sideways.
    bool scrollsSideways() const { return m_scrolls; }

    const QStringList &header() const { return m_titles; }
    const std::vector<QStringList> &rows() const { return m_rows; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Grid;

    void rebuild();
    QLabel *cell(const QString &text, int row, int column, bool bold, bool small);
    // Sizes the cells of fixed columns at the scale that fits width.
    void fitColumns(int width);
    int fixedWidth() const;
    // The pixel size of body cells, or of the subtitles' line, before any scale.
    int cellPixelSize(bool small) const;

    Grid *m_inner = nullptr;
    QGridLayout *m_grid = nullptr;
    QStringList m_titles;
    QStringList m_subtitles;
    std::vector<QStringList> m_rows;
    std::map<int, Qt::Alignment> m_align;
    int m_pixelSize = 0;
    bool m_scrolls = false;
    QList<int> m_fixedWidths; // empty: the columns share the free width
    int m_fixedSpacing = 0;
    qreal m_scale = 1.0;
};

// Two widgets side by side in equal halves with a small gap.
QWidget *pair(QWidget *a, QWidget *b);

// The result part of a switch sheet: a bold heading, a card with the table and a card with the
// summary's heading and its lines.
class ResultSection : public QWidget
{
    Q_OBJECT

public:
    ResultSection(int summaryLines, int tablePixelSize, QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    CalibrationTable *table() const { return m_table; }
    QLabel *summaryTitle() const { return m_summaryTitle; }
    const QList<QLabel *> &lines() const { return m_lines; }
    QStringList lineTexts() const;

private:
    QLabel *m_title = nullptr;
    CalibrationTable *m_table = nullptr;
    QLabel *m_summaryTitle = nullptr;
    QList<QLabel *> m_lines;
};

} // namespace calibration
