#include "screens/process/chemical_density_table.h"

#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chem_density {

namespace {

double lerp(double x0, double y0, double x1, double y1, double x)
{
    const double dx = x1 - x0;
    if (std::abs(dx) < 1e-9)
        return y0;
    return y0 + (x - x0) / dx * (y1 - y0);
}

double clampOrTop(double v, double lo, double hi)
{
    if (std::isnan(v))
        return hi;
    return std::clamp(v, lo, hi);
}

} // namespace

std::vector<Chemical> getChemicals(const AppLocalizations &l10n)
{
    using Points = std::vector<TempRho>;
    return {
        {l10n.chem_msg_12(),
         Points{{0, 999.84}, {4, 1000}, {10, 999.7}, {20, 998.21}, {25, 997.05}, {30, 995.65}, {40, 992.22},
                {60, 983.2}, {80, 971.8}, {100, 958.4}}},
        {l10n.chem_msg_13(), Points{{0, 806}, {10, 798}, {20, 789}, {30, 781}, {40, 770}}},
        {l10n.chem_msg_14(), Points{{0, 805}, {10, 798}, {20, 792}, {30, 786}, {40, 780}}},
        {l10n.chem_msg_15(), Points{{0, 1260}, {10, 1258}, {20, 1261}, {30, 1250}, {40, 1240}}},
        {l10n.chem_msg_16(), Points{{0, 1040}, {10, 1036}, {20, 1032}, {30, 1028}, {40, 1024}}},
        {l10n.chem_msg_17(), Points{{0, 1027}, {20, 1020}, {40, 1012}}},
        {l10n.chem_msg_18(), Points{{0, 870}, {50, 840}, {100, 810}, {150, 780}, {200, 750}, {250, 720}, {300, 690}}},
        {l10n.chem_msg_19(), Points{{0, 920}, {50, 890}, {100, 860}, {150, 830}, {200, 800}}},
        {l10n.chem_msg_20(), Points{{0, 569}, {50, 547}, {100, 524}, {150, 502}, {200, 479}}},
        {l10n.chem_msg_21(), Points{{0, 752}, {50, 722}, {100, 693}, {150, 663}, {200, 633}}},
        {l10n.chem_msg_22(), Points{{0, 742}, {50, 712}, {100, 683}, {150, 654}, {200, 625}}},
        {l10n.chem_msg_23(), Points{{0, 813}, {50, 781}, {100, 749}, {150, 717}, {200, 685}}},
        {l10n.chem_msg_24(), Points{{0, 853}, {50, 820}, {100, 786}, {150, 753}, {200, 719}}},
        {l10n.chem_msg_25(), Points{{0, 884}, {50, 849}, {100, 814}, {150, 780}, {200, 745}}},
        {l10n.chem_msg_26(), Points{{0, 965}, {50, 927}, {100, 889}, {150, 851}, {200, 813}}},
        {l10n.chem_msg_27(), Points{{0, 1006}, {50, 966}, {100, 927}, {150, 887}, {200, 847}}},
        {l10n.chem_msg_28(), Points{{0, 1046}, {50, 1005}, {100, 964}, {150, 923}, {200, 882}}},
        {l10n.chem_msg_29(), Points{{0, 920}, {50, 900}, {100, 880}, {150, 860}, {200, 840}}},
        {l10n.chem_msg_30(), Points{{0, 945}, {50, 915}, {100, 885}, {150, 855}, {200, 825}}},
        {l10n.chem_msg_31(), Points{{0, 0.9}, {50, 0.75}, {100, 0.6}, {150, 0.5}, {200, 0.45}}},
        {l10n.chem_msg_32(), Points{{0, 0.09}, {50, 0.08}, {100, 0.07}, {150, 0.065}, {200, 0.06}}},
        {l10n.chem_msg_33(), Points{{20, 2070}, {50, 2000}, {100, 1950}, {150, 1900}, {200, 1850}}},
        {l10n.chem_msg_34(), Points{{0, 1530}, {20, 1500}, {40, 1470}, {60, 1440}, {80, 1410}}},
        {l10n.chem_msg_35(), Points{{0, 1080}, {20, 1070}, {40, 1060}, {80, 1040}}},
        {l10n.chem_msg_36(), Points{{0, 740}, {20, 720}, {40, 700}, {80, 680}}},
        {l10n.chem_msg_37(), Points{{0, 870}, {40, 855}, {80, 840}, {120, 825}}},
        {l10n.chem_msg_38(), Points{{0, 880}, {40, 860}, {80, 840}, {120, 820}}},
        {l10n.chem_msg_39(), Points{{0, 885}, {40, 870}, {80, 850}, {120, 830}}},
        {l10n.chem_msg_40(), Points{{0, 910}, {40, 895}, {80, 880}, {120, 865}}},
        {l10n.chem_msg_41(), Points{{0, 890}, {40, 875}, {80, 860}, {120, 845}}},
        {l10n.chem_compressor_oil(),
         Points{{0, 880}, {20, 868}, {40, 855}, {60, 842}, {80, 830}, {100, 817}}},
        {u"Fit / LGO (Light Gas Oil)"_qs, Points{{0, 850}, {20, 836}, {40, 822}, {60, 808}, {80, 794}, {100, 780}}},
        {l10n.chem_jet_a1(),
         Points{{-20, 825}, {0, 810}, {15, 798}, {30, 787}, {50, 771}, {80, 748}}},
        {l10n.chem_propylene_liquid(), Points{{-40, 613}, {-20, 584}, {0, 551}, {20, 514}, {40, 470}}},
        {l10n.chem_caustic_molten(), Points{{320, 1770}, {350, 1750}, {400, 1720}, {450, 1690}}},
        {l10n.chem_caustic_aqueous_20(), Points{{0, 1230}, {20, 1220}, {40, 1210}, {60, 1198}, {80, 1185}}},
        {l10n.chem_caustic_aqueous_30(), Points{{0, 1340}, {20, 1330}, {40, 1318}, {60, 1305}, {80, 1290}}},
        {l10n.chem_caustic_aqueous_50(), Points{{15, 1530}, {20, 1525}, {40, 1510}, {60, 1495}, {80, 1480}}},
        {u"MGO (Marine Gas Oil)"_qs, Points{{0, 890}, {15, 880}, {40, 863}, {60, 849}, {80, 835}}},
    };
}

double rhoAt(const std::vector<TempRho> &points, double t)
{
    if (points.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::vector<TempRho> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TempRho &a, const TempRho &b) { return a.t < b.t; });
    if (t <= sorted.front().t)
        return sorted.front().rho;
    if (t >= sorted.back().t)
        return sorted.back().rho;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const TempRho &p = sorted[i];
        const TempRho &q = sorted[i + 1];
        if (p.t <= t && t <= q.t)
            return lerp(p.t, p.rho, q.t, q.rho, t);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::vector<TempRho> buildTable(const std::vector<TempRho> &points, double tMin, double tMax, double step)
{
    const double lo = std::min(tMin, tMax);
    const double hi = std::max(tMin, tMax);
    const long long n = std::llround((hi - lo) / step);
    const long long last = std::max(n, 1LL);
    std::vector<TempRho> rows;
    rows.reserve(std::size_t(last + 1));
    for (long long i = 0; i <= last; ++i) {
        const double t = lo + double(i) * step;
        rows.push_back({t, rhoAt(points, t)});
    }
    return rows;
}

Range readRange(const QString &tMin, const QString &tMax, const QString &step)
{
    const double lo = process::readNumber(tMin).value_or(0);
    const double hi = process::readNumber(tMax).value_or(250);
    const double s = process::readNumber(step).value_or(10);
    return {clampOrTop(lo, -50, 250), clampOrTop(hi, -50, 250), clampOrTop(s, 0.1, 100)};
}

QString toCsv(const std::vector<TempRho> &rows)
{
    QString csv = u"Temp_C,Rho_kg_m3\n"_qs;
    for (const TempRho &row : rows)
        csv += core::toFixed(row.t, 1) + u',' + core::toFixed(row.rho, 3) + u'\n';
    return csv;
}

} // namespace chem_density
