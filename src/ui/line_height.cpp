#include "ui/line_height.h"

#include <QFontInfo>
#include <QLabel>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVariant>

namespace ui {
namespace {

constexpr char kLineHeight[] = "lineHeight";
constexpr char kSpaced[] = "lineHeightSpaced"; // on a document whose lines follow the height

QTextDocument *documentOf(QWidget *widget)
{
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return edit->document();
    // A label that can be selected lays its text out in a document of its own.
    return qobject_cast<QLabel *>(widget) ? widget->findChild<QTextDocument *>() : nullptr;
}

void spaceDocument(QTextDocument *document, qreal height)
{
    QTextBlockFormat format;
    if (height > 0)
        format.setLineHeight(QFontInfo(document->defaultFont()).pixelSize() * height, QTextBlockFormat::FixedHeight);
    else
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    // Its own edit would call this again.
    const QSignalBlocker blocker(document);
    cursor.mergeBlockFormat(format);
}

} // namespace

void setLineHeight(QWidget *widget, qreal height)
{
    widget->setProperty(kLineHeight, height);
    if (QTextDocument *document = documentOf(widget)) {
        if (!document->property(kSpaced).toBool()) {
            document->setProperty(kSpaced, true);
            // Every new text the widget sets takes the height too.
            QObject::connect(document, &QTextDocument::contentsChanged, widget,
                             [widget, document] { spaceDocument(document, lineHeight(widget)); });
        }
        spaceDocument(document, height);
    }
    widget->updateGeometry();
    widget->update();
}

qreal lineHeight(const QWidget *widget)
{
    return widget->property(kLineHeight).toReal();
}

qreal spaceLines(QTextLayout &layout, qreal height)
{
    qreal y = 0;
    const qreal pitch = QFontInfo(layout.font()).pixelSize() * height;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const qreal natural = line.ascent() + line.descent();
        const qreal above = natural > 0 ? (pitch - natural) * line.ascent() / natural : 0;
        line.setPosition(QPointF(line.position().x(), y + above));
        y += pitch;
    }
    return y;
}

} // namespace ui
