#include "ui/text_area.h"

#include "ui/page_parts.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

TextArea::TextArea(int visibleLines, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QPlainTextEdit(this))
    , m_lines(std::max(1, visibleLines))
{
    setObjectName(u"textArea"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_label = fieldLabel(this, m_edit);
    alignToPageSide(m_label);
    m_edit->setObjectName(u"fieldEdit"_qs);
    m_edit->setTabChangesFocus(true);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->installEventFilter(this);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &TextArea::textChanged);
    setLabel(QString());
    fitHeight();
}

void TextArea::setLabel(const QString &label)
{
    m_labelText = label;
    setFieldLabel(m_label, m_edit, label);
}

void TextArea::setVisibleLines(int lines)
{
    m_lines = std::max(1, lines);
    fitHeight();
}

QString TextArea::text() const
{
    return m_edit->toPlainText();
}

void TextArea::setText(const QString &text)
{
    if (text != m_edit->toPlainText())
        m_edit->setPlainText(text);
}

bool TextArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
                              || event->type() == QEvent::Polish))
        fitHeight();
    return QWidget::eventFilter(watched, event);
}

void TextArea::fitHeight()
{
    // The lines, the document's margins and the frame the style sheet draws around them.
    const QFontMetrics fm(m_edit->font());
    const int frame = m_edit->height() - m_edit->viewport()->height();
    const int chrome = std::max(frame, 2 * m_edit->frameWidth()) + 8;
    const int h = m_lines * fm.lineSpacing() + 2 * int(m_edit->document()->documentMargin()) + chrome;
    if (m_edit->minimumHeight() != h || m_edit->maximumHeight() != h)
        m_edit->setFixedHeight(h);
}

} // namespace ui
