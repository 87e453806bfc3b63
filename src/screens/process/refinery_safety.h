#pragma once

// The refinery fluids and gases with their fire data and NFPA 704 ratings, the list search, the
// quick risk score and the %LEL action level.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class AppLocalizations;

namespace refinery {

struct FuelChemical
{
    QString id;
    QString name;
    QString category;
    QString keywords;
    std::optional<double> flashPointC;
    QString flashText;
    QString aitText;
    std::optional<double> lel;
    std::optional<double> uel;
    std::optional<double> vaporDensity;
    QString note;
    int nfpaHealth = 0;
    int nfpaFlammability = 0;
    int nfpaReactivity = 0;
    QString nfpaSpecial;
};

// The sixteen rows in table order, names, categories and notes in the catalogue's language.
std::vector<FuelChemical> getRefineryChemicals(const AppLocalizations &l);

// The rows whose name, category and keywords hold the trimmed, lower-cased query, sorted by
// category text (stable).
std::vector<FuelChemical> searchChemicals(const std::vector<FuelChemical> &table, const QString &query);

// Material icon names of a list card and of the detail page.
QString categoryIcon(const QString &category);
QString bigIcon(const FuelChemical &chem);

enum class Tip { H2s, H2, GasGeneric, FlashBelow0, FlashLowMid, HeavyGeneric };
Tip fieldTip(const FuelChemical &chem);

// "2.0 – 10.0 %" or "—"; the vapour density with two decimals or "—".
QString explosiveLimits(const FuelChemical &chem);
QString vaporDensity(const FuelChemical &chem);
// The shortest form that reads back as the same value, whole numbers with ".0".
QString shortest(double value);

enum class RiskLevel { low, medium, high, critical };

enum class Bullet { H2sPrefix, Gas1, Gas2, FpLine, FpHigh, FpNear, FpLow, Enclosed, Open, HotWork, NoHotWork };

struct BulletLine
{
    Bullet key;
    QString arg1;
    QString arg2;
};

struct RiskResult
{
    RiskLevel level = RiskLevel::low;
    int score = 0;
    std::vector<BulletLine> bullets;
};

RiskResult evaluateRisk(const FuelChemical &chem, bool enclosed, bool hotWork, double temperature);

// A field's number (a comma read as the point), the fallback when empty, unreadable or not
// finite.
double readOr(const QString &text, double fallback);

RiskLevel lelLevel(double reading);

} // namespace refinery
