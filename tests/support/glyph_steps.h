#pragma once

#include <QList>

class QWidget;

namespace test {

// Where the glyphs of a widget showing one character repeated (with room between its copies,
// such as "1111111111") stand as drawn at the widget's own device pixel ratio: the centre of each
// glyph's ink from the left, in device pixels. The glyphs are told apart by the blank columns
// between them.
QList<double> glyphCentres(QWidget *widget);

// The difference between the largest and the smallest step from one centre to the next: about a
// quarter of a pixel where glyphs stand at their fractional places, a whole one where each is put
// on a whole pixel.
double stepSpread(const QList<double> &centres);

} // namespace test
