/*
 * Defines the shapes and materials of the weight calculator and does its arithmetic without
 * touching any widget. recalc() parses the typed texts, checks them, has computeVolumeM3() work
 * out the volume in cubic metres, then multiplies by the density and, for shapes with a length,
 * divides by it. Field keys tie it together: the same key names an input in the shape list, a
 * value in the maps and the place of an error. The shape list must follow the order of ShapeType,
 * because shape() looks a shape up by position.
 */
#include "screens/metal/weight_calculator.h"

#include "core/compare.h"
#include "core/decimal_text.h"

#include <cmath>
#include <numbers>

namespace weight {

namespace {

using L = AppLocalizations;

// The key identifies the value in the maps, while the symbol is just what the user sees; they
// differ for the triangular bar (TriB and b). Every field made here is required.
InputFieldDef field(const char16_t *key, CatalogueText label, const char16_t *symbol, CatalogueText hint)
{
    return {QString::fromUtf16(key), label, QString::fromUtf16(symbol), hint, true};
}

// The fields that recur with the same label and example.
InputFieldDef length(CatalogueText hint = &L::weight_msg_69) { return field(u"L", &L::weight_msg_26, u"L", hint); }
InputFieldDef thickness(CatalogueText hint = &L::weight_msg_71) { return field(u"t", &L::weight_msg_28, u"t", hint); }
InputFieldDef outer() { return field(u"D", &L::weight_msg_29, u"D", &L::weight_msg_72); }
// The keys d and D are separate, as QString compares with case.
InputFieldDef inner() { return field(u"d", &L::weight_msg_30, u"d", &L::weight_msg_73); }
InputFieldDef height(CatalogueText hint) { return field(u"H", &L::weight_msg_32, u"H", hint); }
InputFieldDef sideA() { return field(u"A", &L::weight_msg_35, u"A", &L::weight_msg_72); }
InputFieldDef sideB() { return field(u"B", &L::weight_msg_36, u"B", &L::weight_msg_78); }
// Shares the key B with sideB() under another label and hint, so the formulas read both with the
// same lookup.
InputFieldDef flangeWidth() { return field(u"B", &L::weight_msg_44, u"B", &L::weight_msg_87); }
InputFieldDef web() { return field(u"Tw", &L::weight_msg_45, u"Tw", &L::weight_msg_85); }
InputFieldDef flange() { return field(u"Tf", &L::weight_msg_46, u"Tf", &L::weight_msg_86); }

double metres(double value, UnitSystem unit)
{
    // An inch is exactly 0.0254 m, so 25.4 in mm and 1 in inches both give 0.0254.
    return unit == UnitSystem::mm ? value / 1000.0 : value * 0.0254;
}

} // namespace

bool ShapeDef::hasInput(const QString &key) const
{
    for (const InputFieldDef &in : inputs)
        if (in.key == key)
            return true;
    return false;
}

// A new shape must be inserted at the position of its ShapeType value, and each key its formula
// reads in computeVolumeM3() must be among its inputs.
const std::vector<ShapeDef> &shapes()
{
    using enum ShapeType;
    using enum ShapeCategory;
    const QString dish = u"soup_kitchen"_qs;
    const QString taper = u"details"_qs; // the frustum and the triangular bar
    // Built once and not changed afterwards, so pointers and references to its elements stay valid
    // for the rest of the run.
    static const std::vector<ShapeDef> all = {
        {plate, basic, &L::weight_msg_48, u"crop_16_9"_qs,
         {length(), field(u"W", &L::weight_msg_27, u"W", &L::weight_msg_70), thickness()}, u"V = L · W · t"_qs},
        {ring, basic, &L::weight_msg_49, u"donut_small"_qs, {outer(), inner(), thickness()},
         u"V = (π/4) · (D² − d²) · t"_qs},
        {dishTori10, basic, &L::weight_msg_88, dish, {outer(), thickness()}, u"≈ (π/20) · D³"_qs},
        {dishEllipsoidal2to1, basic, &L::weight_msg_89, dish, {outer(), thickness()}, u"V = (π/24) · D³"_qs},
        {dishFlat, basic, &L::weight_msg_90, dish, {outer(), thickness()}, u"V = (π/4) · D² · t"_qs},
        {dishSemiElliptical, basic, &L::weight_msg_91, dish, {outer(), thickness()}, u"≈ (π/18) · D³"_qs},
        {dishHemispherical, basic, &L::weight_msg_92, dish, {outer(), thickness()}, u"V = (π/12) · D³"_qs},
        {frustumCone, basic, &L::weight_msg_51, taper,
         {field(u"D1", &L::weight_msg_33, u"D1", &L::weight_msg_76), field(u"D2", &L::weight_msg_34, u"D2", &L::weight_msg_77),
          height(&L::weight_msg_75)},
         u"V = (π·h/12) · (D1² + D1·D2 + D2²)"_qs},
        {roofCone, basic, &L::weight_msg_52, u"change_history"_qs, {outer(), height(&L::weight_msg_75)},
         u"V = (π/12) · D² · h"_qs},
        {rodRoundBar, pipesBars, &L::weight_msg_53, u"circle"_qs, {outer(), length()}, u"V = (π/4) · D² · L"_qs},
        {hollowRoundPipe, pipesBars, &L::weight_msg_54, u"trip_origin"_qs, {outer(), inner(), length()},
         u"V = (π/4) · (D² − d²) · L"_qs},
        {rectSquareBar, pipesBars, &L::weight_msg_55, u"rectangle"_qs, {sideA(), sideB(), length()}, u"V = A · B · L"_qs},
        {rectSquareHollow, pipesBars, &L::weight_msg_56, u"check_box_outline_blank"_qs,
         {sideA(), sideB(), field(u"a", &L::weight_msg_37, u"a", &L::weight_msg_79),
          field(u"b", &L::weight_msg_38, u"b", &L::weight_msg_80), length()},
         u"V = (A·B − a·b) · L"_qs},
        {hexBar, pipesBars, &L::weight_msg_57, u"hexagon"_qs,
         {field(u"S", &L::weight_msg_39, u"S", &L::weight_msg_80), length()}, u"Area = (3√3/2) · s²,  V = Area · L"_qs},
        {triangularBar, pipesBars, &L::weight_msg_58, taper,
         {field(u"TriB", &L::weight_msg_40, u"b", &L::weight_msg_78),
          field(u"TriH", &L::weight_msg_41, u"h", &L::weight_msg_81), length()},
         u"Area = (b·h)/2,  V = Area · L"_qs},
        {angleSection, profiles, &L::weight_msg_59, u"square_foot"_qs,
         {field(u"A", &L::weight_msg_42, u"A", &L::weight_msg_72), field(u"B", &L::weight_msg_43, u"B", &L::weight_msg_72),
          thickness(&L::weight_msg_83), length(&L::weight_msg_82)},
         u"Area ≈ A·t + B·t − t²,  V = Area · L"_qs},
        {channelSection, profiles, &L::weight_msg_60, u"data_array"_qs,
         {height(&L::weight_msg_84), flangeWidth(), web(), flange(), length(&L::weight_msg_82)},
         u"Area ≈ H·Tw + 2·B·Tf − 2·Tw·Tf,  V = Area · L"_qs},
        {teeSection, profiles, &L::weight_msg_61, u"title"_qs,
         {field(u"H", &L::weight_msg_47, u"H", &L::weight_msg_84), flangeWidth(), web(), flange(), length(&L::weight_msg_82)},
         u"Area ≈ B·Tf + H·Tw − Tw·Tf,  V = Area · L"_qs},
        {iBeamSection, profiles, &L::weight_msg_62, u"view_day"_qs,
         {height(&L::weight_msg_75), field(u"B", &L::weight_msg_44, u"B", &L::weight_msg_84), web(), flange(),
          length(&L::weight_msg_82)},
         u"Area ≈ 2·B·Tf + H·Tw − 2·Tw·Tf,  V = Area · L"_qs},
    };
    return all;
}

const ShapeDef &shape(ShapeType type)
{
    // The enum value is the index: ring is 1 and picks the second entry. There is no range check.
    return shapes()[std::size_t(type)];
}

// Keeps the list order and returns pointers into the static list, not copies: 9 basic shapes, 6
// pipes and bars, 4 profiles.
std::vector<const ShapeDef *> shapesByCategory(ShapeCategory category)
{
    std::vector<const ShapeDef *> out;
    for (const ShapeDef &s : shapes())
        if (s.category == category)
            out.push_back(&s);
    return out;
}

ShapeCategory categoryOfTab(int tab)
{
    return tab == 0 ? ShapeCategory::basic : tab == 1 ? ShapeCategory::pipesBars : ShapeCategory::profiles;
}

const std::vector<MaterialDef> &materials()
{
    // The position is the index by which the screen selects a material. The custom entry's 7850 is
    // the same figure density() falls back to.
    static const std::vector<MaterialDef> all = {
        {&L::weight_msg_63, 7850, false}, {&L::weight_msg_64, 8000, false}, {&L::weight_msg_65, 2700, false},
        {&L::weight_msg_66, 8500, false}, {&L::weight_msg_67, 8960, false}, {&L::weight_msg_68, 7850, true},
    };
    return all;
}

std::optional<double> parse(const QString &text)
{
    return core::parseDecimalComma(text.trimmed());
}

double density(const MaterialDef &material, const QString &densityText)
{
    // For a listed material the typed text is not looked at.
    if (!material.isCustom)
        return material.density;
    const std::optional<double> typed = parse(densityText);
    // Empty or unreadable text, zero and negative numbers all end in 7850, so the result does not
    // vanish while a density is being typed.
    return typed && *typed > 0 ? *typed : 7850.0;
}

// Expects values that recalc() has already found to be above zero; it checks just how the sizes
// relate to each other. Everything is in metres from the first lookup on, so no formula depends on
// the unit.
std::optional<double> computeVolumeM3(ShapeType type, const std::map<QString, double> &values, UnitSystem unit,
                                      std::map<QString, CatalogueText> &errors)
{
    // Looks a value up and converts it to metres. An absent key counts as 0 instead of throwing,
    // so a misspelt key shows up as a zero factor, not as an error.
    auto v = [&](const char16_t *key) {
        const auto it = values.find(QString::fromUtf16(key));
        return it == values.end() ? 0.0 : metres(it->second, unit);
    };
    auto atMost = [](double a, double b) { return core::lessOrEqual12(a, b); };
    constexpr double pi = std::numbers::pi;
    using enum ShapeType;
    switch (type) {
    case plate:
        return v(u"L") * v(u"W") * v(u"t");
    case ring:
    case hollowRoundPipe: {
        const double D = v(u"D"), d = v(u"d");
        // An inner diameter that reaches the outer one leaves no wall, and a larger one would make
        // the volume negative.
        if (atMost(D, d)) {
            errors[u"d"_qs] = &L::weight_msg_21;
            return std::nullopt;
        }
        // Ring and pipe differ in the last factor alone, thickness or length. A pipe of D 100, d
        // 80 and L 1000 mm gives π/4 · (0.01 − 0.0064) · 1 = 0.002827 m³.
        return pi / 4 * (D * D - d * d) * (type == ring ? v(u"t") : v(u"L"));
    }
    case dishTori10:
        // The factor is π/20, as in the shape's formula text; the next dishes use π/24, π/18 and
        // π/12 the same way. A D of 1000 mm gives 0.157080 m³.
        return 0.15707963267948966 * std::pow(v(u"D"), 3);
    case dishEllipsoidal2to1:
        return 0.1308996938995747 * std::pow(v(u"D"), 3);
    case dishFlat:
        return pi / 4 * v(u"D") * v(u"D") * v(u"t");
    case dishSemiElliptical:
        return 0.17453292519943295 * std::pow(v(u"D"), 3);
    case dishHemispherical:
        return 0.2617993877991494 * std::pow(v(u"D"), 3);
    case frustumCone: {
        const double D1 = v(u"D1"), D2 = v(u"D2");
        // With D1 equal to D2 the bracket becomes 3·D² and the formula turns into that of a
        // cylinder, π/4 · D² · H.
        return pi * v(u"H") / 12 * (D1 * D1 + D1 * D2 + D2 * D2);
    }
    case roofCone:
        return pi / 12 * v(u"D") * v(u"D") * v(u"H");
    case rodRoundBar:
        return pi / 4 * v(u"D") * v(u"D") * v(u"L");
    case rectSquareBar:
        return v(u"A") * v(u"B") * v(u"L");
    case rectSquareHollow: {
        const double A = v(u"A"), B = v(u"B"), a = v(u"a"), b = v(u"b");
        // The first failed check returns, so when both inner sides are too large the message
        // appears under a first, and under b once a is corrected.
        if (atMost(A, a)) {
            errors[u"a"_qs] = &L::weight_msg_22;
            return std::nullopt;
        }
        if (atMost(B, b)) {
            errors[u"b"_qs] = &L::weight_msg_22;
            return std::nullopt;
        }
        return (A * B - a * b) * v(u"L");
    }
    case hexBar:
        // The area of a regular hexagon whose side is S: a side of 20 mm gives about 1039 mm².
        return 3 * std::sqrt(3.0) / 2 * v(u"S") * v(u"S") * v(u"L");
    case triangularBar:
        return v(u"TriB") * v(u"TriH") / 2 * v(u"L");
    case angleSection: {
        const double A = v(u"A"), B = v(u"B"), t = v(u"t");
        // The thickness must stay below both legs, or the section would no longer be an angle.
        if (atMost(A, t) || atMost(B, t)) {
            errors[u"t"_qs] = &L::weight_msg_22;
            return std::nullopt;
        }
        // The corner square lies in both legs and is taken off once: legs of 50 and a thickness of
        // 5 give 250 + 250 − 25 = 475 mm².
        return (A * t + B * t - t * t) * v(u"L");
    }
    case channelSection:
    case teeSection:
    case iBeamSection: {
        const double H = v(u"H"), B = v(u"B"), Tw = v(u"Tw"), Tf = v(u"Tf");
        // Both checks run before returning, so a flange error and a web error can show at the same
        // time.
        bool failed = false;
        if (atMost(H, type == iBeamSection ? 2 * Tf : Tf)) {
            errors[u"Tf"_qs] = type == iBeamSection ? &L::weight_msg_25 : &L::weight_msg_24;
            failed = true;
        }
        if (atMost(B, Tw)) {
            errors[u"Tw"_qs] = &L::weight_msg_23;
            failed = true;
        }
        if (failed)
            return std::nullopt;
        // The web is counted over the full height, so its overlap with each flange is subtracted.
        // H 100, B 50, Tw 5 and Tf 8 give 500 + 800 − 80 = 1220 mm².
        if (type == channelSection)
            return (H * Tw + 2 * B * Tf - 2 * Tw * Tf) * v(u"L");
        // One flange, so one overlap: the same sizes give 400 + 500 − 40 = 860 mm².
        if (type == teeSection)
            return (B * Tf + H * Tw - Tw * Tf) * v(u"L");
        return (2 * B * Tf + H * Tw - 2 * Tw * Tf) * v(u"L");
    }
    }
    // Reached just for a value outside the enum, since every case above returns.
    return std::nullopt;
}

// Returns early with whatever errors were found, leaving the three figures unset. A caller can
// therefore take an unset volume as "nothing to show".
Result recalc(const ShapeDef &shape, const std::map<QString, QString> &texts, UnitSystem unit, double densityKgM3)
{
    Result r;
    std::map<QString, double> values;
    bool missing = false;
    for (const InputFieldDef &in : shape.inputs) {
        const auto it = texts.find(in.key);
        // A key absent from the texts is treated like an empty field.
        const std::optional<double> value = parse(it == texts.end() ? QString() : it->second);
        if (!value) {
            // An empty or unreadable field blocks the result but gets no message; the loop goes on
            // so that the other fields are still checked.
            missing = true;
            continue;
        }
        if (*value <= 0)
            r.errors[in.key] = &L::weight_msg_20;
        values[in.key] = *value;
    }
    // Stops before the geometry checks, which make sense just for a full set of positive values.
    if (missing || !r.errors.empty())
        return r;
    // Geometric errors go straight into r.errors, so the return below carries them to the caller.
    const std::optional<double> volume = computeVolumeM3(shape.type, values, unit, r.errors);
    // Extreme inputs can overflow to infinity or underflow to 0; either way the result stays
    // empty.
    if (!volume || !std::isfinite(*volume) || !(*volume > 0))
        return r;
    const double mass = *volume * densityKgM3;
    std::optional<double> perMetre;
    // Shapes without the key L, such as the ring and the dishes, get no mass per metre.
    if (shape.hasInput(u"L"_qs)) {
        const double lengthM = metres(values[u"L"_qs], unit);
        // A tiny length can become 0 when converted to metres, and this keeps it out of the
        // division.
        if (lengthM > 0)
            perMetre = mass / lengthM;
    }
    // A product or quotient beyond a double gives no result rather than an infinity.
    if (!std::isfinite(mass) || (perMetre && !std::isfinite(*perMetre)))
        return r;
    // The figures are set together at the very end, so volume and mass are either both present or
    // both absent.
    r.volumeM3 = volume;
    r.massKg = mass;
    r.kgPerM = perMetre;
    return r;
}

QString formatValue(double value)
{
    const double a = std::fabs(value);
    // The magnitude picks the decimals, so small volumes keep useful digits: 1500 gives 1500.00,
    // 12.5 gives 12.500 and 0.25 gives 0.250000.
    const int decimals = !core::less12(a, 1000) ? 2 : !core::less12(a, 10) ? 3 : 6;
    return core::toFixed(value, decimals);
}

} // namespace weight
