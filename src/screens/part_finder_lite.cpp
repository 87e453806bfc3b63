#include "screens/part_finder_lite.h"

#include "screens/stored_list_rule.h"

#include "core/ordered_json.h"
#include "core/release_later.h"
#include "core/text_cut.h"

#include <QThreadPool>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace part_finder {
namespace {

// Hosts of the search pages.
const QString kKarakoy = u"www.karakoyelektronik.com"_qs;
const QString kDirenc = u"www.direnc.net"_qs;
const QString kRobotistan = u"www.robotistan.com"_qs;
const QString kRobolink = u"www.robolinkmarket.com"_qs;
const QString kMotorobit = u"www.motorobit.com"_qs;
const QString kSammMarket = u"market.samm.com"_qs;
const QString kFarnellTr = u"tr.farnell.com"_qs;
const QString kRsTr = u"tr.rs-online.com"_qs;
const QString kTme = u"www.tme.eu"_qs;
const QString kMouser = u"www.mouser.com"_qs;
const QString kDigiKey = u"www.digikey.com"_qs;
const QString kLcsc = u"www.lcsc.com"_qs;
const QString kArrow = u"www.arrow.com"_qs;
const QString kOctopart = u"octopart.com"_qs;
const QString kFindChips = u"www.findchips.com"_qs;
const QString kWebSearch = u"www.google.com"_qs;

Supplier farnell(const QString &name)
{
    return {name, kFarnellTr, u"/search"_qs, {}, u"st"_qs};
}

Supplier rs(const QString &name)
{
    return {name, kRsTr, u"/web/c/"_qs, {}, u"searchTerm"_qs};
}

Supplier tme(const QString &name)
{
    return {name, kTme, u"/tr/katalog/"_qs, {}, u"search"_qs};
}

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.' || c == '!' || c == '~' || c == '*' || c == '\'' || c == '(' || c == ')';
}

} // namespace

const std::vector<Supplier> &turkishSuppliers()
{
    static const std::vector<Supplier> set = {
        {u"Karaköy Elektronik"_qs, kKarakoy, u"/search"_qs, u"controller=search"_qs, u"s"_qs},
        {u"direnc.net"_qs, kDirenc, u"/arama"_qs, {}, u"q"_qs},
        {u"Robotistan"_qs, kRobotistan, u"/arama"_qs, {}, u"q"_qs},
        {u"Robolink"_qs, kRobolink, u"/arama"_qs, {}, u"q"_qs},
        {u"Motorobit"_qs, kMotorobit, u"/arama"_qs, {}, u"q"_qs},
        {u"Samm Teknoloji"_qs, kSammMarket, u"/search"_qs, {}, u"s"_qs},
        farnell(u"Farnell/element14 TR"_qs),
        rs(u"RS Türkiye"_qs),
        tme(u"TME Türkiye"_qs),
    };
    return set;
}

const std::vector<Supplier> &globalSuppliers()
{
    static const std::vector<Supplier> set = {
        {u"Mouser"_qs, kMouser, u"/c/"_qs, {}, u"q"_qs},
        {u"Digi-Key"_qs, kDigiKey, u"/en/products/result"_qs, {}, u"s"_qs},
        {u"LCSC"_qs, kLcsc, u"/search"_qs, {}, u"q"_qs},
        {u"Arrow"_qs, kArrow, u"/en/products/search"_qs, {}, u"q"_qs},
        farnell(u"Farnell/element14"_qs),
        rs(u"RS"_qs),
        tme(u"TME"_qs),
        {u"Octopart"_qs, kOctopart, u"/search"_qs, {}, u"q"_qs},
        {u"FindChips"_qs, kFindChips, u"/search/"_qs, {}, {}},
    };
    return set;
}

const Supplier *findSupplier(const std::vector<Supplier> &set, const QString &name)
{
    const auto it = std::find_if(set.begin(), set.end(), [&](const Supplier &s) { return s.name == name; });
    return it == set.end() ? nullptr : &*it;
}

QString encodeUriComponent(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString out;
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (isUnreserved(c)) {
            out += QLatin1Char(c);
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += u'%';
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0xF]);
        }
    }
    return out;
}

QString supplierAddress(const Supplier &supplier, const QString &mpn)
{
    QString address = u"https://"_qs + supplier.host + supplier.path;
    if (supplier.queryKey.isEmpty())
        return address + encodeUriComponent(mpn);
    address += u'?';
    if (!supplier.fixedQuery.isEmpty())
        address += supplier.fixedQuery + u'&';
    return address + supplier.queryKey + u'=' + encodeUriComponent(mpn);
}

const QStringList &smartSearchSites()
{
    static const QStringList sites = {
        u"direnc.net"_qs,      u"robotistan.com"_qs, u"robolinkmarket.com"_qs,
        u"karakoyelektronik.com"_qs, u"f1depo.com"_qs, u"samm.com"_qs,
        kFarnellTr,            kRsTr,                u"tme.eu"_qs,
    };
    return sites;
}

QString webSearchHost()
{
    return kWebSearch;
}

QString smartSearchQuery(const QString &mpn)
{
    QStringList sites;
    for (const QString &domain : smartSearchSites())
        sites << u"site:"_qs + domain;
    return sites.join(u" OR "_qs) + u' ' + QString(mpn).replace(u' ', u'+');
}

QString smartSearchAddress(const QString &mpn)
{
    return u"https://"_qs + kWebSearch + u"/search?q="_qs + encodeUriComponent(smartSearchQuery(mpn));
}

QJsonObject HistoryItem::toJson() const
{
    return QJsonObject{{u"mpn"_qs, mpn}, {u"ts"_qs, ts}};
}

std::optional<HistoryItem> HistoryItem::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue mpn = o.value(u"mpn");
    const QJsonValue ts = o.value(u"ts");
    // The parser keeps a whole number that fits 64 bits as an integer; 1.5 or 1e300 stay real.
    if (!mpn.isString() || ts.toVariant().typeId() != QMetaType::LongLong)
        return std::nullopt;
    return HistoryItem{mpn.toString(), ts.toInteger()};
}

namespace {

// Whether `text` lower-cases to `folded`, as text.toLower() == folded, without lower-casing the
// whole of it: an ASCII letter has one lower-case unit, so the first difference in the ASCII
// start decides, and only a text past it is lower-cased whole. Lower case keeps every code
// point (one or two units each): a text more than twice as long cannot fold to this one.
bool foldsTo(const QString &text, const QString &folded)
{
    if (text.size() > 2 * folded.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return text.toLower() == folded;
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        if (i >= folded.size() || folded[i].unicode() != lower)
            return false;
    }
    return text.size() == folded.size();
}

} // namespace

History withSearch(History history, const QString &mpn, qint64 now)
{
    const QString trimmed = mpn.trimmed();
    if (trimmed.isEmpty())
        return history;
    // A longer list (a store that came with more) keeps its size: only its oldest entry goes.
    const qsizetype limit = qMax(qsizetype(kHistoryLimit), history.size());
    const QString folded = trimmed.toLower();
    history.removeIf([&folded](const HistoryItem &item) { return foldsTo(item.mpn, folded); });
    history.prepend(HistoryItem{trimmed, now});
    if (history.size() > limit)
        history.resize(limit);
    return history;
}

namespace {

void appendEntry(QString &out, const HistoryItem &item)
{
    out += u"{\"mpn\":"_qs;
    core::json::appendQuoted(out, item.mpn);
    out += u",\"ts\":"_qs;
    out += QString::number(item.ts);
    out += u'}';
}

} // namespace

QString historyToJson(const History &history, const QStringList &others)
{
    // The compact text QJsonDocument writes, in one pass: a stored entry may be megabytes long,
    // a store may hold a million entries, and the history is written at every search.
    return core::json::arrayText(history.size() + others.size(), [&](QString &out, qsizetype i) {
        if (i < history.size())
            appendEntry(out, history[i]);
        else
            out += others[i - history.size()];
    });
}

struct SearchHistory::Filter
{
    std::vector<quint64> bits;
    quint64 mask = 0;

    bool mayHold(quint64 hash) const { return has(hash & mask) && has((hash >> 32) & mask); }
    bool has(quint64 bit) const { return (bits[bit >> 6] >> (bit & 63)) & 1; }
    void add(quint64 hash)
    {
        for (const quint64 bit : {hash & mask, (hash >> 32) & mask})
            bits[bit >> 6] |= quint64(1) << (bit & 63);
    }
};

namespace {

// Entries in a block of a list as read: a few hundred blocks for a million entries.
constexpr qsizetype kBlock = 4096;
// The newest block takes the next searches while it is shorter than this.
constexpr qsizetype kFrontBlock = 64;

using FilterPtr = std::shared_ptr<const SearchHistory::Filter>;

// FNV-1a of a lower-cased part number's units.
quint64 foldedHash(QStringView folded)
{
    quint64 h = 14695981039346656037ull;
    for (const QChar c : folded)
        h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

// foldedHash(text.toLower()), without lower-casing a text that is all ASCII.
quint64 foldHash(const QString &text)
{
    quint64 h = 14695981039346656037ull;
    for (const QChar c : text) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return foldedHash(text.toLower());
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

FilterPtr makeFilter(const History &items, qsizetype from, qsizetype to)
{
    auto filter = std::make_shared<SearchHistory::Filter>();
    // About 16 bits an entry: one block in a hundred or so answers "maybe" for a new number.
    quint64 bits = 64;
    while (bits < quint64(16 * (to - from)))
        bits *= 2;
    filter->bits.assign(std::size_t(bits / 64), 0);
    filter->mask = bits - 1;
    for (qsizetype i = from; i < to; ++i)
        filter->add(foldHash(items[i].mpn));
    return filter;
}

SearchHistory::Block blockOfOwn(History items)
{
    SearchHistory::Block block;
    auto shared = std::make_shared<const History>(std::move(items));
    block.to = shared->size();
    std::promise<FilterPtr> filter;
    filter.set_value(makeFilter(*shared, 0, block.to));
    block.filter = filter.get_future().share();
    block.items = std::move(shared);
    return block;
}

// A block's items let go: the list as read, shared by many blocks, may end with this one.
void letGo(std::shared_ptr<const History> items)
{
    if (items->size() > kBlock)
        core::releaseLater(std::move(items));
}

} // namespace

SearchHistory::SearchHistory(History items, QStringList others)
    : m_others(std::move(others))
{
    m_size = items.size();
    if (m_size == 0)
        return;
    if (m_size <= kBlock) {
        m_blocks.push_back(blockOfOwn(std::move(items)));
        return;
    }
    auto shared = std::make_shared<const History>(std::move(items));
    const qsizetype count = (m_size + kBlock - 1) / kBlock;
    auto filters = std::make_shared<std::vector<std::promise<FilterPtr>>>(std::size_t(count));
    for (qsizetype k = 0; k < count; ++k) {
        Block block;
        block.items = shared;
        block.from = k * kBlock;
        block.to = std::min(m_size, block.from + kBlock);
        block.filter = (*filters)[std::size_t(k)].get_future().share();
        m_blocks.push_back(std::move(block));
    }
    // A million entries' filters are made off the window thread.
    QThreadPool::globalInstance()->start([shared, filters] {
        const qsizetype size = shared->size();
        for (std::size_t k = 0; k < filters->size(); ++k) {
            const qsizetype from = qsizetype(k) * kBlock;
            (*filters)[k].set_value(makeFilter(*shared, from, std::min(size, from + kBlock)));
        }
    });
}

std::size_t SearchHistory::blockOf(qsizetype &index) const
{
    std::size_t b = 0;
    while (index >= m_blocks[b].size()) {
        index -= m_blocks[b].size();
        ++b;
    }
    return b;
}

const HistoryItem &SearchHistory::at(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < m_size);
    const std::size_t b = blockOf(index);
    const Block &block = m_blocks[b];
    return (*block.items)[block.from + index];
}

qsizetype SearchHistory::indexOf(const HistoryItem &item) const
{
    qsizetype start = 0;
    for (const Block &block : m_blocks) {
        const History &items = *block.items;
        for (qsizetype i = block.from; i < block.to; ++i)
            if (items[i] == item)
                return start + i - block.from;
        start += block.size();
    }
    return -1;
}

void SearchHistory::replaceBlock(std::size_t b, History kept)
{
    std::shared_ptr<const History> old = std::move(m_blocks[b].items);
    if (kept.isEmpty())
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(b));
    else
        m_blocks[b] = blockOfOwn(std::move(kept));
    letGo(std::move(old));
}

void SearchHistory::removeAt(qsizetype index)
{
    Q_ASSERT(index >= 0 && index < m_size);
    const std::size_t b = blockOf(index);
    const Block &block = m_blocks[b];
    History kept;
    kept.reserve(block.size() - 1);
    for (qsizetype i = block.from; i < block.to; ++i)
        if (i != block.from + index)
            kept.append((*block.items)[i]);
    replaceBlock(b, std::move(kept));
    --m_size;
}

void SearchHistory::search(const QString &mpn, qint64 now)
{
    const QString trimmed = mpn.trimmed();
    if (trimmed.isEmpty())
        return;
    const qsizetype limit = qMax(qsizetype(kHistoryLimit), m_size);
    const QString folded = trimmed.toLower();
    const quint64 hash = foldedHash(folded);
    // Entries of the same number leave: only the blocks whose filters may hold it are read.
    for (std::size_t b = 0; b < m_blocks.size();) {
        const Block &block = m_blocks[b];
        const History &items = *block.items;
        const auto same = [&](qsizetype i) { return foldsTo(items[i].mpn, folded); };
        qsizetype first = block.from;
        // A filter still being made is not waited for: its block is read instead.
        const bool made = block.filter.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!made || block.filter.get()->mayHold(hash))
            while (first < block.to && !same(first))
                ++first;
        else
            first = block.to;
        if (first == block.to) {
            ++b;
            continue;
        }
        History kept;
        kept.reserve(block.size() - 1);
        for (qsizetype i = block.from; i < block.to; ++i)
            if (i < first || (i > first && !same(i)))
                kept.append(items[i]);
        m_size -= block.size() - kept.size();
        const bool emptied = kept.isEmpty();
        replaceBlock(b, std::move(kept));
        if (!emptied)
            ++b;
    }
    // The new entry first: the newest block takes it while it is short.
    History front{HistoryItem{trimmed, now}};
    if (!m_blocks.empty() && m_blocks.front().size() < kFrontBlock) {
        const Block &block = m_blocks.front();
        front.reserve(block.size() + 1);
        for (qsizetype i = block.from; i < block.to; ++i)
            front.append((*block.items)[i]);
        replaceBlock(0, std::move(front));
    } else {
        m_blocks.push_front(blockOfOwn(std::move(front)));
    }
    ++m_size;
    // The oldest entries past the limit leave; the last block's filter may then say "maybe" for
    // them, which the reading of the block answers.
    while (m_size > limit) {
        Block &last = m_blocks.back();
        if (last.size() == 1) {
            std::shared_ptr<const History> old = std::move(last.items);
            m_blocks.pop_back();
            letGo(std::move(old));
        } else {
            --last.to;
        }
        --m_size;
    }
}

History SearchHistory::toList() const
{
    History out;
    out.reserve(m_size);
    for (const Block &block : m_blocks)
        for (qsizetype i = block.from; i < block.to; ++i)
            out.append((*block.items)[i]);
    return out;
}

std::function<QString()> SearchHistory::writer() const
{
    // The blocks are shared, not copied entry by entry.
    struct Part
    {
        std::shared_ptr<const History> items;
        qsizetype from;
    };
    std::vector<Part> parts;
    std::vector<qsizetype> starts{0};
    parts.reserve(m_blocks.size());
    for (const Block &block : m_blocks) {
        parts.push_back({block.items, block.from});
        starts.push_back(starts.back() + block.size());
    }
    return [parts = std::move(parts), starts = std::move(starts), others = m_others] {
        const qsizetype entries = starts.back();
        return core::json::arrayText(entries + others.size(), [&](QString &out, qsizetype i) {
            if (i >= entries) {
                out += others[i - entries];
                return;
            }
            const std::size_t b = std::size_t(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
            appendEntry(out, (*parts[b].items)[parts[b].from + i - starts[b]]);
        });
    };
}

using core::json::hexDigit;
using core::json::isDigit;
using core::json::isSpace;

class HistoryReader::Machine
{
public:
    explicit Machine(QString text)
        : m_text(std::move(text))
        , m_mode(stored_lists::isBlank(m_text) ? Mode::Finished : Mode::Start)
    {
    }

    bool read(qsizetype budget)
    {
        const qsizetype size = m_text.size();
        const qsizetype limit = budget >= size - m_pos ? size : m_pos + budget;
        while (m_pos < limit && m_mode != Mode::Finished && m_mode != Mode::Failed)
            step(limit);
        if (m_pos == size && m_mode != Mode::Finished && m_mode != Mode::Failed)
            m_mode = m_mode == Mode::After && m_stack.empty() ? Mode::Finished : Mode::Failed;
        return done();
    }

    bool done() const { return m_mode == Mode::Finished || m_mode == Mode::Failed; }
    // A text found unreadable is read to its end.
    double progress() const { return done() ? 1.0 : m_text.isEmpty() ? 0.0 : double(m_pos) / double(m_text.size()); }

    std::optional<History> take(bool *damaged, bool keepReadable, QStringList *others)
    {
        if (damaged)
            *damaged = false;
        if (m_mode != Mode::Finished) {
            if (!keepReadable || (m_out.isEmpty() && m_others.isEmpty()))
                return std::nullopt;
            if (damaged)
                *damaged = true;
        }
        if (others)
            *others = std::move(m_others);
        // A list this program wrote is newest first already: a million entries are not sorted
        // again at the end of their read.
        if (!m_newestFirst)
            std::stable_sort(m_out.begin(), m_out.end(),
                             [](const HistoryItem &a, const HistoryItem &b) { return a.ts > b.ts; });
        return std::move(m_out);
    }

private:
    enum class Mode : quint8 {
        Start,       // before the array
        Value,       // a value must come
        ArrayFirst,  // after "[": a value or "]"
        ObjectFirst, // after "{": a key or "}"
        Key,         // after "," in an object
        Colon,       // after a key
        After,       // after a value: "," or the end of what holds it
        String,
        Number,
        Literal,
        Finished,
        Failed,
    };
    // What a text being read is for: a key (its first letters are kept), an entry's part number
    // (kept whole) or something else (only checked).
    enum class Role : quint8 { Other, Key, Mpn };
    // A number as JSON writes one: a sign, digits (no leading zero), a fraction and an exponent,
    // each with a digit at least.
    enum class Num : quint8 { Begin, IntStart, IntDigits, AfterInt, FracFirst, Frac, ExpCheck, ExpSign, ExpFirst, ExpDigits };
    // The member of an entry whose value is read.
    enum class Member : quint8 { None, Mpn, Ts };

    // Inside the object that is an element of the array.
    bool inEntry() const { return m_stack.size() == 2 && m_stack.back() == u'{'; }

    void fail() { m_mode = Mode::Failed; }

    // One character, or a run of a text's characters up to `limit`.
    void step(qsizetype limit)
    {
        const char16_t c = m_text.at(m_pos).unicode();
        switch (m_mode) {
        case Mode::Start:
            if (isSpace(c)) {
                ++m_pos;
            } else if (c == u'[') {
                ++m_pos;
                m_stack.push_back(u'[');
                m_mode = Mode::ArrayFirst;
            } else {
                fail();
            }
            return;
        case Mode::ArrayFirst:
            if (isSpace(c)) {
                ++m_pos;
            } else if (c == u']') {
                ++m_pos;
                close();
            } else {
                m_mode = Mode::Value;
            }
            return;
        case Mode::Value:
            if (isSpace(c))
                ++m_pos;
            else
                beginValue(c);
            return;
        case Mode::ObjectFirst:
        case Mode::Key:
            if (isSpace(c)) {
                ++m_pos;
            } else if (c == u'}' && m_mode == Mode::ObjectFirst) {
                ++m_pos;
                close();
            } else if (c == u'"') {
                ++m_pos;
                beginString(Role::Key);
            } else {
                fail();
            }
            return;
        case Mode::Colon:
            if (isSpace(c)) {
                ++m_pos;
            } else if (c == u':') {
                ++m_pos;
                m_mode = Mode::Value;
            } else {
                fail();
            }
            return;
        case Mode::After:
            if (isSpace(c)) {
                ++m_pos;
            } else if (m_stack.empty()) {
                fail();
            } else if (c == u',') {
                ++m_pos;
                m_mode = m_stack.back() == u'[' ? Mode::Value : Mode::Key;
            } else if ((c == u']' && m_stack.back() == u'[') || (c == u'}' && m_stack.back() == u'{')) {
                ++m_pos;
                close();
            } else {
                fail();
            }
            return;
        case Mode::String:
            stringStep(limit);
            return;
        case Mode::Number:
            numberStep(c);
            return;
        case Mode::Literal:
            if (c != m_word[m_wordAt]) {
                fail();
                return;
            }
            ++m_pos;
            if (++m_wordAt == m_word.size())
                valueEnded();
            return;
        case Mode::Finished:
        case Mode::Failed:
            return;
        }
    }

    void beginValue(char16_t c)
    {
        if (qsizetype(m_stack.size()) > core::json::kMaxDepth) {
            fail();
            return;
        }
        if (m_stack.size() == 1) {
            // An element of the array: an entry when it is an object with both members.
            m_elementStart = m_pos;
            m_elementIsObject = c == u'{';
            m_hasMpn = false;
            m_hasTs = false;
            m_mpn.clear();
        }
        const Member member = inEntry() ? m_member : Member::None;
        // The last member of a name counts: one that is no text or integer undoes an earlier.
        if (member == Member::Mpn)
            m_hasMpn = false;
        if (member == Member::Ts)
            m_hasTs = false;
        if (c != u'"' && c != u'[' && c != u'{' && c != u't' && c != u'f' && c != u'n') {
            // Anything else is read as a number, which fails unless it is one.
            m_mode = Mode::Number;
            m_num = Num::Begin;
            m_numIsTs = member == Member::Ts;
            m_integral = true;
            m_number.clear();
            return;
        }
        ++m_pos;
        if (c == u'[' || c == u'{') {
            m_stack.push_back(c);
            m_mode = c == u'[' ? Mode::ArrayFirst : Mode::ObjectFirst;
        } else if (c == u'"') {
            if (member == Member::Mpn)
                m_mpn.clear();
            beginString(member == Member::Mpn ? Role::Mpn : Role::Other);
        } else {
            m_mode = Mode::Literal;
            m_word = c == u't' ? u"true" : c == u'f' ? u"false" : u"null";
            m_wordAt = 1;
        }
    }

    // The end of an array or object.
    void close()
    {
        m_stack.pop_back();
        valueEnded();
    }

    void valueEnded()
    {
        m_mode = Mode::After;
        if (m_stack.size() != 1)
            return;
        // An element ended.
        if (m_elementIsObject && m_hasMpn && m_hasTs) {
            m_newestFirst = m_newestFirst && (m_out.isEmpty() || m_out.back().ts >= m_ts);
            m_out.append(HistoryItem{std::move(m_mpn), m_ts});
        } else {
            // No entry, no damage: kept as it was.
            m_others.append(stored_lists::keptElement(QStringView(m_text).sliced(m_elementStart, m_pos - m_elementStart)));
        }
        m_elementIsObject = false;
        m_mpn = QString();
    }

    void beginString(Role role)
    {
        m_mode = Mode::String;
        m_role = role;
        m_escape = 0;
        if (role == Role::Key) {
            m_key.clear();
            m_keyLong = false;
        }
    }

    void keep(QStringView text)
    {
        if (m_role == Role::Mpn) {
            m_mpn += text;
        } else if (m_role == Role::Key) {
            // "mpn" and "ts" are all a key is compared with.
            const qsizetype room = 4 - m_key.size();
            m_key += text.left(room);
            m_keyLong = m_keyLong || text.size() > room;
        }
    }

    void stringStep(qsizetype limit)
    {
        while (m_pos < limit) {
            if (m_escape == 0) {
                // A plain run is kept whole.
                const qsizetype run = m_pos;
                while (m_pos < limit) {
                    const char16_t c = m_text.at(m_pos).unicode();
                    if (c == u'"' || c == u'\\' || c < 0x20)
                        break;
                    ++m_pos;
                }
                if (m_role != Role::Other && m_pos > run)
                    keep(QStringView(m_text).sliced(run, m_pos - run));
                if (m_pos == limit)
                    return;
                const char16_t c = m_text.at(m_pos++).unicode();
                if (c == u'"') {
                    stringEnded();
                    return;
                }
                // A control character stands in a text only escaped.
                if (c < 0x20) {
                    fail();
                    return;
                }
                m_escape = -1; // a backslash
            } else if (m_escape < 0) {
                const char16_t e = m_text.at(m_pos++).unicode();
                char16_t out = 0;
                switch (e) {
                case u'"': out = u'"'; break;
                case u'\\': out = u'\\'; break;
                case u'/': out = u'/'; break;
                case u'b': out = u'\b'; break;
                case u'f': out = u'\f'; break;
                case u'n': out = u'\n'; break;
                case u'r': out = u'\r'; break;
                case u't': out = u'\t'; break;
                case u'u':
                    m_escape = 4;
                    m_code = 0;
                    continue;
                default:
                    fail();
                    return;
                }
                m_escape = 0;
                if (m_role != Role::Other)
                    keep(QStringView(&out, 1));
            } else {
                const int d = hexDigit(m_text.at(m_pos++).unicode());
                if (d < 0) {
                    fail();
                    return;
                }
                m_code = char16_t(m_code * 16 + d);
                if (--m_escape == 0 && m_role != Role::Other)
                    keep(QStringView(&m_code, 1));
            }
        }
    }

    void stringEnded()
    {
        if (m_role == Role::Key) {
            if (inEntry())
                m_member = m_keyLong ? Member::None
                    : m_key == u"mpn"  ? Member::Mpn
                    : m_key == u"ts"   ? Member::Ts
                                       : Member::None;
            m_mode = Mode::Colon;
            return;
        }
        if (m_role == Role::Mpn)
            m_hasMpn = true;
        valueEnded();
    }

    // Reads the number's character at the position, or ends the number before it.
    void numberStep(char16_t c)
    {
        const bool digit = isDigit(c);
        for (;;) {
            switch (m_num) {
            case Num::Begin:
                m_num = Num::IntStart;
                if (c == u'-')
                    return takeDigit(c);
                continue;
            case Num::IntStart:
                if (c == u'0') {
                    m_num = Num::AfterInt;
                    return takeDigit(c);
                }
                if (!digit)
                    return fail();
                m_num = Num::IntDigits;
                continue;
            case Num::IntDigits:
                if (digit)
                    return takeDigit(c);
                m_num = Num::AfterInt;
                continue;
            case Num::AfterInt:
                if (c == u'.') {
                    m_num = Num::FracFirst;
                    return takeDigit(c);
                }
                m_num = Num::ExpCheck;
                continue;
            case Num::FracFirst:
                if (!digit)
                    return fail();
                m_num = Num::Frac;
                continue;
            case Num::Frac:
                if (digit) {
                    // 1.000 is still an integer, as Qt's reader had it.
                    m_integral = m_integral && c == u'0';
                    return takeDigit(c);
                }
                m_num = Num::ExpCheck;
                continue;
            case Num::ExpCheck:
                if (c == u'e' || c == u'E') {
                    m_integral = false;
                    m_num = Num::ExpSign;
                    return takeDigit(c);
                }
                return numberEnded();
            case Num::ExpSign:
                m_num = Num::ExpFirst;
                if (c == u'+' || c == u'-')
                    return takeDigit(c);
                continue;
            case Num::ExpFirst:
                if (!digit)
                    return fail();
                m_num = Num::ExpDigits;
                continue;
            case Num::ExpDigits:
                if (digit)
                    return takeDigit(c);
                return numberEnded();
            }
        }
    }

    void takeDigit(char16_t c)
    {
        m_number += char(c);
        ++m_pos;
    }

    // The character after the number is read again as what follows a value. An integer is one
    // read as a 64-bit integer, else as a double that is one exactly; a number beyond a double's
    // range is a number still, and no integer.
    void numberEnded()
    {
        bool ok = false;
        qint64 value = 0;
        bool integer = false;
        if (m_integral) {
            value = m_number.toLongLong(&ok);
            integer = ok;
        }
        if (!integer) {
            const double d = m_number.toDouble(&ok);
            if (ok && d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == std::floor(d)) {
                value = qint64(d);
                integer = true;
            }
        }
        if (m_numIsTs && integer) {
            m_ts = value;
            m_hasTs = true;
        }
        valueEnded();
    }

    QString m_text;
    qsizetype m_pos = 0;
    Mode m_mode = Mode::Start;
    std::vector<char16_t> m_stack; // the open arrays and objects, "[" or "{"

    Role m_role = Role::Other;
    int m_escape = 0; // 0: none, -1: after a backslash, 1 to 4: the hex digits still to come
    char16_t m_code = 0;
    QString m_key;
    bool m_keyLong = false;

    Num m_num = Num::Begin;
    bool m_numIsTs = false;
    bool m_integral = true;
    QByteArray m_number;

    QStringView m_word;
    qsizetype m_wordAt = 0;

    bool m_elementIsObject = false;
    Member m_member = Member::None;
    bool m_hasMpn = false;
    bool m_hasTs = false;
    QString m_mpn;
    qint64 m_ts = 0;

    qsizetype m_elementStart = 0;

    History m_out;
    // The elements that are no entries, as they are written back.
    QStringList m_others;
    // No entry read so far is newer than the one before it.
    bool m_newestFirst = true;
};

HistoryReader::HistoryReader(QString text)
    : m(std::make_unique<Machine>(std::move(text)))
{
}

HistoryReader::~HistoryReader() = default;

bool HistoryReader::read(qsizetype budget)
{
    return m->read(budget);
}

bool HistoryReader::done() const
{
    return m->done();
}

double HistoryReader::progress() const
{
    return m->progress();
}

std::optional<History> HistoryReader::take(bool *damaged, bool keepReadable, QStringList *others)
{
    return m->take(damaged, keepReadable, others);
}

std::optional<History> historyFromJson(const QString &text, QStringList *others)
{
    HistoryReader reader(text);
    reader.read(text.size());
    return reader.take(nullptr, false, others);
}

QString formatTime(const QDateTime &time)
{
    // A stored time beyond the calendar's range.
    if (!time.isValid())
        return u"-"_qs;
    const QDate d = time.date();
    const QTime t = time.time();
    const auto two = [](int n) { return u"%1"_qs.arg(n, 2, 10, QLatin1Char('0')); };
    return QString::number(d.year()) + u'-' + two(d.month()) + u'-' + two(d.day()) + u' ' + two(t.hour()) + u':'
        + two(t.minute());
}

QString shownMpn(const QString &mpn)
{
    return core::cutText(mpn, kMpnMaxLength);
}

QString shortMpn(const QString &mpn)
{
    return core::cutText(mpn, kSubtitleMpnLength);
}

QString historySubtitle(const HistoryItem &item)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(item.ts, Qt::UTC).toLocalTime();
    return formatTime(local) + u"  •  "_qs + shortMpn(item.mpn);
}

} // namespace part_finder
