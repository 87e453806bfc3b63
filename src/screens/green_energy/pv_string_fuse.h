#pragma once

// String fuses against back-feed: the design currents, whether the strings need fuses and the
// standard ratings to fit.

#include <QList>

namespace pv_fuse {

struct FuseDesign
{
    double iscDesign = 0;    // Isc × 1.25
    double arrayCurrent = 0; // Np × Isc_design
    double backfeed = 0;     // (Np − 1) × Isc_design
    bool fuseNeeded = false;
    double stringFuse = 0;
    bool stringFuseLimited = false; // the next rating was above the module's maximum, so that maximum
    double mainFuse = 0;
    // The current exceeds the largest rating, which is named all the same.
    bool stringAboveLargest = false;
    bool arrayAboveLargest = false;

    // Whether the currents are numbers (an input at the edge of the range of numbers may overflow).
    bool finite() const;
};

FuseDesign design(const QList<double> &ratings, double isc, qint64 np, double moduleMaxFuse);

} // namespace pv_fuse
