#include "ui/wrap_button.h"

#include "ui/theme/theme.h"

#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&')
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

int WrapButton::oneLineWidth(const QFontMetrics &metrics, const QString &label)
{
    // Where the glyphs reach past their advances (shaped scripts such as Arabic, an overhanging
    // last letter), the line needs the width of its box to be laid out unbroken.
    return qMax(metrics.horizontalAdvance(label), metrics.boundingRect(QRect(0, 0, 100000, 10000), kFlags, label).width());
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
    // whole content, it breaks between letters rather than being cut at the button's edges.
    const QString label = pageLabel();
    const int flags = theme::labelTextFlags(layoutDirection(), Qt::AlignCenter, kFlags, label);
    const auto fits = [&](int room) {
        return fontMetrics().boundingRect(QRect(0, 0, room, 10000), flags, label).width() <= room;
    };
    const int withIcon = qMax(1, contentWidth - iconExtent());
    if (fits(withIcon))
        return {!icon().isNull(), withIcon, flags};
    const int whole = qMax(1, contentWidth);
    return {false, whole, !icon().isNull() && fits(whole) ? flags : flags | Qt::TextWrapAnywhere};
}

QRect WrapButton::textBox(int width) const
{
    const Fit fit = fitFor(qMax(kMinimumTextWidth + iconExtent(), width - chrome().width()));
    return fontMetrics().boundingRect(QRect(0, 0, fit.room, 10000), fit.flags, pageLabel());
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
    const QString label = pageLabel();
    const int flags = theme::labelTextFlags(layoutDirection(), Qt::AlignCenter, kFlags, label);
    const int oneLine = fontMetrics().boundingRect(QRect(0, 0, 100000, 10000), flags, label).height();
    const int extra = textBox(width).height() - oneLine;
    return QPushButton::sizeHint().height() + qMax(0, extra);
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
    const QString label = pageLabel();
    const QIcon glyph = opt.icon;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const Fit fit = fitFor(contents.width());
    const int iconW = fit.icon ? iconSize().width() : 0;
    const int room = fit.room;
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, room, 10000), fit.flags, label);
    const int blockW = qMin(room, text.width()) + (iconW ? iconW + kIconGap : 0);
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
    // Drawn as one paragraph in the full room the lines were measured in, so that they break
    // where they were measured; centred lines land where they would in the narrower block.
    QRect drawRect(0, textRect.top(), qMax(room, textRect.width()), textRect.height());
    drawRect.moveCenter(textRect.center());
    // On a right-to-left page the text reads in its own direction, its Latin terms in order.
    p.drawText(drawRect, theme::labelTextFlags(layoutDirection(), Qt::AlignCenter, fit.flags, label),
               theme::pageText(layoutDirection(), label));
}

} // namespace ui
