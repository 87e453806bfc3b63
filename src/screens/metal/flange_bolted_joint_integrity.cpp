#include "screens/metal/flange_bolted_joint_integrity.h"

#include "screens/stored_list_rule.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "core/release_later.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

using core::json::Value;

namespace flange {

namespace {

Value numberOrNull(const std::optional<double> &v)
{
    return v && std::isfinite(*v) ? Value::number(*v) : Value::null();
}

std::optional<double> numberMember(const Value &object, const QString &key)
{
    const Value *v = object.find(key);
    if (!v || !v->isNumber() || !std::isfinite(v->toDouble()))
        return std::nullopt;
    return v->toDouble();
}

QString textForm(const Value &v)
{
    switch (v.type()) {
    case Value::Type::Null:
        return {};
    case Value::Type::Bool:
        return v.toBool() ? u"true"_qs : u"false"_qs;
    case Value::Type::Number:
        return v.numberLiteral().isEmpty() ? core::shortestDecimal(v.toDouble()) : v.numberLiteral();
    case Value::Type::String:
        return v.toString();
    case Value::Type::Array:
    case Value::Type::Object:
        return core::json::write(v);
    }
    return {};
}

QString textMember(const Value &object, const QString &key)
{
    const Value *v = object.find(key);
    return v ? textForm(*v) : QString();
}

} // namespace

Value BjiCalcSnapshot::toJson() const
{
    return Value::object({{u"boltDiaMm"_qs, numberOrNull(boltDiaMm)},
                          {u"boltLoadKn"_qs, numberOrNull(boltLoadKn)},
                          {u"kFactor"_qs, numberOrNull(kFactor)},
                          {u"torqueNm"_qs, numberOrNull(torqueNm)}});
}

BjiCalcSnapshot BjiCalcSnapshot::fromJson(const Value &object)
{
    return {numberMember(object, u"boltDiaMm"_qs), numberMember(object, u"boltLoadKn"_qs),
            numberMember(object, u"kFactor"_qs), numberMember(object, u"torqueNm"_qs)};
}

Value BjiRecord::toJson() const
{
    std::vector<Value::Member> checks;
    for (const auto &[itemId, ticked] : checklist)
        checks.emplace_back(itemId, Value::boolean(ticked));
    return Value::object({
        {u"id"_qs, Value::string(id)},
        {u"createdAtIso"_qs, Value::string(createdAtIso)},
        {u"tag"_qs, Value::string(tag)},
        {u"location"_qs, Value::string(location)},
        {u"service"_qs, Value::string(service)},
        {u"line"_qs, Value::string(line)},
        {u"flangeStd"_qs, Value::string(flangeStd)},
        {u"size"_qs, Value::string(size)},
        {u"rating"_qs, Value::string(rating)},
        {u"gasket"_qs, Value::string(gasket)},
        {u"boltGrade"_qs, Value::string(boltGrade)},
        {u"boltQty"_qs, Value::string(boltQty)},
        {u"lubricant"_qs, Value::string(lubricant)},
        {u"toolId"_qs, Value::string(toolId)},
        {u"toolCalDate"_qs, Value::string(toolCalDate)},
        {u"tighteningPattern"_qs, Value::string(tighteningPattern)},
        {u"tighteningPasses"_qs, Value::string(tighteningPasses)},
        {u"testMethod"_qs, Value::string(testMethod)},
        {u"result"_qs, Value::string(result)},
        {u"notes"_qs, Value::string(notes)},
        {u"criticalService"_qs, Value::boolean(criticalService)},
        {u"finalTorqueNm"_qs, numberOrNull(finalTorqueNm)},
        {u"gapTopMm"_qs, numberOrNull(gapTopMm)},
        {u"gapRightMm"_qs, numberOrNull(gapRightMm)},
        {u"gapBottomMm"_qs, numberOrNull(gapBottomMm)},
        {u"gapLeftMm"_qs, numberOrNull(gapLeftMm)},
        {u"calculator"_qs, calculator.toJson()},
        {u"checklist"_qs, Value::object(std::move(checks))},
    });
}

BjiRecord BjiRecord::fromJson(const Value &o)
{
    BjiRecord r;
    r.id = textMember(o, u"id"_qs);
    const Value *created = o.find(u"createdAtIso"_qs);
    if (!created || created->isNull())
        created = o.find(u"createdAt"_qs);
    r.createdAtIso = created ? textForm(*created) : QString();
    r.tag = textMember(o, u"tag"_qs);
    r.location = textMember(o, u"location"_qs);
    r.service = textMember(o, u"service"_qs);
    r.line = textMember(o, u"line"_qs);
    r.flangeStd = textMember(o, u"flangeStd"_qs);
    r.size = textMember(o, u"size"_qs);
    r.rating = textMember(o, u"rating"_qs);
    r.gasket = textMember(o, u"gasket"_qs);
    r.boltGrade = textMember(o, u"boltGrade"_qs);
    r.boltQty = textMember(o, u"boltQty"_qs);
    r.lubricant = textMember(o, u"lubricant"_qs);
    r.toolId = textMember(o, u"toolId"_qs);
    r.toolCalDate = textMember(o, u"toolCalDate"_qs);
    r.tighteningPattern = textMember(o, u"tighteningPattern"_qs);
    r.tighteningPasses = textMember(o, u"tighteningPasses"_qs);
    r.testMethod = textMember(o, u"testMethod"_qs);
    r.result = textMember(o, u"result"_qs);
    r.notes = textMember(o, u"notes"_qs);
    const Value *critical = o.find(u"criticalService"_qs);
    r.criticalService = critical && critical->isBool() && critical->toBool();
    r.finalTorqueNm = numberMember(o, u"finalTorqueNm"_qs);
    r.gapTopMm = numberMember(o, u"gapTopMm"_qs);
    r.gapRightMm = numberMember(o, u"gapRightMm"_qs);
    r.gapBottomMm = numberMember(o, u"gapBottomMm"_qs);
    r.gapLeftMm = numberMember(o, u"gapLeftMm"_qs);
    if (const Value *calc = o.find(u"calculator"_qs); calc && calc->isObject())
        r.calculator = BjiCalcSnapshot::fromJson(*calc);
    if (const Value *checks = o.find(u"checklist"_qs); checks && checks->isObject())
        for (const Value::Member &m : checks->members())
            r.checklist.emplace_back(m.first, m.second.isBool() && m.second.toBool());
    return r;
}

bool BjiRecord::isChecked(const QString &itemId) const
{
    for (const auto &[key, ticked] : checklist)
        if (key == itemId)
            return ticked;
    return false;
}

int BjiRecord::checkedCount() const
{
    int n = 0;
    for (const auto &entry : checklist)
        n += entry.second ? 1 : 0;
    return n;
}

const QStringList &checklistIds()
{
    static const QStringList ids{
        u"id_match"_qs,      u"permit_loto"_qs, u"tools_ready"_qs,  u"surface_clean"_qs, u"surface_damage"_qs,
        u"parallelism"_qs,   u"bolt_holes"_qs,  u"threads_ok"_qs,   u"washers"_qs,       u"lube_std"_qs,
        u"bolt_length"_qs,   u"gasket_correct"_qs, u"gasket_new"_qs, u"gasket_center"_qs, u"hand_tight"_qs,
        u"pattern_star"_qs,  u"passes"_qs,      u"final_round"_qs,  u"target_torque"_qs, u"visual_final"_qs,
        u"tool_cal"_qs,      u"leak_check"_qs,  u"marking"_qs,
    };
    return ids;
}

RecordList::Entry::Entry(BjiRecord r)
    : record(std::move(r))
    , json(core::json::write(record.toJson()))
{
}

void RecordList::prepend(const BjiRecord &record)
{
    entries.emplace_front(record);
    // A block of its own: the blocks a writer may hold stay as they are.
    textBlocks.push_front(std::make_shared<const std::vector<QString>>(1, entries.front().json));
    ++blockedTexts;
}

int RecordList::removeId(const QString &id)
{
    const auto before = entries.size();
    std::erase_if(entries, [&id](const Entry &e) { return e.record.id == id; });
    blockTexts();
    return int(before - entries.size());
}

namespace {

// Texts in a block of a list read or made again: few blocks, none a long copy when made.
constexpr std::size_t kBlock = 4096;

// The entries' texts in blocks, newest first.
std::deque<RecordList::TextBlock> textBlocksOf(const std::deque<RecordList::Entry> &entries)
{
    std::deque<RecordList::TextBlock> blocks;
    for (std::size_t from = 0; from < entries.size(); from += kBlock) {
        auto block = std::make_shared<std::vector<QString>>();
        const std::size_t to = std::min(entries.size(), from + kBlock);
        block->reserve(to - from);
        for (std::size_t i = from; i < to; ++i)
            block->push_back(entries[i].json);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

void RecordList::blockTexts()
{
    textBlocks = textBlocksOf(entries);
    blockedTexts = entries.size();
}

RecordList readRecords(const std::optional<QString> &text, bool present)
{
    RecordReader reader(text, present);
    while (!reader.read(std::numeric_limits<int>::max())) {
    }
    return reader.take();
}

RecordReader::RecordReader(const std::optional<QString> &text, bool present)
{
    if (!text)
        m_list.unreadable = present;
    else if (!stored_lists::isBlank(*text))
        m_array = std::make_unique<core::json::ArrayReader>(*text);
}

bool RecordReader::read(int count)
{
    if (!m_array)
        return true;
    for (int k = 0; k < count; ++k) {
        std::optional<Value> item = m_array->next();
        if (!item)
            break;
        if (item->isObject()) {
            m_list.entries.emplace_back(BjiRecord::fromJson(*item), core::json::write(*item));
            // The blocks grow with the list, so that the last batch is no longer than the others.
            if (!m_block)
                m_block = std::make_shared<std::vector<QString>>();
            m_block->push_back(m_list.entries.back().json);
            if (m_block->size() == kBlock)
                m_list.textBlocks.push_back(std::move(m_block));
            ++m_list.blockedTexts;
        } else
            m_list.otherItems.push_back(stored_lists::keptElement(*item));
    }
    if (!m_array->finished() && !m_array->failed())
        return false;
    if (m_block)
        m_list.textBlocks.push_back(std::move(m_block));
    if (m_array->failed())
        m_list.unreadable = true;
    m_array.reset();
    return true;
}

RecordList RecordReader::take(bool keepReadable)
{
    if (!m_list.unreadable || keepReadable)
        return std::move(m_list);
    RecordList none;
    none.unreadable = true;
    // Freeing 100,000s of records would be a long step.
    releaseRecords(std::exchange(m_list, {}));
    return none;
}

void releaseRecords(RecordList list)
{
    if (list.entries.empty() && list.textBlocks.empty() && list.otherItems.empty())
        return;
    core::releaseInSlices(std::move(list), [](RecordList &l) {
        return core::popSome(l.entries, 8) && core::popSome(l.textBlocks, 1) && core::popSome(l.otherItems, 256);
    });
}

void releaseReader(std::unique_ptr<RecordReader> reader)
{
    if (!reader)
        return;
    releaseRecords(reader->take(true));
    core::releaseLater(std::move(reader));
}

QString writeRecords(const RecordList &list)
{
    return recordsWriter(list)();
}

std::function<QString()> recordsWriter(const RecordList &list)
{
    // The blocks are shared, not copied text by text: a long list is no long step for one record.
    // Their last hold (the writer's, once the page has gone) frees them a slice at a time.
    using Blocks = std::vector<RecordList::TextBlock>;
    std::shared_ptr<Blocks> blocks(new Blocks, [](Blocks *held) {
        if (!held->empty())
            core::releaseInSlices(std::move(*held), [](Blocks &b) { return core::popSome(b, 1); });
        delete held;
    });
    if (list.blockedTexts == list.entries.size()) {
        blocks->assign(list.textBlocks.begin(), list.textBlocks.end());
    } else {
        const std::deque<RecordList::TextBlock> made = textBlocksOf(list.entries);
        blocks->assign(made.begin(), made.end());
    }
    return [held = std::shared_ptr<const Blocks>(std::move(blocks)), others = list.otherItems] {
        const Blocks &blocks = *held;
        // Where each block starts among the elements.
        std::vector<qsizetype> starts{0};
        for (const RecordList::TextBlock &block : blocks)
            starts.push_back(starts.back() + qsizetype(block->size()));
        const qsizetype records = starts.back();
        return core::json::arrayText(records + qsizetype(others.size()), [&](QString &out, qsizetype i) {
            if (i >= records) {
                out += others[std::size_t(i - records)];
                return;
            }
            const std::size_t b = std::size_t(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
            out += (*blocks[b])[std::size_t(i - starts[b])];
        });
    };
}

QString shareJsonText(const BjiRecord &record)
{
    return core::json::write(record.toJson(), 2);
}

std::optional<double> parseNum(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    return core::parseDecimal(t);
}

TorqueEstimate estimateTorque(const QString &dMm, const QString &fKn, const QString &k)
{
    const std::optional<double> d = parseNum(dMm);
    const std::optional<double> f = parseNum(fKn);
    const std::optional<double> kf = parseNum(k);
    // A value that is not finite gives no estimate, as an unreadable one.
    if (!d || !f || !kf || !std::isfinite(*d) || !std::isfinite(*f) || !std::isfinite(*kf))
        return {std::nullopt, TorqueEstimate::Note::NotNumbers};
    if (core::lessOrEqual12(*d, 0) || core::lessOrEqual12(*f, 0) || core::lessOrEqual12(*kf, 0))
        return {std::nullopt, TorqueEstimate::Note::NotPositive};
    const double torque = *kf * (*f * 1000) * (*d / 1000);
    if (!std::isfinite(torque))
        return {std::nullopt, TorqueEstimate::Note::NotNumbers};
    return {torque, TorqueEstimate::Note::Main};
}

bool hasMinimumInfo(const QString &tag, const QString &location, const QString &line, const QString &gasket)
{
    if (gasket.trimmed().isEmpty())
        return false;
    return !tag.trimmed().isEmpty() || (!location.trimmed().isEmpty() && !line.trimmed().isEmpty());
}

QString isoLocal(const QDateTime &time)
{
    return time.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_qs);
}

QString formatDateTime(const QString &stored, bool english)
{
    static const QRegularExpression iso(
        uR"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?(?:([zZ])|([-+])(\d\d)(?::?(\d\d))?)?)?$)"_qs);
    const QRegularExpressionMatch m = iso.match(stored);
    if (!m.hasMatch())
        return stored;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid())
        return stored;
    QDateTime when;
    if (!m.captured(8).isEmpty()) {
        when = QDateTime(date, time, QTimeZone::utc());
    } else if (!m.captured(9).isEmpty()) {
        const int offset = (m.captured(10).toInt() * 60 + m.captured(11).toInt()) * 60;
        when = QDateTime(date, time, QTimeZone(m.captured(9) == u"-" ? -offset : offset));
    } else {
        when = QDateTime(date, time);
    }
    if (!when.isValid())
        return stored;
    const QDateTime local = when.toLocalTime();
    const QDate d = local.date();
    const QString clock = local.time().toString(u"HH:mm"_qs);
    const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    if (english)
        return QString::number(d.year()) + u'-' + two(d.month()) + u'-' + two(d.day()) + u' ' + clock;
    return two(d.day()) + u'.' + two(d.month()) + u'.' + QString::number(d.year()) + u' ' + clock;
}

QStringList textLines(const QString &text)
{
    QStringList out;
    for (const QString &piece : text.split(u'\n')) {
        const QString t = piece.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

QString safeFileName(const QString &name)
{
    QString out = name;
    static const QString refused = u"\\/:*?\"<>|"_qs;
    for (QChar &c : out)
        if (refused.contains(c))
            c = u'_';
    // A control character (a stored tag may hold one) is no part of a file name either.
    for (QChar &c : out)
        if (c.unicode() < 0x20)
            c = u'_';
    return out.trimmed();
}

QString pdfSafe(const QString &text)
{
    QString out = text;
    out.replace(u"\u2611"_qs, u"[x]"_qs);
    out.replace(u"\u2610"_qs, u"[ ]"_qs);
    out.replace(u"\u2705"_qs, u"[x]"_qs);
    out.replace(u"\u274C"_qs, u"[ ]"_qs);
    out.replace(u"\u2714"_qs, u"x"_qs);
    out.replace(u"\u2713"_qs, u"x"_qs);
    return out;
}

QString reportFileName(const BjiRecord &record)
{
    return u"BJI_"_qs + (record.tag.isEmpty() ? record.id : record.tag) + u".pdf"_qs;
}

} // namespace flange
