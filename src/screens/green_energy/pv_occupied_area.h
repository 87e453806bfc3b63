#pragma once

// Ground footprint of a rectangular block of module rows and its land-use figures.

#include <optional>

namespace pv_occ {

struct Inputs
{
    std::optional<double> length;   // m
    std::optional<double> width;    // m
    std::optional<double> tilt;     // degrees
    std::optional<double> perRow;   // modules per row
    std::optional<double> rows;     // number of rows
    std::optional<double> gap;      // m between modules in a row
    std::optional<double> pitch;    // m between rows
    std::optional<double> power;    // W per module
};

enum class Error { invalidInputs, positiveRequired };

struct Result
{
    double perRow = 0;      // N, whole
    double rows = 0;        // R, whole
    double modules = 0;     // N·R
    double length = 0;
    double width = 0;
    double tilt = 0;
    double power = 0;
    double moduleArea = 0;  // L·W, m²
    double projected = 0;   // m
    double kwp = 0;
    double blockWidth = 0;  // m
    double blockDepth = 0;  // m
    double area = 0;        // m²
    double totalModuleArea = 0; // m²
    double gcr = 0;
    double powerDensity = 0; // W/m²
    double landNeed = 0;     // m²/kWp
    double kwpPerHa = 0;
    bool pitchBelowProjection = false;
    bool gcrHigh = false;
    bool powerDensityHigh = false;
    // One row standing vertical covers no ground: the ratios to the footprint have no value.
    bool noFootprint = false;
};

struct Outcome
{
    std::optional<Error> error;
    Result result;
};

// A missing or non-finite value, a count that rounds below one or a negative gap gives
// invalidInputs. A figure of finite inputs may overflow (1e200 modules in each of 1e200 rows):
// it is left not finite, for the page to say so.
Outcome calculate(const Inputs &in);

} // namespace pv_occ
