#include "pdf/widgets_parts.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace pdf {

namespace {

// ---- Table --------------------------------------------------------------------------------

class Table : public Widget, public std::enable_shared_from_this<Table>
{
public:
    Table(std::vector<QStringList> rows, TableStyle style, int stripe = 0)
        : m_rows(std::move(rows)), m_style(std::move(style)), m_stripe(stripe)
    {
        for (const auto &r : m_rows)
            m_columns = std::max(m_columns, int(r.size()));
        m_style.headerRows = std::clamp(m_style.headerRows, 0, int(m_rows.size()));
    }

    double naturalWidth(const Context &ctx) const override
    {
        const std::vector<double> n = naturalColumns(ctx);
        return std::accumulate(n.begin(), n.end(), 0.0);
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const std::vector<double> widths = columnWidths(ctx, c.maxWidth);
        std::vector<RowLaid> rows;
        for (size_t r = 0; r < m_rows.size(); ++r)
            rows.push_back(layRow(ctx, r, widths));
        return paintRows(ctx, widths, std::move(rows));
    }

    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        const std::vector<double> widths = columnWidths(ctx, width);
        const size_t header = size_t(m_style.headerRows);
        std::vector<RowLaid> rows;
        double used = 0;
        for (size_t r = 0; r < m_rows.size(); ++r) {
            RowLaid row = layRow(ctx, r, widths);
            if (used + row.height > maxHeight + kEpsilon)
                break;
            used += row.height;
            rows.push_back(std::move(row));
        }
        if (rows.size() == m_rows.size())
            return Split{paintRows(ctx, widths, std::move(rows)), nullptr};
        // A page with only the header and no body row shows nothing of the table.
        if (rows.size() <= header)
            return Split{nullptr, shared_from_this()};
        std::vector<QStringList> rest;
        if (m_style.repeatHeader)
            rest.insert(rest.end(), m_rows.begin(), m_rows.begin() + qsizetype(header));
        rest.insert(rest.end(), m_rows.begin() + qsizetype(rows.size()), m_rows.end());
        TableStyle style = m_style;
        style.headerRows = m_style.repeatHeader ? int(header) : 0;
        style.columnWidths.clear();
        for (double w : widths)
            style.columnWidths.push_back(ColumnWidth::fixed(w));
        // Row fills go with their rows.
        if (!m_style.rowFills.empty()) {
            std::vector<std::optional<QColor>> fills;
            const auto fillOf = [this](size_t r) { return r < m_style.rowFills.size() ? m_style.rowFills[r] : std::nullopt; };
            if (m_style.repeatHeader)
                for (size_t r = 0; r < header; ++r)
                    fills.push_back(fillOf(r));
            for (size_t r = rows.size(); r < m_rows.size(); ++r)
                fills.push_back(fillOf(r));
            style.rowFills = std::move(fills);
        }
        // The striping of the body rows goes on across the break.
        const int stripe = m_stripe + int(rows.size() - header);
        return Split{paintRows(ctx, widths, std::move(rows)), std::make_shared<Table>(std::move(rest), style, stripe)};
    }

private:
    struct RowLaid
    {
        std::vector<LaidPtr> cells;
        double height = 0;
        bool header = false;
        bool odd = false;
        std::optional<QColor> fill{};
    };

    bool isHeader(size_t r) const { return r < size_t(m_style.headerRows); }

    TextStyle cellStyle(const Context &ctx, bool header) const
    {
        TextStyle s{.size = ctx.theme().baseSize * m_style.textScale, .maxLines = m_style.cellMaxLines};
        s = s.merged(m_style.cellText);
        if (header)
            s = s.merged(m_style.headerText);
        return s;
    }

    HAlign cellAlign(size_t r, int col) const
    {
        if (isHeader(r)) {
            const auto h = m_style.headerColumnAlign.find(col);
            return h == m_style.headerColumnAlign.end() ? m_style.headerAlign : h->second;
        }
        const auto it = m_style.columnAlign.find(col);
        return it == m_style.columnAlign.end() ? m_style.cellAlign : it->second;
    }

    QString cell(size_t r, int col) const
    {
        return col < m_rows[r].size() ? m_rows[r][col] : QString();
    }

    std::vector<double> naturalColumns(const Context &ctx) const
    {
        std::vector<double> n(size_t(m_columns), 0);
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const TextStyle style = cellStyle(ctx, isHeader(r));
            for (int col = 0; col < m_columns; ++col) {
                const double w = text(cell(r, col), style, HAlign::Start)->naturalWidth(ctx);
                n[size_t(col)] = std::max(n[size_t(col)], w + m_style.cellPadding.horizontal());
            }
        }
        return n;
    }

    std::vector<double> columnWidths(const Context &ctx, double room) const
    {
        const size_t n = size_t(m_columns);
        std::vector<double> widths(n, 0);
        if (!m_style.columnWidths.empty()) {
            double fixed = 0, flex = 0;
            for (size_t i = 0; i < n; ++i) {
                const ColumnWidth cw = i < m_style.columnWidths.size() ? m_style.columnWidths[i] : ColumnWidth::flex(1);
                if (cw.kind == ColumnWidth::Kind::Fixed)
                    fixed += (widths[i] = std::max(0.0, cw.value));
                else
                    flex += std::max(0.0, cw.value);
            }
            if (!bounded(room)) {
                const std::vector<double> natural = naturalColumns(ctx);
                double sum = fixed;
                for (size_t i = 0; i < n; ++i)
                    if (!(i < m_style.columnWidths.size() && m_style.columnWidths[i].kind == ColumnWidth::Kind::Fixed))
                        sum += natural[i];
                room = sum;
            }
            const double free = std::max(0.0, room - fixed);
            for (size_t i = 0; i < n; ++i) {
                const ColumnWidth cw = i < m_style.columnWidths.size() ? m_style.columnWidths[i] : ColumnWidth::flex(1);
                if (cw.kind == ColumnWidth::Kind::Flex)
                    widths[i] = flex > 0 ? free * std::max(0.0, cw.value) / flex : 0;
            }
            return widths;
        }
        const std::vector<double> natural = naturalColumns(ctx);
        const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
        if (!bounded(room))
            return natural;
        if (total <= room) {
            // Room to spare: every column grows in proportion.
            for (size_t i = 0; i < n; ++i)
                widths[i] = total > 0 ? natural[i] * room / total : room / double(n);
            return widths;
        }
        // Too little room: narrow columns keep their width, the wide ones share the rest.
        std::vector<bool> wide(n, true);
        double left = room;
        for (bool changed = true; changed;) {
            changed = false;
            size_t count = 0;
            double wideTotal = 0;
            for (size_t i = 0; i < n; ++i)
                if (wide[i]) {
                    ++count;
                    wideTotal += natural[i];
                }
            if (!count)
                break;
            const double share = left / double(count);
            for (size_t i = 0; i < n; ++i)
                if (wide[i] && natural[i] <= share) {
                    wide[i] = false;
                    left -= natural[i];
                    changed = true;
                }
            if (!changed)
                for (size_t i = 0; i < n; ++i)
                    widths[i] = wide[i] ? left * natural[i] / wideTotal : natural[i];
        }
        for (size_t i = 0; i < n; ++i)
            if (!wide[i])
                widths[i] = natural[i];
        return widths;
    }

    RowLaid layRow(const Context &ctx, size_t r, const std::vector<double> &widths) const
    {
        RowLaid row;
        row.header = isHeader(r);
        row.odd = !row.header && ((int(r) - m_style.headerRows + m_stripe) % 2 == 1);
        if (r < m_style.rowFills.size())
            row.fill = m_style.rowFills[r];
        const TextStyle style = cellStyle(ctx, row.header);
        for (int col = 0; col < m_columns; ++col) {
            const double inner = std::max(0.0, widths[size_t(col)] - m_style.cellPadding.horizontal());
            LaidPtr laid = text(cell(r, col), style, cellAlign(r, col))->layout(ctx, Constraints::tight(inner));
            row.height = std::max(row.height, laid->size.height() + m_style.cellPadding.vertical());
            row.cells.push_back(std::move(laid));
        }
        return row;
    }

    LaidPtr paintRows(const Context &ctx, const std::vector<double> &widths, std::vector<RowLaid> rows) const
    {
        const double tableW = std::accumulate(widths.begin(), widths.end(), 0.0);
        double tableH = 0;
        for (const auto &r : rows)
            tableH += r.height;
        // Left edges of the columns on the page.
        std::vector<double> lefts;
        double x = 0;
        for (double w : widths) {
            lefts.push_back(ctx.rightToLeft() ? tableW - x - w : x);
            x += w;
        }
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(tableW, tableH);
        laid->paint = [style = m_style, rows = std::move(rows), widths, lefts, tableW, tableH](QPainter &painter, QPointF at) {
            if (rows.empty())
                return;
            double y = at.y();
            for (const RowLaid &row : rows) {
                const std::optional<QColor> fill =
                    row.fill ? row.fill : row.header ? style.headerFill : row.odd ? style.oddRowFill : std::nullopt;
                if (fill)
                    painter.fillRect(QRectF(at.x(), y, tableW, row.height), *fill);
                const VAlign v = row.header ? style.headerVAlign : style.cellVAlign;
                for (size_t col = 0; col < row.cells.size(); ++col) {
                    const LaidPtr &c = row.cells[col];
                    const double innerH = row.height - style.cellPadding.vertical();
                    const QPointF p(at.x() + lefts[col] + style.cellPadding.left,
                                    y + style.cellPadding.top + alignOffset(v, innerH, c->size.height()));
                    if (c->paint)
                        c->paint(painter, p);
                }
                y += row.height;
            }
            if (!style.border || style.border->width <= 0)
                return;
            const double bw = style.border->width;
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(style.border->color);
            y = at.y();
            painter.drawRect(QRectF(at.x() - bw / 2, y - bw / 2, tableW + bw, bw));
            for (const RowLaid &row : rows) {
                y += row.height;
                painter.drawRect(QRectF(at.x() - bw / 2, y - bw / 2, tableW + bw, bw));
            }
            // Column edges as placed on the page (mirrored on a right-to-left page).
            std::vector<double> edges;
            for (size_t i = 0; i < widths.size(); ++i) {
                edges.push_back(lefts[i]);
                edges.push_back(lefts[i] + widths[i]);
            }
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end(), [](double a, double b) { return std::fabs(a - b) < 0.01; }),
                        edges.end());
            for (double edge : edges)
                painter.drawRect(QRectF(at.x() + edge - bw / 2, at.y() - bw / 2, bw, tableH + bw));
            painter.restore();
        };
        return laid;
    }

    std::vector<QStringList> m_rows;
    TableStyle m_style;
    int m_stripe; // body rows on earlier pages
    int m_columns = 0;
};

} // namespace

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr table(std::vector<QStringList> rows, TableStyle style)
{
    return std::make_shared<Table>(std::move(rows), std::move(style));
}

WidgetPtr table(const QStringList &header, std::vector<QStringList> rows, TableStyle style)
{
    rows.insert(rows.begin(), header);
    style.headerRows = 1;
    return table(std::move(rows), std::move(style));
}

} // namespace pdf
