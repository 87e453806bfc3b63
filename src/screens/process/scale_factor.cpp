/*
 * Turns the typed capacity, hours and base into kg/h and one factor, returning at the first field
 * that fails. The page passes raw texts to calculate() and prints the optional results through
 * fmt().
 */
#include "screens/process/scale_factor.h"

#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

namespace scale_factor {

Results calculate(const Inputs &in)
{
    Results r;
    const auto t = process::readNumber(in.target);
    const auto h = process::readNumber(in.hours);
    const auto b = process::readNumber(in.base);
    // NaN passes each check (its comparisons are false) and ends in "-" results.
    if (!t || *t <= 0) {
        r.error = Error::Target;
        return r;
    }
    if (!h || *h <= 0) {
        r.error = Error::Hours;
        return r;
    }
    if (!b || *b == 0) {
        r.error = Error::Base;
        return r;
    }
    double kgh = *t;
    switch (in.unit) {
    case CapacityUnit::TPerYear:
        // 200000 t/y over 8000 h is 200000 * 1000 / 8000 = 25000 kg/h.
        kgh = *t * 1000 / *h;
        break;
    case CapacityUnit::TPerDay:
        kgh = *t * 1000 / 24;
        break;
    case CapacityUnit::KgPerHour:
        break;
    }
    // Enormous or infinite hours can bring a positive target down to 0 here, so the converted
    // value is checked again.
    if (kgh <= 0) {
        r.error = Error::Conversion;
        return r;
    }
    const double factor = kgh / *b;
    r.targetKgh = kgh;
    r.scaleFactor = factor;
    // Equals targetKgh apart from rounding.
    r.scaledBase = *b * factor;
    for (std::size_t i = 0; i < 5; ++i)
        if (const auto v = process::readNumber(in.others[i]))
            r.scaledOthers[i] = factor * *v;
    return r;
}

QString fmt(std::optional<double> value, int decimals)
{
    return core::commaTrimmed(value, decimals);
}

} // namespace scale_factor
