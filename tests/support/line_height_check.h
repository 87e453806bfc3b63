#pragma once

// The check of a text laid out at a line height (ui::setLineHeight).

#include "support/ui_driver.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace testing_ui {

// Every block of the document of a selectable label or a text view stands height times its
// font's pixel size per line, and the text takes that much room.
inline void expectLineHeight(QWidget *widget, qreal height)
{
    ASSERT_TRUE(widget);
    settle(); // a label's new document takes the height once the events are through
    auto *edit = qobject_cast<QTextEdit *>(widget);
    const QTextDocument *document = edit ? edit->document() : widget->findChild<QTextDocument *>();
    ASSERT_TRUE(document);
    ASSERT_FALSE(document->isEmpty());
    // A font given in points may hold half pixels (12.5 px).
    const QFont font = widget->font();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize()
                                              : font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    const qreal pitch = pixels * height;
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    const qreal textHeight = document->size().height() - frame.topMargin() - frame.bottomMargin(); // lays it out
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
        EXPECT_NEAR(block.blockFormat().lineHeight(), pitch, 0.01);
        lines += block.layout() ? block.layout()->lineCount() : 0;
    }
    EXPECT_GT(lines, 0);
    EXPECT_NEAR(textHeight, lines * pitch, lines + 1.0);
}

// The visible label below root that shows text.
inline QLabel *labelShowing(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root) && label->text() == text)
            return label;
    return nullptr;
}

} // namespace testing_ui
