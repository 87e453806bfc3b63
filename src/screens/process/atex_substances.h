#pragma once

// The hazardous-area helper's substance presets: the built-in gases and dusts, their stored
// JSON form, reading a stored list (older entry form included) and the list's order.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

namespace atex {

struct SubstancePreset
{
    QString id;
    std::optional<QString> customName{};
    std::optional<double> gasAitC{};
    std::optional<double> dustCloudAitC{};
    std::optional<double> dustLayerAitC{};
    // Members this version does not know (written by a newer one), written back after the five.
    QJsonObject otherMembers{};

    bool operator==(const SubstancePreset &) const = default;
};

// A list shared by the page, its manager and the store's writer, never changed once made: a new
// list replaces it.
using SubstanceList = std::shared_ptr<const std::vector<SubstancePreset>>;

inline const QString kManualId = u"manual"_qs;

// The manual entry and the twelve built-in substances, in table order.
const std::vector<SubstancePreset> &builtInPresets();
bool isBuiltInId(const QString &id); // "manual" included

// The list order: "manual" first, then the ids compared code unit by code unit.
bool presetBefore(const SubstancePreset &a, const SubstancePreset &b);
void sortPresets(std::vector<SubstancePreset> &list);
// Puts the manual entry at the front when no entry has its id.
void ensureManual(std::vector<SubstancePreset> &list);

// A new custom id: "custom:" and the microseconds since 1970 UTC, never the same twice in a run.
QString newCustomId();
// The current time for new custom ids, replaceable in tests.
void setCustomIdClock(qint64 (*clock)());

// The built-in id, "manual" or a new custom id for the name of an older entry.
QString legacyNameToId(const QString &name);

// One decoded array element in the current form; nothing when it cannot be converted.
std::optional<SubstancePreset> migrateSubstanceJsonToPreset(const QJsonValue &element);

struct StoredSubstances
{
    std::vector<SubstancePreset> presets;
    // Elements that could not be converted, as they stood; written back after the presets.
    QList<QJsonValue> kept;
    // Whether the list should be written back now. A stored text that cannot be read as a list
    // is left alone until the user saves in the manager.
    bool writeBack = true;
};
// Reads the text stored under the store's key (nothing: absent or not a text).
StoredSubstances readStoredSubstances(const std::optional<QString> &stored);

// The stored form: a compact JSON array of the presets, then the kept elements.
QString substancesToJson(const std::vector<SubstancePreset> &presets, const QList<QJsonValue> &kept = {});

} // namespace atex
