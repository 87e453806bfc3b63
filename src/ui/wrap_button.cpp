#include "ui/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

constexpr int kIconGap = 8;
constexpr int kMinimumTextWidth = 48;
// "&&" is shown as "&" (the label is escaped like every button's) and nothing is underlined.
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic;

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

QRect WrapButton::textBox(int width) const
{
    const int room = qMax(kMinimumTextWidth, width - chrome().width() - iconExtent());
    return fontMetrics().boundingRect(QRect(0, 0, room, 10000), kFlags, text());
}

QSize WrapButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    const int oneLine = fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1000), kFlags, text()).width() + iconExtent()
                        + chrome().width() + 2;
    return {qMax(base.width(), oneLine), base.height()};
}

QSize WrapButton::minimumSizeHint() const
{
    // The height of one line: layouts ask heightForWidth for the wrapped height.
    return {chrome().width() + iconExtent() + kMinimumTextWidth, QPushButton::sizeHint().height()};
}

int WrapButton::heightForWidth(int width) const
{
    // One line as the style sizes it, plus the further lines of the wrapped label.
    const int extra = textBox(width).height() - fontMetrics().height();
    return QPushButton::sizeHint().height() + qMax(0, extra);
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString label = opt.text;
    const QIcon glyph = opt.icon;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const int iconW = glyph.isNull() ? 0 : iconSize().width();
    const int room = qMax(1, contents.width() - (iconW ? iconW + kIconGap : 0));
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, room, 10000), kFlags, label);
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
    p.drawText(textRect, kFlags, label);
}

} // namespace ui
