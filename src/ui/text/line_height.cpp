#include "ui/text/line_height.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextBlock>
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
constexpr char kSpacer[] = "lineHeightSpacer"; // on a widget whose documents are followed

// The font's size in pixels, halves included (a point size carries them).
qreal pixelSizeOf(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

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
        format.setLineHeight(pixelSizeOf(document->defaultFont()) * height, QTextBlockFormat::FixedHeight);
    else
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
    // Any edit, of a format too, calls this: a document whose lines have the height already is
    // left as it is (merging the same format would lay it out again).
    bool spaced = true;
    for (QTextBlock block = document->begin(); spaced && block.isValid(); block = block.next()) {
        const QTextBlockFormat now = block.blockFormat();
        spaced = now.lineHeightType() == format.lineHeightType() && now.lineHeight() == format.lineHeight();
    }
    if (spaced)
        return;
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    // Its own edit would call this again.
    const QSignalBlocker blocker(document);
    cursor.mergeBlockFormat(format);
}

// Keeps a widget's document at its line height: a label makes a new document when its text
// comes back after being empty, so every new one is followed too.
class Spacer : public QObject
{
public:
    explicit Spacer(QWidget *widget) : QObject(widget), m_widget(widget) { widget->installEventFilter(this); }

    void follow()
    {
        // A label makes its document when it first measures its text.
        if (qobject_cast<QLabel *>(m_widget))
            m_widget->sizeHint();
        QTextDocument *document = documentOf(m_widget);
        if (!document)
            return;
        if (!document->property(kSpaced).toBool()) {
            document->setProperty(kSpaced, true);
            // Every new text the widget sets takes the height too.
            connect(document, &QTextDocument::contentsChanged, this,
                    [this, document] { spaceDocument(document, lineHeight(m_widget)); });
        }
        spaceDocument(document, lineHeight(m_widget));
        m_widget->updateGeometry();
        m_widget->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The document of a new child is made after the child itself; a new font reaches the
        // document after the widget.
        if (watched == m_widget && (event->type() == QEvent::ChildAdded || event->type() == QEvent::FontChange))
            QMetaObject::invokeMethod(this, &Spacer::follow, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *m_widget;
};

} // namespace

void setLineHeight(QWidget *widget, qreal height)
{
    widget->setProperty(kLineHeight, height);
    auto *spacer = static_cast<Spacer *>(widget->property(kSpacer).value<QObject *>());
    if (!spacer && (qobject_cast<QLabel *>(widget) || qobject_cast<QTextEdit *>(widget))) {
        spacer = new Spacer(widget);
        widget->setProperty(kSpacer, QVariant::fromValue<QObject *>(spacer));
    }
    if (spacer)
        spacer->follow();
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
    const qreal pitch = pixelSizeOf(layout.font()) * height;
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
