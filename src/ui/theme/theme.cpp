#include "ui/theme/theme.h"

#include "ui/theme/theme_parts.h"

#include "core/bidi_text.h"
#include "core/label_text.h"
#include "core/mnemonic_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include "ui/theme/document_measure.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace theme {
namespace {

QPalette makePalette(const Colors &c)
{
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, c.pageBackground);
        p.setColor(group, QPalette::WindowText, c.onSurface);
        p.setColor(group, QPalette::Base, c.surface);
        p.setColor(group, QPalette::AlternateBase, c.surfaceVariant);
        p.setColor(group, QPalette::Text, c.onSurface);
        p.setColor(group, QPalette::PlaceholderText, c.onSurfaceVariant);
        p.setColor(group, QPalette::Button, c.surface);
        p.setColor(group, QPalette::ButtonText, c.onSurface);
        p.setColor(group, QPalette::BrightText, c.onPrimary);
        p.setColor(group, QPalette::Highlight, c.primary);
        p.setColor(group, QPalette::HighlightedText, c.onPrimary);
        p.setColor(group, QPalette::Link, c.primary);
        p.setColor(group, QPalette::LinkVisited, c.primary);
        p.setColor(group, QPalette::ToolTipBase, c.inverseSurface);
        p.setColor(group, QPalette::ToolTipText, c.inverseOnSurface);
        p.setColor(group, QPalette::Light, Qt::white);
        p.setColor(group, QPalette::Midlight, c.outlineVariant);
        p.setColor(group, QPalette::Mid, c.outline);
        p.setColor(group, QPalette::Dark, c.onSurfaceVariant);
        p.setColor(group, QPalette::Shadow, c.shadow);
    }
    const QColor disabledText = withAlpha(c.onSurface, 0.38);
    p.setColor(QPalette::Disabled, QPalette::Window, c.pageBackground);
    p.setColor(QPalette::Disabled, QPalette::Base, c.surface);
    p.setColor(QPalette::Disabled, QPalette::Button, c.surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, withAlpha(c.onSurface, 0.12));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    return p;
}

// Draws text laid out height tall at rect's vertical alignment, clipped to rect where it is taller.
void drawAligned(QPainter *painter, const QRect &rect, int flags, qreal height,
                 const std::function<void(const QPointF &)> &draw)
{
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - height) / 2;
    const bool clip = height > rect.height();
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    draw(QPointF(rect.x(), rect.y() + top));
    if (clip)
        painter->restore();
}

// A wrapped right-to-left text at the right stands each line that broke at a space one space's
// width left of the side (the space counts at its left end), which can push the line's first
// glyph past the rect's left edge. Such a text is drawn here from the same layout, every line
// at the right edge. Returns whether it drew the text.
bool drawnInsideRightToLeft(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    if (!(flags & Qt::TextWordWrap) || !(flags & Qt::TextForceRightToLeft) || !(flags & Qt::AlignRight)
        || (flags & Qt::TextDontClip) || rect.width() <= 0 || text.contains(u'\t')
        || ((flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) && text.contains(u'&')))
        return false;
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator).replace(u'\r', u' ');
    const QFont font(painter->font(), painter->device());
    QTextLayout layout(laid, font, painter->device());
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    const QFontMetricsF fm(font);
    bool outside = false;
    // Whole pixel line positions, and no lines below the one that reaches the bottom, as the
    // painter's own text drawing lays them out.
    qreal height = -fm.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height = qCeil(height + fm.leading());
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        const QStringView part = QStringView(laid).mid(line.textStart(), line.textLength());
        qsizetype kept = part.size();
        while (kept > 0 && part[kept - 1].isSpace())
            --kept;
        if (kept > 0 && kept < part.size()
            && line.naturalTextWidth() + fm.horizontalAdvance(part.mid(kept).toString()) > rect.width() + 0.01)
            outside = true;
        if (height >= rect.height())
            break;
    }
    layout.endLayout();
    if (!outside)
        return false;
    drawAligned(painter, rect, flags, height, [&](const QPointF &at) { layout.draw(painter, at); });
    return true;
}

// The block of left-to-right lines laid out from the left that each line belongs to (blank lines
// between its lines do not part it), -1 for the others.
QList<qsizetype> leftBlocks(const QList<core::LineShape> &shapes, const QStringList &lines)
{
    QList<qsizetype> out(shapes.size(), -1);
    qsizetype block = -1;
    bool inBlock = false;
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        if (shapes[i].fromLeft) {
            if (!inBlock)
                ++block;
            out[i] = block;
            inBlock = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            inBlock = false;
        }
    }
    return out;
}

// A label's text of several lines on a right-to-left page, each line in its own direction and a
// block of left-to-right report lines from the left (core::lineShapes), where that differs from
// one right-to-left paragraph. The lines stand where the painter's own drawing of the whole text
// puts them. Returns whether it drew the text.
bool drawnLineByLine(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    if (!text.contains(u'\n') || text.contains(u'\t') || rect.width() <= 0)
        return false;
    const QString plain = (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) ? core::withoutMnemonics(text) : text;
    const QStringList lines = plain.split(u'\n');
    const QList<core::LineShape> shapes = core::lineShapes(Qt::RightToLeft, lines);
    const Qt::LayoutDirection whole = (flags & Qt::TextForceRightToLeft) ? Qt::RightToLeft : Qt::LeftToRight;
    if (std::all_of(shapes.cbegin(), shapes.cend(),
                    [whole](const core::LineShape &shape) { return shape.reading == whole && !shape.fromLeft; }))
        return false;
    const QFont font(painter->font(), painter->device());
    const QFontMetricsF fm(font);
    const auto side = Qt::Alignment(flags & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal height = -fm.leading();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto &layout = layouts.emplace_back(std::make_unique<QTextLayout>(lines[i], font, painter->device()));
        QTextOption option(shapes[i].fromLeft ? Qt::AlignLeft | Qt::AlignAbsolute : side);
        option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
        option.setTextDirection(shapes[i].reading);
        layout->setTextOption(option);
        // Whole pixel line positions, as the painter's own text drawing lays them out.
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(rect.width());
            height = qCeil(height + fm.leading());
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
        }
        layout->endLayout();
    }
    // The lines laid out from the left stand together where the others stand: each block at the
    // text's side, its lines starting at one edge.
    const QList<qsizetype> blocks = leftBlocks(shapes, lines);
    QList<qreal> widest(lines.size() + 1, 0);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (blocks[i] >= 0)
            for (int k = 0; k < layouts[size_t(i)]->lineCount(); ++k)
                widest[blocks[i]] = qMax(widest[blocks[i]], layouts[size_t(i)]->lineAt(k).naturalTextWidth());
    const auto blockX = [&](qsizetype block) {
        const qreal room = qMax<qreal>(0, rect.width() - std::ceil(widest[block]));
        return (side & Qt::AlignRight) ? room : (side & Qt::AlignHCenter) ? room / 2 : 0;
    };
    drawAligned(painter, rect, flags, height, [&](const QPointF &at) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            layouts[size_t(i)]->draw(painter, blocks[i] >= 0 ? at + QPointF(blockX(blocks[i]), 0) : at);
    });
    return true;
}

// A wrapped right-to-left text (its Latin runs isolated) with the Latin terms that fit a line of
// width kept on one ("(Flow Regime)", "FS/Span").
QString gluedTerms(const QFont &font, int width, const QString &text)
{
    return core::keepTermsWhole(text, width, advanceIn(font));
}

// The wrapped text with its Latin terms kept whole where the rect, or the height of the text as
// it was, still holds the lines; a label grows for them (holdUnitsTogether).
QString wholeTermsText(const QFont &font, const QRect &rect, int flags, const QString &text)
{
    if (!(flags & Qt::TextWordWrap))
        return text;
    const QRect bounds(rect.topLeft(), QSize(rect.width(), 1 << 20));
    return core::wholeTermsText(text, rect.width(), advanceIn(font), rect.height(),
                                [&](const QString &t) { return textBounds(font, bounds, flags, t).height(); });
}

// The desktop's own dialogs (Qt's print, file and message dialogs, the print preview), which
// keep the toolkit's texts and measures rather than the pages'.
bool isSystemDialog(const QObject *o)
{
    for (const char *name : {"QPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog", "QFileDialog", "QMessageBox",
                             "QColorDialog", "QFontDialog", "QInputDialog"})
        if (o->inherits(name))
            return true;
    return o->property("systemDialog").toBool();
}

bool insideSystemDialog(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (isSystemDialog(w))
            return true;
    return false;
}

// Labels decide their paragraph direction by their first letter; on right-to-left pages the
// style corrects that for texts that mix scripts, and keeps Latin runs in their order. A
// one-line text too wide for its place ends with an ellipsis instead of being cut.
class PageDirectionStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        QString shown = text;
        bool rightToLeftLabel = false;
        if (const auto *widget = dynamic_cast<const QWidget *>(painter->device())) {
            const Qt::LayoutDirection page = widget->layoutDirection();
            if (const auto *label = qobject_cast<const QLabel *>(widget)) {
                rightToLeftLabel = page == Qt::RightToLeft;
                flags = labelTextFlags(page, label->alignment(), flags, text);
            } else if (page == Qt::RightToLeft
                       && (hasRightToLeftLetters(text) || !(flags & (Qt::TextForceLeftToRight | Qt::TextForceRightToLeft)))) {
                // The text keeps its side in its paragraph's direction ("4-20 mA" would read
                // "mA 4-20"). A button's style already placed its label on the icon's side;
                // other callers (a drop-down's choice) align for the painter's direction.
                const auto align = Qt::Alignment(flags & Qt::AlignHorizontal_Mask);
                const Qt::Alignment placed = qobject_cast<const QAbstractButton *>(widget)
                                                 ? align | Qt::AlignAbsolute
                                                 : QStyle::visualAlignment(painter->layoutDirection(), align);
                flags = paragraphFlags(paragraph(page, text, placed), flags);
            }
            shown = pageText(page, wrappedLabelText(painter->font(), rect, flags, text));
            if (page == Qt::RightToLeft)
                shown = wholeTermsText(painter->font(), rect, flags, shown);
            if (!(flags & Qt::TextWordWrap) && !text.contains(u'\n')) {
                // Measured as drawn: a shortcut's "&" takes no room. An elided text is drawn
                // as it stands, its shortcut marks already taken out.
                const int mnemonics = Qt::TextShowMnemonic | Qt::TextHideMnemonic;
                const QFontMetrics fm(painter->font());
                const QString drawn = (flags & mnemonics) ? core::withoutMnemonics(text) : text;
                if (fm.horizontalAdvance(drawn) > rect.width()) {
                    if (flags & mnemonics) {
                        shown = core::withoutMnemonics(shown);
                        flags &= ~mnemonics;
                    }
                    shown = fm.elidedText(shown, Qt::ElideRight, rect.width());
                }
            }
        }
        if (enabled && !shown.isEmpty()) {
            const QPen pen = painter->pen();
            if (textRole != QPalette::NoRole)
                painter->setPen(QPen(pal.brush(textRole), pen.widthF()));
            const bool drawn = (rightToLeftLabel && drawnLineByLine(painter, rect, flags, shown))
                               || drawnInsideRightToLeft(painter, rect, flags, shown);
            painter->setPen(pen);
            if (drawn)
                return;
        }
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, shown, textRole);
    }

    // The base style draws a disabled check box or radio button as an enabled one; disabled, its
    // outline and mark take the disabled content colour. A button's keyboard focus is a ring of
    // its text colour, which stands out from the button's fill (or the page under a transparent
    // one) as its text does, instead of the base style's faint rectangle.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect) {
            if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
                // Only once the keyboard has moved the focus, as the base style does.
                if (option->state & State_KeyboardFocusChange)
                    drawButtonFocus(button, option, painter);
                return;
            }
        }
        if ((element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            || (option->state & State_Enabled)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QColor content = withAlpha(colors().onSurface, 0.38);
        const bool marked = option->state & (State_On | State_NoChange);
        const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(content, 2));
        painter->setBrush(Qt::NoBrush);
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(box);
            if (marked) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(content);
                painter->drawEllipse(box.center(), box.width() / 4, box.height() / 4);
            }
        } else if (!marked) {
            painter->drawRoundedRect(box, 2, 2);
        } else {
            // Filled to the outline's outer edge, the outline drawn once.
            painter->setPen(Qt::NoPen);
            painter->setBrush(content);
            painter->drawRoundedRect(box.adjusted(-1, -1, 1, 1), 3, 3);
            painter->setPen(QPen(colors().surface, 2));
            const qreal w = box.width(), h = box.height();
            if (option->state & State_NoChange) {
                painter->drawLine(QPointF(box.left() + w * 0.25, box.center().y()),
                                  QPointF(box.right() - w * 0.25, box.center().y()));
            } else {
                const QPointF mark[] = {{box.left() + w * 0.22, box.top() + h * 0.52},
                                        {box.left() + w * 0.42, box.top() + h * 0.72},
                                        {box.left() + w * 0.78, box.top() + h * 0.32}};
                painter->drawPolyline(mark, 3);
            }
        }
        painter->restore();
    }

    // A 2 px ring 3 px inside the button's edge, following its corners.
    static void drawButtonFocus(const QPushButton *button, const QStyleOption *option, QPainter *painter)
    {
        const QRectF edge = QRectF(button->rect()).adjusted(3, 3, -3, -3);
        const QString variant = button->property("variant").toString();
        const qreal corner = variant == u"tile" ? 0 : variant == u"chip" ? 8 : qMin<qreal>(20, button->height() / 2.0);
        const qreal radius = qMax<qreal>(0, corner - 3);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(edge.adjusted(1, 1, -1, -1), radius, radius);
        painter->restore();
    }

    void polish(QWidget *widget) override
    {
        // Buttons may be narrower than their text, which then ends with an ellipsis: a long
        // label never pushes the page wider than the window. The toolkit's own dialogs keep
        // their buttons whole.
        const QMetaObject *type = widget->metaObject();
        if (type == &QPushButton::staticMetaObject || type == &QCheckBox::staticMetaObject
            || type == &QRadioButton::staticMetaObject)
            if (widget->minimumWidth() == 0 && !widget->property(kWholeLabel).toBool() && !insideSystemDialog(widget))
                widget->setMinimumWidth(kNarrowestButton);
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // No mnemonic underlines (they break the joining of Arabic letters), and with them the
        // focus frame shows only after the keyboard moved the focus.
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static constexpr int kNarrowestButton = 48;
};

// Labels that can be selected lay their text out in a text document, one paragraph per line,
// each taking its direction from its first letter. On a right-to-left page the document gets
// the page's text with its Latin runs isolated, and every paragraph reads right to left.
class PageTextFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Also on a resize: a label below the visible part of a page is laid out long before
        // it is painted, and its height must already hold its units together.
        if (event->type() == QEvent::Paint || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                prepareLabel(label, event->type() == QEvent::Resize && laysOutAgain(label, static_cast<QResizeEvent *>(event)));
        } else if (event->type() == QEvent::LayoutRequest) {
            prepareNewTexts(watched);
        }
        return false;
    }

private:
    static constexpr char kPreparedText[] = "velmoraPreparedText";

    static void prepareLabel(QLabel *label, bool resized)
    {
        prepare(label, resized);
        label->setProperty(kPreparedText, label->text());
    }

    // A label given a new text at its old size gets no event of its own until it paints, and a
    // height held for the new text then would grow it in the middle of the frame, past its
    // parent laid out for the old one. Its parent is asked to lay out first: the label holds
    // the new text's height before the parent measures it.
    static void prepareNewTexts(QObject *parent)
    {
        for (QObject *child : parent->children())
            if (auto *label = qobject_cast<QLabel *>(child);
                label && label->isVisible() && label->property(kPreparedText).toString() != label->text())
                prepareLabel(label, false);
    }

    // A label that is another widget's buddy reads a single "&" as a shortcut mark and drops
    // it: its text gets each "&" doubled, so that it shows as written ("pump & motor"). A text
    // with only doubled ones is taken as escaped already. Labels of the kit that draw their text
    // themselves show it as written anyway; the toolkit's own dialogs mark their shortcuts so.
    static void showAmpersands(QLabel *label)
    {
        if (!label->buddy() || label->metaObject() != &QLabel::staticMetaObject || label->textFormat() == Qt::RichText
            || insideSystemDialog(label))
            return;
        const QString text = label->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'&')
                continue;
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                ++i;
                continue;
            }
            label->setText(QString(text).replace(u'&', u"&&"_qs));
            return;
        }
    }

    // A wrapping label whose units and short last words, held together, take a line more than
    // its text as written (or a taller line, for a joiner drawn from another font) grows by that
    // (the style then draws them together); so does one whose Latin terms, kept whole on a
    // right-to-left page, take a line more. It gives the room back once they fit again. Labels
    // with a minimum height of their own keep it.
    static void holdUnitsTogether(QLabel *label)
    {
        static constexpr char kHeld[] = "velmoraUnitHeight";
        if (!mayHoldHeight(label, kHeld))
            return;
        const QString text = label->text();
        // A huge text (a stored value) is measured whole here: a wrapping label shows its start
        // only (ui::kMostShownCharacters), so it holds no height for its units.
        if (text.size() > 3000) {
            holdHeight(label, kHeld, 0);
            return;
        }
        const int m = label->margin();
        const QRect area = label->contentsRect().adjusted(m, m, -m, -m);
        // Its formulas, brackets and short last words held too (wrappedLabelText), where a joiner
        // may make a line taller.
        QString glued = unbrokenUnits(text);
        if (area.width() > 0)
            glued = core::holdTogether(glued, area.width(), advanceIn(label->font()));
        if (label->layoutDirection() == Qt::RightToLeft && hasRightToLeftLetters(text))
            glued = gluedTerms(label->font(), area.width(), pageText(Qt::RightToLeft, glued));
        int needed = 0;
        if (glued != text) {
            const QFont font = label->font();
            const QRect bounds(area.topLeft(), QSize(area.width(), 1 << 20));
            const int flags = Qt::TextWordWrap | int(label->alignment());
            // Measured as the style draws it: in its paragraph's direction, where the marks of
            // a right-to-left text may make a line taller.
            const int drawn = labelTextFlags(label->layoutDirection(), label->alignment(), flags, text);
            const int gluedHeight = textBounds(font, bounds, drawn, glued).height();
            if (gluedHeight > textBounds(font, bounds, flags, text).height())
                needed = gluedHeight + label->height() - area.height();
        }
        holdHeight(label, kHeld, needed);
    }

    // Whether the theme may set a wrapping label's minimum height under key: never over a
    // minimum the label has of its own.
    static bool mayHoldHeight(const QLabel *label, const char *key)
    {
        return label->wordWrap() && (label->property(key).toInt() > 0 || label->minimumHeight() == 0);
    }
    // The label's minimum height held at needed (0 gives the room back).
    static void holdHeight(QLabel *label, const char *key, int needed)
    {
        if (needed != label->property(key).toInt()) {
            label->setProperty(key, needed);
            label->setMinimumHeight(needed);
        }
    }

    // Lets a selectable label put its own text and options into its document first. QLabel
    // does that lazily, when it next measures or paints: after a change that drops its size
    // hints, after a resize (which the label takes in after this filter), and for a document it
    // has just made. Measuring sets the document's width and back, two layouts of the whole
    // text, so it is done only after a resize or for a new document; otherwise the label's kept
    // hints are asked for, which lays nothing out (and where they were dropped, lays the
    // document out as measuring would). Its text control asks for a repaint at each layout: as
    // nothing on screen changes, those requests are dropped, or every paint would ask for the
    // next one. QLabel's own measure: a label that keeps its heights would answer without
    // touching the document.
    static void layOutLabelDocument(QLabel *label, QTextDocument *document, bool resized)
    {
        static constexpr char kLaidOut[] = "velmoraLaidOutDocument";
        const QSignalBlocker quiet(document->parent());
        const auto id = quintptr(document);
        if (label->property(kLaidOut).value<quintptr>() != id)
            label->QLabel::heightForWidth(label->width());
        else
            label->sizeHint();
        // A resize the label takes in after this: once more at the next paint.
        label->setProperty(kLaidOut, resized ? quintptr(0) : id);
    }

    // Whether a resize makes a selectable label lay its document out again: QLabel does so after
    // any, the kit's text label only at a new width.
    static bool laysOutAgain(const QLabel *label, const QResizeEvent *resize)
    {
        return resize->size().width() != resize->oldSize().width() || !label->property(kKeepsLayoutAtWidth).toBool();
    }

    static void prepare(QLabel *label, bool resized)
    {
        showAmpersands(label);
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return;
        auto *document = label->findChild<QTextDocument *>();
        if (!document) {
            holdUnitsTogether(label);
            return;
        }
        layOutLabelDocument(label, document, resized);
        const QString text = label->text();
        QTextOption option = document->defaultTextOption();
        // A text in its own direction stands at the page's side all the same ("3.20 V" of a
        // trailing value at the left of a right-to-left page).
        const Paragraph shape = paragraph(label->layoutDirection(), text, label->alignment());
        const Qt::Alignment alignment = shape.side | (label->alignment() & Qt::AlignVertical_Mask);
        if (option.textDirection() != shape.reading || option.alignment() != alignment) {
            option.setTextDirection(shape.reading);
            option.setAlignment(alignment);
            document->setDefaultTextOption(option);
        }
        // A formula or a bracket that fits a line moves to the next one whole, and a short last word
        // of a paragraph with the word before it.
        const int room = label->contentsRect().width() - 2 * label->margin();
        QString shown = unbrokenUnits(text);
        if (label->wordWrap() && room > 0)
            shown = core::holdTogether(shown, room, advanceIn(label->font()));
        shown = pageText(label->layoutDirection(), shown);
        // Latin terms that fit a line move to the next one whole.
        if (label->wordWrap() && label->layoutDirection() == Qt::RightToLeft)
            shown = gluedTerms(label->font(), room, shown);
        // The raw text keeps the no-break spaces that the plain text turns into spaces.
        if (shown != text && document->toRawText() != QString(shown).replace(u'\n', QChar::ParagraphSeparator)) {
            const QSizeF before = document->size();
            QTextCursor cursor(document);
            cursor.select(QTextCursor::Document);
            cursor.insertText(shown);
            // The lines may wrap elsewhere now: the page lays the label out again.
            if (document->size() != before)
                label->updateGeometry();
        }
        shapeLines(label, document, shape.side);
        holdDocumentHeight(label, document, shown != text);
    }

    // The label measures its lines from its own text, which it may put back into the document at
    // any layout: while the document holds another text (terms kept whole), the label keeps the
    // height that text takes. Labels with a minimum height of their own keep it.
    static void holdDocumentHeight(QLabel *label, QTextDocument *document, bool changed)
    {
        static constexpr char kHeld[] = "velmoraDocumentHeight";
        if (!mayHoldHeight(label, kHeld))
            return;
        const int extra = label->height() - label->contentsRect().height() + 2 * label->margin();
        if (!changed) {
            holdHeight(label, kHeld, 0);
            return;
        }
        // Measured at the label's width: the label sets its document's only when it next paints,
        // and the text held together may break elsewhere at the new width.
        const qreal height = documentHeightAt(document, label->contentsRect().width() - 2 * label->margin());
        holdHeight(label, kHeld, qCeil(height) + extra);
    }

    // Each line of a text of several lines in its own direction, a block of left-to-right
    // report lines from the left (core::lineShapes).
    static void shapeLines(QLabel *label, QTextDocument *document, Qt::Alignment side)
    {
        if (label->layoutDirection() != Qt::RightToLeft || document->blockCount() < 2)
            return;
        QStringList lines;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            lines << block.text();
        const QList<core::LineShape> shapes = core::lineShapes(Qt::RightToLeft, lines);
        const QSizeF before = document->size();
        QTextCursor cursor(document);
        qsizetype i = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i) {
            const Qt::Alignment alignment = shapes[i].fromLeft ? Qt::AlignLeft | Qt::AlignAbsolute : side;
            QTextBlockFormat format = block.blockFormat();
            if (format.layoutDirection() == shapes[i].reading && format.alignment() == alignment)
                continue;
            format.setLayoutDirection(shapes[i].reading);
            format.setAlignment(alignment);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        // Each block of lines laid out from the left stands where the others stand: at the
        // right, its lines starting at one edge, as far in as its widest line leaves.
        // Measured as the lines wrap in the whole width, whatever the margins laid out before:
        // a block that wraps stands in as far as its widest wrapped line leaves. The label draws
        // its document's lines over the whole text width, the document's margin set off.
        const QFontMetricsF metrics(label->font());
        const QList<qsizetype> blocks = leftBlocks(shapes, lines);
        QList<qreal> widest(lines.size() + 1, 0);
        i = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i)
            if (blocks[i] >= 0)
                widest[blocks[i]] = qMax(widest[blocks[i]], widestLine(block.text(), label->font(), document->textWidth()));
        const auto indent = [&](qsizetype block) {
            const qreal room = document->textWidth() - std::ceil(widest[block]) - 1;
            return (side & Qt::AlignRight) && document->textWidth() > 0 ? qMax<qreal>(0, std::floor(room)) : 0;
        };
        i = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i) {
            QTextBlockFormat format = block.blockFormat();
            const qreal margin = blocks[i] >= 0 ? indent(blocks[i]) : 0;
            if (qAbs(format.leftMargin() - margin) < 1)
                continue;
            format.setLeftMargin(margin);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        if (document->size() != before)
            label->updateGeometry();
    }
};

// The desktop's own dialogs (print, preview, file, message boxes) keep plain desktop buttons
// instead of the pages' pill buttons.
class SystemDialogLook : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && isSystemDialog(watched)
            && !watched->property("velmoraDialogLook").toBool()) {
            watched->setProperty("velmoraDialogLook", true);
            static_cast<QWidget *>(watched)->setStyleSheet(systemDialogStyleSheet());
        }
        return QObject::eventFilter(watched, event);
    }

private:
};

} // namespace

void applyLook(QApplication &app)
{
    if (app.property("velmoraLook").toBool())
        return;
    app.setProperty("velmoraLook", true);
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_qs))
        QApplication::setStyle(new PageDirectionStyle(fusion));
    QApplication::setPalette(makePalette(colors()));
    app.setStyleSheet(styleSheet());
    app.installEventFilter(new PageTextFilter(&app));
    app.installEventFilter(new SystemDialogLook(&app));
}

} // namespace theme
