/*
 * Turns one loosely written JSON record into a MaterialItem and writes it back in a fixed form.
 * The small readers at the top absorb the variation in the input, such as absent keys, numbers
 * given as text, and single values where a list is expected, so fromJson can assign fields without
 * checking for errors. Family words in many languages go through a normaliser and a hash table to
 * reach one enum value. The names that toJson writes pass through that same lookup when read
 * again, so the alias table and the name table must stay in step.
 */
#include "screens/metal/data/material_models.h"

#include "core/decimal_text.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace metal {

using JsonValue = core::json::Value;

namespace {

// An initializer_list does not own its elements. It works here because the rows are
// namespace-scope constants whose backing arrays live as long as they do; a row filled from a
// temporary list would be left dangling.
struct FamilyAliases
{
    MetalFamily family;
    std::initializer_list<const char16_t *> aliases;
};

// Every alias already in the normalised form (lower case, "_" between words).
const FamilyAliases kAliases[] = {
    {MetalFamily::carbonSteel, {u"carbonsteel", u"carbon_steel", u"cs", u"karbon_çelik", u"karbon_celik", u"karbon_polad", u"karbon_poladı", u"karbon_poladi", u"вуглецева_сталь", u"углеродистая_сталь", u"صلب_كربوني", u"碳钢", u"कार्बन_स्टील", u"कार्बनस्टील", u"कार्बन_इस्पात", u"कार्बनइस्पात", u"acero_al_carbono", u"acier_au_carbone", u"kohlenstoffstahl", u"unlegierter_stahl", u"acciaio_al_carbonio"}},
    {MetalFamily::alloySteel, {u"alloysteel", u"alloy_steel", u"lowalloysteel", u"low_alloy_steel", u"las", u"alaşımlı_çelik", u"alasimli_celik", u"ərintili_polad", u"erintili_polad", u"aşağı_ərintili_polad", u"asagi_erintili_polad", u"легована_сталь", u"легированная_сталь", u"صلب_سبائكي", u"合金钢", u"अलॉय_स्टील", u"लो_अलॉय_स्टील", u"मिश्रधातु_स्टील", u"मिश्रधातु_इस्पात", u"acero_aleado", u"acier_allie", u"acier_allié", u"legierter_stahl", u"acciaio_legato"}},
    {MetalFamily::toolSteel, {u"toolsteel", u"tool_steel", u"takım_çeliği", u"takim_celigi", u"alət_poladı", u"alet_poladi", u"инструментальна_сталь", u"инструментальная_сталь", u"صلب_العدد", u"工具钢", u"टूल_स्टील", u"टूलस्टील", u"औजार_स्टील", u"उपकरण_स्टील", u"acero_de_herramientas", u"acier_a_outils", u"acier_à_outils", u"werkzeugstahl", u"acciaio_da_utensili"}},
    {MetalFamily::stainless, {u"stainless", u"stainlesssteel", u"stainless_steel", u"ss", u"paslanmaz_çelik", u"paslanmaz_celik", u"paslanmayan_polad", u"paslanmayan_poladı", u"paslanmayan_poladi", u"нержавіюча_сталь", u"нержавеющая_сталь", u"ستانلس_ستيل", u"فولاذ_مقاوم_للصدأ", u"不锈钢", u"स्टेनलेस", u"स्टेनलेस_स्टील", u"स्टेनलेसस्टील", u"जंगरोधी_स्टील", u"acero_inoxidable", u"inoxidable", u"inox", u"acier_inoxydable", u"edelstahl", u"nichtrostender_stahl", u"acciaio_inossidabile", u"acciaio_inox"}},
    {MetalFamily::castIron, {u"castiron", u"cast_iron", u"dökme_demir", u"dokme_demir", u"çuqun", u"cuqun", u"чугун", u"حدید_زهر", u"铸铁", u"чавун", u"कास्ट_आयरन", u"कास्टआयरन", u"ढलवा_लोहा", u"ढलवा_लौह", u"fundicion", u"fundición", u"hierro_fundido", u"fonte", u"gusseisen", u"grauguss", u"ghisa"}},
    {MetalFamily::aluminum, {u"aluminum", u"aluminium", u"alüminyum", u"aluminyum", u"alüminium", u"алюміній", u"алюминий", u"ألومنيوم", u"铝", u"铝合金", u"एल्यूमिनियम", u"एल्युमिनियम", u"अल्युमिनियम", u"aluminio"}},
    {MetalFamily::copperAlloy, {u"copperalloy", u"copper_alloy", u"brass", u"bronze", u"bakır_alaşımı", u"bakir_alasimi", u"mis_ərintisi", u"mis_erintisi", u"latun", u"bürünc", u"burunc", u"мідний_сплав", u"медный_сплав", u"سبائك_النحاس", u"铜合金", u"латунь", u"бронза", u"कॉपर_अलॉय", u"कॉपरअलॉय", u"तांबा_मिश्रधातु", u"ताम्र_मिश्रधातु", u"पीतल", u"कांसा", u"aleacion_de_cobre", u"aleación_de_cobre", u"laton", u"latón", u"alliage_de_cuivre", u"laiton", u"kupferlegierung", u"messing", u"rotguss", u"lega_di_rame", u"ottone", u"bronzo"}},
    {MetalFamily::nickelAlloy, {u"nickelalloy", u"nickel_alloy", u"nikel_alaşımı", u"nikel_alasimi", u"nikel_ərintisi", u"nikel_erintisi", u"нікелевий_сплав", u"никелевый_сплав", u"سبائك_النيكل", u"镍合金", u"निकेल_अलॉय", u"निकेलअलॉय", u"निकेल_मिश्रधातु", u"aleacion_de_niquel", u"aleación_de_níquel", u"alliage_de_nickel", u"nickellegierung", u"lega_di_nichel"}},
    {MetalFamily::titanium, {u"titanium", u"titanyum", u"titan", u"титан", u"تيتانيوم", u"钛", u"钛合金", u"टाइटेनियम", u"टाइटेनियम_अलॉय", u"titanio", u"titane"}},
    {MetalFamily::polymer, {u"polymer", u"plastic", u"polimer", u"plastik", u"полімер", u"полимер", u"بوليمر", u"聚合物", u"пластик", u"पॉलिमर", u"पॉलिमर_सामग्री", u"प्लास्टिक", u"polimero", u"polímero", u"plastico", u"plástico", u"polymere", u"polymère", u"plastique", u"kunststoff"}},
    {MetalFamily::composite, {u"composite", u"kompozit", u"композит", u"مركب", u"复合材料", u"कॉम्पोजिट", u"कंपोज़िट", u"कम्पोजिट", u"composito", u"compuesto", u"composite_material", u"verbundwerkstoff", u"materiale_composito"}},
    {MetalFamily::zinc, {u"zinc", u"çinko", u"cinko", u"sink", u"цинк", u"زنك", u"锌", u"जिंक", u"जस्ता", u"cinco", u"zink", u"zinco", u"zamak"}},
    {MetalFamily::refractory, {u"refractory", u"refrakter", u"odadavamlı", u"odadavamli", u"odadavamlı_metal", u"odadavamli_metal", u"тугоплавкі_матеріали", u"тугоплавкие_материалы", u"مواد_حرارية", u"耐火材料", u"тугоплавкий_метал", u"रिफ्रैक्टरी", u"रिफ्रेक्टरी", u"उच्च_गलनांक_धातु", u"रिफ्रैक्टरी_मेटल", u"refractario", u"refractaire", u"refraktär", u"refraktaer", u"rifrattario"}},
    {MetalFamily::precious, {u"precious", u"kıymetli_metal", u"kiymetli_metal", u"qiymətli_metal", u"qiymetli_metal", u"дорогоцінні_метали", u"драгоценные_металлы", u"معادن_ثينة", u"贵金属", u"дорогоцінний_метал", u"कीमती_धातु", u"बहुमूल्य_धातु", u"precioso", u"metal_precioso", u"metal_precieux", u"métal_précieux", u"edelmetall", u"metallo_prezioso"}},
    {MetalFamily::nonMetal, {u"nonmetal", u"non_metal", u"metal_dışı", u"metal_disi", u"qeyri_metal", u"qeyri_metallar", u"неметали", u"неметаллы", u"غير_معدني", u"非金属", u"неметал", u"गैर_धातु", u"अधातु", u"नॉन_मेटल", u"no_metal", u"non_metaux", u"non_métaux", u"nichtmetall", u"non_metallo"}},
};

// Built on the first call and shared afterwards. Because insert() replaces an existing key, an
// alias listed under two families would end up with the later row, so each word belongs in one row
// only.
const QHash<QString, MetalFamily> &aliasTable()
{
    static const QHash<QString, MetalFamily> table = [] {
        QHash<QString, MetalFamily> t;
        for (const FamilyAliases &row : kAliases)
            for (const char16_t *alias : row.aliases)
                t.insert(QString::fromUtf16(alias), row.family);
        return t;
    }();
    return table;
}

// Indexed by the enum value, so the order must match MetalFamily exactly. In lower case each name
// except "unknown" must also be an alias above: "carbonSteel" is written by toJson and found again
// as "carbonsteel". "unknown" needs no alias, since a failed lookup already gives that family.
const char16_t *const kFamilyNames[kMetalFamilyCount] = {
    u"carbonSteel", u"alloySteel", u"toolSteel", u"stainless", u"castIron",  u"aluminum",   u"copperAlloy", u"nickelAlloy",
    u"titanium",    u"polymer",    u"composite", u"zinc",      u"refractory", u"precious", u"nonMetal",    u"unknown",
};

// The order is the priority used when a record has no plain "name": with name_en and name_de both
// present, name_en is taken.
const char16_t *const kNameKeys[] = {u"name_tr", u"name_en", u"name_es", u"name_fr", u"name_de", u"name_it",
                                     u"name_az", u"name_uk", u"name_hi", u"name_ar", u"name_ru", u"name_zh"};

// Standards that a record may carry beside its "standards" object. fromJson looks them up in this
// lower-case spelling and stores them in upper case, so "en" becomes the entry "EN".
const char16_t *const kTopLevelStandards[] = {u"en", u"aisi", u"din", u"astm", u"jis", u"gb", u"uns", u"iso"};

// Compared with trimmed, lower-cased text, so new words must be added in lower case. The entry "1"
// also covers the JSON number 1, whose text form is "1".
const char16_t *const kYesWords[] = {u"true", u"1",   u"yes", u"evet", u"bəli", u"beli", u"نعم", u"да", u"是",
                                     u"对",   u"हाँ", u"हां", u"sí",   u"si",   u"oui",  u"ja",  u"sì"};

// A value absent from the record counts as null.
const JsonValue &valueOf(const JsonValue &object, const QString &key)
{
    // Static because a reference to it is returned. When the key is found, the reference points
    // into the object instead, so the result must not be kept longer than that object.
    static const JsonValue null;
    const JsonValue *v = object.find(key);
    return v ? *v : null;
}

// Lets a record give either a list or a single value: null gives no entries, an array gives the
// text form of each item, and anything else gives one trimmed entry, or none when it is blank.
// Array items are not trimmed here; cleaned() does that afterwards.
QStringList toStrList(const JsonValue &value)
{
    if (value.isNull())
        return {};
    if (value.isArray()) {
        QStringList out;
        for (const JsonValue &item : value.items())
            out << jsonTextForm(item);
        return out;
    }
    const QString text = jsonTextForm(value).trimmed();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

// The entries trimmed, the empty ones dropped.
QStringList cleaned(const QStringList &list)
{
    QStringList out;
    for (const QString &s : list) {
        const QString t = s.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// Anything that is not an object becomes an empty one, so the caller can loop over the members
// without a type check.
JsonValue toMap(const JsonValue &value)
{
    return value.isObject() ? value : JsonValue::object();
}

// A decimal with optional sign, fraction and exponent, a decimal comma read as the point; a
// value that is not finite counts as unreadable.
std::optional<double> parseDecimal(const QString &text)
{
    const std::optional<double> v = core::parseDecimalComma(text);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

// The fallback is returned for null, for unreadable text and for values that are not finite.
// Numbers held in strings are accepted, so "7,85" reads as 7.85.
double toDouble(const JsonValue &value, double fallback)
{
    if (value.isNull())
        return fallback;
    if (value.isNumber()) {
        const double v = value.toDouble();
        // An overflowing number ("1e400") is no usable value.
        return std::isfinite(v) ? v : fallback;
    }
    return parseDecimal(jsonTextForm(value)).value_or(fallback);
}

// Only a real true or one of the listed words counts as yes; null, other numbers and unknown words
// are all false.
bool toBool(const JsonValue &value)
{
    if (value.isNull())
        return false;
    if (value.isBool())
        return value.toBool();
    const QString text = jsonTextForm(value).trimmed().toLower();
    for (const char16_t *yes : kYesWords)
        if (text == QStringView(yes))
            return true;
    return false;
}

QString textOrEmpty(const JsonValue &value)
{
    return value.isNull() ? QString() : jsonTextForm(value);
}

// The value under key, or under the alternative when key is absent or null.
const JsonValue &firstPresent(const JsonValue &object, const QString &key, const QString &alternative)
{
    // The choice depends on null alone, not on whether the value can be read. With yield_mpa "n/a"
    // and yieldMPa 235, the first is chosen and the number is later found unreadable, so the
    // result is empty, not 235.
    const JsonValue &v = valueOf(object, key);
    return v.isNull() ? valueOf(object, alternative) : v;
}

std::optional<double> optionalNumber(const JsonValue &value)
{
    if (value.isNull())
        return std::nullopt;
    const double v = toDouble(value, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

JsonValue textArray(const QStringList &list)
{
    std::vector<JsonValue> items;
    for (const QString &s : list)
        items.push_back(JsonValue::string(s));
    return JsonValue::array(std::move(items));
}

// A missing number is written as an explicit null, so the key stays in the output and
// optionalNumber reads it back as missing.
JsonValue optionalJson(const std::optional<double> &v)
{
    return v ? JsonValue::number(*v) : JsonValue::null();
}

} // namespace

// Relies on the enum values running from 0 without gaps and on kMetalFamilyCount matching their
// number; a family added to the enum needs the count raised as well.
QList<MetalFamily> allMetalFamilies()
{
    QList<MetalFamily> out;
    for (int i = 0; i < kMetalFamilyCount; ++i)
        out << MetalFamily(i);
    return out;
}

QString metalFamilyName(MetalFamily family)
{
    const int i = int(family);
    // The range check protects the array access when an integer outside the enum has been cast to
    // MetalFamily; such a value is named "unknown".
    return i >= 0 && i < kMetalFamilyCount ? QString::fromUtf16(kFamilyNames[i]) : u"unknown"_qs;
}

QString metalFamilyText(MetalFamily family)
{
    return u"MetalFamily."_qs + metalFamilyName(family);
}

// Brings the text into the form of the alias table before the lookup. " Stainless - Steel" is
// trimmed and lower-cased to "stainless - steel", then the run " - " becomes one underscore,
// giving "stainless_steel". Missing text becomes an empty key, which is not in the table and so
// yields unknown.
MetalFamily metalFamilyFromString(const std::optional<QString> &text)
{
    // Compiled once for all calls. The Unicode option makes \s match spaces beyond ASCII, such as
    // the no-break space, which can occur in text of any language.
    static const QRegularExpression separators(u"[\\s-]+"_qs, QRegularExpression::UseUnicodePropertiesOption);
    QString key = text.value_or(QString()).trimmed().toLower();
    key.replace(separators, u"_"_qs);
    return aliasTable().value(key, MetalFamily::unknown);
}

QString jsonTextForm(const JsonValue &value)
{
    switch (value.type()) {
    case JsonValue::Type::String: return value.toString();
    case JsonValue::Type::Number: {
        // A number written as an integer keeps its digits; any other its shortest decimal.
        const QString &literal = value.numberLiteral();
        // Checks the literal, not the numeric value: 235 stays "235", while 2.0 and 1e3 go on to
        // the decimal form. An integer too large for 64 bits fails toLongLong and also ends up
        // there, as does a number that carries no literal.
        if (!literal.isEmpty() && !literal.contains(u'.') && !literal.contains(u'e') && !literal.contains(u'E')) {
            bool ok = false;
            const qint64 n = literal.toLongLong(&ok);
            if (ok)
                return QString::number(n);
        }
        return core::shortestDecimal(value.toDouble());
    }
    case JsonValue::Type::Bool: return value.toBool() ? u"true"_qs : u"false"_qs;
    case JsonValue::Type::Null: return u"null"_qs;
    case JsonValue::Type::Array:
    case JsonValue::Type::Object: return core::json::write(value);
    }
    return {};
}

// Reads every field through the tolerant helpers, so a bad value costs only that field and not the
// record.
MaterialItem MaterialItem::fromJson(const JsonValue &object)
{
    MaterialItem m;

    // A pointer, so that it can be moved from key to key until a value that is not null turns up.
    // An empty string counts as present and stops the search; if every key is null, the name is
    // empty.
    const JsonValue *name = &valueOf(object, u"name"_qs);
    for (const char16_t *key : kNameKeys) {
        if (!name->isNull())
            break;
        name = &valueOf(object, QString::fromUtf16(key));
    }
    m.m_name = textOrEmpty(*name);

    // Keeps one entry per standard. A second list for the same key replaces the first but keeps
    // its position, and an empty list is ignored, so it can't wipe out designations already found.
    const auto addStd = [&m](const QString &key, const JsonValue &value) {
        const QStringList list = cleaned(toStrList(value));
        if (list.isEmpty())
            return;
        for (StandardEntry &entry : m.m_standards)
            if (entry.first == key) {
                entry.second = list;
                return;
            }
        m.m_standards.append({key, list});
    };
    // Held in a local so that the object stays alive while the loop walks its members.
    const JsonValue standards = toMap(valueOf(object, u"standards"_qs));
    for (const JsonValue::Member &member : standards.members())
        addStd(member.first.toUpper(), member.second);
    // Runs after the nested object, so a top-level value wins. With "standards": {"en":
    // ["1.4301"]} and "en": "1.4306", the single entry EN ends up holding only 1.4306.
    for (const char16_t *key : kTopLevelStandards) {
        const QString k = QString::fromUtf16(key);
        addStd(k.toUpper(), valueOf(object, k));
    }

    m.m_aliases = cleaned(toStrList(valueOf(object, u"aliases"_qs)));
    m.m_notes = cleaned(toStrList(valueOf(object, u"notes"_qs)));
    m.m_tags = cleaned(toStrList(valueOf(object, u"tags"_qs)));

    m.m_id = textOrEmpty(valueOf(object, u"id"_qs));
    const JsonValue &family = valueOf(object, u"family"_qs);
    // Null is passed on as nullopt, not as its text form, which would be the word "null".
    m.m_family = metalFamilyFromString(family.isNull() ? std::nullopt : std::optional<QString>(jsonTextForm(family)));
    // The second key is the fallback of the first, so it also steps in when the first is present
    // but unreadable: density_g_cm3 "n/a" with density 7.85 gives 7.85. When neither can be read,
    // the density is 0.
    m.m_densityGcm3 =
        toDouble(valueOf(object, u"density_g_cm3"_qs), toDouble(valueOf(object, u"density"_qs), 0));

    // Kept optional so that an unknown strength can be told apart from a real 0.
    m.m_yieldMpa = optionalNumber(firstPresent(object, u"yield_mpa"_qs, u"yieldMPa"_qs));
    m.m_tensileMpa = optionalNumber(firstPresent(object, u"tensile_mpa"_qs, u"tensileMPa"_qs));

    m.m_magnetic = toBool(valueOf(object, u"magnetic"_qs));
    m.m_weldability = textOrEmpty(valueOf(object, u"weldability"_qs));
    m.m_machinability = textOrEmpty(valueOf(object, u"machinability"_qs));
    m.m_tempClass = textOrEmpty(firstPresent(object, u"temp_class"_qs, u"tempClass"_qs));
    return m;
}

// The comparison is exact and fromJson stores upper-case keys, so "EN" finds its entry while "en"
// returns an empty list.
QStringList MaterialItem::standard(const QString &key) const
{
    for (const StandardEntry &entry : m_standards)
        if (entry.first == key)
            return entry.second;
    return {};
}

// Writes the canonical form, whatever spelling was read: standards appear only in the nested
// object, numbers only under the snake_case keys, and the name only under "name". The keys used
// here are ones fromJson accepts, so a change on one side needs the same change on the other.
JsonValue MaterialItem::toJson() const
{
    JsonValue standards = JsonValue::object();
    for (const StandardEntry &entry : m_standards)
        standards.set(entry.first, textArray(entry.second));
    JsonValue out = JsonValue::object();
    out.set(u"id"_qs, JsonValue::string(m_id));
    out.set(u"name"_qs, JsonValue::string(m_name));
    out.set(u"family"_qs, JsonValue::string(metalFamilyName(m_family)));
    out.set(u"aliases"_qs, textArray(m_aliases));
    out.set(u"standards"_qs, standards);
    out.set(u"notes"_qs, textArray(m_notes));
    out.set(u"density_g_cm3"_qs, JsonValue::number(m_densityGcm3));
    out.set(u"yield_mpa"_qs, optionalJson(m_yieldMpa));
    out.set(u"tensile_mpa"_qs, optionalJson(m_tensileMpa));
    out.set(u"magnetic"_qs, JsonValue::boolean(m_magnetic));
    out.set(u"tags"_qs, textArray(m_tags));
    out.set(u"weldability"_qs, JsonValue::string(m_weldability));
    out.set(u"machinability"_qs, JsonValue::string(m_machinability));
    out.set(u"temp_class"_qs, JsonValue::string(m_tempClass));
    return out;
}

QString MaterialItem::toString() const
{
    return core::json::write(toJson());
}

} // namespace metal
