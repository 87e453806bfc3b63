#include "screens/metal/data/material_repo.h"
#include "platform/assets.h"
#include "support/ui_driver.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace metal;

namespace {

const QString kTr = u"assets/materials/materials_tr.json"_qs;
const QString kDe = u"assets/materials/materials_de.json"_qs;

QByteArray file(const QString &names)
{
    QStringList items;
    for (const QString &n : names.split(u',', Qt::SkipEmptyParts))
        items << uR"({"name": "%1", "family": "stainless"})"_qs.arg(n);
    return (u"{\"materials\": ["_qs + items.join(u',') + u"]}"_qs).toUtf8();
}

QStringList names(const QList<MaterialItem> &items)
{
    QStringList out;
    for (const MaterialItem &m : items)
        out << m.name();
    return out;
}

class MaterialRepoTest : public ::testing::Test
{
protected:
    // Loads and waits for the end; returns how it ended.
    MaterialRepo::LoadEnd load(MaterialRepo &repo, const QString &code)
    {
        MaterialRepo::LoadEnd end;
        bool done = false;
        repo.load(code, &context, [&](const MaterialRepo::LoadEnd &e) {
            end = e;
            done = true;
        });
        for (int i = 0; i < 10 && !done; ++i)
            testing_ui::settle();
        EXPECT_TRUE(done);
        return end;
    }

    platform::MemoryAssets assets;
    platform::ScopedAssets useAssets{assets};
    QObject context;
};

} // namespace

TEST(MaterialRepoFile, LanguageCodeChoosesTheFile)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"uk", u"uk"}, {u"ua", u"uk"}, {u"zh", u"zh"},     {u"ch", u"zh"}, {u"tr", u"tr"},     {u"id", u"tr"},
        {u"", u"tr"},   {u" EN ", u"en"}, {u"english", u"en"}, {u"chr", u"zh"}, {u"ar", u"ar"}, {u"hi", u"hi"},
        {u"de", u"de"}, {u"Es", u"es"},  {u"fr", u"fr"},     {u"it", u"it"}, {u"az", u"az"},     {u"ru", u"ru"},
    };
    for (const auto &[code, file] : cases)
        EXPECT_EQ(MaterialRepo::assetFor(QString::fromUtf16(code)),
                  u"assets/materials/materials_%1.json"_qs.arg(QString::fromUtf16(file)))
            << QString::fromUtf16(code).toStdString();
}

TEST_F(MaterialRepoTest, FallsBackToTurkishThenToEmpty)
{
    MaterialRepo repo;
    EXPECT_FALSE(repo.db().has_value());
    EXPECT_TRUE(repo.search(QString()).isEmpty());

    assets.plant(kTr, file(u"Türkçe"_qs));
    EXPECT_TRUE(load(repo, u"de"_qs).newest);
    EXPECT_EQ(names(repo.allMaterials()), QStringList{u"Türkçe"_qs});
    EXPECT_EQ(assets.requested(), (QStringList{kDe, kTr}));

    // Broken JSON and text that is not UTF-8 fall back too; a byte-order mark is no fault.
    for (const QByteArray &broken : {QByteArray("{\"materials\": ["), QByteArray("{\"materials\": [{\"name\": \"\xff\"}]}")}) {
        assets.plant(kDe, broken);
        load(repo, u"de"_qs);
        EXPECT_EQ(names(repo.allMaterials()), QStringList{u"Türkçe"_qs});
    }
    assets.plant(kDe, "\xef\xbb\xbf" + file(u"Deutsch"_qs));
    load(repo, u"de"_qs);
    EXPECT_EQ(names(repo.allMaterials()), QStringList{u"Deutsch"_qs});

    // A root that is no object gives the empty database at once.
    assets.plant(kDe, "[{\"name\": \"x\"}]");
    const int before = int(assets.requested().size());
    load(repo, u"de"_qs);
    ASSERT_TRUE(repo.db().has_value());
    EXPECT_TRUE(repo.allMaterials().isEmpty());
    EXPECT_EQ(assets.requested().mid(before), QStringList{kDe});

    // Neither file: empty, and searches find nothing.
    assets.remove(kDe);
    assets.remove(kTr);
    load(repo, u"de"_qs);
    ASSERT_TRUE(repo.db().has_value());
    EXPECT_TRUE(repo.allMaterials().isEmpty());
    EXPECT_TRUE(repo.search(QString()).isEmpty());
}

TEST_F(MaterialRepoTest, OnlyTheNewestLoadReplacesTheDatabase)
{
    MaterialRepo repo;
    assets.plant(kDe, file(u"Deutsch"_qs));
    assets.plant(kTr, file(u"Türkçe"_qs));
    assets.setHeld(true);
    std::vector<std::pair<QString, bool>> ends;
    for (const QString &code : {u"de"_qs, u"tr"_qs})
        repo.load(code, &context, [&, code](const MaterialRepo::LoadEnd &e) { ends.emplace_back(code, e.newest); });
    ASSERT_EQ(assets.pending(), (QStringList{kDe, kTr}));
    // The later load ends first, the earlier one after it.
    assets.release(1);
    assets.release(0);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], std::make_pair(u"tr"_qs, true));
    EXPECT_EQ(ends[1], std::make_pair(u"de"_qs, false));
    EXPECT_EQ(names(repo.allMaterials()), QStringList{u"Türkçe"_qs});
    EXPECT_EQ(names(repo.search(u"deutsch"_qs)), QStringList());
}

TEST_F(MaterialRepoTest, ScoresNameAliasesDesignationsAndSearchText)
{
    assets.plant(kTr, R"({"materials": [
        {"id": "a", "name": "AISI 304", "family": "stainless", "aliases": ["304"], "aisi": "304", "en": "1.4301"},
        {"id": "b", "name": "Steel B", "family": "carbon steel", "en": "S235JR"},
        {"id": "c", "name": "steel a", "family": "carbon steel", "tags": ["Structural"]},
        {"id": "d", "name": "AISI 316", "family": "stainless", "aliases": ["A4", "316"], "aisi": ["316", "316L"]},
        {"id": "e", "name": "Brass", "family": "copper alloy", "aliases": ["CuZn37 yellow"]}
    ]})");
    MaterialRepo repo;
    load(repo, u"tr"_qs);

    const QList<MaterialRepo::Scored> hits = repo.searchScored(u" 304 "_qs);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].score, 80 + 190 + 160 + 10);

    // "en" matches the key of every EN standard through the search text alone.
    const QList<MaterialRepo::Scored> en = repo.searchScored(u"en"_qs);
    ASSERT_EQ(en.size(), 2);
    EXPECT_EQ(en[0].item.id(), u"a"_qs);
    EXPECT_EQ(en[0].score, 10);
    EXPECT_EQ(en[1].item.id(), u"b"_qs);

    // Equal scores go by the lower-cased name: "steel a" before "Steel B".
    EXPECT_EQ(names(repo.search(u"steel"_qs)), (QStringList{u"steel a"_qs, u"Steel B"_qs}));
    // Tags count through the search text; inner blanks of the query stay as typed.
    EXPECT_EQ(names(repo.search(u"STRUCTURAL"_qs)), QStringList{u"steel a"_qs});
    EXPECT_EQ(names(repo.search(u"cuzn37 yellow"_qs)), QStringList{u"Brass"_qs});
    EXPECT_TRUE(repo.search(u"cuzn37  yellow"_qs).isEmpty());

    // An empty query keeps the family's materials by name; no hit, no result.
    EXPECT_EQ(names(repo.search(u"  "_qs, MetalFamily::stainless)), (QStringList{u"AISI 304"_qs, u"AISI 316"_qs}));
    EXPECT_EQ(names(repo.search(QString())).size(), 5);
    EXPECT_TRUE(repo.search(u"titanium"_qs).isEmpty());
    EXPECT_TRUE(repo.search(u"304"_qs, MetalFamily::carbonSteel).isEmpty());
    EXPECT_EQ(names(repo.search(QString(), std::nullopt, 2)), (QStringList{u"AISI 304"_qs, u"AISI 316"_qs}));
}

TEST_F(MaterialRepoTest, DefaultLimitIsEighty)
{
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << u"M%1"_qs.arg(i, 3, 10, QChar(u'0'));
    assets.plant(kTr, file(many.join(u',')));
    MaterialRepo repo;
    load(repo, u"xx"_qs);
    EXPECT_EQ(repo.search(QString()).size(), 80);
    EXPECT_EQ(repo.search(u"m"_qs, std::nullopt, 200).size(), 100);
    EXPECT_EQ(repo.search(QString()).first().name(), u"M000"_qs);
}
