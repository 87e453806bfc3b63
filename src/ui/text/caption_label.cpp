#include "ui/text/caption_label.h"

namespace ui {

CaptionLabel::CaptionLabel(QWidget *parent)
    : TextLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize CaptionLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    // The widest line at an unbounded width: the text on one line as the label lays it out.
    const QSize natural = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                     Qt::AlignLeft | Qt::TextWordWrap, text()).size();
    const int width = natural.width() + 2 * margin() + m.left() + m.right() + 2;
    return {width, heightForWidth(width)};
}

} // namespace ui
