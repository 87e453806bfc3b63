#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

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

// A list of ids in blocks that are never changed once made: the list read is shared by blocks of
// a few thousand of it, a change makes its block again, and a writer of the store shares the
// blocks, so that a change to a list of a million is no pass over it.
class IdBlocks
{
public:
    IdBlocks() = default;
    // With `lookup`, each block keeps beside its ids those of them in that set, sorted, for
    // indexOf; `found` (where given) gets those ids in the list's order.
    explicit IdBlocks(const QStringList &ids, std::shared_ptr<const QSet<QString>> lookup = nullptr,
                      QStringList *found = nullptr);

    qsizetype size() const { return m_size; }
    const QString &at(qsizetype i) const;
    void insert(qsizetype i, const QString &id);
    void removeAt(qsizetype i);
    // The first index of an id of the lookup set, or -1.
    qsizetype indexOf(const QString &id) const;
    // Where the id goes in a sorted list.
    qsizetype lowerBound(const QString &id) const;
    QStringList list() const;
    // The list as it is now, made when called (on any thread).
    std::function<QStringList()> writer() const;

private:
    struct Part
    {
        QStringList ids; // never changed once made: the list read (shared), or the part's own
        qsizetype from = 0;
        qsizetype count = 0;        // the part's ids: `count` of `ids` from `from`
        std::vector<QString> found; // with lookup: those of its ids in the set, sorted
        qsizetype end = 0;          // the index after the part's last id

        const QString *begin() const { return ids.constData() + from; }
        const QString *finish() const { return begin() + count; }
        QStringList copy() const;
    };
    std::size_t partOf(qsizetype i) const;
    void setPart(std::size_t p, QStringList ids);
    void endsFrom(std::size_t p);

    std::vector<Part> m_parts;
    qsizetype m_size = 0;
    std::shared_ptr<const QSet<QString>> m_lookup;
};

// A list made from a stored one on a pool thread: read from the window thread once it is made
// (waiting for it where it is not yet).
class PreparedIds
{
public:
    struct Made
    {
        IdBlocks ids;
        QStringList known; // of the recents: those of the known ids, in order
    };

protected:
    PreparedIds() = default;
    explicit PreparedIds(std::function<Made()> make);
    IdBlocks &ids() const { return made().ids; }
    Made &made() const;

private:
    mutable std::shared_ptr<std::future<Made>> m_pending;
    mutable Made m_made;
};

// The favourites: ids kept as the sorted list the store holds, each once (by code unit),
// looked up by halving and changed a block at a time, so that a list of a million costs no step
// of its own to change or to store.
class SortedIds : PreparedIds
{
public:
    SortedIds() = default;
    // Sorted and freed of repeats only where it is not so already (a list this program stored is).
    explicit SortedIds(QStringList ids);

    bool contains(const QString &id) const;
    // Adds the id, or removes it where it is there.
    void toggle(const QString &id);
    qsizetype size() const { return ids().size(); }
    QStringList list() const { return ids().list(); }
    std::function<QStringList()> writer() const { return ids().writer(); }
};

// How many recents are kept (a list stored longer keeps its length).
inline constexpr int kMaxRecents = 25;

// The recents, newest first. Of the ids, those of `known` (the database's materials) are kept
// apart in their order too, and each block knows which of them it holds, so that the first of one
// is found without a pass over the list.
class RecentIds : PreparedIds
{
public:
    RecentIds() = default;
    RecentIds(QStringList ids, std::shared_ptr<const QSet<QString>> known);

    qsizetype size() const { return m_size; }
    // Moves a known id to the front, or puts it there; then the last goes while there are more
    // than `limit`.
    void push(const QString &id, qsizetype limit);
    // The known ids in the list's order.
    const QStringList &known() const { return made().known; }
    QStringList list() const { return ids().list(); }
    std::function<QStringList()> writer() const { return ids().writer(); }

private:
    RecentIds(qsizetype size, QStringList &&ids, std::shared_ptr<const QSet<QString>> &&known);

    std::shared_ptr<const QSet<QString>> m_knownIds;
    qsizetype m_size = 0;
};

} // namespace welding
