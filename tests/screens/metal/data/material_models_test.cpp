#include "screens/metal/data/material_models.h"
#include "screens/metal/data/material_repo.h"

#include <gtest/gtest.h>

using namespace metal;

namespace {

core::json::Value parsed(const char *json)
{
    const std::optional<core::json::Value> v = core::json::parse(QString::fromUtf8(json));
    EXPECT_TRUE(v.has_value()) << json;
    return v.value_or(core::json::Value::object());
}

MaterialItem item(const char *json)
{
    return MaterialItem::fromJson(parsed(json));
}

MaterialDb db(const char *json)
{
    return MaterialDb::fromJson(parsed(json));
}

} // namespace

TEST(MaterialItem, NameTakesTheFirstKeyPresentAndNotNull)
{
    EXPECT_EQ(item(R"({"name": "", "name_en": "Steel"})").name(), u""_qs);
    EXPECT_EQ(item(R"({"name": null, "name_tr": null, "name_de": "Stahl"})").name(), u"Stahl"_qs);
    EXPECT_EQ(item(R"({"name_zh": "钢"})").name(), u"钢"_qs);
    EXPECT_EQ(item(R"({"name": 304})").name(), u"304"_qs);
    EXPECT_EQ(item(R"({"name": 2.0, "id": 7})").name(), u"2.0"_qs);
    EXPECT_EQ(item(R"({"id": 7})").id(), u"7"_qs);
    EXPECT_EQ(item(R"({})").name(), u""_qs);
}

TEST(MaterialItem, FamilyWordsInAnyLanguageAndSpelling)
{
    const std::pair<std::optional<QString>, MetalFamily> cases[] = {
        {u"Carbon Steel"_qs, MetalFamily::carbonSteel},     {u"carbon-steel"_qs, MetalFamily::carbonSteel},
        {u" CS "_qs, MetalFamily::carbonSteel},             {u"carbon - steel"_qs, MetalFamily::carbonSteel},
        {u"Paslanmaz Çelik"_qs, MetalFamily::stainless},    {u"nonMetal"_qs, MetalFamily::nonMetal},
        {u"Nichtrostender Stahl"_qs, MetalFamily::stainless}, {u"ЛАТУНЬ"_qs, MetalFamily::copperAlloy},
        {u"不锈钢"_qs, MetalFamily::stainless},              {u"Zamak"_qs, MetalFamily::zinc},
        {u"wood"_qs, MetalFamily::unknown},                 {u""_qs, MetalFamily::unknown},
        {std::nullopt, MetalFamily::unknown},               {u"carbon\u00a0steel"_qs, MetalFamily::carbonSteel},
    };
    for (const auto &[text, family] : cases)
        EXPECT_EQ(metalFamilyFromString(text), family) << text.value_or(u"<none>"_qs).toStdString();
    EXPECT_EQ(item(R"({"family": "Stainless Steel"})").family(), MetalFamily::stainless);
    EXPECT_EQ(item(R"({})").family(), MetalFamily::unknown);
    // Every value name reads back as its own family.
    for (MetalFamily f : allMetalFamilies())
        EXPECT_EQ(metalFamilyFromString(metalFamilyName(f)), f) << metalFamilyName(f).toStdString();
    EXPECT_EQ(metalFamilyText(MetalFamily::castIron), u"MetalFamily.castIron"_qs);
}

TEST(MaterialItem, NumbersReadTolerantly)
{
    EXPECT_DOUBLE_EQ(item(R"({"density_g_cm3": "heavy", "density": "7,85"})").densityGcm3(), 7.85);
    EXPECT_DOUBLE_EQ(item(R"({})").densityGcm3(), 0);
    EXPECT_DOUBLE_EQ(item(R"({"density_g_cm3": 8})").densityGcm3(), 8);
    EXPECT_DOUBLE_EQ(item(R"({"density_g_cm3": "1,234.5"})").densityGcm3(), 0);
    // Neither an overflow nor a word gives a number.
    EXPECT_DOUBLE_EQ(item(R"({"density_g_cm3": 1e400, "density": 2.7})").densityGcm3(), 2.7);
    EXPECT_FALSE(item(R"({"yield_mpa": "Infinity"})").yieldMpa().has_value());

    EXPECT_FALSE(item(R"({"yield_mpa": "n/a", "yieldMPa": 300})").yieldMpa().has_value());
    EXPECT_EQ(item(R"({"yield_mpa": null, "yieldMPa": "250"})").yieldMpa(), 250.0);
    EXPECT_EQ(item(R"({"tensile_mpa": " 520 "})").tensileMpa(), 520.0);
    EXPECT_EQ(item(R"({"tensileMPa": 485.5})").tensileMpa(), 485.5);
    EXPECT_FALSE(item(R"({"yield_mpa": true})").yieldMpa().has_value());
}

TEST(MaterialItem, MagneticTakesYesWordsOnly)
{
    for (const char *yes : {R"({"magnetic": true})", R"({"magnetic": "Evet"})", R"({"magnetic": "  JA "})",
                            R"({"magnetic": "да"})", R"({"magnetic": 1})", R"({"magnetic": "是"})"})
        EXPECT_TRUE(item(yes).magnetic()) << yes;
    for (const char *no : {R"({"magnetic": 1.0})", R"({"magnetic": "no"})", R"({"magnetic": "hayır"})",
                           R"({"magnetic": false})", R"({"magnetic": null})", R"({})"})
        EXPECT_FALSE(item(no).magnetic()) << no;
}

TEST(MaterialItem, TextListsAreTrimmedAndKeepOrderAndDuplicates)
{
    EXPECT_EQ(item(R"({"aliases": "St52"})").aliases(), QStringList{u"St52"_qs});
    EXPECT_EQ(item(R"({"aliases": [" a ", "", "   ", "b", "a"]})").aliases(), (QStringList{u"a"_qs, u"b"_qs, u"a"_qs}));
    EXPECT_EQ(item(R"({"notes": [null]})").notes(), QStringList{u"null"_qs});
    EXPECT_EQ(item(R"({"tags": 42})").tags(), QStringList{u"42"_qs});
    EXPECT_EQ(item(R"({"tags": "   "})").tags(), QStringList());
}

TEST(MaterialItem, StandardsMergeInsideAndTopLevelKeys)
{
    const MaterialItem m =
        item(R"({"standards": {"en": ["1.4301", " "], "Aisi": "304"}, "aisi": ["304H"], "din": []})");
    ASSERT_EQ(m.standards().size(), 2);
    EXPECT_EQ(m.standards()[0], (StandardEntry{u"EN"_qs, {u"1.4301"_qs}}));
    EXPECT_EQ(m.standards()[1], (StandardEntry{u"AISI"_qs, {u"304H"_qs}}));
    EXPECT_TRUE(item(R"({"standards": "EN 1.4301"})").standards().isEmpty());
    // Keys differing in case end as one entry, the later non-empty one winning.
    const MaterialItem twice = item(R"({"standards": {"gb": "Q235", "GB": ["Q235B"], "Gb": []}, "uns": 1})");
    ASSERT_EQ(twice.standards().size(), 2);
    EXPECT_EQ(twice.standard(u"GB"_qs), QStringList{u"Q235B"_qs});
    EXPECT_EQ(twice.standard(u"UNS"_qs), QStringList{u"1"_qs});
}

TEST(MaterialItem, WritesFourteenKeysAndReadsThemBack)
{
    const MaterialItem m = item(R"({"id": "ss304", "name_en": "AISI 304", "family": "stainless",
        "aliases": ["304", "18/8"], "iso": "X5CrNi18-10", "en": ["1.4301"], "notes": ["n1"], "density": 7.9,
        "yieldMPa": 205, "tensile_mpa": "515", "magnetic": "no", "tags": ["food"], "weldability": "good",
        "machinability": "fair", "tempClass": "-196..800 °C", "extra": {"ignored": true}})");
    const core::json::Value json = m.toJson();
    QStringList keys;
    for (const auto &member : json.members())
        keys << member.first;
    EXPECT_EQ(keys.join(u','), u"id,name,family,aliases,standards,notes,density_g_cm3,yield_mpa,tensile_mpa,magnetic,"
                               "tags,weldability,machinability,temp_class"_qs);
    EXPECT_EQ(m.toString(),
              uR"({"id":"ss304","name":"AISI 304","family":"stainless","aliases":["304","18/8"],)"
              uR"("standards":{"EN":["1.4301"],"ISO":["X5CrNi18-10"]},"notes":["n1"],"density_g_cm3":7.9,)"
              uR"("yield_mpa":205.0,"tensile_mpa":515.0,"magnetic":false,"tags":["food"],"weldability":"good",)"
              uR"("machinability":"fair","temp_class":"-196..800 °C"})"_qs);
    EXPECT_EQ(MaterialItem::fromJson(json), m);
    const MaterialItem empty = item("{}");
    EXPECT_EQ(MaterialItem::fromJson(empty.toJson()), empty);
    EXPECT_TRUE(empty.toJson().find(u"yield_mpa"_qs)->isNull());
}

TEST(MaterialDb, ReadsTheFirstListKeyPresent)
{
    EXPECT_EQ(db(R"({"materials": null, "items": [{"name": "a"}]})").materials().size(), 1);
    EXPECT_TRUE(db(R"({"materials": {"name": "a"}, "items": [{"name": "b"}]})").materials().isEmpty());
    EXPECT_EQ(db(R"({"data": [1, "x", {"name": "c"}, null, []]})").materials().size(), 1);
    EXPECT_TRUE(db(R"({"other": []})").materials().isEmpty());
    const MaterialDb two = db(R"({"materials": [{"name": "a"}, {"name": "b"}]})");
    EXPECT_EQ(core::json::write(two.toJson()).left(14), u"{\"materials\":["_qs);
    EXPECT_EQ(MaterialDb::fromJson(two.toJson()).materials(), two.materials());
}
