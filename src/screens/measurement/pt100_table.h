#pragma once

// The Pt100 reference table: the resistance of a 100 ohm platinum sensor (IEC 60751) for every
// tenth of a degree from -50.0 to 850.0 °C.

#include <vector>

struct Pt100Row
{
    double temp; // °C, the double nearest to the one-decimal value
    double res;  // Ω, rounded to four decimals
};

// 9001 rows of rising temperature and resistance, row k at (k - 500) / 10 °C; built at the
// first read and the same list ever after.
const std::vector<Pt100Row> &pt100Table();
