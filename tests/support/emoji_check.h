#pragma once

// Emoji drawn at their line's size: a colour emoji face may be a set of fixed-size pictures,
// which a font engine that takes it as bitmap-only draws at their one size (over 100 pixels)
// whatever size the text is.

#include <QFont>
#include <QImage>
#include <QStringList>

class QWidget;

namespace testing_ui {

// Whether the character is one of the pictographs and symbols an emoji face draws.
bool isEmoji(char32_t c);

// How high the ink of text is, drawn with font on a canvas of its own, in pixels (0 where
// nothing is drawn); its colour pixels (clearly neither grey nor transparent) counted in colour.
qreal inkHeight(const QString &text, const QFont &font, qsizetype *colour = nullptr);

// How high the colour pixels of a picture reach, top to bottom, in pixels (0 where it has none):
// a colour emoji among black text.
int colourInkHeight(const QImage &picture);

// The most an emoji's ink may be of its line's height.
inline constexpr qreal kEmojiInkPerLine = 1.5;

// One line per emoji in the text the page draws (its labels, buttons and painted texts) whose
// ink is taller than kEmojiInkPerLine times its line, naming it and both heights.
QStringList emojiProblems(QWidget *page);

} // namespace testing_ui
