// The material files installed with the application: one per language, the same materials with
// the same numbers and designations in each, every family present, and searches that find what
// a technician types.
#include "screens/metal/data/material_repo.h"
#include "support/ui_driver.h"

#include <QFile>
#include <QObject>
#include <gtest/gtest.h>

#include <set>

using namespace metal;

namespace {

const char *const kLanguages[] = {"ar", "az", "de", "en", "es", "fr", "hi", "it", "ru", "tr", "uk", "zh"};

MaterialDb readFile(const QString &language)
{
    QFile file(u":/assets/materials/materials_%1.json"_qs.arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    const std::optional<core::json::Value> root = core::json::parse(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(root && root->isObject()) << language.toStdString();
    return root ? MaterialDb::fromJson(*root) : MaterialDb();
}

} // namespace

TEST(MaterialFiles, EveryLanguageHoldsTheSameMaterials)
{
    const MaterialDb turkish = readFile(u"tr"_qs);
    ASSERT_GE(turkish.materials().size(), 120);
    std::set<MetalFamily> families;
    for (const MaterialItem &m : turkish.materials()) {
        families.insert(m.family());
        EXPECT_GT(m.densityGcm3(), 0) << m.id().toStdString();
        EXPECT_FALSE(m.standards().isEmpty()) << m.id().toStdString();
        EXPECT_FALSE(m.notes().isEmpty()) << m.id().toStdString();
        EXPECT_FALSE(m.weldability().isEmpty() || m.machinability().isEmpty() || m.tempClass().isEmpty())
            << m.id().toStdString();
    }
    EXPECT_EQ(families.size(), 15u);
    EXPECT_EQ(families.count(MetalFamily::unknown), 0u);

    for (const char *language : kLanguages) {
        const MaterialDb db = readFile(QString::fromLatin1(language));
        ASSERT_EQ(db.materials().size(), turkish.materials().size()) << language;
        for (qsizetype i = 0; i < db.materials().size(); ++i) {
            const MaterialItem &m = db.materials()[i];
            const MaterialItem &t = turkish.materials()[i];
            EXPECT_EQ(m.id(), t.id()) << language;
            EXPECT_EQ(m.family(), t.family()) << language << ' ' << m.id().toStdString();
            EXPECT_EQ(m.standards(), t.standards()) << language << ' ' << m.id().toStdString();
            EXPECT_EQ(m.densityGcm3(), t.densityGcm3()) << language << ' ' << m.id().toStdString();
            EXPECT_EQ(m.yieldMpa(), t.yieldMpa()) << language << ' ' << m.id().toStdString();
            EXPECT_EQ(m.tensileMpa(), t.tensileMpa()) << language << ' ' << m.id().toStdString();
            EXPECT_EQ(m.magnetic(), t.magnetic()) << language << ' ' << m.id().toStdString();
            EXPECT_EQ(m.notes().size(), t.notes().size()) << language << ' ' << m.id().toStdString();
            if (QString::fromLatin1(language) != u"tr") {
                EXPECT_NE(m.notes(), t.notes()) << language << ' ' << m.id().toStdString();
            }
        }
    }
}

TEST(MaterialFiles, TheHintsExamplesFindTheirMaterial)
{
    QObject context;
    MaterialRepo repo;
    bool done = false;
    repo.load(u"en"_qs, &context, [&](const MaterialRepo::LoadEnd &) { done = true; });
    for (int i = 0; i < 10 && !done; ++i)
        testing_ui::settle();
    ASSERT_TRUE(done);
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"304", u"ss304"},     {u"1.4301", u"ss304"},  {u"1.4404", u"ss316l"}, {u"42CrMo4", u"42crmo4"},
        {u"ST52", u"s355j2"},   {u"GG25", u"gjl250"},   {u"6061", u"6061"},     {u"SUS316L", u"ss316l"},
        {u"E235B", u"s235jr"},  {u"4140", u"42crmo4"},  {u"GGG40", u"gjs400"},  {u"Inconel 625", u"alloy625"},
        {u"Ti-6Al-4V", u"ti_gr5"}, {u"CW614N", u"cuzn39pb3"}, {u"PTFE", u"ptfe"}, {u"P91", u"p91"},
    };
    for (const auto &[query, id] : cases) {
        const QList<MaterialItem> hits = repo.search(QString::fromUtf16(query));
        ASSERT_FALSE(hits.isEmpty()) << QString::fromUtf16(query).toStdString();
        EXPECT_EQ(hits.first().id(), QString::fromUtf16(id)) << QString::fromUtf16(query).toStdString();
    }
    EXPECT_EQ(repo.search(QString(), MetalFamily::stainless, 200).size(), 23);
}
