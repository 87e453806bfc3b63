#include "ui/controls/check_box.h"

#include "core/mnemonic_text.h"
#include "ui/controls/wrap_button.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <cmath>

namespace ui {

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int CheckBox::boxExtent() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
}

ParagraphLines &CheckBox::textLines() const
{
    m_lines.setInputs({layoutDirection(), core::withoutMnemonics(text()).replace(u'\n', QChar::LineSeparator), font(),
                       Qt::AlignLeading | Qt::AlignVCenter, 0});
    return m_lines;
}

int CheckBox::textHeight(int width) const
{
    return int(std::ceil(textLines().height(qMax(1, width - boxExtent()))));
}

QSize CheckBox::sizeHint() const
{
    if (text().isEmpty())
        return QCheckBox::sizeHint();
    const int w = boxExtent() + WrapButton::oneLineWidth(fontMetrics(), core::withoutMnemonics(text())) + 1;
    return {w, heightForWidth(w)};
}

QSize CheckBox::minimumSizeHint() const
{
    if (text().isEmpty())
        return QCheckBox::minimumSizeHint();
    const int oneLine = WrapButton::oneLineWidth(fontMetrics(), core::withoutMnemonics(text())) + 1;
    const int w = boxExtent() + qMin(oneLine, fontMetrics().averageCharWidth() * 8);
    return {w, heightForWidth(w)};
}

bool CheckBox::hasHeightForWidth() const
{
    return !text().isEmpty();
}

int CheckBox::heightForWidth(int width) const
{
    // The style's height for one line, with the further lines of the wrapped text.
    const int oneLine = int(std::ceil(textLines().height(1 << 20)));
    return QCheckBox::sizeHint().height() + qMax(0, textHeight(width) - oneLine);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The box (and its focus frame) as the style draws it, the text beside it as the kit breaks it.
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    if (text().isEmpty())
        return;
    const int room = qMax(1, width() - boxExtent());
    const QTextLayout &layout = textLines().layout(room);
    const qreal height = textLines().height(room);
    const QRect logical(boxExtent(), 0, room, this->height());
    const QRect box = QStyle::visualRect(layoutDirection(), rect(), logical);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    drawParagraph(p, layout, QPointF(box.left(), box.top() + (box.height() - height) / 2));
}

bool CheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void CheckBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QCheckBox::changeEvent(event);
}

} // namespace ui
