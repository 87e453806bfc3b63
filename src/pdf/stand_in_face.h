#pragma once

// A character that no face draws would go into a PDF as the first face's empty glyph, which
// names no character: the file's text would lose it. Such characters are drawn instead with a
// face made for them, a box of its own glyph for each, whose character map names them, so that
// the file's text still reads them.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextLayout>

#include <functional>

namespace pdf {

// The characters of text that no face of font draws, each once, in the order of the text.
// Spaces, controls and format characters (drawn as nothing) are not counted.
QList<char32_t> undrawnCharacters(const QFont &font, QStringView text);

// The formats that draw the characters of text no face of font draws with the stand-in face,
// shaped (Qt's unshaped path leaves such a face's glyphs out); none where every face draws.
QList<QTextLayout::FormatRange> standInFormats(const QFont &font, QStringView text);

// The characters of text that are drawn as something (no spaces, joiners or selectors), in
// order, and a stand-in face that has each of them; no family where none can be made.
QString drawnCharacters(QStringView text);
QString standInFamilyFor(QStringView text);

// Called, on the thread that lays the text out, whenever a text with characters no face draws
// is laid out for a document; none with an empty function.
void setUndrawnListener(std::function<void()> listener);

// The TrueType data of a face named family that draws each of the characters as a box.
QByteArray standInFaceData(const QList<char32_t> &characters, const QString &family);

} // namespace pdf
