#pragma once

// The combiner box builder: design currents, string and outgoing protection, DC isolator, DC
// surge protection and the box's protection degree.

#include "screens/green_energy/pv_string_fuse.h"

#include <QList>

namespace pv_combiner {

enum class CombinerLocation { roofNearArray, nearInverter };
enum class EarthingSystem { tn, tt, it };
enum class HasLps { no, yes };

// The 19 standard fuse ratings, 6 to 200 A.
const QList<double> &standardFuses();

struct Inputs
{
    qint64 np = 0;
    double isc = 0;
    double vocCold = 0;
    double invMaxDc = 0;
    double distance = 0;
    double moduleMaxFuse = 0;
    CombinerLocation location = CombinerLocation::roofNearArray;
    HasLps lps = HasLps::no;
};

enum class VoltageWarning { none, vocOverInverter, spdCloseToInverter };

struct Design
{
    pv_fuse::FuseDesign fuses;
    double isolatorVoltage = 0;
    double isolatorCurrent = 0;
    bool spdType12 = false;
    double ucpvMin = 0;
    bool spdBothEnds = false;
    VoltageWarning warning = VoltageWarning::none;
};

Design build(const Inputs &in);

} // namespace pv_combiner
