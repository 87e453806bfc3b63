#pragma once

#include "core/ordered_json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace metal {

// The material families, in this order (the index of each value matters).
enum class MetalFamily {
    carbonSteel,
    alloySteel,
    toolSteel,
    stainless,
    castIron,
    aluminum,
    copperAlloy,
    nickelAlloy,
    titanium,
    polymer,
    composite,
    zinc,
    refractory,
    precious,
    nonMetal,
    unknown,
};

inline constexpr int kMetalFamilyCount = 16;

// Every family in its order.
QList<MetalFamily> allMetalFamilies();
// The value's name ("carbonSteel").
QString metalFamilyName(MetalFamily family);
// "MetalFamily." followed by the name.
QString metalFamilyText(MetalFamily family);

// The family of a free-text family word in any of the twelve languages (capitals, blanks and
// hyphens between words do not matter); `unknown` for anything else, none included.
MetalFamily metalFamilyFromString(const std::optional<QString> &text);

// The designations of one standard ("EN" -> "1.4301", "X5CrNi18-10").
using StandardEntry = std::pair<QString, QStringList>;

// One material of the database. Only fromJson makes one; reading never fails: a missing or
// malformed value takes its default.
class MaterialItem
{
public:
    static MaterialItem fromJson(const core::json::Value &object);
    // The 14 keys in their fixed order.
    core::json::Value toJson() const;
    // The JSON text of toJson().
    QString toString() const;

    const QString &id() const { return m_id; }
    const QString &name() const { return m_name; }
    MetalFamily family() const { return m_family; }
    const QStringList &aliases() const { return m_aliases; }
    // Upper-case keys in insertion order, each with at least one designation.
    const QList<StandardEntry> &standards() const { return m_standards; }
    // The designations of a standard; empty when it has none.
    QStringList standard(const QString &key) const;
    const QStringList &notes() const { return m_notes; }
    double densityGcm3() const { return m_densityGcm3; }
    std::optional<double> yieldMpa() const { return m_yieldMpa; }
    std::optional<double> tensileMpa() const { return m_tensileMpa; }
    bool magnetic() const { return m_magnetic; }
    const QStringList &tags() const { return m_tags; }
    const QString &weldability() const { return m_weldability; }
    const QString &machinability() const { return m_machinability; }
    const QString &tempClass() const { return m_tempClass; }

    bool operator==(const MaterialItem &other) const = default;

private:
    MaterialItem() = default;

    QString m_id;
    QString m_name;
    MetalFamily m_family = MetalFamily::unknown;
    QStringList m_aliases;
    QList<StandardEntry> m_standards;
    QStringList m_notes;
    double m_densityGcm3 = 0;
    std::optional<double> m_yieldMpa;
    std::optional<double> m_tensileMpa;
    bool m_magnetic = false;
    QStringList m_tags;
    QString m_weldability;
    QString m_machinability;
    QString m_tempClass;
};

// The text form of a JSON value: a text as itself, a number written without fraction or exponent
// as its digits, any other number as its shortest decimal ("2.0"), "true", "false", "null", an
// array or object as its JSON text.
QString jsonTextForm(const core::json::Value &value);

} // namespace metal
