#pragma once

// Reading and writing decimal numbers the way the tools show them.

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>

namespace core {

// Reads a decimal number: blanks around it are ignored; an optional sign, then digits with an
// optional point (".5" and "5." both read) and an optional exponent ("1e3", "2.5E-4"), or the
// words "NaN" and "Infinity" with an optional sign. A value too large for a double reads as an
// infinity, one too small as zero. Commas are not touched: "2,5" is unreadable. Empty, blank
// and anything else: nothing.
std::optional<double> parseDecimal(QStringView text);
// The same after every "," is read as "." ("12,5" reads 12.5; "1.000,5" stays unreadable).
std::optional<double> parseDecimalComma(QStringView text);

// The value with exactly `decimals` decimals (0 to 20), rounded from its exact binary value
// with an exact half going away from zero; "NaN", "Infinity", "-Infinity"; from a magnitude of
// 1e21 on the shortest form (shortestDecimal). A zero never carries a sign: a negative value
// that rounds to zero, and -0 itself, read "0.00".
QString toFixed(double value, int decimals);

// toFixed without the trailing zeros of its decimals, and without the point when only zeros
// followed it ("2.5", "12", "-0.001051"); the exponent form and the words stay as they are.
QString toFixedTrimmed(double value, int decimals);

// toFixed with "," as the decimal point ("12,50"); the words and the exponent form as toFixed.
QString toFixedComma(double value, int decimals);

// What a result shows where it has no number: missing, not a number or an infinity.
inline constexpr QStringView kDash = u"-";
inline constexpr QStringView kLongDash = u"\u2014";

// Whether every value is finite (a result a verdict may be drawn from).
bool allFinite(std::initializer_list<double> values);

// A result: toFixed, or the dash when missing or not finite.
QString fixedOrDash(std::optional<double> value, int decimals, QStringView dash = kDash);
// The same with "," as the decimal point.
QString commaFixed(std::optional<double> value, int decimals, QStringView dash = kDash);
// toFixedTrimmed, or the dash when missing or not finite.
QString trimmedOrDash(std::optional<double> value, int decimals, QStringView dash = kDash);
// trimmedOrDash with "," as the decimal point (12500,0000 gives 12500; 0,9000 gives 0,9).
QString commaTrimmed(std::optional<double> value, int decimals, QStringView dash = kDash);
// toFixed, with "NaN" for an infinity too.
QString fixedOrNaN(double value, int decimals);

// A typed number as a page or a report echoes it: as typed, but a zero without its sign ("-0"
// reads "0", "-0,00" reads "0,00"); any other text unchanged.
QString echoedNumber(const QString &typed);

// The shortest text that reads back as the same double: plain decimals from 1e-6 up to below
// 1e21, whole numbers with ".0" ("250.0", "0.4"), otherwise the exponent form ("1e+21",
// "1.5e-7"); "NaN", "Infinity", "-Infinity". -0 reads "0.0", the same number.
QString shortestDecimal(double value);

// The text with Arabic-Indic and Extended Arabic-Indic digits as the Latin digits every number
// of the program is shown in (a date or a time a locale wrote: "٢١ ديسمبر ٢٠٢٦" reads
// "21 ديسمبر 2026").
QString latinDigits(QString text);

} // namespace core
