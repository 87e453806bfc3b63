// The hazardous-area helper while its stored substance list is read: its drop-downs say so (a
// turning indicator, no choice), never show an empty list, and then hold the whole list.
#include "screens/process/atex_helper_screen.h"
#include "screens/process/atex_substances.h"

#include "l10n/app_localizations.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "process_test_support.h"
#include "support/held_text.h"
#include "support/ui_driver.h"
#include "ui/controls/progress_indicator.h"
#include "ui/fields/drop_down.h"
#include "ui/frame/tab_bar.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <vector>

namespace {

// A list of substances as a user's store may hold after long use.
std::vector<atex::SubstancePreset> longList(int count)
{
    std::vector<atex::SubstancePreset> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        out.push_back({u"custom:%1"_qs.arg(1000000 + i), u"Solvent %1"_qs.arg(i), 200.0 + i % 300});
    return out;
}

// The substance drop-downs of the page (the decoder's once its tab is built).
QList<ui::DropDown *> substanceDrops(QWidget *page)
{
    QList<ui::DropDown *> out;
    for (ui::DropDown *d : page->findChildren<ui::DropDown *>())
        if (d->label() == AppLocalizations::of().atex_select_subst())
            out << d;
    return out;
}

// What a drop-down shows: reading (busy, turning, taking no choice, no list offered) or a list.
struct Shown
{
    bool reading = false;
    int entries = 0;
};

Shown shownBy(ui::DropDown *drop)
{
    const ui::ProgressIndicator *turning = drop->combo()->findChild<ui::ProgressIndicator *>();
    const bool reading = drop->isBusy() && turning && turning->isVisibleTo(drop) && !drop->combo()->isEnabled();
    return {reading, drop->count()};
}

QAbstractButton *manageButton(QWidget *page)
{
    return testing_ui::find<QAbstractButton>(page, AppLocalizations::of().atex_manage_subst());
}

} // namespace

// The list's text still being made by the store (a long list just saved): the page opened then
// shows both drop-downs reading, the manager not to be opened, until the text is made; then every
// entry, the manual one first.
TEST(AtexReadingTest, APageOpenedWhileItsListIsStillWrittenShowsItIsReading)
{
    process_test::setLanguage(u"en"_qs);
    const QTemporaryDir dir;
    platform::SettingsPreferences store(dir.filePath(u"Velmora.conf"_qs));
    const platform::ScopedPreferences useStore(store);
    ASSERT_TRUE(testing_ui::waitUntil([&] { return store.isReady(); }));
    const std::vector<atex::SubstancePreset> custom = longList(20000);
    std::vector<atex::SubstancePreset> stored = custom;
    atex::ensureManual(stored);
    atex::sortPresets(stored);
    testing_ui::HeldText text;
    store.setStringFrom(platform::PrefKey::AtexSubstances, text.produce(atex::substancesToJson(stored, {})));
    ASSERT_TRUE(testing_ui::waitUntil([&] { return text.started(); }));
    {
        AtexHelperScreen page;
        page.resize(800, 900);
        page.show();
        testing_ui::settle();
        EXPECT_TRUE(page.readingSubstances());
        ASSERT_EQ(substanceDrops(&page).size(), 1);
        // The indicator turns on the tab shown; the decoder's drop-down, made while the list is
        // read, reads it too.
        const auto turning = [](ui::DropDown *drop) {
            const ui::ProgressIndicator *indicator = drop->findChild<ui::ProgressIndicator *>();
            return indicator && indicator->isTurning();
        };
        EXPECT_TRUE(turning(substanceDrops(&page)[0]));
        page.findChild<ui::TabBar *>()->setCurrentIndex(1);
        testing_ui::settle();
        const QList<ui::DropDown *> drops = substanceDrops(&page);
        ASSERT_EQ(drops.size(), 2);
        for (ui::DropDown *drop : drops) {
            EXPECT_TRUE(shownBy(drop).reading);
            EXPECT_EQ(turning(drop), drop->isVisible());
        }
        ASSERT_TRUE(manageButton(&page));
        EXPECT_FALSE(manageButton(&page)->isEnabled());

        text.release();
        ASSERT_TRUE(testing_ui::waitUntil([&] { return !page.readingSubstances(); }, 60000));
        testing_ui::settle();
        for (ui::DropDown *drop : drops) {
            const Shown shown = shownBy(drop);
            EXPECT_FALSE(shown.reading);
            EXPECT_FALSE(drop->isBusy());
            EXPECT_TRUE(drop->combo()->isEnabled());
            EXPECT_EQ(shown.entries, int(stored.size()));
            EXPECT_EQ(drop->combo()->itemText(0), drop->combo()->currentText());
        }
        EXPECT_EQ(page.substances().size(), stored.size());
        EXPECT_TRUE(manageButton(&page)->isEnabled());
    }
    EXPECT_TRUE(store.flush());
    process_test::setLanguage(u"tr"_qs);
}

// As a user does it: a long list saved in the manager, the page left and opened again at once,
// and the same with a list long enough to be read off the window thread. At every turn of the
// event loop the page shows the list reading or whole, never fewer entries than were saved.
TEST(AtexReadingTest, APageOpenedAgainRightAfterASaveShowsTheListReadingOrWhole)
{
    process_test::setLanguage(u"en"_qs);
    // Substances of long names make a text longer than a frame's read with few entries.
    std::vector<atex::SubstancePreset> longNames = longList(300);
    for (atex::SubstancePreset &p : longNames)
        p.customName = p.customName->repeated(3000);
    const struct
    {
        const char *what;
        std::vector<atex::SubstancePreset> custom;
    } cases[] = {{"20,000 entries", longList(20000)}, {"a text of 9 M characters", longNames}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir dir;
        platform::SettingsPreferences store(dir.filePath(u"Velmora.conf"_qs));
        const platform::ScopedPreferences useStore(store);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return store.isReady(); }));
        store.setString(platform::PrefKey::AtexSubstances, atex::substancesToJson(c.custom, {}));
        ASSERT_TRUE(store.flush());
        const std::size_t total = c.custom.size() + 1; // the manual entry too
        {
            AtexHelperScreen first;
            first.resize(800, 900);
            first.show();
            ASSERT_TRUE(testing_ui::waitUntil([&] { return !first.readingSubstances(); }, 60000));
            ASSERT_EQ(first.substances().size(), total);
            ASSERT_TRUE(testing_ui::press(&first, AppLocalizations::of().atex_manage_subst()));
            testing_ui::settle();
            QWidget *sheet = first.window()->findChild<QWidget *>(u"substanceManager"_qs);
            ASSERT_TRUE(sheet);
            ASSERT_TRUE(testing_ui::press(sheet, AppLocalizations::of().atex_btn_save_close()));
        }
        AtexHelperScreen again;
        again.resize(800, 900);
        again.show();
        ui::DropDown *drop = substanceDrops(&again).value(0);
        ASSERT_TRUE(drop);
        int readingTurns = 0, wrongTurns = 0;
        const auto check = [&] {
            const Shown shown = shownBy(drop);
            if (again.readingSubstances())
                ++readingTurns;
            wrongTurns += again.readingSubstances() ? !shown.reading : shown.reading || shown.entries != int(total);
            return !again.readingSubstances();
        };
        // Before the event loop turns too.
        check();
        ASSERT_TRUE(testing_ui::waitUntil(check, 60000));
        EXPECT_EQ(wrongTurns, 0) << readingTurns << " turns reading";
        EXPECT_EQ(drop->count(), int(total));
        EXPECT_TRUE(store.flush());
        process_test::takeSnack();
    }
    process_test::setLanguage(u"tr"_qs);
}
