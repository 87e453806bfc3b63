// The part finder's history and the flange records read a real settings file by one rule
// (screens/stored_list_rule.h): an element that is no entry is kept and costs nothing, a damaged
// text keeps the entries read before the damage and is kept aside, and each page says so only
// for damage. The same stored forms on both pages, long ones among them.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/part_finder_lite.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/saved_lists.h"
#include "support/stored_list_pages.h"
#include "support/ui_driver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One list's page and stored form.
struct Page
{
    const char *name;
    platform::PrefKey list;
    platform::PrefKey copy;                        // where a damaged value is kept aside first
    std::function<QString(int i)> entry;           // the stored text of entry i, newest first
    std::function<QString(int i)> damagedEntry;    // the same with a raw control character
    std::function<QString(int i)> shownAs;         // what the page shows of entry i
    std::function<ui::ToolScreen *()> open;
    std::function<void(ui::ToolScreen *)> write;   // the user adds an entry
    QString added;                                 // what the page shows of it
};

std::vector<Page> pages()
{
    return {
        {"part finder", platform::PrefKey::PartFinderHistory, platform::PrefKey::PartFinderHistoryUnreadable,
         [](int i) { return u"{\"mpn\":\"P%1\",\"ts\":%2}"_qs.arg(i).arg(1000000 - i); },
         [](int i) { return u"{\"mpn\":\"P%1"_qs.arg(i) + QChar(1) + u"\",\"ts\":%1}"_qs.arg(1000000 - i); },
         [](int i) { return u"P%1"_qs.arg(i); }, [] { return new PartFinderLiteScreen; },
         [](ui::ToolScreen *s) { testing_ui::searchPart(s); }, u"Z1"_qs},
        {"flange records", platform::PrefKey::FlangeRecords, platform::PrefKey::FlangeRecordsUnreadable,
         [](int i) { return u"{\"id\":\"r%1\",\"tag\":\"T%1\"}"_qs.arg(i); },
         [](int i) { return u"{\"id\":\"r%1\",\"tag\":\"T%1"_qs.arg(i) + QChar(1) + u"\"}"_qs; },
         [](int i) { return u"T%1"_qs.arg(i); }, [] { return new FlangeBoltedJointIntegrityScreen; },
         [](ui::ToolScreen *s) { testing_ui::saveFlangeRecord(s); }, u"P-1"_qs},
    };
}

// A stored form: `count` entries with what stands among them.
struct Stored
{
    const char *name;
    int count;
    // The elements after entry i (and before entry i + 1); the entry itself damaged where asked.
    std::function<QStringList(int i)> after;
    int damagedAt;   // -1: none
    bool damaged;    // the text is damaged by the rule
    QStringList others; // what the list keeps besides its entries
};

const Stored kStored[] = {
    {"a number and a text among the entries", 5000,
     [](int i) { return i == 0 ? QStringList{u"42"_qs} : i == 2500 ? QStringList{u"\"x\""_qs, u"[1,2]"_qs} : QStringList(); },
     -1, false, {u"42"_qs, u"\"x\""_qs, u"[1,2]"_qs}},
    {"a raw control character in an entry", 5000, [](int) { return QStringList(); }, 3000, true, {}},
    {"a raw control character after a number", 40,
     [](int i) { return i == 10 ? QStringList{u"42"_qs} : QStringList(); }, 20, true, {}},
};

QString storedText(const Page &page, const Stored &stored)
{
    QStringList elements;
    for (int i = 0; i < stored.count; ++i) {
        elements << (i == stored.damagedAt ? page.damagedEntry(i) : page.entry(i));
        elements << stored.after(i);
    }
    return u"["_qs + elements.join(u',') + u"]"_qs;
}

class StoredListRuleTest : public testing_ui::StoredListsTest
{
};

} // namespace

TEST_F(StoredListRuleTest, BothPagesReadAStoredFileByOneRule)
{
    for (const Page &page : pages()) {
        SCOPED_TRACE(page.name);
        for (const Stored &stored : kStored) {
            SCOPED_TRACE(stored.name);
            const QString text = storedText(page, stored);
            const QTemporaryDir dir;
            const QString file = dir.filePath(u"store.conf"_qs);
            {
                platform::SettingsPreferences writer(file);
                writer.setString(page.list, text);
                ASSERT_TRUE(writer.flush());
            }
            platform::SettingsPreferences settings(file);
            const platform::ScopedPreferences useSettings(settings);
            VelmoraApp app;
            ASSERT_NO_FATAL_FAILURE(testing_ui::showOnceRead(app, settings));
            ui::ToolScreen *screen = page.open();
            ASSERT_NO_FATAL_FAILURE(testing_ui::openOnItsList(app, screen));
            testing_ui::settle();

            // Every entry before the damage, or all of them.
            const int readable = stored.damagedAt < 0 ? stored.count : stored.damagedAt;
            QStringList expected;
            for (int i = 0; i < readable; ++i)
                expected << page.shownAs(i);
            EXPECT_TRUE(testing_ui::shownEntries(screen) == expected)
                << testing_ui::shownEntries(screen).size() << " shown of " << readable;
            // Said for damage alone.
            if (stored.damaged) {
                EXPECT_TRUE(testing_ui::waitUntil(
                    [&] { return testing_ui::snackOver(&app) == AppLocalizations::of().store_list_unreadable(); }));
            } else {
                EXPECT_NE(testing_ui::snackOver(&app), AppLocalizations::of().store_list_unreadable());
            }
            testing_ui::dismissSnack();

            page.write(screen);
            ASSERT_TRUE(testing_ui::waitUntil([] { return !saved_lists::writing(); }, 60000));
            EXPECT_TRUE(settings.flush());
            const platform::SettingsPreferences after(file);
            const QString written = after.getString(page.list).value_or(QString());
            QStringList entries = testing_ui::storedEntries(page.list, written);
            EXPECT_EQ(entries.removeAll(page.added), 1);
            // A search makes room in the history by the oldest entry, as at its limit.
            if (page.list == platform::PrefKey::PartFinderHistory && expected.size() > part_finder::kHistoryLimit)
                expected.removeLast();
            EXPECT_TRUE(entries == expected) << entries.size() << " entries written of " << expected.size();
            // The elements that are no entries are written back; a damaged value is kept aside
            // as it was, and only then.
            for (const QString &other : stored.others)
                EXPECT_TRUE(written.contains(u',' + other + u',') || written.endsWith(u',' + other + u']'))
                    << other.toStdString();
            EXPECT_EQ(after.getString(page.copy), stored.damaged ? std::optional<QString>(text) : std::nullopt);
            app.navigator()->pop();
            testing_ui::settle();
        }
    }
}
