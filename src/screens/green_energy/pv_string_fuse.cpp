#include "screens/green_energy/pv_string_fuse.h"

#include "core/compare.h"
#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_fuse {

bool FuseDesign::finite() const
{
    return std::isfinite(iscDesign) && std::isfinite(arrayCurrent) && std::isfinite(backfeed);
}

FuseDesign design(const QList<double> &ratings, double isc, qint64 np, double moduleMaxFuse)
{
    FuseDesign d;
    const double n = double(np);
    d.iscDesign = isc * 1.25;
    d.arrayCurrent = n * d.iscDesign;
    d.backfeed = (n - 1) * d.iscDesign;
    d.fuseNeeded = np >= 3 || core::greater12(d.backfeed, moduleMaxFuse);
    const double next = pv::nextStandardRating(ratings, d.iscDesign);
    d.stringFuseLimited = core::greater12(next, moduleMaxFuse);
    d.stringFuse = d.stringFuseLimited ? moduleMaxFuse : next;
    d.mainFuse = pv::nextStandardRating(ratings, d.arrayCurrent);
    d.stringAboveLargest = !d.stringFuseLimited && core::greater12(d.iscDesign, ratings.last());
    d.arrayAboveLargest = core::greater12(d.arrayCurrent, ratings.last());
    return d;
}

} // namespace pv_fuse
