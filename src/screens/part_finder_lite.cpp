#include "screens/part_finder_lite.h"

#include "core/ordered_json.h"
#include "core/text_cut.h"

#include <cctype>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <algorithm>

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

History withSearch(const History &history, const QString &mpn, qint64 now)
{
    const QString trimmed = mpn.trimmed();
    if (trimmed.isEmpty())
        return history;
    const QString folded = trimmed.toLower();
    History out;
    out.reserve(history.size() + 1);
    out.append(HistoryItem{trimmed, now});
    for (const HistoryItem &item : history) {
        // Lower case keeps every code point (one or two units each): a text more than twice as
        // long cannot fold to this one, and a stored entry of megabytes is not folded at each search.
        if (item.mpn.size() > 2 * folded.size() || item.mpn.toLower() != folded)
            out.append(item);
    }
    // A longer list (a store that came with more) keeps its size: only its oldest entry goes.
    const qsizetype limit = qMax(qsizetype(kHistoryLimit), history.size());
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

QString historyToJson(const History &history)
{
    // The compact text QJsonDocument writes, in one pass: a stored entry may be megabytes long,
    // and the history is written at every search.
    qsizetype size = 2;
    for (const HistoryItem &item : history)
        size += item.mpn.size() + 40;
    QString out;
    out.reserve(size);
    out += u'[';
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (i > 0)
            out += u',';
        out += u"{\"mpn\":"_qs;
        core::json::appendQuoted(out, history[i].mpn);
        out += u",\"ts\":"_qs + QString::number(history[i].ts) + u'}';
    }
    out += u']';
    return out;
}

namespace {

// Whether every escape inside the JSON strings is one JSON defines: Qt's reader takes "\q" as
// "q", which would change a stored part number silently.
bool escapesAreValid(QStringView text)
{
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!inString) {
            inString = c == u'"';
            continue;
        }
        if (c == u'"') {
            inString = false;
        } else if (c == u'\\') {
            if (++i >= text.size())
                return false;
            const QChar e = text[i];
            if (e == u'u') {
                for (int k = 0; k < 4; ++k)
                    if (++i >= text.size() || !std::isxdigit(text[i].unicode() < 128 ? text[i].toLatin1() : 'x'))
                        return false;
            } else if (!QStringView(u"\"\\/bfnrt").contains(e)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::optional<History> historyFromJson(const QString &text, bool *skipped)
{
    if (!escapesAreValid(text))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    History out;
    bool any = false;
    const QJsonArray array = doc.array();
    out.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (auto item = HistoryItem::fromJson(element))
            out.append(*item);
        else
            any = true;
    }
    std::stable_sort(out.begin(), out.end(), [](const HistoryItem &a, const HistoryItem &b) { return a.ts > b.ts; });
    if (skipped)
        *skipped = any;
    return out;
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
