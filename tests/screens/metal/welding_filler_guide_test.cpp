/*
 * Drives the welding filler guide page the way a user would and checks what it shows, stores,
 * copies and shares. Cases on the WeldingGuideTest fixture open the screen on its own over
 * replaceable preferences, a fake clipboard and a fake share service, usually with a FakeAssets
 * reader that serves a small JSON database. The load ends some turns of the event loop after
 * show(), so a case waits for isLoading() to drop or stops on purpose before that. The two
 * WeldingGuidePaint cases put the page into a whole VelmoraApp, where PaintedRows inspects row
 * labels as they are painted. Language and database cache outlive a case, so cases reset them.
 */
#include "screens/metal/welding_filler_guide_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "platform/share_service.h"
#include "screens/saved_lists.h"
#include "support/failing_store.h"
#include "support/layout_check.h"
#include "support/painted_cuts.h"
#include "support/screen_fixture.h"
#include "support/stored_joins.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/page/list_tile.h"
#include "ui/frame/modal_layer.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "screens/metal/welding_filler_guide_parts.h"
#include "screens/metal/welding_repo.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string_view>

using welding::WeldProcess;
using welding::WeldingRepo;

namespace {

// A database in every language from one JSON text; a language may be held back to fail.
class FakeAssets
{
public:
    // The reader lambda captures this, so an instance has to stay at the address where it was
    // built: copying or moving it would leave the reader pointing at the old object. Cases
    // therefore keep it as a local or build it in place inside an optional.
    explicit FakeAssets(QByteArray json)
        : m_json(std::move(json))
        , m_scope([this](const QString &path, QString *error) -> std::optional<QByteArray> {
            // Counted before the check for a missing file, so a failed read counts as well. The
            // cases that prove "no second try" compare this number.
            ++reads;
            lastPath = path;
            // Looked up at each read, so a case may fill the list after construction and make a
            // later load fail.
            if (missing.contains(path)) {
                *error = u"Unable to load asset: \""_qs + path + u"\"."_qs;
                return std::nullopt;
            }
            // The path decides nothing but failure: each language gets the same text, so ids and
            // material order stay equal over a language change.
            return m_json;
        })
    {
    }
    QByteArray m_json;
    // Whole asset paths as the page asks for them, for example assets/welding/welding_db_tr.json,
    // not language codes.
    QStringList missing;
    int reads = 0;
    QString lastPath;

private:
    // Declared last on purpose: members are destroyed in reverse order, so the reader is taken out
    // while the fields its lambda uses are still alive.
    welding::ScopedAssetReader m_scope;
};

// One entry of the "materials" array. The six keys are written even when a list is empty, so a
// case that leaves out recs or aliases tests an empty list and not an absent key.
QJsonObject material(const QString &id, const QString &name, const QString &group, const QJsonArray &recs = {},
                     const QJsonArray &aliases = {}, const QJsonArray &cautions = {})
{
    return {{u"id"_qs, id}, {u"name"_qs, name}, {u"group"_qs, group}, {u"recs"_qs, recs},
            {u"aliases"_qs, aliases}, {u"cautions"_qs, cautions}};
}

// One filler recommendation. The default gas "-" stands for no gas: the copied text and the pane
// leave out the gas line for it, as they do for an empty string.
QJsonObject rec(const QString &process, const QString &aws, const QString &gas = u"-"_qs, const QString &why = {},
                const QJsonArray &alternatives = {})
{
    return {{u"process"_qs, process}, {u"aws"_qs, aws}, {u"gas"_qs, gas}, {u"why"_qs, why},
            {u"alternatives"_qs, alternatives}};
}

// Wraps the two arrays in the root object the loader insists on. Empty arrays still make a
// database that loads, which is different from a failed load.
QByteArray dbJson(const QJsonArray &materials, const QJsonArray &rules = {})
{
    return QJsonDocument(QJsonObject{{u"materials"_qs, materials}, {u"rules"_qs, rules}}).toJson();
}

// Three materials in a chosen order: the first becomes the selection and material A, the second
// material B. The single rule joins any group starting with "stainless" to carbon_steel, so ss304
// with s235 finds it while a pair with the aluminium finds none and gets the fallback advice.
// Cases index materials[0] to [2] by this order, so a new entry belongs at the end.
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

// Holds the replaced services and the page under test. The services are installed when the fixture
// is built, before a case body runs, so a case can plant stored values first and open the page
// afterwards.
class WeldingGuideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cases look widgets up by their English labels, so the language has to be set before the
        // page builds its texts.
        screen_test::setLanguage(u"en"_qs);
    }
    void TearDown() override
    {
        // Removes a message the case left behind, so the next case does not find it as its own.
        screen_test::takeSnack();
        // The page goes before the language is set back; otherwise it would still be there to
        // react to the change. Locals of the case body, such as FakeAssets, are already gone by
        // now.
        m_screen.reset();
        screen_test::setLanguage(u"tr"_qs);
    }
    // Builds and shows a fresh page and returns once its load has ended, in success or failure.
    // The default width of 800 lies below the 980 px where the details pane appears. A second call
    // replaces the page, so pointers from an earlier call, and to widgets inside that page, are
    // dead afterwards.
    WeldingFillerGuideScreen *open(int width = 800)
    {
        m_screen = std::make_unique<WeldingFillerGuideScreen>();
        m_screen->resize(width, 900);
        m_screen->show();
        // The database loads after the first frame.
        EXPECT_TRUE(testing_ui::waitUntil([this] { return !m_screen->isLoading(); }));
        // The fixture keeps ownership; the pointer is valid until the next open() or
        // m_screen.reset().
        return m_screen.get();
    }
    // Changes the global language and tells the page directly, as no application window stands
    // around it here. A reload in the new language may still be running on return, so a case that
    // needs it waits for loadedLanguage().
    void switchLanguage(const QString &code)
    {
        screen_test::setLanguage(code);
        m_screen->retranslate();
    }

    // The scope objects below refer to the objects declared just before them, so each pair has to
    // keep this order: the scope must be destroyed before the thing it installed.
    platform::MemoryPreferences store;
    platform::ScopedPreferences prefs{store};
    platform::FakeClipboard clip;
    platform::ScopedClipboard clipScope{clip};
    platform::FakeShareService share;
    platform::ScopedShareService shareScope{share};
    // Last member, so even without TearDown the page would be destroyed before the preferences and
    // services it may still use.
    std::unique_ptr<WeldingFillerGuideScreen> m_screen;
};

} // namespace

TEST_F(WeldingGuideTest, RealDatabaseLoads)
{
    // No FakeAssets here: the page reads the shipped database. Emptying the cache makes sure of a
    // real read instead of a database an earlier case has left.
    WeldingRepo::clearCache();
    WeldingFillerGuideScreen *s = open(1400);
    ASSERT_TRUE(s->database()) << s->loadError().value_or(QString()).toStdString();
    EXPECT_GT(s->database()->materials.size(), 30);
    EXPECT_EQ(s->loadedLanguage(), u"en"_qs);
    ASSERT_TRUE(s->selected());
    // With an empty search and no process filter the list must hold back nothing.
    EXPECT_EQ(s->filtered().size(), s->database()->materials.size());
    // At 1400 px the details pane stands beside the list, so the selected material is on screen
    // without a tap.
    EXPECT_TRUE(testing_ui::showsText(s, s->selected()->name));
    // Every group of the data has a name in the catalogue.
    for (const welding::BaseMaterial &m : s->database()->materials)
        EXPECT_GE(AppLocalizations::keyIndex(QString(u"weld_group_"_qs + m.group)), 0) << m.group.toStdString();
}

TEST_F(WeldingGuideTest, SampleLoads)
{
    // A check of the sample text itself: if it stops parsing, this case fails alone and plainly,
    // beside the longer cases that build on it.
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    ASSERT_TRUE(s->database());
}

// A language change while the database loads is not dropped: the load that ends in the old
// language is followed by one in the new language.
TEST_F(WeldingGuideTest, LanguageChangeDuringLoadReloadsInTheNewLanguage)
{
    // open() is not used here, because it waits for the load to end and the language has to change
    // before that.
    FakeAssets assets(sampleDb());
    screen_test::setLanguage(u"tr"_qs);
    m_screen = std::make_unique<WeldingFillerGuideScreen>();
    m_screen->resize(1400, 900);
    m_screen->show();
    // The load waits for the first frame, so straight after show(), with no turn of the event loop
    // in between, it cannot have finished.
    EXPECT_TRUE(m_screen->isLoading());
    switchLanguage(u"de"_qs);
    // Both conditions are needed. An idle page alone could be one that has just ended the Turkish
    // load, and the language alone says nothing about whether the page is done.
    EXPECT_TRUE(testing_ui::waitUntil([&] { return !m_screen->isLoading() && m_screen->loadedLanguage() == u"de"_qs; }));
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_EQ(m_screen->loadedLanguage(), u"de"_qs);
    EXPECT_EQ(assets.lastPath, u"assets/welding/welding_db_de.json"_qs);
    // Counts visible tiles, one for each of the three materials. A list left over from the first
    // load and still showing would raise the number; hidden leftovers do not count.
    int visibleRows = 0;
    for (ui::ListTile *tile : m_screen->findChildren<ui::ListTile *>())
        visibleRows += tile->isVisible();
    EXPECT_EQ(visibleRows, 3);
    m_screen.reset();

    // Also after a failed load; a failure in the current language is not retried by itself.
    assets.missing = QStringList{u"assets/welding/welding_db_tr.json"_qs};
    // A Turkish database kept from the first half would be served without a read, and the missing
    // file would never be noticed.
    WeldingRepo::clearCache();
    screen_test::setLanguage(u"tr"_qs);
    m_screen = std::make_unique<WeldingFillerGuideScreen>();
    m_screen->show();
    switchLanguage(u"fr"_qs);
    EXPECT_TRUE(testing_ui::waitUntil([&] { return !m_screen->isLoading() && m_screen->loadedLanguage() == u"fr"_qs; }));
    EXPECT_EQ(m_screen->loadedLanguage(), u"fr"_qs);
    ASSERT_TRUE(m_screen->database());
    // The error of the Turkish load must not survive the French one that succeeded.
    EXPECT_FALSE(m_screen->loadError());
    m_screen.reset();
    WeldingRepo::clearCache();
    screen_test::setLanguage(u"tr"_qs);
    // Baseline for the last check: the failing load adds exactly one read. A retry the page
    // started by itself would run while the loop settles below and make it two.
    const int reads = assets.reads;
    m_screen = std::make_unique<WeldingFillerGuideScreen>();
    m_screen->show();
    EXPECT_TRUE(testing_ui::waitUntil([&] { return !m_screen->isLoading(); }));
    // A failure in the current language is not tried again.
    testing_ui::settle();
    EXPECT_TRUE(m_screen->loadError());
    EXPECT_EQ(assets.reads, reads + 1);
}

// The page shows what it loaded a turn or two after the data came: a language change in
// between, or a favourite marked before the list is there, is not lost.
TEST_F(WeldingGuideTest, ChangesAsTheFirstDataComesHold)
{
    FakeAssets assets(sampleDb());
    // The order matters, as both passes share the fixture's store: the favourite pass writes a
    // favourite, which the language pass would then load and fail on, since it expects none.
    for (const bool changeLanguage : {true, false}) {
        SCOPED_TRACE(changeLanguage ? "language" : "favourite");
        WeldingRepo::clearCache();
        screen_test::setLanguage(u"en"_qs);
        m_screen = std::make_unique<WeldingFillerGuideScreen>();
        m_screen->resize(1400, 900);
        m_screen->show();
        const QDeadlineTimer guard(testing_ui::kHangGuardMs);
        // Turns the loop step by step to stop as soon as the data is there. Waiting for
        // isLoading() to drop would run past the short stretch this case is about. The deadline is
        // looked at between turns, and the assertion after the loop ends the case if it ran out.
        while (!m_screen->database() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(m_screen->database());
        // The data is there, the page still on its way to showing it.
        ASSERT_TRUE(m_screen->isLoading());
        // Copied out, because a reload replaces the database and a reference into its materials
        // would dangle.
        const QString first = m_screen->database()->materials.front().id;
        if (changeLanguage)
            switchLanguage(u"de"_qs);
        else
            m_screen->toggleFav(first);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return !m_screen->isLoading(); }));
        testing_ui::settle();
        EXPECT_EQ(m_screen->loadedLanguage(), changeLanguage ? u"de"_qs : u"en"_qs);
        int visibleRows = 0;
        for (ui::ListTile *tile : m_screen->findChildren<ui::ListTile *>())
            visibleRows += tile->isVisible();
        // Three rows in both passes: the list is neither left empty by the early change nor built
        // twice.
        EXPECT_EQ(visibleRows, 3);
        EXPECT_EQ(m_screen->favourites().contains(first), !changeLanguage);
        // The chip has to count the early favourite too; being in the set alone would not show
        // that the label was refreshed.
        if (!changeLanguage) {
            EXPECT_TRUE(testing_ui::find<QAbstractButton>(m_screen.get(), u"⭐ Favorites (1)"_qs));
        }
    }
}

TEST_F(WeldingGuideTest, DutyCycleAndCurrentRanges)
{
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    // The duty and current calculators are on the third tab; index 0 is the material list and 1
    // the dissimilar joint.
    s->setCurrentTab(2);
    testing_ui::settle();
    // Fits rated duty × (rated current / desired current)²: 200 A at 35 % used at 160 A gives 35 ×
    // 1.5625 = 54.7, shown as 55 %, which is 5.5 of 10 minutes.
    EXPECT_EQ(s->dutyLines(), u"Estimated duty: 55%\nWithin 10 min: work 5.5 min / rest 4.5 min"_qs);
    struct Case
    {
        const char16_t *rated, *duty, *desired, *lines;
    };
    // The first row would reach 60 × 4 = 240 % and is held at 100; a duty of zero or below gives 0
    // and is still a result. A decimal comma is read as a point. Currents must be above zero, and
    // text, an empty field, NaN, Infinity or 1e400, which is past the range of a double, give the
    // prompt instead of a number.
    const Case cases[] = {
        {u"200", u"60", u"100", u"Estimated duty: 100%\nWithin 10 min: work 10.0 min / rest 0.0 min"},
        {u"200", u"0", u"160", u"Estimated duty: 0%\nWithin 10 min: work 0.0 min / rest 10.0 min"},
        {u"200", u"-20", u"160", u"Estimated duty: 0%\nWithin 10 min: work 0.0 min / rest 10.0 min"},
        {u"200,5", u"35", u"200,5", u"Estimated duty: 35%\nWithin 10 min: work 3.5 min / rest 6.5 min"},
        {u"200", u"35", u"0", u"Enter values to see the result."},
        {u"200", u"35", u"-160", u"Enter values to see the result."},
        {u"200", u"35", u"", u"Enter values to see the result."},
        {u"200", u"35", u"abc", u"Enter values to see the result."},
        {u"0", u"35", u"160", u"Enter values to see the result."},
        {u"200", u"NaN", u"160", u"Enter values to see the result."},
        {u"200", u"35", u"1e400", u"Enter values to see the result."},
        {u"Infinity", u"35", u"160", u"Enter values to see the result."},
    };
    for (const Case &c : cases) {
        // The three fields are typed anew for each row, so no value carries over from the row
        // before.
        ASSERT_TRUE(testing_ui::typeInto(s, u"Rated current (A)"_qs, QString::fromUtf16(c.rated)));
        ASSERT_TRUE(testing_ui::typeInto(s, u"Rated duty (%)"_qs, QString::fromUtf16(c.duty)));
        ASSERT_TRUE(testing_ui::typeInto(s, u"Desired current (A)"_qs, QString::fromUtf16(c.desired)));
        EXPECT_EQ(s->dutyLines(), QString::fromUtf16(c.lines)) << QString::fromUtf16(c.desired).toStdString();
    }
    // The loop compared the returned string; this checks that the page also displays it, with the
    // last row's input still in the fields.
    EXPECT_TRUE(testing_ui::showsText(s, u"Enter values to see the result."_qs));

    EXPECT_EQ(s->smawRangeLine(), u"Recommended range: 100–150 A");
    EXPECT_EQ(s->tigRangeLine(), u"Recommended range: 80–250 A");
    // Switching from the default to AC moves the range for the same tungsten from 80–250 to
    // 70–220. AC stays chosen for the following steps.
    ASSERT_TRUE(testing_ui::press(s, u"AC (Aluminum)"_qs));
    EXPECT_EQ(s->tigRangeLine(), u"Recommended range: 70–220 A");
    ASSERT_TRUE(testing_ui::choose(s, u"Tungsten diameter (mm)"_qs, u"1.0"_qs));
    EXPECT_EQ(s->tigRangeLine(), u"Recommended range: 10–60 A");
    ASSERT_TRUE(testing_ui::choose(s, u"Diameter (mm)"_qs, u"1.6"_qs));
    // 1.6 mm has no range for any of these three electrodes, and the line shows a dash instead of
    // numbers or an old range.
    for (const QString &e : {u"E6013"_qs, u"E7018"_qs, u"E6010/11"_qs}) {
        ASSERT_TRUE(testing_ui::choose(s, u"Electrode type"_qs, e));
        EXPECT_EQ(s->smawRangeLine(), u"Recommended range: -");
    }
    // The loop ended on E6010/11, so this range belongs to that electrode at 5.0 mm.
    ASSERT_TRUE(testing_ui::choose(s, u"Diameter (mm)"_qs, u"5.0"_qs));
    EXPECT_EQ(s->smawRangeLine(), u"Recommended range: 150–230 A");
    EXPECT_TRUE(testing_ui::showsText(s, u"Recommended range: 150–230 A"_qs));
    // The table left Infinity in the first field, so valid numbers are typed again: 60 × (200 /
    // 250)² = 38.4, shown as 38 %, with 3.8 minutes of work and 6.2 of rest.
    ASSERT_TRUE(testing_ui::typeInto(s, u"Rated current (A)"_qs, u"200"_qs));
    ASSERT_TRUE(testing_ui::typeInto(s, u"Rated duty (%)"_qs, u"60"_qs));
    ASSERT_TRUE(testing_ui::typeInto(s, u"Desired current (A)"_qs, u"250"_qs));
    EXPECT_EQ(s->dutyLines(), u"Estimated duty: 38%\nWithin 10 min: work 3.8 min / rest 6.2 min"_qs);
    // The machine fields stay across a reload in another language.
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(testing_ui::waitUntil([s] { return !s->isLoading() && s->loadedLanguage() == u"tr"; }));
    // Compares just the end of the line, as the words before it are now Turkish. 10–60 proves that
    // both AC and the 1.0 mm tungsten survived.
    EXPECT_TRUE(s->tigRangeLine().endsWith(u"10–60 A"));
    // The minute unit of the duty line is the page's.
    EXPECT_TRUE(s->dutyLines().endsWith(u"6.2 dk"_qs)) << s->dutyLines().toStdString();
    switchLanguage(u"ru"_qs);
    // Checked right after the switch, without waiting for a database: the duty line is built from
    // the page's own texts and fields.
    EXPECT_TRUE(s->dutyLines().endsWith(u"3.8 мин / "_qs + AppLocalizations::of().weld_rest() + u" 6.2 мин"_qs))
        << s->dutyLines().toStdString();
}

TEST_F(WeldingGuideTest, LoadSelectsFirstMaterialsAndReadsStoredLists)
{
    // Three stored texts, but the repeated id counts once, which gives the two favourites below.
    // The id "gone" is in no database and must be kept, not cleaned away on load.
    store.plant(platform::PrefKey::WeldFavourites, QStringList{u"ss304"_qs, u"ss304"_qs, u"gone"_qs});
    store.plant(platform::PrefKey::WeldRecent, QStringList{u"gone"_qs, u"al"_qs});
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    ASSERT_TRUE(s->database());
    EXPECT_EQ(s->selected()->id, u"ss304");
    EXPECT_EQ(s->materialA()->id, u"ss304");
    // B takes the second material of the database, so the joint tab opens with a real pair.
    EXPECT_EQ(s->materialB()->id, u"s235");
    EXPECT_EQ(s->favourites().size(), 2);
    EXPECT_EQ(s->recents(), (QStringList{u"gone"_qs, u"al"_qs}));
    // The chips count what is stored, unknown ids included. The dialogs opened below count the
    // materials they can list, hence (2) here and (1) there.
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"⭐ Favorites (2)"_qs));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"🕘 Recents (2)"_qs));
    // The dialogs list only what the database holds.
    s->openFavs();
    auto *dialog = s->window()->findChild<ui::Dialog *>(u"weldFavouritesDialog"_qs);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->headline()->text(), u"⭐ Favorites (1)");
    dialog->dismiss();
    testing_ui::settle();
    s->openRecents();
    dialog = s->window()->findChild<ui::Dialog *>(u"weldRecentsDialog"_qs);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->headline()->text(), u"🕘 Recents (1)");
    // A tap on a row closes the dialog and opens the material.
    ASSERT_TRUE(testing_ui::press(dialog, u"EN AW-5083"_qs));
    testing_ui::settle();
    EXPECT_EQ(s->selected()->id, u"al");
    // Opening a material already in the list moves it to the front instead of adding it twice:
    // gone, al becomes al, gone.
    EXPECT_EQ(s->recents(), (QStringList{u"al"_qs, u"gone"_qs}));

    // Search, process filter and field mode stay over a language change; the selections reset.
    ASSERT_TRUE(testing_ui::typeInto(s, u"Search"_qs, u"a"_qs));
    ASSERT_TRUE(testing_ui::choose(s, u"Process"_qs, u"GMAW"_qs));
    // Index 2 is the aluminium. Together with the selection made in the dialog, both now differ
    // from the first material, so the checks after the reload can tell a reset from an untouched
    // value.
    s->chooseMaterialA(2);
    switchLanguage(u"de"_qs);
    EXPECT_TRUE(testing_ui::waitUntil([s] { return !s->isLoading() && s->loadedLanguage() == u"de"; }));
    EXPECT_EQ(s->selected()->id, u"ss304");
    EXPECT_EQ(s->materialA()->id, u"ss304");
    EXPECT_EQ(s->processFilter(), WeldProcess::gmaw);
    // The field has to be found by its German label now, so the lookup goes through the catalogue
    // instead of a literal.
    EXPECT_EQ(testing_ui::find<QLineEdit>(s, AppLocalizations::of().metal_search_label())->text(), u"a");
    EXPECT_EQ(testing_ui::find<QComboBox>(s, AppLocalizations::of().weld_process())->currentText(), u"GMAW");
}

TEST_F(WeldingGuideTest, OneAndNoMaterial)
{
    {
        // Kept in a block so this reader is removed before the second one is installed; nested the
        // other way, the two scopes would be undone in the wrong order.
        FakeAssets assets(dbJson({material(u"only"_qs, u"Only"_qs, u"carbon_steel"_qs)}));
        WeldingFillerGuideScreen *s = open();
        // With no second material to take, B falls back to the first.
        EXPECT_EQ(s->materialA(), s->materialB());
        EXPECT_EQ(s->materialA()->id, u"only");
        // No rule covers carbon steel with itself: the carbon-to-carbon advice.
        EXPECT_EQ(s->currentAdvice().notes, AppLocalizations::of().weld_fallback_cs_to_cs_notes());
        m_screen.reset();
    }
    // An empty list is a successful load with nothing to select, so the page shows hints and not
    // the error card.
    FakeAssets assets(dbJson({}));
    WeldingFillerGuideScreen *s = open();
    EXPECT_FALSE(s->selected());
    EXPECT_FALSE(s->materialA());
    EXPECT_FALSE(s->materialB());
    EXPECT_EQ(s->currentAdvice().notes, u"Select A and B to get a recommendation.");
    EXPECT_TRUE(s->currentAdvice().recs.isEmpty());
    s->setCurrentTab(1);
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::showsText(s, u"Select A and B to get a recommendation."_qs));
    EXPECT_EQ(testing_ui::find<QComboBox>(s, u"Material A"_qs)->count(), 0);
    s->setCurrentTab(0);
    // The hint sits in the details pane, which needs the wide layout; the 800 px page does not
    // have it.
    s->resize(1200, 900);
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::showsText(s, u"Select a material from the left."_qs));
}

TEST_F(WeldingGuideTest, FailuresShowTheErrorCard)
{
    // An optional lets the case exchange the reader halfway. The text is valid JSON, so the
    // failure comes from the check on the root and not from the parser.
    std::optional<FakeAssets> assets(std::in_place, QByteArray("[1, 2]"));
    WeldingFillerGuideScreen *s = open();
    EXPECT_FALSE(s->database());
    EXPECT_EQ(s->loadError(), u"Welding DB root must be a JSON object.");
    EXPECT_TRUE(testing_ui::showsText(s, u"Welding DB root must be a JSON object."_qs));
    ASSERT_TRUE(testing_ui::press(s, u"Copy error text"_qs));
    // The clipboard gets the bare error, without heading or other text of the card.
    EXPECT_EQ(clip.text(), u"Welding DB root must be a JSON object.");
    EXPECT_EQ(screen_test::takeSnack(), u"Error text copied.");
    // Retry reads again.
    assets.reset();
    // The old reader was removed first, so its scope is closed before the new one opens. This one
    // also starts counting its reads at zero.
    assets.emplace(sampleDb());
    ASSERT_TRUE(testing_ui::press(s, u"Retry"_qs));
    // The press sets the loading state before it returns, which is what lets the next press be
    // recognised as a second one.
    EXPECT_TRUE(s->isLoading());
    // A second retry while the load runs does nothing.
    ASSERT_TRUE(testing_ui::press(s, u"Retry"_qs));
    EXPECT_TRUE(testing_ui::waitUntil([s] { return !s->isLoading(); }));
    ASSERT_TRUE(s->database());
    // One read for two presses: the second did not queue another load behind the first.
    EXPECT_EQ(assets->reads, 1);
    m_screen.reset();

    // A stored list of the wrong kind fails the load too.
    store.plant(platform::PrefKey::WeldRecent, u"not a list"_qs);
    // The asset is fine this time; the value planted under the recents key is a single text. The
    // error has to name that key, so the message leads to the stored value and not to the
    // database.
    s = open();
    EXPECT_FALSE(s->database());
    EXPECT_TRUE(s->loadError().value_or(QString()).contains(u"weld_recent_v1"));
}

TEST_F(WeldingGuideTest, SearchFilterAndSort)
{
    // norm() lowers the case and drops spaces but keeps points, slashes and hyphens. Material
    // numbers such as 1.4404 depend on the points staying.
    EXPECT_EQ(WeldingFillerGuideScreen::norm(u"AISI 316L"_qs), u"aisi316l");
    EXPECT_EQ(WeldingFillerGuideScreen::norm(u"1.4404 / X2CrNiMo17-12-2"_qs), u"1.4404/x2crnimo17-12-2");
    // The processes are given under the names TIG, MIG and MAG, to check that the filter also
    // finds entries written that way.
    FakeAssets assets(dbJson({material(u"b"_qs, u"b-lower"_qs, u"g"_qs, {rec(u"TIG"_qs, u"x"_qs)}),
                              material(u"321"_qs, u"AISI 321"_qs, u"stainless"_qs, {rec(u"MIG"_qs, u"ER347Si"_qs)},
                                       {u"S32100"_qs, u"1.4541"_qs}),
                              material(u"c"_qs, u"Zeta"_qs, u"carbon_steel"_qs, {rec(u"MAG"_qs, u"ER70S-6"_qs)})}));
    WeldingFillerGuideScreen *s = open();
    const auto names = [s] {
        QStringList out;
        for (const welding::BaseMaterial *m : s->filtered())
            out << m->name;
        return out;
    };
    // Capitals sort before small letters, so "b-lower" comes last. Ignoring case would put it
    // between the other two.
    EXPECT_EQ(names(), (QStringList{u"AISI 321"_qs, u"Zeta"_qs, u"b-lower"_qs}));
    const QString search = u"Search"_qs;
    // The hits come from the aliases. "S 32100" finds S32100 because its space is dropped before
    // the comparison.
    for (const QString &q : {u"s32100"_qs, u"S 32100"_qs, u"1.4541"_qs}) {
        ASSERT_TRUE(testing_ui::typeInto(s, search, q));
        EXPECT_EQ(names(), QStringList{u"AISI 321"_qs}) << q.toStdString();
    }
    // The hyphen is not dropped as a space is, so "s-32100" matches no alias.
    ASSERT_TRUE(testing_ui::typeInto(s, search, u"S-32100"_qs));
    EXPECT_TRUE(names().isEmpty());
    testing_ui::find<QLineEdit>(s, search)->setText(u"сталь"_qs);
    // None of the three entries contains this word, yet the list is not narrowed by it.
    EXPECT_EQ(names().size(), 3);
    // The id is not searched.
    ASSERT_TRUE(testing_ui::typeInto(s, search, u"c"_qs));
    EXPECT_EQ(names(), (QStringList{u"Zeta"_qs}));
    // The group's shown name is.
    ASSERT_TRUE(testing_ui::typeInto(s, search, u"Carbon st"_qs));
    // The query has a space like the displayed name "Carbon steel", while the group's code has an
    // underscore in that place.
    EXPECT_EQ(names(), (QStringList{u"Zeta"_qs}));
    ASSERT_TRUE(testing_ui::typeInto(s, search, QString()));
    ASSERT_TRUE(testing_ui::choose(s, u"Process"_qs, u"GMAW"_qs));
    // GMAW covers both MIG and MAG; the TIG entry drops out.
    EXPECT_EQ(names(), (QStringList{u"AISI 321"_qs, u"Zeta"_qs}));
    ASSERT_TRUE(testing_ui::choose(s, u"Process"_qs, u"All"_qs));
    EXPECT_EQ(names().size(), 3);
}

TEST_F(WeldingGuideTest, FavouritesAndRecentsAreStored)
{
    QJsonArray many;
    // One material more than the recents keep. The two-digit ids make text order equal to number
    // order, which the sorted favourites below rely on.
    for (int i = 0; i < 26; ++i)
        many.append(material(u"m%1"_qs.arg(i, 2, 10, QChar(u'0')), u"M %1"_qs.arg(i), u"g"_qs));
    FakeAssets assets(dbJson(many));
    // Wide enough for the details pane, so opening 26 materials does not stack up sheets.
    WeldingFillerGuideScreen *s = open(1200);
    const welding::WeldingDb *db = s->database();
    for (int i = 0; i < 26; ++i)
        s->openDetails(db->materials[i]);
    QStringList expected;
    // Newest first: m25 down to m01 makes 25 entries, and m00, the oldest, has been pushed out.
    for (int i = 25; i >= 1; --i)
        expected << u"m%1"_qs.arg(i, 2, 10, QChar(u'0'));
    EXPECT_EQ(store.getStringList(platform::PrefKey::WeldRecent), expected);
    // m10 is already listed, so it moves to the front and the length stays 25; nothing falls off
    // the end.
    s->openDetails(db->materials[10]);
    expected.removeOne(u"m10"_qs);
    expected.prepend(u"m10"_qs);
    EXPECT_EQ(s->recents(), expected);
    EXPECT_EQ(store.getStringList(platform::PrefKey::WeldRecent), expected);

    s->toggleFav(u"m20"_qs);
    s->toggleFav(u"m03"_qs);
    s->toggleFav(u"m11"_qs);
    // Toggled as 20, 03, 11 but stored sorted, unlike the recents, whose order carries meaning.
    EXPECT_EQ(store.getStringList(platform::PrefKey::WeldFavourites),
              (QStringList{u"m03"_qs, u"m11"_qs, u"m20"_qs}));
    s->toggleFav(u"m11"_qs);
    EXPECT_EQ(store.getStringList(platform::PrefKey::WeldFavourites), (QStringList{u"m03"_qs, u"m20"_qs}));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"⭐ Favorites (2)"_qs));
    // The details pane's chip follows the favourite state.
    s->openDetails(db->materials[3]);
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"⭐ Remove favorite"_qs));
    ASSERT_TRUE(testing_ui::press(s, u"⭐ Remove favorite"_qs));
    testing_ui::settle();
    // Read from the store and not from the page, so the chip is shown to go through the same
    // saving path as toggleFav().
    EXPECT_EQ(store.getStringList(platform::PrefKey::WeldFavourites), QStringList{u"m20"_qs});
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"☆ Add to favorites"_qs));
}

TEST_F(WeldingGuideTest, NarrowWindowOpensTheDetailsSheet)
{
    FakeAssets assets(sampleDb());
    // 980 is the first width with the wide layout and 979 the last without it, so the pair of
    // sizes pins the limit exactly.
    WeldingFillerGuideScreen *s = open(980);
    EXPECT_TRUE(s->isWide());
    s->openDetails(s->database()->materials[1]);
    testing_ui::settle();
    // In the wide layout the pane takes the details, and a sheet over it would show them twice.
    EXPECT_FALSE(s->window()->findChild<ui::BottomSheet *>(u"weldDetailsSheet"_qs));
    s->resize(979, 900);
    testing_ui::settle();
    EXPECT_FALSE(s->isWide());
    s->openDetails(s->database()->materials[0]);
    testing_ui::settle();
    auto *sheet = s->window()->findChild<ui::BottomSheet *>(u"weldDetailsSheet"_qs);
    ASSERT_TRUE(sheet);
    EXPECT_DOUBLE_EQ(sheet->heightFraction(), 0.8);
    ASSERT_TRUE(testing_ui::press(sheet, u"☆ Add to favorites"_qs));
    testing_ui::settle();
    // The open sheet follows the change itself; it does not have to be closed and opened again.
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(sheet, u"⭐ Remove favorite"_qs));
    ASSERT_TRUE(testing_ui::press(sheet, u"📋 Copy"_qs));
    EXPECT_TRUE(clip.text().startsWith(u"=== Welding Filler Guide ===\nAISI 304L\n"));
    EXPECT_EQ(screen_test::takeSnack(), u"Copied.");
    ASSERT_TRUE(testing_ui::press(sheet, u"📤 Share"_qs));
    ASSERT_EQ(share.texts().size(), 1);
    // Copy and share must hand out the same text. The subject stays empty.
    EXPECT_EQ(share.texts()[0].text, clip.text());
    EXPECT_TRUE(share.texts()[0].subject.isEmpty());
}

TEST_F(WeldingGuideTest, MaterialText)
{
    // The recommendations are given as SMAW, GTAW, SAW to show that the text sorts them by the
    // page's own process order. One has gas "-" and one an empty gas, and the second material has
    // nothing but a name and a group.
    FakeAssets assets(dbJson({material(u"ss304"_qs, u"AISI 304L"_qs, u"stainless_austenitic"_qs,
                                       {rec(u"SMAW"_qs, u"E308L-16"_qs, u"-"_qs, u"Stick."_qs),
                                        rec(u"GTAW"_qs, u"ER308L"_qs, u"Ar"_qs, u"Matching."_qs, {u"ER308LSi"_qs, u"ER347"_qs}),
                                        rec(u"SAW"_qs, u"ER308L"_qs, u""_qs, u""_qs)},
                                       {u"304L"_qs, u"1.4307"_qs}, {u"Purge."_qs, u"Clean."_qs}),
                              material(u"bare"_qs, u"Bare"_qs, u"g"_qs)}));
    WeldingFillerGuideScreen *s = open();
    const welding::WeldingDb *db = s->database();
    // A gas of "-" or "" and an empty list of alternatives leave out their lines, while an empty
    // note still prints its label. The bare material has no alias line and no warning block, but
    // keeps the blank line after its group.
    EXPECT_EQ(s->materialText(db->materials[0]),
              u"=== Welding Filler Guide ===\n"
              "AISI 304L\n"
              "Group: Austenitic stainless steel\n"
              "Alias: 304L | 1.4307\n"
              "\n"
              "- GTAW (TIG)\n"
              "  • ER308L\n"
              "    Gas: Ar\n"
              "    Alternatives: ER308LSi, ER347\n"
              "    Note: Matching.\n"
              "\n"
              "- SMAW (Örtülü)\n"
              "  • E308L-16\n"
              "    Note: Stick.\n"
              "\n"
              "- SAW (Tozaltı)\n"
              "  • ER308L\n"
              "    Note: \n"
              "\n"
              "Warning:\n"
              "- Purge.\n"
              "- Clean.\n"_qs);
    // A group the catalogue does not name shows its code.
    EXPECT_EQ(s->materialText(db->materials[1]), u"=== Welding Filler Guide ===\nBare\nGroup: g\n\n"_qs);
    // The pane groups the same way, headed by the processes' names in the page's language.
    s->resize(1200, 900);
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::showsText(s, AppLocalizations::of().weld_process_gtaw()));
    EXPECT_TRUE(testing_ui::showsText(s, AppLocalizations::of().weld_process_saw()));
    // The fixed headings belong to the copied text; the pane takes the names from the catalogue,
    // so on an English page this one must not appear.
    EXPECT_FALSE(testing_ui::showsText(s, u"SAW (Tozaltı)"_qs));
    EXPECT_TRUE(testing_ui::showsText(s, u"Gas: Ar"_qs));
    EXPECT_TRUE(testing_ui::showsText(s, u"• Purge."_qs));
    EXPECT_FALSE(testing_ui::showsText(s, u"Gas: -"_qs));
    EXPECT_TRUE(testing_ui::showsText(s, u"Austenitic stainless steel"_qs));
    EXPECT_FALSE(testing_ui::showsText(s, u"stainless_austenitic"_qs));
}

TEST_F(WeldingGuideTest, HeadingsAndFallbackAlternativesInEveryLanguage)
{
    FakeAssets assets(dbJson({material(u"ss304"_qs, u"AISI 304L"_qs, u"stainless_austenitic"_qs,
                                       {rec(u"SMAW"_qs, u"E308L-16"_qs, u"-"_qs, u""_qs),
                                        rec(u"FCAW"_qs, u"E308LT1"_qs, u""_qs, u""_qs),
                                        rec(u"SAW"_qs, u"ER308L"_qs, u""_qs, u""_qs)},
                                       {}, {})}));
    WeldingFillerGuideScreen *s = open();
    // Filled by hand, because fallbackAdvice() is static and is used here with no more than a name
    // and a group. The name 254 SMO leads to the high-alloy advice.
    welding::BaseMaterial highAlloy, carbon;
    highAlloy.name = u"254 SMO"_qs;
    highAlloy.group = u"stainless_austenitic"_qs;
    carbon.name = u"S235"_qs;
    carbon.group = u"carbon_steel"_qs;
    s->resize(1200, 900);
    for (const char16_t *lang : {u"tr", u"en", u"de", u"ar"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        switchLanguage(QString::fromUtf16(lang));
        testing_ui::settle();
        const QString text = s->materialText(s->database()->materials[0]);
        const AppLocalizations &l = AppLocalizations::of();
        // The copied text keeps the fixed headings; the pane shows the processes' names.
        for (const char16_t *heading : {u"SMAW (Örtülü)", u"FCAW (Özlü Tel)", u"SAW (Tozaltı)"}) {
            EXPECT_TRUE(text.contains(u"- "_qs + QString::fromUtf16(heading) + u'\n')) << text.toStdString();
            // The fixed headings contain Turkish words, so on the Turkish page a process name may
            // read the same and their absence proves nothing.
            if (QString::fromUtf16(lang) != u"tr") {
                EXPECT_FALSE(testing_ui::showsText(s, QString::fromUtf16(heading)));
            }
        }
        for (const QString &name : {l.weld_process_smaw(), l.weld_process_fcaw(), l.weld_process_saw()})
            EXPECT_TRUE(testing_ui::showsText(s, name)) << name.toStdString();
        // The group by its name in the language.
        EXPECT_TRUE(text.contains(l.weld_group() + u": "_qs + l.weld_group_stainless_austenitic() + u'\n'))
            << text.toStdString();
        const auto advice = WeldingFillerGuideScreen::fallbackAdvice(l, highAlloy, carbon);
        // An assertion, since the next lines index into the list.
        ASSERT_EQ(advice.recs.size(), 2);
        // These texts are the same in the four languages tried here: the alternatives come with
        // the advice itself and not from the catalogue.
        EXPECT_EQ(advice.recs[0].alternatives,
                  (QStringList{u"ER309L (servise bağlı)"_qs, u"ER312 (bilinmeyen/sert geçişler)"_qs}));
        EXPECT_EQ(WeldingFillerGuideScreen::fallbackAdvice(l, carbon, carbon).recs[1].alternatives,
                  QStringList{u"E6013 (ince işler/pozisyon)"_qs});
    }
}

TEST_F(WeldingGuideTest, ProcessHelpFollowsTheFilter)
{
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    // With the filter still on "All" there is no process to explain, and the help falls back to
    // GTAW.
    ASSERT_TRUE(testing_ui::press(s, u"What is the process?"_qs));
    auto *dialog = s->window()->findChild<ui::Dialog *>(u"weldProcessHelp"_qs);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->headline()->text(), u"What is GTAW (TIG)?");
    ASSERT_TRUE(testing_ui::press(dialog, u"Close"_qs));
    testing_ui::settle();
    ASSERT_TRUE(testing_ui::choose(s, u"Process"_qs, u"SAW"_qs));
    ASSERT_TRUE(testing_ui::press(s, u"What is the process?"_qs));
    // Looked up again by name: the first dialog was closed, and the loop was settled so that it is
    // not the one found here.
    dialog = s->window()->findChild<ui::Dialog *>(u"weldProcessHelp"_qs);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->headline()->text(), u"What is SAW (submerged arc)?");
}

// The details come a piece per turn of the event loop, the name at once: no step lays out every
// card of a material at once. In the end every group stands in its order, each card once, and the
// pane has taken the height of its cards.
TEST_F(WeldingGuideTest, TheDetailsComeAPiecePerTurnTheNameFirst)
{
    // Ten recommendations, two for each of five processes, listed in an order unlike the one the
    // pane must show. The repeated note text makes the cards wrap and grow tall, which the height
    // check at the end needs.
    QJsonArray recs;
    for (const char16_t *process : {u"SAW", u"SMAW", u"GTAW", u"FCAW", u"GMAW"})
        for (int i = 0; i < 2; ++i)
            recs.append(rec(QString::fromUtf16(process), QString::fromUtf16(process) + u"-%1"_qs.arg(i), u"Ar"_qs,
                            u"Why %1 "_qs.arg(i).repeated(12), {u"Alt"_qs}));
    FakeAssets assets(dbJson({material(u"ss304"_qs, u"AISI 304L"_qs, u"stainless_austenitic"_qs, recs,
                                       {u"304L"_qs, u"1.4307"_qs}, {u"Purge."_qs}),
                              material(u"s235"_qs, u"S235JR"_qs, u"carbon_steel"_qs, {rec(u"GMAW"_qs, u"ER70S-6"_qs)})}));
    WeldingFillerGuideScreen *s = open(1200);
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    const QStringList order{l.weld_process_gtaw(), l.weld_process_gmaw(), l.weld_process_smaw(), l.weld_process_fcaw(),
                            l.weld_process_saw()};
    // Searches anew at each call instead of keeping a pointer, as a pane may be hidden or replaced
    // while the loop turns. The material id keeps a pane of the other material from being taken;
    // null means there is none at the moment.
    const auto pane = [s] {
        for (QWidget *w : s->findChildren<QWidget *>())
            if (auto *p = dynamic_cast<weld_page::DetailsPane *>(w); p && !p->isHidden() && p->materialId() == u"ss304")
                return p;
        return static_cast<weld_page::DetailsPane *>(nullptr);
    };
    // Collects headings in the order of the child list and skips hidden ones, so it shows both how
    // many groups have arrived and in which order.
    const auto headings = [&pane, &order] {
        QStringList out;
        for (const QLabel *label : pane()->findChildren<QLabel *>())
            if (order.contains(label->text()) && !label->isHidden())
                out << label->text();
        return out;
    };
    // ss304 is already selected after the load. Going to the other material first makes the next
    // call a real change, whose pieces can be watched.
    s->openDetails(s->database()->materials[1]);
    testing_ui::settle();
    s->openDetails(s->database()->materials[0]);
    ASSERT_TRUE(pane());
    // Taken without turning the event loop since openDetails(), so these are the labels made
    // within the call itself.
    const QList<QLabel *> shownAtOnce = pane()->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(shownAtOnce.begin(), shownAtOnce.end(),
                            [](const QLabel *label) { return label->text() == u"AISI 304L"; }));
    EXPECT_TRUE(headings().isEmpty()) << headings().join(u", "_qs).toStdString();
    EXPECT_FALSE(pane()->isComplete());
    int turns = 0;
    // The limit of 100 turns keeps a pane that never completes from hanging the case; the
    // assertion after the loop then reports it.
    while (pane() && !pane()->isComplete() && turns < 100) {
        const qsizetype before = headings().size();
        QCoreApplication::processEvents();
        EXPECT_LE(headings().size() - before, 1);
        ++turns;
    }
    ASSERT_TRUE(pane() && pane()->isComplete());
    // Follows from the check in the loop: five headings at no more than one per turn need at least
    // five turns.
    EXPECT_GE(turns, 5);
    testing_ui::settle();
    EXPECT_EQ(headings(), order);
    for (const char16_t *process : {u"SAW", u"SMAW", u"GTAW", u"FCAW", u"GMAW"})
        for (int i = 0; i < 2; ++i) {
            // Gives each card a text of its own, such as SAW-0 and SAW-1, so a card made twice or
            // lost can be counted.
            const QString aws = QString::fromUtf16(process) + u"-%1"_qs.arg(i);
            int shown = 0;
            for (const QLabel *label : pane()->findChildren<QLabel *>())
                shown += label->text() == aws && label->isVisibleTo(pane());
            EXPECT_EQ(shown, 1) << aws.toStdString();
        }
    // Tall enough for all of it.
    EXPECT_GE(pane()->height(), pane()->layout()->totalHeightForWidth(pane()->width()) - 1);
}

TEST_F(WeldingGuideTest, DissimilarRuleAndCards)
{
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    // The selectors start as ss304 and s235, a stainless group with carbon steel, which the
    // sample's only rule covers.
    s->setCurrentTab(1);
    testing_ui::settle();
    EXPECT_EQ(s->currentAdvice().notes, u"Use 309L.");
    EXPECT_TRUE(testing_ui::showsText(s, u"GTAW (TIG) — ER309L"_qs));
    EXPECT_TRUE(testing_ui::showsText(s, u"Austenitic stainless steel"_qs));
    // The same pair the other way round finds the same rule; aluminium has none: default advice.
    ASSERT_TRUE(testing_ui::choose(s, u"Material A"_qs, u"S235JR"_qs));
    ASSERT_TRUE(testing_ui::choose(s, u"Material B"_qs, u"AISI 304L"_qs));
    EXPECT_EQ(s->currentAdvice().notes, u"Use 309L.");
    // A is still S235JR here, so the pair is carbon steel with aluminium.
    ASSERT_TRUE(testing_ui::choose(s, u"Material B"_qs, u"EN AW-5083"_qs));
    EXPECT_EQ(s->currentAdvice().notes, AppLocalizations::of().weld_fallback_default_notes());
    EXPECT_TRUE(testing_ui::showsText(s, u"GTAW (TIG) — ER312"_qs));
    EXPECT_TRUE(testing_ui::showsText(s, u"Alternatives: ER309L, ERNiCr-3 (82) / ERNiCrMo-3 (625)"_qs));
}

TEST(WeldingFallback, AdviceByGroupAndName)
{
    // A plain TEST has no fixture to set the language, so the case does it here and sets Turkish
    // again at its end, as the fixture would.
    screen_test::setLanguage(u"en"_qs);
    const AppLocalizations &l = AppLocalizations::of();
    const auto m = [](const QString &name, const QString &group) {
        welding::BaseMaterial x;
        x.name = name;
        x.group = group;
        return x;
    };
    struct Case
    {
        welding::BaseMaterial a, b;
        QString notes;
    };
    // Rows one and two are the same pair swapped, since the advice must not depend on which side
    // is A. The high-alloy notes are reached by name in one row (254 SMO with an unknown group)
    // and by group in another (super_duplex_stainless). Pairs that fit no special case, such as
    // aluminium with copper, end at the default notes.
    const Case cases[] = {
        {m(u"X"_qs, u"stainless_austenitic"_qs), m(u"S235"_qs, u"carbon_steel"_qs), l.weld_fallback_ss_to_cs_notes()},
        {m(u"S235"_qs, u"carbon_steel"_qs), m(u"X"_qs, u"stainless_austenitic"_qs), l.weld_fallback_ss_to_cs_notes()},
        {m(u"254 SMO"_qs, u"x"_qs), m(u"P22"_qs, u"crmo"_qs), l.weld_fallback_highalloy_notes()},
        {m(u"AISI 1020"_qs, u"carbon_steel"_qs), m(u"AISI 1045"_qs, u"carbon_steel"_qs), l.weld_fallback_ss_to_cs_notes()},
        {m(u"A"_qs, u"stainless_austenitic"_qs), m(u"B"_qs, u"stainless_ferritic"_qs), l.weld_fallback_default_notes()},
        {m(u"A"_qs, u"stainless_austenitic"_qs), m(u"625"_qs, u"nickel_alloy"_qs), l.weld_fallback_ss_to_cs_notes()},
        {m(u"S235"_qs, u"carbon_steel"_qs), m(u"S235"_qs, u"carbon_steel"_qs), l.weld_fallback_cs_to_cs_notes()},
        {m(u"X"_qs, u"super_duplex_stainless"_qs), m(u"Y"_qs, u"low_alloy"_qs), l.weld_fallback_highalloy_notes()},
        {m(u"Al"_qs, u"aluminum"_qs), m(u"Cu"_qs, u"copper"_qs), l.weld_fallback_default_notes()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WeldingFillerGuideScreen::fallbackAdvice(l, c.a, c.b).notes, c.notes)
            << c.a.name.toStdString() << " + " << c.b.name.toStdString();
    // Looks inside the advice of the first row: the TIG filler comes first, then the second
    // recommendation with its alternatives in a fixed order.
    const auto advice = WeldingFillerGuideScreen::fallbackAdvice(l, cases[0].a, cases[0].b);
    ASSERT_EQ(advice.recs.size(), 2);
    EXPECT_EQ(advice.recs[0].process, WeldProcess::gtaw);
    EXPECT_EQ(advice.recs[0].aws, u"ER309L");
    EXPECT_EQ(advice.recs[1].alternatives, (QStringList{u"E312-16"_qs, u"ENiCrFe-3 (82)"_qs, u"ENiCrMo-3 (625)"_qs}));
    EXPECT_EQ(advice.recs[0].why, l.weld_fallback_ss_to_cs_why_gtaw());
    screen_test::setLanguage(u"tr"_qs);
}

TEST_F(WeldingGuideTest, RowsTapLongPressAndFieldMode)
{
    FakeAssets assets(sampleDb());
    // One pixel below the wide layout, so a tap has to open a sheet; its absence after the long
    // press then means something.
    WeldingFillerGuideScreen *s = open(979);
    auto *row = testing_ui::find<ui::ListTile>(s, u"S235JR"_qs);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->subtitle(), u"Carbon steel");
    // A long press toggles the favourite and opens nothing.
    QTest::mousePress(row, Qt::LeftButton);
    // The button is still held while this waits, so the favourite is set by the duration of the
    // press and not by the release.
    EXPECT_TRUE(testing_ui::waitUntil([s] { return s->favourites().contains(u"s235"_qs); }));
    QTest::mouseRelease(row, Qt::LeftButton);
    testing_ui::settle();
    // The release must neither toggle the favourite back nor count as a tap, which would also put
    // the material among the recents.
    EXPECT_TRUE(s->favourites().contains(u"s235"_qs));
    EXPECT_FALSE(s->window()->findChild<ui::BottomSheet *>(u"weldDetailsSheet"_qs));
    EXPECT_TRUE(s->recents().isEmpty());
    // A tap opens the details: on a narrow window in a sheet.
    row = testing_ui::find<ui::ListTile>(s, u"S235JR"_qs);
    QTest::mouseClick(row, Qt::LeftButton);
    testing_ui::settle();
    EXPECT_EQ(s->recents(), QStringList{u"s235"_qs});
    EXPECT_TRUE(s->window()->findChild<ui::BottomSheet *>(u"weldDetailsSheet"_qs));
    // Field mode leaves the group out.
    ASSERT_TRUE(testing_ui::press(s, u"Field mode"_qs));
    EXPECT_TRUE(s->fieldMode());
    testing_ui::settle();
    // Found again, because the rows may have been made anew for the new mode and the old pointer
    // could be dead.
    row = testing_ui::find<ui::ListTile>(s, u"S235JR"_qs);
    EXPECT_TRUE(row->subtitle().isEmpty());
}

// Alone on the tab the material list fills it (up to the page's column), whatever the size
// hint of its rows; beside the details it keeps its own width.
TEST_F(WeldingGuideTest, TheListFillsTheTabBelowTheWideLayout)
{
    FakeAssets assets(sampleDb());
    // 360 and 800 px show the list alone, 1400 px shows it beside the details. Each pass replaces
    // the page, so nothing from the pass before may be used.
    for (const int width : {360, 800, 1400}) {
        SCOPED_TRACE(width);
        WeldingFillerGuideScreen *s = open(width);
        const QList<ui::ListTile *> rows = s->findChildren<ui::ListTile *>();
        ASSERT_FALSE(rows.isEmpty());
        const ui::ListTile *row = rows.first();
        ASSERT_TRUE(row->isVisible());
        const QWidget *tab = row->parentWidget();
        // Climbs from the row to the widget that sits directly in the stack, which is the whole
        // tab page. Margins are measured against it, not against some inner container.
        while (tab && tab->parentWidget() && !qobject_cast<const QStackedWidget *>(tab->parentWidget()))
            tab = tab->parentWidget();
        ASSERT_TRUE(tab);
        const int left = row->mapTo(tab, QPoint()).x();
        const int right = tab->width() - (left + row->width());
        if (width >= 980) {
            EXPECT_LT(row->width(), tab->width() / 2);
        } else {
            // The column's margins and the list's scroll bar, or evenly the room past 760 px.
            EXPECT_GE(row->width(), qMin(tab->width(), 760) - 40);
            // The tolerance leaves room for a scroll bar, which takes space on one side only.
            EXPECT_NEAR(left, right, 24);
        }
    }
}

// A long list shows its first screenful with the page and every other row once it is painted,
// in order, each opening its own material; a search remakes the rows it keeps.
TEST_F(WeldingGuideTest, LongListsShowEveryRowOnceThePageIsPainted)
{
    // Padded titles make the sorted list run in number order, so a row's position tells its
    // number. The ids are not padded, hence m40 for row 40.
    QJsonArray materials;
    for (int i = 0; i < 45; ++i)
        materials.append(material(u"m%1"_qs.arg(i), u"Steel %1"_qs.arg(i, 2, 10, QChar(u'0')), u"carbon_steel"_qs,
                                  {rec(u"GMAW"_qs, u"ER70S-6"_qs)}));
    FakeAssets assets(dbJson(materials));
    WeldingFillerGuideScreen *s = open(1400);
    const auto rows = [s] {
        QList<ui::ListTile *> out;
        for (ui::ListTile *t : s->findChildren<ui::ListTile *>())
            if (t->isVisibleTo(s) && t->title().startsWith(u"Steel"))
                out << t;
        return out;
    };
    ASSERT_TRUE(testing_ui::waitUntil([&] { return rows().size() == 45; })) << rows().size();
    // One row from early and one from late in the list: batches added afterwards have to continue
    // the order.
    EXPECT_EQ(rows().at(19)->title(), u"Steel 19");
    EXPECT_EQ(rows().at(44)->title(), u"Steel 44");
    // A row far down the list, so one made after the first screenful, must carry its own material
    // and not one counted from the start of its batch.
    QTest::mouseClick(rows().at(40), Qt::LeftButton);
    testing_ui::settle();
    ASSERT_TRUE(s->selected());
    EXPECT_EQ(s->selected()->id, u"m40");
    QLineEdit *search = testing_ui::find<QLineEdit>(s, u"Search"_qs);
    ASSERT_TRUE(search);
    QTest::keyClicks(search, u"Steel 3"_qs);
    testing_ui::settle();
    // "Steel 3" is compared as "steel3", which is found in Steel 30 to 39. "Steel 03" becomes
    // "steel03" and does not match, so ten rows remain.
    EXPECT_EQ(rows().size(), 10);
}

// The favourites and recents chips keep their labels on one line at a phone's width: side by
// side where both fit, the second below the first where they do not.
TEST_F(WeldingGuideTest, FavouriteAndRecentChipsKeepTheirLabelsOnOneLine)
{
    FakeAssets assets(sampleDb());
    for (const char16_t *language : {u"en", u"ru"}) {
        SCOPED_TRACE(qPrintable(QString::fromUtf16(language)));
        screen_test::setLanguage(QString::fromUtf16(language));
        WeldingFillerGuideScreen *s = open(360);
        testing_ui::settle();
        const AppLocalizations &l = AppLocalizations::of();
        auto *favs = testing_ui::find<QAbstractButton>(s, u"⭐ "_qs + l.weld_favorites() + u" (0)"_qs);
        auto *recents = testing_ui::find<QAbstractButton>(s, u"🕘 "_qs + l.weld_recents() + u" (0)"_qs);
        ASSERT_TRUE(favs && recents);
        // Being at least as wide as its hint means the label is not squeezed, the hint's height
        // means it has not wrapped, and the last check keeps the right edge inside the page.
        for (const QAbstractButton *chip : {favs, recents}) {
            EXPECT_GE(chip->width(), chip->sizeHint().width());
            EXPECT_EQ(chip->height(), chip->sizeHint().height());
            EXPECT_LE(chip->mapTo(s, QPoint(chip->width(), 0)).x(), s->width());
        }
        // 10 is the gap between the chips. The expected layout is worked out from the real size
        // hints, so it follows the font in use.
        const bool sideBySide = favs->sizeHint().width() + 10 + recents->sizeHint().width() <= favs->parentWidget()->width();
        // Makes sure both layouts are really met: English has to fit on one line and Russian must
        // not, else one branch would go untested.
        EXPECT_EQ(sideBySide, language == std::u16string_view(u"en"));
        EXPECT_EQ(recents->y() > favs->y(), !sideBySide);
    }
}

// Stored lists of 5,000 entries, or with an entry of megabytes, load whole; a change writes
// every entry back, a recent only pushing out the oldest.
TEST_F(WeldingGuideTest, LargeStoredListsLoseNoEntry)
{
    QStringList ids;
    for (int i = 0; i < 5000; ++i)
        ids << u"gone-%1"_qs.arg(i, 4, 10, QChar(u'0'));
    const QString huge = u"x"_qs.repeated(5 * 1024 * 1024);
    // The first list is long, the second short with one entry of five million characters, so a
    // limit on the count and a limit on the size would each be caught.
    for (const QStringList &stored : {ids, QStringList{huge, u"al"_qs}}) {
        SCOPED_TRACE(stored.size());
        store.plant(platform::PrefKey::WeldFavourites, stored);
        store.plant(platform::PrefKey::WeldRecent, stored);
        FakeAssets assets(sampleDb());
        WeldingFillerGuideScreen *s = open();
        ASSERT_TRUE(s->database()) << s->loadError().value_or(QString()).toStdString();
        EXPECT_EQ(s->favourites().size(), stored.size());
        EXPECT_EQ(s->recents(), stored);
        const QString count = u" ("_qs + QString::number(stored.size()) + u")"_qs;
        EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"⭐ Favorites"_qs + count));
        EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"🕘 Recents"_qs + count));

        // An id in neither list, so it is a real addition to the recents and, below, to the
        // favourites.
        s->openDetails(s->database()->materials[1]);
        QStringList recents = stored;
        recents.prepend(u"s235"_qs);
        // The long list loses just its last entry and stays at 5,000; it is not cut down to 25.
        // The short one grows from two to three.
        if (stored.size() > 25)
            recents.removeLast();
        // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
        EXPECT_TRUE(store.getStringList(platform::PrefKey::WeldRecent) == recents);
        s->toggleFav(u"s235"_qs);
        QStringList favourites = stored;
        favourites << u"s235"_qs;
        // The page stores favourites sorted and without repeats, so the expected list is brought
        // into the same form.
        favourites.sort();
        favourites.removeDuplicates();
        EXPECT_TRUE(store.getStringList(platform::PrefKey::WeldFavourites) == favourites);
        m_screen.reset();
        testing_ui::settle();
    }
}

// A list whose stored count is damaged (it claims four thousand million texts) in the user's
// settings file: the page says which list cannot be read, and the file keeps it as it was.
TEST_F(WeldingGuideTest, ADamagedStoredListShowsItsMessage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"store.ini"_qs);
    // The doubled backslashes put the escapes into the file as text, the way the settings file
    // spells them. The favourites line is readable, so the error must name the recents alone.
    const QByteArray content = "[General]\nweld_favs_v1=s235, al\nweld_recent_v1=@Variant(\\0\\0\\0\\xb\\xff\\xff\\xff\\xff)\n";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    {
        // Replaces the fixture's in-memory store within this block by one that reads the file. The
        // file was closed at the end of the block above, so its content is complete on disk.
        platform::SettingsPreferences settings(file);
        platform::ScopedPreferences scope(settings);
        FakeAssets assets(sampleDb());
        WeldingFillerGuideScreen *s = open();
        EXPECT_FALSE(s->database());
        const QString message = u"type 'weld_recent_v1' is not a List<String>"_qs;
        EXPECT_EQ(s->loadError(), message);
        EXPECT_TRUE(testing_ui::showsText(s, message));
        EXPECT_TRUE(testing_ui::showsText(s, AppLocalizations::of().weld_db_load_failed_title()));
        // Retry reads the same store and fails the same way.
        ASSERT_TRUE(testing_ui::press(s, AppLocalizations::of().weld_retry()));
        EXPECT_TRUE(testing_ui::waitUntil([s] { return !s->isLoading(); }));
        EXPECT_EQ(s->loadError(), message);
        // The page goes while its settings still exist. The flush then writes whatever is pending,
        // which must be nothing that touches the file.
        m_screen.reset();
        EXPECT_TRUE(settings.flush());
    }
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Byte for byte, so a rewrite that merely changes order or spelling, or drops the unreadable
    // entry, fails as well.
    EXPECT_EQ(in.readAll(), content);
}

// A favourite or a recent material the user's settings refuse stays marked for the session and
// the page says why.
TEST_F(WeldingGuideTest, AFavouriteOrRecentTheSettingsRefuseStaysAndIsTold)
{
    FakeAssets assets(sampleDb());
    testing_ui::forEachFailingStore([&](testing_ui::StoreFault fault, platform::SettingsPreferences &settings) {
        WeldingFillerGuideScreen *s = open();
        // Shows that the store could be opened and read; the fault under test concerns writing.
        ASSERT_TRUE(settings.isReady());
        const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
        const auto shown = [] { return screen_test::shownSnack(); };
        s->toggleFav(u"s235"_qs);
        // The refusal may reach the page some turns after the toggle, so the message is waited
        // for.
        EXPECT_TRUE(testing_ui::waitUntil([&] { return shown() == told; })) << shown().toStdString();
        EXPECT_TRUE(s->favourites().contains(u"s235"_qs));
        // Taken away before the next step. The second message has the same words, and the first
        // one still showing would satisfy that wait.
        screen_test::takeSnack();
        auto *row = testing_ui::find<ui::ListTile>(s, u"S235JR"_qs);
        ASSERT_TRUE(row);
        QTest::mouseClick(row, Qt::LeftButton);
        testing_ui::settle();
        EXPECT_EQ(s->recents(), QStringList{u"s235"_qs});
        EXPECT_TRUE(testing_ui::waitUntil([&] { return shown() == told; })) << shown().toStdString();
        screen_test::takeSnack();
        // The page uses the settings object handed to this call, so it must be gone before the
        // next fault brings another.
        m_screen.reset();
    });
}

// Another window's favourites and recents come into the open page, and a star set here keeps
// the other window's.
TEST_F(WeldingGuideTest, AnotherWindowsFavouritesAndRecentsComeInAndStay)
{
    const testing_ui::ScopedJoins joins;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Velmora.conf"_qs);
    // Two objects over the same file play the two windows; the page is given the first.
    platform::SettingsPreferences mine(file), other(file);
    const platform::ScopedPreferences useMine(mine);
    FakeAssets assets(sampleDb());
    WeldingFillerGuideScreen *s = open();
    ASSERT_TRUE(s->database());
    EXPECT_TRUE(other.setStringList(platform::PrefKey::WeldFavourites, {u"al"_qs}));
    EXPECT_TRUE(other.setStringList(platform::PrefKey::WeldRecent, {u"s235"_qs}));
    // Brings the other window's changes to the file, which is the way they can reach this page.
    ASSERT_TRUE(other.flush());
    // Given a longer limit than the other waits here, since the page has to notice a change in a
    // file and not an event of its own.
    EXPECT_TRUE(testing_ui::waitUntil(
        [&] { return s->favourites().contains(u"al"_qs) && s->recents() == QStringList{u"s235"_qs}; }, 20000));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"⭐ Favorites (1)"_qs));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(s, u"🕘 Recents (1)"_qs));
    s->toggleFav(u"ss304"_qs);
    ASSERT_TRUE(mine.flush());
    // A third, fresh object reads what is on disk, not what either window holds in memory. Had the
    // page written its own old list, "al" would be missing.
    const platform::SettingsPreferences now(file);
    EXPECT_EQ(now.getStringList(platform::PrefKey::WeldFavourites), (QStringList{u"al"_qs, u"ss304"_qs}));
    EXPECT_EQ(now.getStringList(platform::PrefKey::WeldRecent), QStringList{u"s235"_qs});
    // The page belongs to the fixture and would outlive the local settings objects, so it is
    // destroyed here and not left to TearDown.
    m_screen.reset();
}

namespace {

// Notes every row of the guide painted with its title or subtitle cut, or the two over each
// other, at the moment it is painted.
class PaintedRows : public QObject
{
public:
    // Installed on the application, so it sees the paint events of widgets created later too; rows
    // made during the load need no registering.
    explicit PaintedRows(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintedRows() override { qApp->removeEventFilter(this); }

    // Set by the case before each stage and put in front of each finding, so a report tells
    // language, width and stage.
    QString place;
    QStringList found;
    // Number of row labels examined. Without it an empty list of findings could also mean that
    // nothing was painted.
    int checked = 0;

    // Runs before the label receives its paint event, so it sees the geometry that is about to be
    // drawn. It returns false on each path and so never holds an event back.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto *label = qobject_cast<const QLabel *>(watched);
        // Accepts just labels that are direct children of a ListTile in the watched window; other
        // widgets and windows pass uncounted.
        const auto *row = label ? qobject_cast<const ui::ListTile *>(label->parentWidget()) : nullptr;
        if (!row || label->window() != m_window)
            return false;
        ++checked;
        QString fault = testing_ui::labelCut(label);
        // Hidden and empty labels are skipped, as a row without a subtitle may still have a label
        // for it lying in the same place.
        for (const QLabel *other : row->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (other != label && other->isVisible() && !other->text().isEmpty() && other->geometry().intersects(label->geometry()))
                fault += u" over \""_qs + other->text() + u'"';
        // At most 20 findings are kept, as a single bad layout would otherwise repeat with each
        // frame.
        if (!fault.isEmpty() && found.size() < 20)
            found << place + u" \""_qs + label->text() + u"\": "_qs + fault;
        return false;
    }

private:
    // Not owned and merely compared, never followed, so the window may be destroyed before this
    // object.
    QWidget *m_window;
};

} // namespace

// From the first frame the page paints (its progress bar) to the rows at rest, and over a
// language switch, no frame shows a row's title cut or over its subtitle: in German and Arabic at
// a phone's width and in English at a desktop's, with the database the program ships.
TEST(WeldingGuidePaint, EveryPaintedFrameShowsWholeRows)
{
    const struct
    {
        QString language;
        int width;
    } cases[] = {{u"de"_qs, 360}, {u"ar"_qs, 360}, {u"en"_qs, 1400}};
    WeldingRepo::clearCache();
    for (const auto &c : cases) {
        // A new store for each case, so favourites, recents or settings of one do not shape the
        // layout of the next.
        platform::MemoryPreferences store;
        platform::ScopedPreferences useStore{store};
        auto root = std::make_unique<VelmoraApp>();
        root->resize(c.width, 800);
        root->show();
        localizationController().setLocale(Locale(c.language));
        // Created before the page is pushed, so its very first frame is already examined.
        PaintedRows rows(root.get());
        rows.place = u"[%1, %2 px, opening]"_qs.arg(c.language).arg(c.width);
        auto *screen = new WeldingFillerGuideScreen;
        root->navigator()->push(screen);
        // The end of the load is not enough: the rows follow it, and a list without tiles would
        // look settled to the next step.
        const auto loaded = [screen] { return !screen->isLoading() && !screen->findChildren<ui::ListTile *>().isEmpty(); };
        ASSERT_TRUE(testing_ui::waitUntil(loaded));
        // Rows are made a few at a time after the first frame: until the page has them all.
        const auto allRows = [screen] {
            // Starts at -1 so the first count can never pass as unchanged. The wait ends when two
            // counts in a row, with a settled loop between them, are equal.
            qsizetype made = -1;
            return testing_ui::waitUntil([&] {
                testing_ui::settle();
                const qsizetype now = screen->findChildren<ui::ListTile *>().size();
                const bool still = now == made;
                made = now;
                return still;
            });
        };
        ASSERT_TRUE(allRows());
        rows.place = u"[%1, %2 px, switched]"_qs.arg(c.language).arg(c.width);
        // Switches to another language and back: German, then English for the English case, and
        // English first for the others. Both ways rebuild the rows with texts of different length.
        for (const QString &language : {c.language == u"en" ? u"de"_qs : u"en"_qs, c.language}) {
            localizationController().setLocale(Locale(language));
            ASSERT_TRUE(testing_ui::waitUntil(loaded));
            ASSERT_TRUE(allRows());
        }
        EXPECT_GT(rows.checked, 0) << qPrintable(rows.place);
        EXPECT_TRUE(rows.found.isEmpty()) << qPrintable(rows.found.join(u"\n"_qs));
        // The page goes before the language goes back: no database loads for it after the case.
        root.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }
    // The shipped databases stay out of the cases after it.
    WeldingRepo::clearCache();
}

// A picture taken at any turn of the event loop, from the page's first show until its rows are
// all made, shows every row whole: each batch of rows is laid out in the height it needs before
// the loop turns, whatever the load lets the loop do in between.
TEST(WeldingGuidePaint, APictureTakenWhileRowsAreMadeShowsThemWhole)
{
    const struct
    {
        QString language;
        int width;
    } cases[] = {{u"en"_qs, 1400}, {u"zh"_qs, 360}};
    for (const auto &c : cases) {
        // Emptied in each pass, so the load and its turns of the event loop really happen while
        // pictures are taken.
        WeldingRepo::clearCache();
        platform::MemoryPreferences store;
        platform::ScopedPreferences useStore{store};
        auto root = std::make_unique<VelmoraApp>();
        root->resize(c.width, 800);
        root->show();
        localizationController().setLocale(Locale(c.language));
        // The application's own start is let finish before watching begins, so the pictures cover
        // the guide being opened.
        testing_ui::settle();
        PaintedRows rows(root.get());
        rows.place = u"[%1, %2 px]"_qs.arg(c.language).arg(c.width);
        auto *screen = new WeldingFillerGuideScreen;
        root->navigator()->push(screen);
        // Until the rows have stopped coming for a while after the load.
        const testing_ui::Pictures pictures = testing_ui::picturesUntilStill(
            root.get(), [screen] { return screen->findChildren<ui::ListTile *>().size(); }, 50,
            [screen] { return !screen->isLoading(); });
        ASSERT_TRUE(pictures.settled) << qPrintable(rows.place);
        // Guards against a run that ended too early: with just a first few rows made, the later
        // batches would not have been tested.
        EXPECT_GT(pictures.made, 20) << qPrintable(rows.place);
        EXPECT_GT(rows.checked, 0) << qPrintable(rows.place) << " in " << pictures.taken << " pictures";
        EXPECT_TRUE(rows.found.isEmpty()) << qPrintable(rows.found.join(u"\n"_qs));
        root.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }
    WeldingRepo::clearCache();
}
