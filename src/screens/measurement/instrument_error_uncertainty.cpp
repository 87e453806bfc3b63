/*
 * Converts instrument errors between four ways of stating them and combines several into a total.
 * calculate reads the texts, checks the range, the reading and the output signal in that order,
 * and stops with a message at the first one that fails. It then passes the single error and each
 * usable row through convertError, so that all share the same units before they are added up. The
 * total is given twice, as a root sum of squares and as a plain sum.
 */
#include "screens/measurement/instrument_error_uncertainty.h"

#include "core/decimal_text.h"

#include <cmath>

namespace instrument_error {

// Expresses one error in all four forms by way of its share of the span. The caller must pass a
// span and an output span that are not zero, as both serve as divisors; calculate makes sure they
// are above zero. A zero reading is allowed and leaves percentReading empty, unless the error was
// given in that form.
ConvertedError convertError(ErrorUnitType type, double outputSpan, double magnitude, double reading, double span)
{
    const double v = magnitude;
    const double o = outputSpan;
    const double r = reading;
    const double s = span;
    ConvertedError c;
    switch (type) {
    case ErrorUnitType::percentFsSpan:
        // With span 200, reading 50 and an output span of 16 mA, 0.5 % of span is 1 unit, 2 % of
        // the reading and 0.08 mA.
        c.eng = s * (v / 100);
        c.percentSpan = v;
        if (r != 0)
            c.percentReading = c.eng / r * 100;
        c.mA = (v / 100) * o;
        break;
    case ErrorUnitType::percentReading:
        c.eng = r * v / 100;
        c.percentSpan = (c.eng / s) * 100;
        c.percentReading = v;
        c.mA = (c.eng / s) * o;
        break;
    case ErrorUnitType::engUnit:
        c.eng = v;
        c.percentSpan = (v / s) * 100;
        if (r != 0)
            c.percentReading = v / r * 100;
        c.mA = (v / s) * o;
        break;
    case ErrorUnitType::mA:
        // The share of the output span equals the share of the measuring span: 0.16 mA of 16 mA is
        // 1 %.
        c.eng = s * (v / o);
        c.percentSpan = (v / o) * 100;
        if (r != 0)
            c.percentReading = c.eng / r * 100;
        c.mA = v;
        break;
    }
    // fabs gives +0 for -0 as well.
    c.eng = std::fabs(c.eng);
    c.percentSpan = std::fabs(c.percentSpan);
    // A negative reading gives a negative ratio, while errors are stated as sizes.
    if (c.percentReading)
        c.percentReading = std::fabs(*c.percentReading);
    c.mA = std::fabs(c.mA);
    return c;
}

std::optional<double> parse(const QString &text)
{
    return core::parseDecimal(text.trimmed().replace(u',', u'.'));
}

QString fmt(std::optional<double> value)
{
    return core::commaFixed(value, 2);
}

Result calculate(const Input &input)
{
    Result result;
    const auto lrv = parse(input.lrv);
    const auto urv = parse(input.urv);
    const auto reading = parse(input.reading);
    const auto outMin = parse(input.outputMin);
    const auto outMax = parse(input.outputMax);

    if (!lrv || !urv) {
        result.message = Message::RangeMissing;
        return result;
    }
    const double span = *urv - *lrv;
    // A NaN span fails "greater than zero" as well.
    if (!(span > 0)) {
        result.message = Message::SpanNotPositive;
        return result;
    }
    if (!reading) {
        result.message = Message::ReadingMissing;
        return result;
    }
    // The negated comparison also refuses NaN limits.
    if (!outMin || !outMax || !(*outMax > *outMin)) {
        result.message = Message::OutputInvalid;
        return result;
    }
    const double outputSpan = *outMax - *outMin;

    const auto single = parse(input.singleMagnitude);
    if (single && *single > 0)
        result.single = convertError(input.singleType, outputSpan, *single, *reading, span);

    double sumEng = 0, sumSpan = 0, sumReading = 0;
    double sqEng = 0, sqSpan = 0, sqReading = 0;
    bool anyReading = false;
    for (const RowInput &row : input.rows) {
        const auto magnitude = parse(row.magnitude);
        // Rows without a usable magnitude are skipped without a message, so empty rows do not
        // block the others.
        if (!magnitude || !std::isfinite(*magnitude) || *magnitude <= 0)
            continue;
        RowResult r;
        const QString label = row.label.trimmed();
        r.label = label.isEmpty() ? kNoLabel.toString() : label;
        r.magnitude = *magnitude;
        r.type = row.type;
        r.converted = convertError(row.type, outputSpan, *magnitude, *reading, span);
        sumEng += r.converted.eng;
        sumSpan += r.converted.percentSpan;
        sqEng += r.converted.eng * r.converted.eng;
        sqSpan += r.converted.percentSpan * r.converted.percentSpan;
        // With a reading of 0, just the rows given in percent of reading count here.
        if (r.converted.percentReading) {
            anyReading = true;
            sumReading += *r.converted.percentReading;
            sqReading += *r.converted.percentReading * *r.converted.percentReading;
        }
        result.rows.append(r);
    }

    // A single error alone is a complete result; the message is for when there is neither.
    if (result.rows.isEmpty()) {
        if (!result.single)
            result.message = Message::NothingToCombine;
        return result;
    }
    result.combined = true;
    // Errors of 0.3 and 0.4 combine to 0.5 here and to 0.7 in the worst case, where all act in the
    // same direction.
    result.rss.eng = std::sqrt(sqEng);
    result.rss.percentSpan = std::sqrt(sqSpan);
    result.worstCase.eng = sumEng;
    result.worstCase.percentSpan = sumSpan;
    if (anyReading) {
        result.rss.percentReading = std::sqrt(sqReading);
        result.worstCase.percentReading = sumReading;
    }
    return result;
}

} // namespace instrument_error
