#include "screens/process/fraction_coeff.h"

#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <algorithm>
#include <cmath>

namespace fraction_coeff {

namespace {

double limit01(double v)
{
    if (v < 0)
        return 0;
    if (v > 1)
        return 1;
    return v;
}

// A field's number; a value that is not finite is no number, as unreadable text is none.
std::optional<double> readFinite(const QString &text)
{
    const std::optional<double> v = process::readNumber(text);
    return v && std::isfinite(*v) ? v : std::nullopt;
}

} // namespace

Results calculate(const Inputs &in)
{
    Results r;
    if (in.mode == Mode::Splitter) {
        const auto fin = readFinite(in.inStream);
        std::array<std::optional<double>, 4> a;
        for (std::size_t i = 0; i < 4; ++i)
            a[i] = readFinite(in.fractions[i]);
        if (!fin || *fin < 0) {
            r.error = Error::InStream;
            return r;
        }
        if (std::any_of(a.begin(), a.end(), [](const auto &v) { return !v; })) {
            r.error = Error::Fractions;
            return r;
        }
        double sum = 0;
        std::array<double, 4> limited{};
        for (std::size_t i = 0; i < 4; ++i) {
            limited[i] = limit01(*a[i]);
            sum += limited[i];
        }
        if (sum > 1.0000001) {
            r.error = Error::SumAboveOne;
            return r;
        }
        r.sumAlpha = sum;
        for (std::size_t i = 0; i < 4; ++i)
            r.outs[i] = limited[i] * *fin;
        r.remaining = *fin * (1 - sum);
        return r;
    }

    const auto f = readFinite(in.fresh);
    const auto alphaIn = readFinite(in.alpha);
    if (!f || *f < 0) {
        r.error = Error::FreshFeed;
        return r;
    }
    if (!alphaIn) {
        r.error = Error::Alpha;
        return r;
    }
    const double alpha = limit01(*alphaIn);
    if (alpha == 1) {
        r.error = Error::AlphaIsOne;
        return r;
    }
    const double recycle = alpha * *f / (1 - alpha);
    r.alpha = alpha;
    r.recycle = recycle;
    r.mixer = *f + recycle;
    r.product = (1 - alpha) * (*f + recycle);
    return r;
}

QString fmt(std::optional<double> value, int decimals)
{
    return core::commaTrimmed(value, decimals);
}

QString unitLabel(const QString &unitText)
{
    const QString t = unitText.trimmed();
    return t.isEmpty() ? u"-"_qs : t;
}

} // namespace fraction_coeff
