#pragma once

// What a shown result may say, read from the page's text as a technician reads it: a number and
// the unit behind it keep the quantity's rules (no absolute temperature below 0 K, no absolute
// pressure below 0, resistances, lengths, areas, flows and powers not negative, an efficiency or
// a fraction within 0-100 %) and no zero carries a sign. A value that is not finite is shown as
// its tool says, but no verdict stands beside it. The walk over every screen's number fields
// checks each page it meets with these rules.

#include <QString>
#include <QStringList>

namespace testing_ui {

// The rules a line of shown text breaks, each said in a few words ("-26.85 K below 0 K"); empty
// where it keeps them all. The line before it names what a value shown on its own is.
QStringList brokenResultRules(const QString &line, const QString &before = {});

// Whether the line shows a value that is not finite ("NaN", "Infinity", "-Infinity").
bool showsNotANumber(const QString &line);

// The grades and verdicts the line gives ("OK", "PASS", "Excellent", "Safe", "Risk", ...).
QStringList verdictsIn(const QString &line);

} // namespace testing_ui
