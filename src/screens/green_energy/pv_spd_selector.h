#pragma once

// DC surge protection pre-selection: need, type, minimum Ucpv, device count and placement.

namespace pv_spd {

enum class InstallArea { normal, exposed };
enum class SpdType { type1, type2, type1plus2 };

struct Inputs
{
    double vocCold = 0;
    double invMax = 0;
    double distance = 0;
    double threshold = 0; // clamped to 1 .. 9999 m
    double factor = 1.2;
    bool lps = false;
    bool overhead = false;
    InstallArea area = InstallArea::normal;
};

enum class VoltageInfo { none, vocOverInverter, ucpvOverInverter };

struct Result
{
    bool longRun = false;
    bool required = false;
    SpdType type = SpdType::type2;
    double ucpv = 0;
    int count = 1;
    VoltageInfo info = VoltageInfo::none;
};

Result select(const Inputs &in);

} // namespace pv_spd
