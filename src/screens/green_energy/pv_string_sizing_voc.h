#pragma once

// String sizing by temperature-corrected voltages: cold Voc and hot Vmpp of one module and the
// series counts the inverter's limits allow.

#include <QList>

#include <optional>

namespace pv_string_voc {

struct Inputs
{
    double vocStc = 0;
    double vmppStc = 0;
    double vocTc = 0;   // %/°C
    double siteTmin = 0;
    double moduleTmax = 0;
    double margin = 1;  // 1 while the margin is off
    double invMaxDc = 0;
    double mpptMin = 0;
    double mpptMax = 0;
};

enum class Status { Ok, Borderline, Unsuitable };
enum class Warning { VocLeZero, VmppLeZero, InvMaxDcLow, MpptMinExceedsMaxDc, WeakOverlap };

struct Result
{
    double coldVoc = 0; // per module, with the margin
    double hotVmpp = 0;
    // A count is absent when its quotient is not a finite number in the 64-bit range.
    std::optional<qint64> maxSeriesVoc;
    std::optional<qint64> minSeriesMppt;
    std::optional<qint64> maxSeriesMppt;
    Status status = Status::Ok;
    QList<Warning> warnings;
};

Result calculate(const Inputs &in);

// The recommended range: from max(Nmin, 1) to min(Nvoc, Nmppt); nothing without an overlap.
struct Range
{
    qint64 lo = 0;
    qint64 hi = 0;
};
std::optional<Range> recommendedRange(const Result &r);

} // namespace pv_string_voc
