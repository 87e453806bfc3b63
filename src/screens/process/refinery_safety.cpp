/*
 * Supplies the chemical table with its translated texts, and the search, icons, tips and risk
 * scoring built on it. rows() holds figures and catalogue keys; getRefineryChemicals() turns them
 * into FuelChemical values for one language, and the search and evaluation functions work on those
 * values. Because translated strings are copied in, the list has to be built again after a
 * language change. The temperature and gas reading limits are compared after rounding, so rounding
 * noise does not move a value across a limit.
 */
#include "screens/process/refinery_safety.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>

namespace refinery {

namespace {

using Key = QString (AppLocalizations::*)() const;

// The Key members are pointers to catalogue methods rather than strings, so the static table does
// not freeze the language in use when it is first built.
struct Row
{
    const char16_t *id;
    Key name;
    Key category;
    const char16_t *keywords;
    std::optional<double> flash;
    const char16_t *flashText;
    const char16_t *aitText;
    std::optional<double> lel;
    std::optional<double> uel;
    std::optional<double> vapor;
    Key note;
    // getRefineryChemicals() copies these three into nfpaHealth, nfpaFlammability and
    // nfpaReactivity, in this order.
    int h;
    int f;
    int r;
};

using A = AppLocalizations;
constexpr std::nullopt_t none = std::nullopt;

const std::vector<Row> &rows()
{
    static const std::vector<Row> table{
        {u"lpg", &A::chem_lpg_name, &A::refsafe_cat_light, u"lpg propane propan butane bütan otogaz", -60,
         u"≈ –60°C", u"≈ 470°C", 2.0, 10.0, 1.5, &A::chem_lpg_note, 1, 4, 0},
        {u"gasoline", &A::chem_gasoline_name, &A::refsafe_cat_light, u"benzin gasoline mogas", -40, u"≈ –40°C",
         u"≈ 280°C", 1.4, 7.6, 3.0, &A::chem_gasoline_note, 1, 3, 0},
        {u"light_naphtha", &A::chem_light_naphtha_name, &A::refsafe_cat_light, u"nafta naphtha light nafta", -10,
         u"≈ –30…+10°C", u"≈ 250–300°C", 1.2, 7.0, 3.0, &A::chem_light_naphtha_note, 1, 3, 0},
        {u"heavy_naphtha", &A::chem_heavy_naphtha_name, &A::refsafe_cat_light, u"nafta naphtha heavy nafta", 20,
         u"≈ +10…+40°C", u"≈ 250–300°C", 1.0, 6.0, 3.5, &A::chem_heavy_naphtha_note, 1, 3, 0},
        {u"solvent_hc", &A::chem_solvent_name, &A::refsafe_cat_light, u"solvent thinner tiner white spirit", 25,
         u"≈ 0…40°C (tipik)", u"≈ 220–300°C", 1.0, 7.0, 3.0, &A::chem_solvent_note, 2, 3, 0},
        {u"kerosene", &A::chem_kerosene_name, &A::refsafe_cat_middle, u"kerosene jet fuel jp8 jp-8 kerosen", 50,
         u"≈ 38–72°C", u"≈ 210–245°C", 0.7, 5.0, 4.5, &A::chem_kerosene_note, 2, 2, 0},
        {u"diesel", &A::chem_diesel_name, &A::refsafe_cat_middle, u"diesel motorin mazot", 60, u"≥ 52°C (typ. 55–75°C)",
         u"≈ 210°C", 0.6, 7.5, 5.0, &A::chem_diesel_note, 2, 2, 0},
        {u"lgo", &A::chem_lgo_name, &A::refsafe_cat_middle, u"lgo light gas oil", 80, u"≈ 60–100°C", u"≈ 210–250°C",
         0.6, 6.5, 5.5, &A::chem_lgo_note, 2, 2, 0},
        {u"hgo", &A::chem_hgo_name, &A::refsafe_cat_heavy, u"hgo heavy gas oil", 120, u"≈ 90–150°C", u"≈ 230–300°C",
         none, none, none, &A::chem_hgo_note, 2, 1, 0},
        {u"lvgo", &A::chem_lvgo_name, &A::refsafe_cat_heavy, u"lvgo light vacuum gas oil", 150, u"≈ 120–200°C",
         u"≈ 250–320°C", none, none, none, &A::chem_lvgo_note, 2, 1, 0},
        {u"hvgo", &A::chem_hvgo_name, &A::refsafe_cat_heavy, u"hvgo heavy vacuum gas oil", 180, u"≈ 150–230°C",
         u"≈ 260–340°C", none, none, none, &A::chem_hvgo_note, 2, 1, 0},
        {u"fueloil", &A::chem_fueloil_name, &A::refsafe_cat_heavy, u"fuel oil hfo ifo mfo foil", 80, u"≈ 60–110°C",
         u"≈ 240–300°C", none, none, none, &A::chem_fueloil_note, 2, 2, 0},
        {u"crude", &A::chem_crude_name, &A::refsafe_cat_general, u"crude ham petrol", 30, u"Değişken", u"≈ 230–300°C",
         none, none, none, &A::chem_crude_note, 2, 2, 0},
        {u"condensate", &A::chem_condensate_name, &A::refsafe_cat_general, u"condensate kondensat", -10,
         u"≈ –20…+20°C", u"≈ 230–300°C", 1.2, 7.0, 3.0, &A::chem_condensate_note, 1, 3, 0},
        {u"hydrogen", &A::chem_hydrogen_name, &A::refsafe_cat_gas, u"hydrogen h2 hidrojen", none, u"Gaz – N/A",
         u"≈ 500–585°C", 4.0, 75.0, 0.07, &A::chem_hydrogen_note, 0, 4, 0},
        {u"h2s", &A::chem_h2s_name, &A::refsafe_cat_toxic, u"h2s hydrogen sulfide hidrojen sülfür", none, u"Gaz – N/A",
         u"≈ 260°C", 4.3, 45.5, 1.2, &A::chem_h2s_note, 4, 4, 0},
    };
    return table;
}

// a ≥ b after rounding to 12 significant digits.
bool atLeast(double a, double b)
{
    // The NaN test is needed because a negated plain less-than is true for NaN; here NaN reaches
    // no limit.
    return !std::isnan(a) && !core::less12(a, b);
}

bool isGas(const FuelChemical &c)
{
    // Hydrogen and H2S pass, and callers may then read both limits without checking them. LPG
    // carries a flash point of -60, so it does not count as a gas here and is scored by
    // temperature.
    return !c.flashPointC && c.lel && c.uel;
}

// The table's flash-point text in the page's language: its few words ("tipik", "Değişken", "Gaz")
// from the catalogue, its figures as they stand.
QString flashTextIn(const QString &text, const AppLocalizations &l)
{
    // Compared with the literal words in the table, so a change there must be repeated here. The
    // leading space belongs to the suffix: "≈ 0…40°C (tipik)" passes "≈ 0…40°C" on to the
    // catalogue.
    static const QString typical = u" (tipik)"_qs;
    if (text.endsWith(typical))
        return l.refsafe_flash_typical(text.chopped(typical.size()));
    if (text == u"Değişken")
        return l.refsafe_flash_variable();
    if (text == u"Gaz – N/A")
        return l.refsafe_flash_gas();
    return text;
}

} // namespace

std::vector<FuelChemical> getRefineryChemicals(const AppLocalizations &l)
{
    std::vector<FuelChemical> out;
    for (const Row &r : rows()) {
        FuelChemical c;
        c.id = QString::fromUtf16(r.id);
        c.name = (l.*r.name)();
        c.category = (l.*r.category)();
        c.keywords = QString::fromUtf16(r.keywords);
        c.flashPointC = r.flash;
        c.flashText = flashTextIn(QString::fromUtf16(r.flashText), l);
        c.aitText = QString::fromUtf16(r.aitText);
        c.lel = r.lel;
        c.uel = r.uel;
        c.vaporDensity = r.vapor;
        c.note = (l.*r.note)();
        c.nfpaHealth = r.h;
        c.nfpaFlammability = r.f;
        c.nfpaReactivity = r.r;
        out.push_back(c);
    }
    return out;
}

std::vector<FuelChemical> searchChemicals(const std::vector<FuelChemical> &table, const QString &query)
{
    const QString q = query.trimmed().toLower();
    std::vector<FuelChemical> out;
    // The whole query is one substring to find, not a set of words: "light gas oil" finds lgo by
    // its keywords. An empty query keeps everything.
    for (const FuelChemical &c : table)
        if (q.isEmpty() || (c.name + u' ' + c.category + u' ' + c.keywords).toLower().contains(q))
            out.push_back(c);
    // Groups by translated category name, so the order of groups can change with the language; the
    // stable sort keeps the incoming order inside a group.
    std::stable_sort(out.begin(), out.end(), [](const FuelChemical &a, const FuelChemical &b) {
        return QStringView(a.category).compare(QStringView(b.category), Qt::CaseSensitive) < 0;
    });
    return out;
}

QString categoryIcon(const QString &category)
{
    // Works on the translated category, hence a Turkish and an English fragment in each test. The
    // first match wins, and anything else gets the factory icon.
    const QString c = category.toLower();
    if (c.contains(u"gaz") || c.contains(u"gas"))
        return u"bubble_chart"_qs;
    if (c.contains(u"hafif") || c.contains(u"light"))
        return u"local_fire_department"_qs;
    if (c.contains(u"orta") || c.contains(u"middle"))
        return u"oil_barrel"_qs;
    return u"factory"_qs;
}

QString bigIcon(const FuelChemical &chem)
{
    const QString c = chem.category.toLower();
    if (c.contains(u"gaz") || c.contains(u"gas"))
        return u"bubble_chart"_qs;
    if (chem.id == u"hydrogen")
        return u"flash_on"_qs;
    if (chem.id == u"h2s")
        return u"dangerous"_qs;
    return u"local_gas_station"_qs;
}

Tip fieldTip(const FuelChemical &chem)
{
    // The two ids are tested first because neither row has a flash point, and both would otherwise
    // end as GasGeneric. After that -40 gives FlashBelow0, 20 and exactly 40 give FlashLowMid, and
    // 60 gives HeavyGeneric.
    if (chem.id == u"h2s")
        return Tip::H2s;
    if (chem.id == u"hydrogen")
        return Tip::H2;
    if (!chem.flashPointC)
        return Tip::GasGeneric;
    if (*chem.flashPointC < 0)
        return Tip::FlashBelow0;
    if (*chem.flashPointC <= 40)
        return Tip::FlashLowMid;
    return Tip::HeavyGeneric;
}

QString shortest(double value)
{
    return core::shortestDecimal(value);
}

QString explosiveLimits(const FuelChemical &chem)
{
    // Both limits are required for a range; gasoline reads 1.4 – 7.6 %.
    if (!chem.lel || !chem.uel)
        return u"—"_qs;
    return shortest(*chem.lel) + u" – "_qs + shortest(*chem.uel) + u" %"_qs;
}

QString vaporDensity(const FuelChemical &chem)
{
    return chem.vaporDensity ? core::toFixed(*chem.vaporDensity, 2) : u"—"_qs;
}

RiskResult evaluateRisk(const FuelChemical &chem, bool enclosed, bool hotWork, double t)
{
    RiskResult r;
    int s = 0;
    const bool gas = isGas(chem);
    if (gas) {
        s += 3;
    } else if (chem.flashPointC) {
        const double fp = *chem.flashPointC;
        // This test and the next add up: at or above the flash point both hold, giving 5, and
        // within 10 degrees below it only the second does, giving 2. Diesel, with 60, gets 5 at 60
        // and 2 at 55.
        if (atLeast(t, fp))
            s += 3;
        if (atLeast(t, fp - 10))
            s += 2;
        if (core::less12(t, fp - 20))
            s += 1;
    }
    if (enclosed)
        s += 2;
    if (hotWork)
        s += 3;
    if (chem.nfpaFlammability >= 3)
        s += 2;
    else if (chem.nfpaFlammability == 2)
        s += 1;
    if (chem.id == u"h2s")
        s += 3;
    r.score = s;
    // Tested from the top down. H2S collects 3 as a gas, 2 for flammability 4 and 3 for its id, so
    // it is critical at 8 even in the open without hot work; hydrogen stops at 5 there, medium.
    r.level = s >= 8 ? RiskLevel::critical : s >= 6 ? RiskLevel::high : s >= 4 ? RiskLevel::medium : RiskLevel::low;

    // Pushed first so that the H2S line heads the list.
    if (chem.id == u"h2s")
        r.bullets.push_back({Bullet::H2sPrefix, {}, {}});
    if (gas) {
        r.bullets.push_back({Bullet::Gas1, {}, {}});
        r.bullets.push_back({Bullet::Gas2, shortest(*chem.lel), shortest(*chem.uel)});
    } else if (chem.flashPointC) {
        const double fp = *chem.flashPointC;
        r.bullets.push_back({Bullet::FpLine, chem.flashText, core::toFixed(t, 1)});
        // Uses the same limits as the score: with a flash point of 60, FpHigh starts at 60, FpNear
        // at 50, and lower temperatures give FpLow.
        r.bullets.push_back({atLeast(t, fp) ? Bullet::FpHigh : atLeast(t, fp - 10) ? Bullet::FpNear : Bullet::FpLow, {}, {}});
    }
    r.bullets.push_back({enclosed ? Bullet::Enclosed : Bullet::Open, {}, {}});
    r.bullets.push_back({hotWork ? Bullet::HotWork : Bullet::NoHotWork, {}, {}});
    return r;
}

double readOr(const QString &text, double fallback)
{
    const std::optional<double> v = core::parseDecimalComma(text);
    return v && std::isfinite(*v) ? *v : fallback;
}

RiskLevel lelLevel(double reading)
{
    // Tested from the highest limit down, and a limit itself belongs to the upper level: 20 is
    // high, 19.9 medium.
    if (atLeast(reading, 40))
        return RiskLevel::critical;
    if (atLeast(reading, 20))
        return RiskLevel::high;
    if (atLeast(reading, 10))
        return RiskLevel::medium;
    return RiskLevel::low;
}

} // namespace refinery
