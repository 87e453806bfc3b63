#pragma once

#include "core/ordered_json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace flange {

// The torque calculator's inputs and result kept with a record.
struct BjiCalcSnapshot
{
    std::optional<double> boltDiaMm;
    std::optional<double> boltLoadKn;
    std::optional<double> kFactor;
    std::optional<double> torqueNm;

    core::json::Value toJson() const;
    // Takes a member only when it is a number.
    static BjiCalcSnapshot fromJson(const core::json::Value &object);
    bool operator==(const BjiCalcSnapshot &) const = default;
};

// One saved flange-joint inspection.
struct BjiRecord
{
    QString id;
    QString createdAtIso;
    QString tag;
    QString location;
    QString service;
    QString line;
    QString flangeStd;
    QString size;
    QString rating;
    QString gasket;
    QString boltGrade;
    QString boltQty;
    QString lubricant;
    QString toolId;
    QString toolCalDate;
    QString tighteningPattern;
    QString tighteningPasses;
    QString testMethod;
    QString result;
    QString notes;
    bool criticalService = false;
    std::optional<double> finalTorqueNm;
    std::optional<double> gapTopMm;
    std::optional<double> gapRightMm;
    std::optional<double> gapBottomMm;
    std::optional<double> gapLeftMm;
    BjiCalcSnapshot calculator;
    // Checklist item id and whether it is ticked, in order.
    std::vector<std::pair<QString, bool>> checklist;

    // The 28 keys in declaration order; a number that is not finite is written as null.
    core::json::Value toJson() const;
    // Never fails: missing or wrongly typed members take their defaults.
    static BjiRecord fromJson(const core::json::Value &object);

    bool isChecked(const QString &itemId) const;
    int checkedCount() const;
    int checklistCount() const { return int(checklist.size()); }
    bool operator==(const BjiRecord &) const = default;
};

// The 23 checklist item ids in their fixed order.
const QStringList &checklistIds();

// The stored list: the records with the compact text of the objects they were read from, and
// what the stored array held besides objects. Each element keeps its text, so that writing the
// list back joins texts instead of writing every record again.
struct RecordList
{
    struct Entry
    {
        // A new record, with the text its toJson writes.
        explicit Entry(BjiRecord record);
        // A record read from the stored object whose compact text is `json`.
        Entry(BjiRecord record, QString json) : record(std::move(record)), json(std::move(json)) {}

        BjiRecord record;
        QString json; // the element's compact JSON text
    };
    std::deque<Entry> entries;           // newest first
    std::vector<QString> otherItems;     // the compact texts of the elements that are not objects, in order
    bool unreadable = false;             // the stored value is no JSON array text

    // The entries' texts again, newest first, in blocks that the writers made before share and
    // that are never changed once made: a writer takes the blocks, not a copy of each text.
    // Kept by prepend, removeId and the reader; a list whose entries changed otherwise (the
    // count differs) is written from its entries.
    using TextBlock = std::shared_ptr<const std::vector<QString>>;
    std::deque<TextBlock> textBlocks;
    std::size_t blockedTexts = 0;        // how many texts the blocks hold

    // A new record at the front.
    void prepend(const BjiRecord &record);
    // Removes every record of this id; returns how many went.
    int removeId(const QString &id);
    // The blocks made again from the entries.
    void blockTexts();
};

// Reads the stored value by the stored lists' rule (screens/stored_list_rule.h): every object is
// a record, any other element is kept. A nullopt text with present true means a value that is
// not a text.
RecordList readRecords(const std::optional<QString> &text, bool present);

// Reads the stored value as readRecords does, a batch of array elements per call.
class RecordReader
{
public:
    RecordReader(const std::optional<QString> &text, bool present);

    // Reads up to `count` more elements; true once the whole value is read.
    bool read(int count);
    // What was read, once read() returned true. A value found damaged gives no records, or with
    // `keepReadable` the records read before the damage; either way it is marked unreadable.
    RecordList take(bool keepReadable = false);

private:
    std::unique_ptr<core::json::ArrayReader> m_array;
    RecordList m_list;
    std::shared_ptr<std::vector<QString>> m_block; // the texts of the block being read
};
// The compact JSON array to store: the loaded records as their own objects, new ones by
// toJson, then the other elements (the text core::json::write gives for that array).
// Frees a list off the window thread a slice at a time (core::releaseInSlices): the last hold on
// 100,000s of records may go on any thread.
void releaseRecords(RecordList list);
// The same for a reader and what it read so far.
void releaseReader(std::unique_ptr<RecordReader> reader);

QString writeRecords(const RecordList &list);
// What writeRecords gives, made by the function returned, which holds the elements' texts as
// they are now and may run on any thread.
std::function<QString()> recordsWriter(const RecordList &list);
// One record as JSON text indented by two spaces.
QString shareJsonText(const BjiRecord &record);

// The screen's number reader: trimmed, "," read as "."; nullopt when empty or unreadable.
std::optional<double> parseNum(const QString &text);

// The torque estimate T = K · F · d, F in kN and d in mm.
struct TorqueEstimate
{
    enum class Note { Main, NotNumbers, NotPositive };
    std::optional<double> torqueNm;
    Note note = Note::Main;
};
TorqueEstimate estimateTorque(const QString &dMm, const QString &fKn, const QString &k);

// The minimum identification of a record: a gasket, and a tag or both location and line.
bool hasMinimumInfo(const QString &tag, const QString &location, const QString &line, const QString &gasket);

// A local time as ISO 8601 without a zone, with milliseconds.
QString isoLocal(const QDateTime &time);
// A stored date as year-month-day hours:minutes (English) or day.month.year hours:minutes in
// local time; a text that is no ISO 8601 date comes back unchanged.
QString formatDateTime(const QString &stored, bool english);

// The lines of a text: split at line breaks, trimmed, empty ones dropped.
QStringList textLines(const QString &text);

// A name usable as a file name: path and wildcard characters become "_", spaces trimmed.
QString safeFileName(const QString &name);
// Check-mark symbols as plain marks.
QString pdfSafe(const QString &text);
// "BJI_" and the tag (or the id) and ".pdf".
QString reportFileName(const BjiRecord &record);

} // namespace flange
