#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace welding {

// The welding processes, in their fixed order.
enum class WeldProcess { smaw, gtaw, gmaw, fcaw, saw };

inline constexpr WeldProcess kAllProcesses[] = {WeldProcess::smaw, WeldProcess::gtaw, WeldProcess::gmaw,
                                                WeldProcess::fcaw, WeldProcess::saw};

// "SMAW", "GTAW", "GMAW", "FCAW", "SAW".
QString canonicalText(WeldProcess process);
// "WeldProcess." and the value's name ("WeldProcess.gtaw").
QString toString(WeldProcess process);

// A process from its text: the canonical names and the usual trade words (TIG, MIG, MAG,
// STICK, ...), in any case; nullopt for an empty or unknown text.
std::optional<WeldProcess> weldProcessFromString(const std::optional<QString> &text);

// A JSON value as a list of trimmed, non-empty texts (a lone text gives one element).
QStringList stringList(const QJsonValue &value);
// A JSON value as a trimmed text; an absent key or null gives the fallback.
QString textValue(const QJsonValue &value, const QString &fallback = {});

// One filler recommendation for a material or a pair.
struct FillerRec
{
    WeldProcess process = WeldProcess::gtaw;
    QString aws;
    QString gas = QStringLiteral("-");
    QString why;
    QStringList alternatives;

    static FillerRec fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const FillerRec &) const = default;
};

// A base material with its recommendations for welding it to itself.
struct BaseMaterial
{
    QString id;
    QString name;
    QString group;
    QStringList aliases;
    QStringList cautions;
    QList<FillerRec> recs;

    static BaseMaterial fromJson(const QJsonObject &json);
    // Whether a rule token ("*", a pattern with "*", or a designation) names this material by
    // its id, group or one of its aliases, ignoring case.
    bool matchesToken(const QString &token) const;
};

// Advice for a pair of materials, the pair in either order.
struct WeldingRule
{
    QStringList a;
    QStringList b;
    QString notes;
    QList<FillerRec> recs;

    static WeldingRule fromJson(const QJsonObject &json);
    bool matches(const BaseMaterial &x, const BaseMaterial &y) const;
};

// The welding database of one language.
struct WeldingDb
{
    QList<BaseMaterial> materials;
    QList<WeldingRule> rules;

    static WeldingDb fromJson(const QJsonObject &json);
    // The first rule in file order that covers the pair, or null.
    const WeldingRule *findRule(const BaseMaterial &x, const BaseMaterial &y) const;
};

// The favourites: ids kept as the sorted list the store holds, each once (by code unit),
// looked up by halving and changed in place, so that a list of a million costs no step of its
// own to change or to store.
class SortedIds
{
public:
    SortedIds() = default;
    // Sorted and freed of repeats only where it is not so already (a list this program stored is).
    explicit SortedIds(QStringList ids);

    bool contains(const QString &id) const;
    // Adds the id, or removes it where it is there.
    void toggle(const QString &id);
    qsizetype size() const { return m_ids.size(); }
    const QStringList &list() const { return m_ids; }

private:
    QStringList m_ids;
};

} // namespace welding
