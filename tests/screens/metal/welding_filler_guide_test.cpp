#include "screens/metal/welding_filler_guide_screen.h"

#include "platform/clipboard.h"
#include "platform/preferences.h"
#include "platform/share_service.h"
#include "support/screen_fixture.h"
#include "ui/bottom_sheet.h"
#include "ui/dialog.h"
#include "ui/drop_down.h"
#include "ui/list_tile.h"
#include "ui/modal_layer.h"
#include "ui/switch.h"
#include "ui/text_field.h"
#include "welding/welding_repo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using welding::WeldProcess;
using welding::WeldingRepo;

namespace {

// A database in every language from one JSON text; a language may be held back to fail.
class FakeAssets
{
public:
    explicit FakeAssets(QByteArray json)
        : m_json(std::move(json))
        , m_scope([this](const QString &path, QString *error) -> std::optional<QByteArray> {
            ++reads;
            lastPath = path;
            if (missing.contains(path)) {
                *error = u"Unable to load asset: \""_qs + path + u"\"."_qs;
                return std::nullopt;
            }
            return m_json;
        })
    {
    }
    QByteArray m_json;
    QStringList missing;
    int reads = 0;
    QString lastPath;

private:
    welding::ScopedAssetReader m_scope;
};

QJsonObject material(const QString &id, const QString &name, const QString &group, const QJsonArray &recs = {},
                     const QJsonArray &aliases = {}, const QJsonArray &cautions = {})
{
    return {{u"id"_qs, id}, {u"name"_qs, name}, {u"group"_qs, group}, {u"recs"_qs, recs},
            {u"aliases"_qs, aliases}, {u"cautions"_qs, cautions}};
}

QJsonObject rec(const QString &process, const QString &aws, const QString &gas = u"-"_qs, const QString &why = {},
                const QJsonArray &alternatives = {})
{
    return {{u"process"_qs, process}, {u"aws"_qs, aws}, {u"gas"_qs, gas}, {u"why"_qs, why},
            {u"alternatives"_qs, alternatives}};
}

QByteArray dbJson(const QJsonArray &materials, const QJsonArray &rules = {})
{
    return QJsonDocument(QJsonObject{{u"materials"_qs, materials}, {u"rules"_qs, rules}}).toJson();
}

QByteArray sampleDb()
{
    return dbJson({material(u"ss304"_qs, u"AISI 304L"_qs, u"stainless_austenitic"_qs,
                            {rec(u"GTAW"_qs, u"ER308L"_qs, u"Ar"_qs, u"Matching."_qs, {u"ER308LSi"_qs}),
                             rec(u"SMAW"_qs, u"E308L-16"_qs, u"-"_qs, u"Stick."_qs)},
                            {u"304L"_qs, u"1.4307"_qs}, {u"Purge."_qs}),
                   material(u"s235"_qs, u"S235JR"_qs, u"carbon_steel"_qs,
                            {rec(u"GMAW"_qs, u"ER70S-6"_qs, u"M21"_qs, u"Wire."_qs)}, {u"A36"_qs}),
                   material(u"al"_qs, u"EN AW-5083"_qs, u"aluminum_alloy"_qs,
                            {rec(u"GMAW"_qs, u"ER5183"_qs, u"Ar"_qs, u"Al."_qs)}, {u"5083"_qs})},
                  {QJsonObject{{u"a"_qs, QJsonArray{u"stainless*"_qs}}, {u"b"_qs, QJsonArray{u"carbon_steel"_qs}},
                               {u"notes"_qs, u"Use 309L."_qs},
                               {u"recs"_qs, QJsonArray{rec(u"GTAW"_qs, u"ER309L"_qs, u"Ar"_qs, u"Dilution."_qs)}}}});
}

class WeldingGuideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen_test::setLanguage(u"en"_qs);
    }
    void TearDown() override
    {
        screen_test::takeSnack();
        m_screen.reset();
        screen_test::setLanguage(u"tr"_qs);
    }
    WeldingFillerGuideScreen *open(int width = 800)
    {
        m_screen = std::make_unique<WeldingFillerGuideScreen>();
        m_screen->resize(width, 900);
        m_screen->show();
        testing_ui::settle();
        return m_screen.get();
    }
    void switchLanguage(const QString &code)
    {
        screen_test::setLanguage(code);
        m_screen->retranslate();
    }

    platform::MemoryPreferences store;
    platform::ScopedPreferences prefs{store};
    platform::FakeClipboard clip;
    platform::ScopedClipboard clipScope{clip};
    platform::FakeShareService share;
    platform::ScopedShareService shareScope{share};
    std::unique_ptr<WeldingFillerGuideScreen> m_screen;
};

} // namespace

TEST_F(WeldingGuideTest, RealDatabaseLoads)
{
    WeldingRepo::clearCache();
    WeldingFillerGuideScreen *s = open(1400);
    ASSERT_TRUE(s->database()) << s->loadError().value_or(QString()).toStdString();
    EXPECT_GT(s->database()->materials.size(), 30);
    EXPECT_EQ(s->loadedLanguage(), u"en"_qs);
    ASSERT_TRUE(s->selected());
    EXPECT_EQ(s->filtered().size(), s->database()->materials.size());
    EXPECT_TRUE(testing_ui::showsText(s, s->selected()->name));
}

TEST_F(WeldingGuideTest, SampleLoads)
{
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    ASSERT_TRUE(s->database());
}

// A language change while the database loads is not dropped: the load that ends in the old
// language is followed by one in the new language.
TEST_F(WeldingGuideTest, LanguageChangeDuringLoadReloadsInTheNewLanguage)
{
    FakeAssets assets(sampleDb());
    screen_test::setLanguage(u"tr"_qs);
    m_screen = std::make_unique<WeldingFillerGuideScreen>();
    m_screen->resize(1400, 900);
    m_screen->show();
    EXPECT_TRUE(m_screen->isLoading());
    switchLanguage(u"de"_qs);
    testing_ui::settle(300);
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_EQ(m_screen->loadedLanguage(), u"de"_qs);
    EXPECT_EQ(assets.lastPath, u"assets/welding/welding_db_de.json"_qs);
    int visibleRows = 0;
    for (ui::ListTile *tile : m_screen->findChildren<ui::ListTile *>())
        visibleRows += tile->isVisible();
    EXPECT_EQ(visibleRows, 3);
}
