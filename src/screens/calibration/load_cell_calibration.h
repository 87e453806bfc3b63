#pragma once

// The load cell (mV/V) calibration: a least-squares line through up to five points, the rated
// output at full scale, the largest linearity deviation, the corner test and the creep.

#include <QString>

#include <array>

namespace load_cell {

// Every input as read; not a number where a field is blank or unreadable.
struct Inputs
{
    double fsLoad, vExc;
    std::array<double, 5> load, output;
    double testLoad, centerY;
    std::array<double, 4> corner; // A to D
    double creepLoad, yT1, t1, yT2, t2;
};

// Catalogue texts of the result (load_msg_21 and load_msg_36 to load_msg_50).
struct Texts
{
    QString title, tooFewPoints, fitFailed, sensitivitySlope, unitLoad, offset, sensitivity, ratedOutput,
        maxDeviation, cornerNoData, cornerNoReference, corner, relativeToLoad, worstCorner, creepNoData,
        relativeToReading;
};

// The result text: the title line and the fit, corner and creep blocks, ended by a line feed.
QString resultText(const Inputs &in, const Texts &t);

} // namespace load_cell
