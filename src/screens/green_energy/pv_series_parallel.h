#pragma once

// Series and parallel layout of identical modules at standard test conditions.

namespace pv_series_parallel {

struct Module
{
    double voc = 0;
    double isc = 0;
    double vmp = 0;
    double imp = 0;
};

struct Array
{
    double voc = 0;
    double isc = 0;
    double vmp = 0;
    double imp = 0;
    double pmp = 0;
};

Array combine(const Module &m, long long ns, long long np);

} // namespace pv_series_parallel
