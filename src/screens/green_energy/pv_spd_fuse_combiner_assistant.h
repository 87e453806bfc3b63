#pragma once

// SPD, fuse and combiner assistant: string fuse rating, SPD type and Ucpv, AC current, and the
// notes on voltage margin, earthing and lightning.

#include <QList>

namespace pv_spd_fuse {

enum class EarthingSystem { tt, tn, it };
enum class InverterType { transformerless, transformerIsolated };
enum class SiteLightningRisk { normal, high };

// The 12 standard gPV string fuse ratings, 6 to 40 A.
const QList<double> &standardFuses();

struct Inputs
{
    qint64 strings = 1;
    double isc = 0;
    double vocCold = 0;
    double invMax = 0;
    double acPowerKw = 0;
    double acVoltage = 0;
    qint64 phases = 3;
    SiteLightningRisk risk = SiteLightningRisk::normal;
    bool lps = false;
};

enum class VoltageNote { none, over, close };

struct Advice
{
    double fuseCurrent = 0; // 1.25 × Isc
    double fuse = 0;        // the standard rating to start from
    bool fuseAboveLargest = false;
    bool fusingOptional = false; // fewer than 3 strings
    bool type12 = false;
    double ucpv = 0;
    VoltageNote voltageNote = VoltageNote::none;
    double acCurrent = 0;
    bool combiner = false; // 2 strings or more
    bool lightningCheck = false;
};

Advice advise(const Inputs &in);

} // namespace pv_spd_fuse
