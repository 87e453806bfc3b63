#include "screens/metal/welding_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>

namespace welding {

namespace {

// The text form of any JSON value; nullopt for an absent value or null.
std::optional<QString> textForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return std::nullopt;
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return value.toVariant().toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

// The records of an array's object elements; anything else gives none.
template<class Record>
QList<Record> records(const QJsonValue &value)
{
    QList<Record> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue &element : value.toArray())
        if (element.isObject())
            out.append(Record::fromJson(element.toObject()));
    return out;
}

// Whether the whole of text is covered by the pattern, each "*" standing for any stretch of
// text without a line break.
bool coversWhole(const QString &pattern, const QString &text)
{
    QString expression;
    const QStringList parts = pattern.split(u'*');
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            expression += u"[^\\n\\r\\x{2028}\\x{2029}]*"_qs;
        expression += QRegularExpression::escape(parts[i]);
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(expression));
    return re.match(text).hasMatch();
}

} // namespace

QString canonicalText(WeldProcess process)
{
    switch (process) {
    case WeldProcess::smaw:
        return u"SMAW"_qs;
    case WeldProcess::gtaw:
        return u"GTAW"_qs;
    case WeldProcess::gmaw:
        return u"GMAW"_qs;
    case WeldProcess::fcaw:
        return u"FCAW"_qs;
    case WeldProcess::saw:
        return u"SAW"_qs;
    }
    return {};
}

QString toString(WeldProcess process)
{
    return u"WeldProcess."_qs + canonicalText(process).toLower();
}

std::optional<WeldProcess> weldProcessFromString(const std::optional<QString> &text)
{
    const QString trimmed = text.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // QString::toUpper is the locale-independent Unicode mapping: the dotless "ı" becomes "I".
    const QString upper = trimmed.toUpper();
    static const std::pair<const char16_t *, WeldProcess> table[] = {
        {u"SMAW", WeldProcess::smaw},     {u"GTAW", WeldProcess::gtaw},      {u"GMAW", WeldProcess::gmaw},
        {u"FCAW", WeldProcess::fcaw},     {u"SAW", WeldProcess::saw},        {u"TIG", WeldProcess::gtaw},
        {u"MIG", WeldProcess::gmaw},      {u"MAG", WeldProcess::gmaw},       {u"STICK", WeldProcess::smaw},
        {u"ARC", WeldProcess::smaw},      {u"FLUXCORE", WeldProcess::fcaw},  {u"FLUX_CORE", WeldProcess::fcaw},
        {u"SUBARC", WeldProcess::saw},    {u"SUB_ARC", WeldProcess::saw},    {u"TOZALTI", WeldProcess::saw},
    };
    for (const auto &[name, process] : table)
        if (upper == QStringView(name))
            return process;
    return std::nullopt;
}

QStringList stringList(const QJsonValue &value)
{
    QStringList out;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            const QString text = textForm(element).value_or(QString()).trimmed();
            if (!text.isEmpty())
                out.append(text);
        }
        return out;
    }
    const QString text = textForm(value).value_or(QString()).trimmed();
    if (!text.isEmpty())
        out.append(text);
    return out;
}

QString textValue(const QJsonValue &value, const QString &fallback)
{
    const std::optional<QString> text = textForm(value);
    return text ? text->trimmed() : fallback;
}

FillerRec FillerRec::fromJson(const QJsonObject &json)
{
    FillerRec rec;
    rec.process = weldProcessFromString(textForm(json.value(u"process"))).value_or(WeldProcess::gtaw);
    rec.aws = textValue(json.value(u"aws"));
    rec.gas = textValue(json.value(u"gas"), u"-"_qs);
    rec.why = textValue(json.value(u"why"));
    rec.alternatives = stringList(json.value(u"alternatives"));
    return rec;
}

QJsonObject FillerRec::toJson() const
{
    QJsonObject json{{u"process"_qs, canonicalText(process)}, {u"aws"_qs, aws}, {u"gas"_qs, gas}, {u"why"_qs, why}};
    if (!alternatives.isEmpty())
        json.insert(u"alternatives"_qs, QJsonArray::fromStringList(alternatives));
    return json;
}

BaseMaterial BaseMaterial::fromJson(const QJsonObject &json)
{
    BaseMaterial m;
    m.id = textValue(json.value(u"id"));
    m.name = textValue(json.value(u"name"));
    m.group = textValue(json.value(u"group"));
    m.aliases = stringList(json.value(u"aliases"));
    m.cautions = stringList(json.value(u"cautions"));
    m.recs = records<FillerRec>(json.value(u"recs"));
    return m;
}

bool BaseMaterial::matchesToken(const QString &token) const
{
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed == u"*")
        return true;
    const QString t = trimmed.toLower();
    QStringList texts{id.toLower(), group.toLower()};
    for (const QString &alias : aliases)
        texts.append(alias.toLower());
    const bool pattern = t.contains(u'*');
    for (const QString &text : texts)
        if (pattern ? coversWhole(t, text) : t == text)
            return true;
    return false;
}

WeldingRule WeldingRule::fromJson(const QJsonObject &json)
{
    WeldingRule r;
    r.a = stringList(json.value(u"a"));
    r.b = stringList(json.value(u"b"));
    r.notes = textValue(json.value(u"notes"));
    r.recs = records<FillerRec>(json.value(u"recs"));
    return r;
}

bool WeldingRule::matches(const BaseMaterial &x, const BaseMaterial &y) const
{
    const auto any = [](const QStringList &tokens, const BaseMaterial &m) {
        for (const QString &token : tokens)
            if (m.matchesToken(token))
                return true;
        return false;
    };
    return (any(a, x) && any(b, y)) || (any(a, y) && any(b, x));
}

WeldingDb WeldingDb::fromJson(const QJsonObject &json)
{
    return {records<BaseMaterial>(json.value(u"materials")), records<WeldingRule>(json.value(u"rules"))};
}

const WeldingRule *WeldingDb::findRule(const BaseMaterial &x, const BaseMaterial &y) const
{
    for (const WeldingRule &rule : rules)
        if (rule.matches(x, y))
            return &rule;
    return nullptr;
}

SortedIds::SortedIds(QStringList ids)
    : m_ids(std::move(ids))
{
    const auto notBefore = [](const QString &a, const QString &b) { return !(a < b); };
    if (std::adjacent_find(m_ids.cbegin(), m_ids.cend(), notBefore) == m_ids.cend())
        return;
    std::sort(m_ids.begin(), m_ids.end());
    m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
}

bool SortedIds::contains(const QString &id) const
{
    return std::binary_search(m_ids.cbegin(), m_ids.cend(), id);
}

void SortedIds::toggle(const QString &id)
{
    const auto at = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
    const qsizetype index = at - m_ids.cbegin();
    if (at != m_ids.cend() && *at == id)
        m_ids.removeAt(index);
    else
        m_ids.insert(index, id);
}

} // namespace welding
