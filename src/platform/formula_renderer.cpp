/*
 * Turns formulas in a small TeX subset into positioned pieces of text and paints them. Parser
 * reads the string by recursive descent into a tree of Node values. layoutList and layoutNode call
 * each other to measure that tree and flatten it into one Box, whose runs carry their own font and
 * their offset from a shared baseline. TexFormula keeps the finished box and only draws it.
 * Parsing is all or nothing: the first thing outside the subset makes TexRenderer::layout return
 * null, so the layout step relies on complete trees.
 */
#include "platform/formula_renderer.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Spacing in em.
constexpr qreal kThin = 3.0 / 18, kMedium = 4.0 / 18, kThick = 5.0 / 18;
constexpr qreal kScriptScale = 0.7;
// Bounds the recursion on nested input. A plain brace group costs one level and a braced script
// two, so 16 nested groups pass, but only 8 nested scripts like x^{x^{...}}.
constexpr int kMaxDepth = 16;

// Read only by layoutList, to choose the space on both sides of a Text node.
enum class Kind { Ordinary, Binary, Relation };

struct Node
{
    enum class Type { Text, Group, Scripts, Space } type = Type::Text;
    QString text;        // Text
    bool italic = false; // Text
    Kind kind = Kind::Ordinary;
    qreal em = 0; // Space
    std::vector<Node> children; // Group; Scripts: base, sub (may be empty group), sup
};

const QHash<QString, QString> &greek()
{
    static const QHash<QString, QString> table = {
        {u"alpha"_qs, u"α"_qs},   {u"beta"_qs, u"β"_qs},     {u"gamma"_qs, u"γ"_qs},   {u"delta"_qs, u"δ"_qs},
        {u"epsilon"_qs, u"ϵ"_qs}, {u"varepsilon"_qs, u"ε"_qs}, {u"zeta"_qs, u"ζ"_qs},  {u"eta"_qs, u"η"_qs},
        {u"theta"_qs, u"θ"_qs},   {u"vartheta"_qs, u"ϑ"_qs}, {u"iota"_qs, u"ι"_qs},    {u"kappa"_qs, u"κ"_qs},
        {u"lambda"_qs, u"λ"_qs},  {u"mu"_qs, u"μ"_qs},       {u"nu"_qs, u"ν"_qs},      {u"xi"_qs, u"ξ"_qs},
        {u"pi"_qs, u"π"_qs},      {u"rho"_qs, u"ρ"_qs},      {u"sigma"_qs, u"σ"_qs},   {u"tau"_qs, u"τ"_qs},
        {u"upsilon"_qs, u"υ"_qs}, {u"phi"_qs, u"ϕ"_qs},      {u"varphi"_qs, u"φ"_qs},  {u"chi"_qs, u"χ"_qs},
        {u"psi"_qs, u"ψ"_qs},     {u"omega"_qs, u"ω"_qs},
        {u"Gamma"_qs, u"Γ"_qs},   {u"Delta"_qs, u"Δ"_qs},    {u"Theta"_qs, u"Θ"_qs},   {u"Lambda"_qs, u"Λ"_qs},
        {u"Xi"_qs, u"Ξ"_qs},      {u"Pi"_qs, u"Π"_qs},       {u"Sigma"_qs, u"Σ"_qs},   {u"Upsilon"_qs, u"Υ"_qs},
        {u"Phi"_qs, u"Φ"_qs},     {u"Psi"_qs, u"Ψ"_qs},      {u"Omega"_qs, u"Ω"_qs},
    };
    return table;
}

struct Symbol
{
    QString text;
    Kind kind;
};

// The last four entries are the escaped forms of characters that, written bare, open or close a
// group, start a script or are refused by parseBase.
const QHash<QString, Symbol> &symbols()
{
    static const QHash<QString, Symbol> table = {
        {u"approx"_qs, {u"≈"_qs, Kind::Relation}}, {u"cdot"_qs, {u"·"_qs, Kind::Binary}},
        {u"times"_qs, {u"×"_qs, Kind::Binary}},    {u"pm"_qs, {u"±"_qs, Kind::Binary}},
        {u"mp"_qs, {u"∓"_qs, Kind::Binary}},       {u"div"_qs, {u"÷"_qs, Kind::Binary}},
        {u"le"_qs, {u"≤"_qs, Kind::Relation}},     {u"leq"_qs, {u"≤"_qs, Kind::Relation}},
        {u"ge"_qs, {u"≥"_qs, Kind::Relation}},     {u"geq"_qs, {u"≥"_qs, Kind::Relation}},
        {u"neq"_qs, {u"≠"_qs, Kind::Relation}},    {u"ne"_qs, {u"≠"_qs, Kind::Relation}},
        {u"sim"_qs, {u"∼"_qs, Kind::Relation}},    {u"propto"_qs, {u"∝"_qs, Kind::Relation}},
        {u"to"_qs, {u"→"_qs, Kind::Relation}},     {u"rightarrow"_qs, {u"→"_qs, Kind::Relation}},
        {u"infty"_qs, {u"∞"_qs, Kind::Ordinary}},  {u"degree"_qs, {u"°"_qs, Kind::Ordinary}},
        {u"circ"_qs, {u"∘"_qs, Kind::Ordinary}},   {u"partial"_qs, {u"∂"_qs, Kind::Ordinary}},
        {u"%"_qs, {u"%"_qs, Kind::Ordinary}},      {u"{"_qs, {u"{"_qs, Kind::Ordinary}},
        {u"}"_qs, {u"}"_qs, Kind::Ordinary}},      {u"_"_qs, {u"_"_qs, Kind::Ordinary}},
    };
    return table;
}

// Widths in em. The one for "\!" is negative and pulls the next item back.
const QHash<QString, qreal> &spaces()
{
    static const QHash<QString, qreal> table = {
        {u" "_qs, 1.0 / 3}, {u","_qs, kThin},  {u":"_qs, kMedium}, {u";"_qs, kThick},
        {u"!"_qs, -kThin},  {u"quad"_qs, 1.0}, {u"qquad"_qs, 2.0},
    };
    return table;
}

// Good for one parse, since the position is not reset. It keeps a reference to the text, which
// must outlive it. After a failure the output node may be half filled.
class Parser
{
public:
    explicit Parser(const QString &text) : m_s(text) {}

    bool parse(Node &out)
    {
        out.type = Node::Type::Group;
        if (!parseList(out.children, 0))
            return false;
        return m_i == m_s.size();
    }

private:
    void skipBlanks()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }

    // Items up to a closing brace (depth > 0) or the end.
    bool parseList(std::vector<Node> &items, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        while (true) {
            skipBlanks();
            // Running out of text is right only at the outermost level, and a closing brace only
            // inside a group. The brace is left in place for parseBase to consume.
            if (m_i >= m_s.size())
                return depth == 0;
            if (m_s[m_i] == u'}')
                return depth > 0;
            Node atom;
            if (!parseAtom(atom, depth))
                return false;
            items.push_back(std::move(atom));
        }
    }

    // Reads a base and its scripts, which may come in either order: x_1^2 and x^2_1 give the same
    // tree. The caller has already made sure that a character is there.
    bool parseAtom(Node &out, int depth)
    {
        Node base;
        if (!parseBase(base, depth))
            return false;
        Node sub, sup;
        bool hasSub = false, hasSup = false;
        while (true) {
            skipBlanks();
            if (m_i >= m_s.size() || (m_s[m_i] != u'_' && m_s[m_i] != u'^'))
                break;
            const bool isSub = m_s[m_i] == u'_';
            ++m_i;
            if ((isSub && hasSub) || (!isSub && hasSup))
                return false; // a double script
            Node &arg = isSub ? sub : sup;
            if (!parseArgument(arg, depth))
                return false;
            (isSub ? hasSub : hasSup) = true;
        }
        if (!hasSub && !hasSup) {
            out = std::move(base);
            return true;
        }
        out.type = Node::Type::Scripts;
        // An absent script becomes an empty group, so a Scripts node has exactly three children
        // and layoutNode can index them unchecked. For x^2 they are x, the empty group and 2.
        Node empty;
        empty.type = Node::Type::Group;
        out.children = {std::move(base), hasSub ? std::move(sub) : empty, hasSup ? std::move(sup) : empty};
        return true;
    }

    // A script's argument: a group, a command or one character.
    bool parseArgument(Node &out, int depth)
    {
        skipBlanks();
        if (m_i >= m_s.size() || m_s[m_i] == u'_' || m_s[m_i] == u'^' || m_s[m_i] == u'}')
            return false;
        // Takes a single item, as TeX does: in x^12 only the 1 is raised, and the 2 follows as an
        // item of its own.
        return parseBase(out, depth + 1);
    }

    bool parseBase(Node &out, int depth)
    {
        const QChar c = m_s[m_i];
        if (c == u'{') {
            ++m_i;
            out.type = Node::Type::Group;
            if (!parseList(out.children, depth + 1) || m_i >= m_s.size() || m_s[m_i] != u'}')
                return false;
            ++m_i;
            return true;
        }
        if (c == u'\\')
            return parseCommand(out);
        // A script sign here has no base before it; {}^2 supplies an empty one. The percent sign
        // needs its backslash, while $, & and # have no accepted form outside \text.
        if (c == u'$' || c == u'&' || c == u'#' || c == u'%' || c == u'^' || c == u'_')
            return false;
        ++m_i;
        if (c == u'~') {
            out.type = Node::Type::Space;
            out.em = 1.0 / 3;
            return true;
        }
        out.type = Node::Type::Text;
        // A hyphen is shown as the true minus sign. The kind is looked up by the typed character,
        // which is why the list of binary operators holds both.
        out.text = c == u'-' ? u"−"_qs : QString(c);
        // Only ASCII letters count as variables; digits and accented letters stay upright.
        out.italic = c.isLetter() && c.unicode() < 0x80;
        if (QStringView(u"+−-±×·*").contains(c))
            out.kind = Kind::Binary;
        else if (QStringView(u"=<>≈≤≥≠").contains(c))
            out.kind = Kind::Relation;
        return true;
    }

    bool parseCommand(Node &out)
    {
        ++m_i; // the backslash
        if (m_i >= m_s.size())
            return false;
        QString name;
        // A name is the longest run of ASCII letters, or else one single character. So "\alpha x"
        // is a Greek letter and an x, while "\alphax" is an unknown command and fails.
        if (m_s[m_i].isLetter() && m_s[m_i].unicode() < 0x80) {
            while (m_i < m_s.size() && m_s[m_i].isLetter() && m_s[m_i].unicode() < 0x80)
                name += m_s[m_i++];
        } else {
            name = m_s[m_i++];
        }
        if (const auto s = spaces().find(name); s != spaces().end()) {
            out.type = Node::Type::Space;
            out.em = *s;
            return true;
        }
        if (const auto g = greek().find(name); g != greek().end()) {
            out.type = Node::Type::Text;
            out.text = *g;
            // Lower-case Greek is italic like a variable and capitals are upright: \omega leans,
            // \Omega does not.
            out.italic = name[0].isLower();
            return true;
        }
        if (const auto s = symbols().find(name); s != symbols().end()) {
            out.type = Node::Type::Text;
            out.text = s->text;
            out.kind = s->kind;
            return true;
        }
        if (name == u"text" || name == u"mathrm" || name == u"textrm" || name == u"mbox") {
            skipBlanks();
            if (m_i >= m_s.size() || m_s[m_i] != u'{')
                return false;
            ++m_i;
            QString text;
            // Counts inner braces so that the text ends at its own closing brace. The inner ones
            // are kept as characters: \text{a{b}c} gives a{b}c. Blanks are kept too, unlike
            // elsewhere in a formula.
            int level = 0;
            while (m_i < m_s.size() && !(m_s[m_i] == u'}' && level == 0)) {
                if (m_s[m_i] == u'{')
                    ++level;
                else if (m_s[m_i] == u'}')
                    --level;
                else if (m_s[m_i] == u'$')
                    return false;
                text += m_s[m_i++];
            }
            if (m_i >= m_s.size())
                return false;
            ++m_i;
            out.type = Node::Type::Text;
            out.text = text;
            return true;
        }
        return false; // a command outside the subset
    }

    const QString &m_s;
    qsizetype m_i = 0;
};

// A laid-out box: its width, the height above and below its baseline, and how to paint it.
struct Box
{
    qreal width = 0, ascent = 0, descent = 0;
    struct Run
    {
        // Vertical offsets grow downwards, so a raised script has a negative one.
        QPointF at; // relative to the box's origin on its baseline
        QString text;
        QFont font;
    };
    std::vector<Run> runs;
    QString plain;
};

// Asks QFontInfo for the size because a font set in points has no pixel size of its own. The
// result stays at 1 or more, as Qt refuses a pixel size of zero. A 20 pixel font gives scripts of
// 14 pixels, and scripts within those 10.
QFont scaled(const QFont &font, qreal factor)
{
    QFont f = font;
    f.setPixelSize(std::max(1, qRound(QFontInfo(font).pixelSize() * factor)));
    return f;
}

// Moves only the runs across. The caller must update the width, heights and plain text itself.
void append(Box &into, const Box &box, qreal x, qreal y)
{
    for (const Box::Run &r : box.runs)
        into.runs.push_back({r.at + QPointF(x, y), r.text, r.font});
}

Box layoutNode(const Node &node, const QFont &font, bool script);

Box layoutList(const std::vector<Node> &items, const QFont &font, bool script)
{
    Box box;
    const QFontMetricsF fm(font);
    // A minimum height, so that an empty formula or group does not collapse to nothing.
    box.ascent = fm.ascent() * 0.7;
    box.descent = 0;
    // The em here is the font's line height. At a height of 18, a binary operator gets 4 on each
    // side and a relation 5.
    const qreal em = fm.height();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Node &n = items[i];
        // Medium space around a binary operator between operands, thick around a relation.
        qreal around = 0;
        // A sign at either end of a list has an operand on one side at most and stays tight, as in
        // -8. Operators inside scripts stay tight too, as in x^{n-1}.
        if (!script && n.type == Node::Type::Text && i > 0 && i + 1 < items.size()) {
            if (n.kind == Kind::Binary)
                around = kMedium * em;
            else if (n.kind == Kind::Relation)
                around = kThick * em;
        }
        const Box b = layoutNode(n, font, script);
        box.width += around;
        append(box, b, box.width, 0);
        box.width += b.width + around;
        box.ascent = std::max(box.ascent, b.ascent);
        box.descent = std::max(box.descent, b.descent);
        // The plain text gets blanks where the layout adds space, so a+b reads "a + b".
        if (around > 0)
            box.plain += u' ' + b.plain + u' ';
        else if (n.type == Node::Type::Space)
            box.plain += u' ';
        else
            box.plain += b.plain;
    }
    return box;
}

Box layoutNode(const Node &node, const QFont &font, bool script)
{
    switch (node.type) {
    case Node::Type::Text: {
        QFont f = font;
        // Set in both directions, so that digits and upright text stay upright even when the
        // caller's font is italic.
        f.setItalic(node.italic);
        const QFontMetricsF fm(f);
        Box b;
        b.width = fm.horizontalAdvance(node.text);
        // Slanted glyphs can lean past their advance width; the extra keeps the next item clear of
        // them.
        if (node.italic)
            b.width += fm.height() * 0.05;
        b.ascent = fm.ascent();
        b.descent = fm.descent();
        b.runs.push_back({QPointF(0, 0), node.text, f});
        b.plain = node.text;
        return b;
    }
    case Node::Type::Space: {
        Box b;
        b.width = node.em * QFontMetricsF(font).height();
        return b;
    }
    case Node::Type::Group:
        // A group is a list of its own, so its edges count as ends: in a{+}b the plus gets no
        // space.
        return layoutList(node.children, font, script);
    case Node::Type::Scripts: {
        Box base = layoutNode(node.children[0], font, script);
        const QFont small = scaled(font, kScriptScale);
        const Box sub = layoutNode(node.children[1], small, true);
        const Box sup = layoutNode(node.children[2], small, true);
        const QFontMetricsF fm(font);
        // Both shifts come from the surrounding font and not from the base's box, so scripts in a
        // row line up whatever their bases. With an ascent of 20, a superscript rises by 9 and a
        // subscript drops by 4.4.
        const qreal supShift = fm.ascent() * 0.45;
        const qreal subShift = fm.ascent() * 0.22;
        Box b = base;
        const qreal x = base.width + 1;
        // Skips an absent script, whose box still has the minimum height and could enlarge this
        // one. The type is tested as well because a Text node has no children either.
        if (!node.children[2].children.empty() || node.children[2].type != Node::Type::Group) {
            append(b, sup, x, -supShift);
            b.ascent = std::max(b.ascent, sup.ascent + supShift);
            b.descent = std::max(b.descent, sup.descent - supShift);
        }
        if (!node.children[1].children.empty() || node.children[1].type != Node::Type::Group) {
            append(b, sub, x, subShift);
            b.descent = std::max(b.descent, sub.descent + subShift);
            b.ascent = std::max(b.ascent, sub.ascent - subShift);
        }
        // Both scripts start at the same x, one above the other, so the wider one decides. An
        // absent one has width 0.
        b.width = x + std::max(sub.width, sup.width);
        // Subscript before superscript, whatever order was typed: x^2_1 reads "x12".
        b.plain = base.plain + sub.plain + sup.plain;
        return b;
    }
    }
    return {};
}

class TexFormula : public Formula
{
public:
    explicit TexFormula(Box box) : m_box(std::move(box)) {}

    QSizeF size() const override { return {m_box.width, m_box.ascent + m_box.descent}; }
    qreal baseline() const override { return m_box.ascent; }
    void paint(QPainter &painter, const QPointF &topLeft, const QColor &color) const override
    {
        // Pen, font and direction are restored afterwards for the caller. Left to right is forced
        // so that a right-to-left interface does not affect the runs.
        painter.save();
        painter.setPen(color);
        painter.setLayoutDirection(Qt::LeftToRight);
        // drawText takes a point on the baseline, so the top left corner is lowered by the ascent.
        const QPointF origin = topLeft + QPointF(0, m_box.ascent);
        for (const Box::Run &r : m_box.runs) {
            painter.setFont(r.font);
            painter.drawText(origin + r.at, r.text);
        }
        painter.restore();
    }
    // Trims the ends and merges double blanks, such as those from a spacing command beside an
    // operator.
    QString plainText() const override { return m_box.plain.simplified(); }

private:
    Box m_box;
};

} // namespace

// An empty string is valid and gives a formula of width 0, not null. The tree can go once the box
// is built, since the runs hold their own strings and fonts.
std::unique_ptr<Formula> TexRenderer::layout(const QString &tex, const QFont &font) const
{
    Node root;
    Parser parser(tex);
    if (!parser.parse(root))
        return nullptr;
    return std::make_unique<TexFormula>(layoutList(root.children, font, false));
}

const FormulaRenderer &formulaRenderer()
{
    static const TexRenderer renderer;
    return renderer;
}

} // namespace platform
