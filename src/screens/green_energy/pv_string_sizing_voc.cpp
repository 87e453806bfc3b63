#include "screens/green_energy/pv_string_sizing_voc.h"

#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_string_voc {

Result calculate(const Inputs &in)
{
    Result r;
    const double kc = 1 + (in.siteTmin - 25) * in.vocTc / 100;
    double vc = in.vocStc * kc;
    if (!(vc > 0)) {
        r.warnings << Warning::VocLeZero;
        vc = in.vocStc;
    }
    r.coldVoc = vc * in.margin;
    const double kh = 1 + (in.moduleTmax - 25) * in.vocTc / 100;
    double vh = in.vmppStc * kh;
    if (!(vh > 0)) {
        r.warnings << Warning::VmppLeZero;
        vh = in.vmppStc;
    }
    r.hotVmpp = vh;
    r.maxSeriesVoc = pv::floorCount(in.invMaxDc / (vc * in.margin));
    r.minSeriesMppt = pv::ceilCount(in.mpptMin / vh);
    r.maxSeriesMppt = pv::floorCount(in.mpptMax / (in.vmppStc * kc));

    if (!r.maxSeriesVoc || !r.minSeriesMppt || !r.maxSeriesMppt) {
        // A count that cannot be formed gives no fit.
        r.status = Status::Unsuitable;
        return r;
    }
    const qint64 nVoc = *r.maxSeriesVoc;
    const qint64 nMin = *r.minSeriesMppt;
    const qint64 nMppt = *r.maxSeriesMppt;
    if (nVoc <= 0) {
        r.status = Status::Unsuitable;
        r.warnings << Warning::InvMaxDcLow;
    } else if (nMin > nVoc) {
        r.status = Status::Unsuitable;
        r.warnings << Warning::MpptMinExceedsMaxDc;
    } else if (std::min(nVoc, nMppt) < std::max<qint64>(nMin, 1)) {
        r.status = Status::Borderline;
        r.warnings << Warning::WeakOverlap;
    } else {
        r.status = Status::Ok;
    }
    return r;
}

std::optional<Range> recommendedRange(const Result &r)
{
    if (!r.maxSeriesVoc || !r.minSeriesMppt || !r.maxSeriesMppt)
        return std::nullopt;
    const qint64 lo = std::max<qint64>(*r.minSeriesMppt, 1);
    const qint64 hi = std::min(*r.maxSeriesVoc, *r.maxSeriesMppt);
    if (hi < lo)
        return std::nullopt;
    return Range{lo, hi};
}

} // namespace pv_string_voc
