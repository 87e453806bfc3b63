#pragma once

// Rough mass balances of process streams: a splitter dividing one input stream by up to four
// fraction coefficients, or a single recycle loop (mixer, then splitter).

#include <QString>

#include <array>
#include <optional>

namespace fraction_coeff {

enum class Mode { Splitter, Recycle };

enum class Error { None, InStream, Fractions, SumAboveOne, FreshFeed, Alpha, AlphaIsOne };

struct Inputs
{
    Mode mode = Mode::Splitter;
    QString inStream;
    std::array<QString, 4> fractions;
    QString fresh, alpha;
};

struct Results
{
    Error error = Error::None;
    std::optional<double> sumAlpha;
    std::array<std::optional<double>, 4> outs;
    std::optional<double> remaining;
    std::optional<double> alpha, recycle, mixer, product;
};

// Validates the active template's inputs in their order and computes its results; the other
// template's results stay empty. Fractions and α are limited to 0..1; Σα may exceed 1 by 1e-7.
Results calculate(const Inputs &in);

// The page's numbers: a decimal comma, trailing zeros dropped, "-" when missing or not finite.
QString fmt(std::optional<double> value, int decimals = 4);

// The unit label: the field's text trimmed, "-" when that leaves nothing.
QString unitLabel(const QString &unitText);

} // namespace fraction_coeff
