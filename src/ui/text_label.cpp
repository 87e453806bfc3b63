#include "ui/text_label.h"

#include <QEvent>
#include <QTextDocument>

namespace ui {

namespace {

// Widths a layout tries while it settles; more than that are forgotten.
constexpr qsizetype kKeptWidths = 32;

} // namespace

TextLabel::TextLabel(QWidget *parent)
    : QLabel(parent)
{
}

TextLabel::Inputs TextLabel::inputs() const
{
    // A selectable label holds its text in a document, which the theme may reshape.
    const auto *document = findChild<QTextDocument *>();
    Inputs in{text(), font(), alignment(), textFormat(), layoutDirection(), contentsMargins(), margin(), indent()};
    if (document) {
        in.document = document;
        in.revision = document->revision();
        in.documentDirection = document->defaultTextOption().textDirection();
    }
    return in;
}

int TextLabel::heightForWidth(int width) const
{
    Inputs now = inputs();
    if (!(now == m_inputs)) {
        m_heights.clear();
        m_inputs = std::move(now);
    }
    if (const auto it = m_heights.constFind(width); it != m_heights.cend())
        return *it;
    const int height = QLabel::heightForWidth(width);
    // Measuring may fill the document with the label's text first.
    if (Inputs after = inputs(); !(after == m_inputs)) {
        m_heights.clear();
        m_inputs = std::move(after);
    }
    if (m_heights.size() >= kKeptWidths)
        m_heights.clear();
    m_heights.insert(width, height);
    return height;
}

void TextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        m_heights.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace ui
