#pragma once

// Instrument error statements: one error converted between %span, %reading, engineering units
// and mA of the analog output, and a list of independent sources combined by root-sum-square
// and by plain summation.

#include <QList>
#include <QString>

#include <optional>

namespace instrument_error {

// The four ways of stating an error, in the order of every drop-down that offers them.
enum class ErrorUnitType { percentFsSpan, percentReading, engUnit, mA };

inline constexpr ErrorUnitType kErrorUnitTypes[] = {ErrorUnitType::percentFsSpan, ErrorUnitType::percentReading,
                                                    ErrorUnitType::engUnit, ErrorUnitType::mA};

// One error expressed four ways; every value is absolute (never negative).
struct ConvertedError
{
    double eng = 0;                          // engineering units
    double percentSpan = 0;                  // percent of span
    std::optional<double> percentReading;    // none when the reading is exactly 0 (and not given in %reading)
    double mA = 0;                           // mA of the analog output
};

// The error of the given magnitude and type at reading R, for output span O (mA) and span S.
ConvertedError convertError(ErrorUnitType type, double outputSpan, double magnitude, double reading, double span);

// Trimmed, "," read as ".", then a decimal number; empty or unreadable: none.
std::optional<double> parse(const QString &text);

// "-" for none, NaN and infinities; otherwise two decimals with a decimal comma ("0,54").
QString fmt(std::optional<double> value);

// The label a row stands under when its own label is blank.
inline constexpr QStringView kNoLabel = u"(-)";

struct RowInput
{
    QString label;
    QString magnitude;
    ErrorUnitType type = ErrorUnitType::percentFsSpan;
};

struct Input
{
    QString lrv;
    QString urv;
    QString reading;
    QString outputMin;
    QString outputMax;
    QString singleMagnitude;
    ErrorUnitType singleType = ErrorUnitType::percentFsSpan;
    QList<RowInput> rows;
};

// The first failed check of a calculation, in the order they are made.
enum class Message {
    None,
    RangeMissing,      // LRV or URV missing
    SpanNotPositive,   // URV - LRV <= 0
    ReadingMissing,
    OutputInvalid,     // output min/max missing or max <= min
    NothingToCombine,  // no usable row and no usable single magnitude
};

struct RowResult
{
    QString label;     // trimmed, or "(-)"
    double magnitude = 0;
    ErrorUnitType type = ErrorUnitType::percentFsSpan;
    ConvertedError converted;
};

struct Totals
{
    double eng = 0;
    double percentSpan = 0;
    std::optional<double> percentReading; // none when no row has one
};

struct Result
{
    Message message = Message::None;
    std::optional<ConvertedError> single;
    QList<RowResult> rows;
    bool combined = false; // rows, rss and worstCase hold a combination
    Totals rss;
    Totals worstCase;
};

// The Calculate action: checks, the single conversion and the combination of the usable rows.
Result calculate(const Input &input);

} // namespace instrument_error
