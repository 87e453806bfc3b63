#pragma once

// The tachometer pulses-per-revolution check: the mechanical method (pulses counted during a
// gate at a reference speed) and the instrumental one (pulse frequency or period), with the
// actual PPR, scale factors, uncertainties and a suggestion.

#include <QString>

#include <functional>

namespace tacho_ppr {

// Every input as read; not a number where a field is blank or unreadable.
struct Inputs
{
    double rpmRef, gate, pulses, freq, period, rpmMeas, pprNominal, ppm, average, tbFreq, tick;
};

// The catalogue text speed_msg_<n>.
using Texts = std::function<QString(int n)>;

// The tags before the two methods' section heads, in the page's language.
struct Tags
{
    QString mechanical, instrumental;
};

// The result text, ended by a line feed.
QString resultText(const Inputs &in, const Texts &text, const Tags &tags);

} // namespace tacho_ppr
