#pragma once

// The values each process tool page starts with. A page takes a fresh copy every time it is
// opened, so nothing typed on an earlier visit carries over. Number texts are kept as the page
// shows them (a point as decimal separator unless a tool says otherwise).

#include <QString>

namespace process::initial {

struct DpSqrtScaling
{
    bool txSqrt = false;  // square root in the transmitter
    bool lowCutOn = true; // low-flow cut-off in use
    QString lowCut = u"5"_qs;
    QString lrv = u"0"_qs;
    QString urv = u"100"_qs;
    QString maxFlow = u"100"_qs;
    QString dpUnit = u"kPa"_qs;
    QString flowUnit = u"m3/h"_qs;
    QString dpIn = u"25"_qs;
    QString maIn = u"12"_qs;
    QString flowIn = u"50"_qs;
    QString pctDpIn = u"25"_qs;
    QString pctFlowIn = u"50"_qs;
};

// Every field of the PID tuning wizard starts empty, with no status text.
struct PidTuningWizard
{
    QString kp, ti, td, ku, pu;
};

// The dead-time page opens in stopwatch mode, both optional corrections off, every field empty;
// the stopwatch is new, stopped at zero, and no mark is set.
struct DeadTime
{
    bool manualMode = false;
    bool useTau = false;
    bool useDamping = false;
    QString t0, t1, tau, damping;
};

struct HeatPowerDeltaT
{
    int fluidIndex = 0; // water
    bool manualCp = false;
    QString cp = u"4.18"_qs;
    QString flow = u"10000"_qs;
    QString dt = u"10"_qs;
};

} // namespace process::initial
