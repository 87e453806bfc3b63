#include "ui/controls/wrap_button.h"

#include "core/mnemonic_text.h"

#include "ui/text/line_breaks.h"
#include "ui/theme/theme.h"

#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <cmath>

namespace ui {

namespace {

constexpr int kIconGap = 8;
constexpr int kMinimumTextWidth = 48;
// Texts are drawn through shownText(), so "&" needs no mnemonic handling here.
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

WrapButton::WrapButton(QWidget *parent)
    : QPushButton(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WrapButton::WrapButton(const QString &text, QWidget *parent)
    : WrapButton(parent)
{
    setText(text);
}

QString WrapButton::shownText(const QString &text)
{
    return core::withoutMnemonics(text);
}

int WrapButton::oneLineWidth(const QFontMetrics &metrics, const QString &label)
{
    // Where the glyphs reach past their advances (shaped scripts such as Arabic, an overhanging
    // last letter), the line needs the width of its box to be laid out unbroken.
    return qMax(metrics.horizontalAdvance(label), metrics.boundingRect(QRect(0, 0, 100000, 10000), kFlags, label).width());
}

int WrapButton::unbrokenWidth() const
{
    // Words part at spaces and line breaks; a number and its unit stand as one.
    const QString label = theme::unbrokenUnits(pageLabel());
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= label.size(); ++i)
        if (i == label.size() || label[i] == u' ' || label[i] == u'\n' || label[i] == QChar::LineSeparator) {
            widest = qMax(widest, metrics.horizontalAdvance(label.mid(start, i - start)));
            start = i + 1;
        }
    return int(std::ceil(widest)) + 1 + chrome().width() + 2;
}

QSize WrapButton::chrome() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Measured on a large content, so that a minimum size of the style does not count as room.
    const QSize content(400, 400);
    return style()->sizeFromContents(QStyle::CT_PushButton, &opt, content, this) - content;
}

int WrapButton::iconExtent() const
{
    return icon().isNull() ? 0 : iconSize().width() + kIconGap;
}

WrapButton::Fit WrapButton::fitFor(int contentWidth) const
{
    // A word wider than the room beside the icon takes the icon's room too; wider than the
    // whole content, it breaks inside, with a hyphen, rather than being cut at the button's edges.
    const int withIcon = qMax(1, contentWidth - iconExtent());
    if (!icon().isNull() && !labelLines().breaksInsideWord(withIcon))
        return {true, withIcon};
    return {false, qMax(1, contentWidth)};
}

ParagraphLines &WrapButton::labelLines() const
{
    m_lines.setInputs({layoutDirection(), shownText(text()).replace(u'\n', QChar::LineSeparator), font(), Qt::AlignCenter, 0});
    return m_lines;
}

int WrapButton::textHeight(int width) const
{
    const Fit fit = fitFor(qMax(kMinimumTextWidth + iconExtent(), width - chrome().width()));
    return int(std::ceil(labelLines().height(fit.room)));
}

QString WrapButton::pageLabel() const
{
    return theme::pageText(layoutDirection(), shownText(text()));
}

QSize WrapButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    const int oneLine = oneLineWidth(fontMetrics(), pageLabel()) + iconExtent() + chrome().width() + 2;
    // Once laid out, as tall as the label's lines at the width it has: a layout does not grow a
    // button of fixed height past its hint.
    return {qMax(base.width(), oneLine), m_laidOut ? heightForWidth(width()) : base.height()};
}

QSize WrapButton::minimumSizeHint() const
{
    // The height of one line: layouts ask heightForWidth for the wrapped height.
    return {chrome().width() + iconExtent() + kMinimumTextWidth, QPushButton::sizeHint().height()};
}

int WrapButton::heightForWidth(int width) const
{
    // One line as the style sizes it, plus the further lines of the wrapped label (measured
    // against the label on one line, whose script may be taller than the font's own).
    const int oneLine = int(std::ceil(labelLines().height(1 << 20)));
    return QPushButton::sizeHint().height() + qMax(0, textHeight(width) - oneLine);
}

void WrapButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    const bool first = !m_laidOut;
    m_laidOut = true;
    if (first || heightForWidth(event->oldSize().width()) != heightForWidth(event->size().width()))
        updateGeometry();
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QIcon glyph = opt.icon;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const Fit fit = fitFor(contents.width());
    const int iconW = fit.icon ? iconSize().width() : 0;
    const qreal height = labelLines().height(fit.room);
    const QTextLayout &layout = labelLines().layout(fit.room);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
    const int blockW = qMin(fit.room, int(std::ceil(widest))) + (iconW ? iconW + kIconGap : 0);
    // The icon and the text as one centred block; the icon leads in the reading direction.
    QRect block(0, 0, blockW, contents.height());
    block.moveCenter(contents.center());
    QRect iconRect(block.left(), contents.center().y() - iconSize().height() / 2, iconW, iconSize().height());
    QRect textRect(block.left() + (iconW ? iconW + kIconGap : 0), contents.top(), blockW - (iconW ? iconW + kIconGap : 0),
                   contents.height());
    iconRect = QStyle::visualRect(layoutDirection(), block, iconRect);
    textRect = QStyle::visualRect(layoutDirection(), block, textRect);
    if (iconW) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        glyph.paint(&p, iconRect, Qt::AlignCenter, mode);
    }
    p.setPen(opt.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The lines centred in the room they were broken in, that room centred on the text's box.
    const QPointF origin(textRect.left() + (textRect.width() - fit.room) / 2.0, contents.top() + (contents.height() - height) / 2);
    drawParagraph(p, layout, origin);
}

} // namespace ui
