#include "screens/electric/delta_yildiz_tool.h"

#include "core/decimal_text.h"

namespace delta_yildiz {

const QStringList &units()
{
    static const QStringList list = {u"Ω"_qs, u"kΩ"_qs, u"MΩ"_qs};
    return list;
}

double unitFactor(const QString &unit)
{
    if (unit == u"kΩ")
        return 1000;
    if (unit == u"MΩ")
        return 1000000;
    return 1;
}

double parse(const QString &text)
{
    return core::parseDecimalComma(text.trimmed()).value_or(0.0);
}

QString fmt(double value)
{
    return core::toFixedTrimmed(value, 6);
}

Outcome calculate(DeltaYTransformDir dir, const std::array<QString, 3> &fields, const QString &inputUnit,
                  const QString &outputUnit)
{
    Outcome out;
    const bool anyEmpty = fields[0].trimmed().isEmpty() || fields[1].trimmed().isEmpty() || fields[2].trimmed().isEmpty();
    const double in = unitFactor(inputUnit);
    const double outFactor = unitFactor(outputUnit);
    const double a = parse(fields[0]) * in;
    const double b = parse(fields[1]) * in;
    const double c = parse(fields[2]) * in;
    // A value typed that is not finite is no resistance.
    if (!anyEmpty && !core::allFinite({parse(fields[0]), parse(fields[1]), parse(fields[2])})) {
        out.message = Message::InvalidInput;
        return out;
    }
    if (dir == DeltaYTransformDir::deltaToY) {
        if (anyEmpty) {
            out.message = Message::EnterAllDeltaSides;
            return out;
        }
        const double rab = a, rbc = b, rac = c;
        const double sum = rab + rbc + rac;
        if (sum <= 0) {
            out.message = Message::InvalidInput;
            return out;
        }
        out.values = {rab * rac / sum / outFactor, rab * rbc / sum / outFactor, rbc * rac / sum / outFactor};
        return out;
    }
    if (anyEmpty) {
        out.message = Message::EnterAllStarArms;
        return out;
    }
    const double ra = a, rb = b, rc = c;
    if (ra <= 0 || rb <= 0 || rc <= 0) {
        out.message = Message::InvalidInput;
        return out;
    }
    out.values = {(ra + rb + ra * rb / rc) / outFactor, (rb + rc + rb * rc / ra) / outFactor,
                  (ra + rc + ra * rc / rb) / outFactor};
    return out;
}

} // namespace delta_yildiz
