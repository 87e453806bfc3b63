#include "ui/text/report_view.h"

#include "core/bidi_text.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>

#include <algorithm>

namespace ui {

ReportView::ReportView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void ReportView::setReport(const QString &text)
{
    m_report = text;
    rebuild();
}

void ReportView::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        rebuild();
}

QMimeData *ReportView::createMimeDataFromSelection() const
{
    QString selected = textCursor().selection().toPlainText();
    selected.removeIf(core::isIsolateMark);
    auto *data = new QMimeData;
    data->setText(selected);
    return data;
}

void ReportView::rebuild()
{
    QTextDocument *doc = document();
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    const QStringList lines = m_report.split(u'\n');
    const QList<core::LineShape> shapes = core::lineShapes(layoutDirection(), lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        QTextBlockFormat format;
        const theme::Paragraph shape = theme::paragraph(layoutDirection(), line, Qt::AlignLeading);
        format.setLayoutDirection(shapes[i].reading);
        format.setAlignment(shapes[i].fromLeft ? Qt::AlignLeft | Qt::AlignAbsolute : shape.side);
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(theme::pageText(layoutDirection(), line));
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

} // namespace ui
