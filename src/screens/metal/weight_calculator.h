#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace weight {

using CatalogueText = QString (AppLocalizations::*)() const;

enum class ShapeCategory { basic, pipesBars, profiles };

enum class ShapeType {
    plate,
    ring,
    dishTori10,
    dishEllipsoidal2to1,
    dishFlat,
    dishSemiElliptical,
    dishHemispherical,
    frustumCone,
    roofCone,
    rodRoundBar,
    hollowRoundPipe,
    rectSquareBar,
    rectSquareHollow,
    hexBar,
    triangularBar,
    angleSection,
    channelSection,
    teeSection,
    iBeamSection,
};

enum class UnitSystem { mm, inch };

struct InputFieldDef
{
    QString key;
    CatalogueText labelKey;
    QString symbol;
    CatalogueText hintKey;
    bool required = true;
};

struct ShapeDef
{
    ShapeType type;
    ShapeCategory category;
    CatalogueText titleKey;
    QString icon;
    std::vector<InputFieldDef> inputs;
    // The volume formula of the page's note, the same in every language.
    QString formula;

    bool hasInput(const QString &key) const;
};

struct MaterialDef
{
    CatalogueText nameKey;
    double density;
    bool isCustom;
};

// The 19 shapes in ShapeType order.
const std::vector<ShapeDef> &shapes();
const ShapeDef &shape(ShapeType type);
std::vector<const ShapeDef *> shapesByCategory(ShapeCategory category);
// Tab 0 shows the basic solids, 1 the pipes and bars, any other the profiles.
ShapeCategory categoryOfTab(int tab);

// Steel, stainless, aluminium, brass, copper and the custom entry.
const std::vector<MaterialDef> &materials();

// Trimmed, every "," read as "."; empty or unreadable: nothing.
std::optional<double> parse(const QString &text);

// The material's density; for the custom entry the typed density when above 0, else 7850.
double density(const MaterialDef &material, const QString &densityText);

struct Result
{
    // The message under each field that has one.
    std::map<QString, CatalogueText> errors;
    std::optional<double> volumeM3;
    std::optional<double> massKg;
    std::optional<double> kgPerM;
};

// The volume in m³ of the shape from its values in the unit, or nothing after recording a
// geometric error under its field.
std::optional<double> computeVolumeM3(ShapeType type, const std::map<QString, double> &values, UnitSystem unit,
                                      std::map<QString, CatalogueText> &errors);

// Inputs, errors and results of the shape from the typed texts (by field key).
Result recalc(const ShapeDef &shape, const std::map<QString, QString> &texts, UnitSystem unit, double densityKgM3);

// 2 decimals from a magnitude of 1000, 3 from 10, else 6.
QString formatValue(double value);

} // namespace weight
