#include "ui/fields/text_area.h"

#include "ui/fields/field_length.h"
#include "ui/layout/page_parts.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {
namespace {

// Keeps an edit's text within a number of characters: a paste or typed text is cut to the room
// left before it goes in, what any other change brought past it is taken off the end of what
// came in, and a snack bar says so.
class LengthLimit : public QObject
{
public:
    LengthLimit(QPlainTextEdit *edit, int length)
        : QObject(edit)
        , m_edit(edit)
        , m_length(length)
    {
        setObjectName(name());
        QTextDocument *document = edit->document();
        connect(document, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
            m_changeEnd = position + added;
        });
        connect(edit, &QPlainTextEdit::textChanged, this, &LengthLimit::cut);
        edit->installEventFilter(this);
        cut();
    }

    static QString name() { return u"lengthLimit"_qs; }

    void setLength(int length)
    {
        m_length = length;
        m_changeEnd = -1;
        cut();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress || m_edit->isReadOnly())
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste))
            return insertCut(QGuiApplication::clipboard()->text());
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.front().isPrint() && !(key->modifiers() & Qt::ControlModifier))
            return insertCut(typed);
        return false;
    }

private:
    // Inserts as much of text as there is room for; false (the edit inserts it) when all fits.
    bool insertCut(const QString &text)
    {
        QTextCursor cursor = m_edit->textCursor();
        const int kept = m_edit->document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
        const int room = std::max(0, m_length - kept);
        if (text.size() <= room)
            return false;
        if (room > 0) {
            // Not through a surrogate pair.
            const int take = text.at(room - 1).isHighSurrogate() ? room - 1 : room;
            cursor.insertText(text.left(take));
            m_edit->setTextCursor(cursor);
            m_edit->ensureCursorVisible();
        }
        tellCut();
        return true;
    }

    void tellCut()
    {
        const QPointer<QPlainTextEdit> edit = m_edit;
        const int length = m_length;
        QMetaObject::invokeMethod(
            this, [edit, length] { if (edit) showTextCut(edit, length); }, Qt::QueuedConnection);
    }

    void cut()
    {
        QTextDocument *document = m_edit->document();
        // The document counts its closing paragraph separator as a character.
        const int excess = document->characterCount() - 1 - m_length;
        if (m_cutting || excess <= 0)
            return;
        m_cutting = true;
        const int end = m_changeEnd >= excess && m_changeEnd < document->characterCount() ? m_changeEnd
                                                                                           : document->characterCount() - 1;
        QTextCursor cursor(document);
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_cutting = false;
        tellCut();
    }

    QPlainTextEdit *m_edit;
    int m_length;
    int m_changeEnd = -1;
    bool m_cutting = false;
};

} // namespace

void limitLength(QPlainTextEdit *edit, int length)
{
    length = std::max(1, length);
    if (QObject *limit = edit->findChild<QObject *>(LengthLimit::name(), Qt::FindDirectChildrenOnly))
        static_cast<LengthLimit *>(limit)->setLength(length);
    else
        new LengthLimit(edit, length);
}

void setMaxLength(TextArea *area, int length)
{
    limitLength(area->edit(), length);
}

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
    limitLength(m_edit, kNoteLength);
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
