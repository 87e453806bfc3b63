#pragma once

// The two pages that keep a list of the user's entries in the settings (the flange records and
// the part finder's history), driven as a user does, and a fixture for the tests of their lists.

#include "platform/store/preferences.h"
#include "platform/url_launcher.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class VelmoraApp;

namespace ui {
class ToolScreen;
}

namespace testing_ui {

// The record `tag` filled in on a flange page (location, line and gasket beside it) and saved
// from the checklist tab.
void saveFlangeRecord(ui::ToolScreen *page, const QString &tag = u"P-1"_qs);
// `part` typed on the part finder and searched at a supplier, which adds it to the history.
void searchPart(ui::ToolScreen *page, const QString &part = u"Z1"_qs);

// Whether either page has read its stored list.
bool listRead(ui::ToolScreen *page);
// The entries either page holds, newest first, by their tag or part number.
QStringList shownEntries(ui::ToolScreen *page);
// The entries a stored text of `list` holds, read as its page reads them.
QStringList storedEntries(platform::PrefKey list, const QString &stored);

// Shows the window and waits until `store` is read.
void showOnceRead(VelmoraApp &app, const platform::Preferences &store);
// Opens `page` in the window, on its list (the flange page's records tab), and waits until it
// has read the list.
void openOnItsList(VelmoraApp &app, ui::ToolScreen *page);

// The lists' tests in English, with no outcome left from another case and no link opened.
class StoredListsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    platform::FakeUrlLauncher launcher;
    platform::ScopedUrlLauncher useLauncher{launcher};
};

} // namespace testing_ui
