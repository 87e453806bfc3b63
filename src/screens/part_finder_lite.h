#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace part_finder {

// One supplier's search page. The address is https://host + path, then either
// "?" fixedQuery "&" queryKey "=" part number, or, without a query key, the part number as the
// last path segment. The part number is always encoded as a URI component.
struct Supplier
{
    QString name;       // shown on its button and in the sheet
    QString host;
    QString path;
    QString fixedQuery; // key=value pairs before the part number's key, or empty
    QString queryKey;   // empty: the part number goes into the path
};

// The two sets in the order of the strip and the sheet.
const std::vector<Supplier> &turkishSuppliers();
const std::vector<Supplier> &globalSuppliers();
const Supplier *findSupplier(const std::vector<Supplier> &set, const QString &name);

// UTF-8, every byte but A-Z a-z 0-9 - _ . ! ~ * ' ( ) as %XX in upper-case hex.
QString encodeUriComponent(const QString &text);

// The address of a supplier's search for a trimmed part number.
QString supplierAddress(const Supplier &supplier, const QString &mpn);

// The shop sites the smart search is restricted to, and the web search it goes to.
const QStringList &smartSearchSites();
QString webSearchHost();
// "site:a OR site:b ... " followed by the part number with its blanks as "+".
QString smartSearchQuery(const QString &mpn);
QString smartSearchAddress(const QString &mpn);

// One search of the history.
struct HistoryItem
{
    QString mpn;
    qint64 ts = 0; // milliseconds since the epoch, UTC

    QJsonObject toJson() const;
    // An object with a string "mpn" and an integer "ts"; nullopt for anything else.
    static std::optional<HistoryItem> fromJson(const QJsonValue &value);

    bool operator==(const HistoryItem &) const = default;
};

using History = QList<HistoryItem>;

inline constexpr int kHistoryLimit = 50;
// The longest part number the field takes (real ones have a few dozen characters). A stored
// entry may be longer: it is kept whole and shown cut (shownMpn).
inline constexpr int kMpnMaxLength = 256;

// The history after a search: entries of the same part number (ignoring letter case) leave, the
// new one comes first, and the list is cut to its limit, or to the size it had where that was
// larger (a store written elsewhere): a search never costs more than the oldest entry. A blank
// part number changes nothing. A history moved in is changed in place.
History withSearch(History history, const QString &mpn, qint64 now);

// The history kept for a page: its entries, newest first, in blocks that are never changed once
// made and that a writer shares, so that a search in a history of a million entries is no pass
// over it. A search, a removal and a read change only the blocks they touch. Each block has a
// filter of its entries' lower-cased part numbers, so that a search looks for an earlier entry of
// its part number only in the blocks that may hold one (a list as read has its filters made on a
// pool thread; a search that comes first reads the blocks whose filters are not made yet).
class SearchHistory
{
public:
    SearchHistory() = default;
    // The list as read, shared by its blocks, not copied, with the stored elements that are no
    // entries (kept as they were, written back after the entries).
    explicit SearchHistory(History items, QStringList others = {});

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const HistoryItem &at(qsizetype index) const;
    qsizetype indexOf(const HistoryItem &item) const;
    void removeAt(qsizetype index);
    // As withSearch.
    void search(const QString &mpn, qint64 now);
    History toList() const;
    const QStringList &others() const { return m_others; }
    // The stored form (historyToJson of the list as it is now), made when called, on any thread.
    std::function<QString()> writer() const;

    struct Filter;
    struct Block
    {
        std::shared_ptr<const History> items;
        qsizetype from = 0;
        qsizetype to = 0;
        std::shared_future<std::shared_ptr<const Filter>> filter;
        qsizetype size() const { return to - from; }
    };

private:
    // The block holding `index`, and `index` turned into a place in its items.
    std::size_t blockOf(qsizetype &index) const;
    void replaceBlock(std::size_t b, History kept);

    std::deque<Block> m_blocks;
    qsizetype m_size = 0;
    QStringList m_others;
};

// The stored form: a compact JSON array of {"mpn", "ts"} objects in list order, then the
// stored elements that are no entries.
QString historyToJson(const History &history, const QStringList &others = {});

// The stored form read back whole, newest first (equal times keep their stored order); the
// elements that are no entries go to `others`, when given, as they are written back; nullopt
// when the text is not a JSON array by the stored lists' rule (screens/stored_list_rule.h).
std::optional<History> historyFromJson(const QString &text, QStringList *others = nullptr);

// Reads the stored form as historyFromJson does, a slice of the text at a time, so that a text
// of megabytes is read over many short steps, by the stored lists' rule (screens/stored_list_rule.h).
// An entry is an object whose last "mpn" member is a text and whose last "ts" member a number
// that is a 64-bit integer (7, 7.0 and 7e0 alike); any other element is no damage.
class HistoryReader
{
public:
    explicit HistoryReader(QString text);
    ~HistoryReader();
    HistoryReader(const HistoryReader &) = delete;
    HistoryReader &operator=(const HistoryReader &) = delete;

    // Reads on through at most `budget` more characters; true once the whole text is read.
    bool read(qsizetype budget);
    bool done() const;
    // How much of the text is read, from 0 to 1.
    double progress() const;
    // Once done: the history, newest first, or nullopt when the text is not a JSON array, and the
    // elements that are no entries in `others`. With `keepReadable`, an array found damaged after
    // elements that read well gives those, and `damaged` says so.
    std::optional<History> take(bool *damaged = nullptr, bool keepReadable = false, QStringList *others = nullptr);

private:
    class Machine;
    std::unique_ptr<Machine> m;
};

// "2024-03-07 09:05": the year with its own digits, the rest with two.
QString formatTime(const QDateTime &time);

// The part number as a line shows it: cut to the longest the field takes and "…" when longer.
QString shownMpn(const QString &mpn);

// The part number cut to its first 48 characters and "…" when it is longer.
inline constexpr int kSubtitleMpnLength = 48;
QString shortMpn(const QString &mpn);

// An entry's second line: its local time, "  •  " and the short part number.
QString historySubtitle(const HistoryItem &item);

} // namespace part_finder
