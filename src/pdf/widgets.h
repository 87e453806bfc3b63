#pragma once

#include "pdf/font.h"
#include "pdf/geometry.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace pdf {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Start and End follow the document's direction (left and right on a left-to-right page); the
// start of a text with right-to-left letters is the right on any page.
// Justify, for text: every line that wraps is widened to the whole room at its spaces; the last
// line of each paragraph stays at the start. Elsewhere it places like Start.
enum class HAlign { Start, Center, End, Justify };
enum class VAlign { Top, Center, Bottom };

enum class MainAxis { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class CrossAxis { Start, Center, End, Stretch };

// Unset members take the enclosing style's (finally the theme's) value.
struct TextStyle
{
    std::optional<double> size{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<QColor> color{};
    std::optional<Font> font{};           // replaces the theme's face
    std::optional<double> lineSpacing{};  // factor of the natural line height
    // At most this many lines: a longer text ends its last line with "…" (and is not split
    // over pages). Unset or 0: no limit.
    std::optional<int> maxLines{};
    std::optional<double> underline{};    // thickness of a line under the text (none unset)
    std::optional<QColor> underlineColor{}; // the line's colour (the text's unset)

    // This style with the set members of other on top.
    TextStyle merged(const TextStyle &other) const;
};

// What layout and painting need to know about the document.
class Context
{
public:
    Context(const Theme &theme, Qt::LayoutDirection direction);

    const Theme &theme() const { return *m_theme; }
    bool rightToLeft() const { return m_direction == Qt::RightToLeft; }
    Qt::LayoutDirection direction() const { return m_direction; }
    // The theme's text style with every member set.
    const TextStyle &baseStyle() const { return m_base; }
    TextStyle resolve(const TextStyle &style) const { return m_base.merged(style); }
    // The font of a resolved style, with the fallback chain.
    QFont font(const TextStyle &resolved) const;
    // A 72 dpi device: text is measured in points.
    QPaintDevice *metricsDevice() const;
    // Horizontal alignment as left (-1), centre (0) or right (1) on the page.
    int physical(HAlign align) const;

    // Texts shaped within this context, kept for every later layout that shapes the same text
    // the same way (a document lays its content out more than once).
    struct ShapeMemo;
    ShapeMemo &shapeMemo() const { return *m_memo; }

private:
    const Theme *m_theme;
    Qt::LayoutDirection m_direction;
    TextStyle m_base;
    std::shared_ptr<ShapeMemo> m_memo;
};

// A laid-out piece: its size in points and how to paint it at a top-left position.
struct Laid
{
    QSizeF size{};
    std::function<void(QPainter &, QPointF)> paint{};
    // Where the piece stands placed at the start of a left-to-right room wider than it: at the
    // left, at the right (a right-to-left text, or a box around one), for a text without
    // letters (a rule of dashes, a lone figure) where the piece above it stands, and for a text
    // whose letters all read left to right ("Riso: -") with its block: at the right where the
    // nearest pieces above and below it that stand at a side of their own stand at the right.
    enum class Start { Left, Right, AsAbove, WithBlock };
    Start start = Start::Left;

    bool ownSide() const { return start == Start::Left || start == Start::Right; }
    bool standsRight(bool aboveRight, bool blockRight) const
    {
        return start == Start::Right || (start == Start::AsAbove && aboveRight)
               || (start == Start::WithBlock && blockRight);
    }
};
using LaidPtr = std::shared_ptr<const Laid>;

class Widget;
using WidgetPtr = std::shared_ptr<const Widget>;

struct Constraints
{
    double minWidth = 0; // a text aligns its lines in at least this width
    double maxWidth = kUnbounded;
    double maxHeight = kUnbounded;

    static Constraints tight(double width, double maxHeight = kUnbounded) { return {width, width, maxHeight}; }
};

// A node of a document's content. Widgets are immutable and may be shared.
class Widget
{
public:
    virtual ~Widget() = default;

    // The width the widget takes with unlimited room.
    virtual double naturalWidth(const Context &ctx) const = 0;
    // Lays the widget out within the constraints (the result never exceeds maxWidth; it may
    // exceed maxHeight, and the page clips it).
    virtual LaidPtr layout(const Context &ctx, const Constraints &c) const = 0;

    // On a flowing page: the part that fits into maxHeight and the rest to go on the next page.
    // An empty head means nothing fits; no value means the widget cannot be split.
    struct Split
    {
        LaidPtr head;
        WidgetPtr rest;
    };
    virtual std::optional<Split> split(const Context &ctx, double width, double maxHeight) const;

    // Share of the free room in a row or column (0: takes its own size).
    virtual int flex() const { return 0; }
};

// --- Factories -----------------------------------------------------------------------------

// Text, wrapped at word boundaries (at any character when a word is wider than the room).
// Line breaks in the text are kept. The paragraph direction follows its first strong letter; a
// text with right-to-left letters stands at the right of a left-to-right page (Laid::Start).
WidgetPtr text(const QString &content, const TextStyle &style = {}, HAlign align = HAlign::Start);

struct FlexOptions
{
    MainAxis main = MainAxis::Start;
    CrossAxis cross = CrossAxis::Start;
    double spacing = 0;
};
// Children side by side; a right-to-left document starts them on the right.
WidgetPtr row(std::vector<WidgetPtr> children, FlexOptions options = {});
// Children one under the other; splits between (and inside) children on a flowing page.
WidgetPtr column(std::vector<WidgetPtr> children, FlexOptions options = {});
// Takes a share of the room left in a row or column.
WidgetPtr expanded(WidgetPtr child, int flex = 1);

// Places the child in the whole room (in a bounded height also vertically).
WidgetPtr align(WidgetPtr child, HAlign h, VAlign v = VAlign::Top);
WidgetPtr center(WidgetPtr child);
WidgetPtr padding(WidgetPtr child, Insets insets);
// A fixed size; an unset side follows the child (or is 0 without one).
WidgetPtr sized(std::optional<double> width, std::optional<double> height, WidgetPtr child = {});
WidgetPtr vgap(double height);
WidgetPtr hgap(double width);

struct Border
{
    double width = 1;
    QColor color = QColor(0, 0, 0);
};

struct BoxStyle
{
    std::optional<QColor> fill{};
    std::optional<Border> border{};
    double radius = 0;
    Insets padding{};
    Insets margin{};
    std::optional<double> width{};   // outer width without the margin
    std::optional<double> height{};  // outer height without the margin
    bool fillWidth = false;        // takes the whole width of its room
    HAlign alignH = HAlign::Start; // the child in a box larger than it
    VAlign alignV = VAlign::Top;
};
WidgetPtr box(WidgetPtr child, BoxStyle style);

struct DividerStyle
{
    double thickness = 1;
    QColor color = QColor(0x9E, 0x9E, 0x9E);
    double height = 9;  // room taken, the line centred in it
    double indent = 0;
    double endIndent = 0;
};
WidgetPtr divider(DividerStyle style = {});

struct BulletStyle
{
    TextStyle text{};
    QString mark = u"\u2022"_qs;
    double indent = 0;   // before the mark
    double gap = 6;      // between the mark and the text
    double spacing = 2;  // below the item
};
WidgetPtr bullet(const QString &content, BulletStyle style = {});

// A section heading: level 0 and 1 carry a rule under them. The text variant sets the text
// bold at 2.0, 1.5, 1.4, 1.2, 1.1 or 1.0 times the base size.
WidgetPtr heading(WidgetPtr child, int level = 0);
WidgetPtr heading(const QString &content, int level = 0, const TextStyle &style = {});

struct ColumnWidth
{
    enum class Kind { Flex, Fixed } kind = Kind::Flex;
    double value = 1;
    static ColumnWidth flex(double v) { return {Kind::Flex, v}; }
    static ColumnWidth fixed(double points) { return {Kind::Fixed, points}; }
};

// A table of text rows; the first headerRows rows are its header, drawn bold and centred and
// repeated on every page the table flows onto.
struct TableStyle
{
    int headerRows = 1;
    TextStyle headerText = {.bold = true};
    TextStyle cellText{};
    // A cell's text wraps to at most this many lines, the last ending with "…", so that one
    // long value cannot push the sections after the table off the page (0: no limit).
    int cellMaxLines = 4;
    double textScale = 0.8;  // size factor of the base text where the styles set no size
    std::optional<QColor> headerFill{};
    std::optional<QColor> oddRowFill{};  // every second body row
    Insets cellPadding = Insets::all(5);
    HAlign headerAlign = HAlign::Center;
    VAlign headerVAlign = VAlign::Center;
    HAlign cellAlign = HAlign::Start;
    VAlign cellVAlign = VAlign::Center;
    std::map<int, HAlign> columnAlign{};  // body cells of a column
    std::map<int, HAlign> headerColumnAlign{};  // header cells of a column (else headerAlign)
    std::optional<Border> border = Border{};
    // Empty: shares after the contents' widths.
    std::vector<ColumnWidth> columnWidths{};
    bool repeatHeader = true;
    // The fill of row i (header rows counted) where set, over headerFill and oddRowFill.
    std::vector<std::optional<QColor>> rowFills{};
};
WidgetPtr table(std::vector<QStringList> rows, TableStyle style = {});
WidgetPtr table(const QStringList &header, std::vector<QStringList> rows, TableStyle style = {});

// An image from encoded bytes (PNG, JPEG, ...). A set width or height scales it keeping its
// aspect ratio; it never grows wider than its room. Undecodable bytes draw nothing.
// With both set, Contain fits the whole picture into that box; Cover fills the box exactly,
// the picture scaled to cover it, centred and its overflow cut off.
enum class ImageFit { Contain, Cover };
struct ImageOptions
{
    std::optional<double> width{};
    std::optional<double> height{};
    ImageFit fit = ImageFit::Contain;
};
WidgetPtr image(const QByteArray &encoded, ImageOptions options = {});
WidgetPtr image(const QImage &picture, ImageOptions options = {});

} // namespace pdf
