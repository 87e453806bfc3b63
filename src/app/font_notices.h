#pragma once

#include <QStringView>

// Qt's notice on the terminal that a face lacks the OpenType tables of a text's script
// ("OpenType support missing for "Roboto", script 11"). Qt asks each face of a font's chain in
// turn for a run of a script that it shapes only with those tables (Devanagari), and prints the
// notice for every face before the one made for the script; the program's chains all hold that
// face, so those notices say nothing about what is drawn. Leading the chains with the script's
// face instead would spare Qt the asking, but Qt then gives every Latin line the taller lines
// of that face (a line takes the metrics of its font's first face besides its glyphs' faces),
// which cuts the labels whose height the Latin text fixes.
namespace font_notices {

// Whether the message is such a notice about a face of a chain the program builds (its text
// faces, the fixed-pitch face, a report's faces, the fallback faces before the script's own) for
// a script whose own face stands in the program's fallback chain.
bool isPassedOverFace(QStringView message);

// Installs over the message handler in place one that drops those notices and hands every other
// message to it.
void filterPassedOverFaces();

} // namespace font_notices
