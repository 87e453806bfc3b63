#include "support/stored_list_pages.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "screens/metal/flange_bolted_joint_integrity.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/part_finder_lite.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/saved_lists.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tab_bar.h"

#include <utility>

namespace testing_ui {

void saveFlangeRecord(ui::ToolScreen *page, const QString &tag)
{
    using Flange = FlangeBoltedJointIntegrityScreen;
    auto *flange = static_cast<Flange *>(page);
    for (const auto &[field, text] : {std::pair{Flange::Tag, tag}, std::pair{Flange::Location, u"U2"_qs},
                                      std::pair{Flange::Line, u"L-7"_qs}, std::pair{Flange::Gasket, u"SW"_qs}})
        flange->field(field)->edit()->setText(text);
    flange->tabBar()->setCurrentIndex(Flange::ChecklistTab);
    settle();
    ASSERT_TRUE(press(page, AppLocalizations::of().flange_bji_btn_save()));
}

void searchPart(ui::ToolScreen *page, const QString &part)
{
    ASSERT_TRUE(typeInto(page, AppLocalizations::of().part_msg_9(), part));
    ASSERT_TRUE(press(page, u"Robotistan"_qs));
}

bool listRead(ui::ToolScreen *page)
{
    if (auto *flange = qobject_cast<FlangeBoltedJointIntegrityScreen *>(page))
        return !flange->isLoading();
    return static_cast<PartFinderLiteScreen *>(page)->isHistoryLoaded();
}

QStringList shownEntries(ui::ToolScreen *page)
{
    QStringList out;
    if (auto *flange = qobject_cast<FlangeBoltedJointIntegrityScreen *>(page)) {
        for (const flange::RecordList::Entry &entry : flange->records().entries)
            out << entry.record.tag;
        return out;
    }
    const part_finder::SearchHistory &history = static_cast<PartFinderLiteScreen *>(page)->history();
    for (qsizetype i = 0; i < history.size(); ++i)
        out << history.at(i).mpn;
    return out;
}

QStringList storedEntries(platform::PrefKey list, const QString &stored)
{
    QStringList out;
    if (list == platform::PrefKey::FlangeRecords) {
        for (const flange::RecordList::Entry &entry : flange::readRecords(stored, true).entries)
            out << entry.record.tag;
    } else {
        for (const part_finder::HistoryItem &item : part_finder::historyFromJson(stored).value_or(part_finder::History()))
            out << item.mpn;
    }
    return out;
}

void showOnceRead(VelmoraApp &app, const platform::Preferences &store)
{
    app.resize(800, 900);
    app.show();
    ASSERT_TRUE(waitUntil([&] { return store.isReady(); }));
}

void openOnItsList(VelmoraApp &app, ui::ToolScreen *page)
{
    app.navigator()->push(page);
    if (auto *flange = qobject_cast<FlangeBoltedJointIntegrityScreen *>(page))
        flange->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::RecordsTab);
    ASSERT_TRUE(waitUntil([&] { return listRead(page); }, 60000));
}

void StoredListsTest::SetUp()
{
    localizationController().setLocale(Locale(u"en"_qs));
    saved_lists::forgetOutcomes();
}

void StoredListsTest::TearDown()
{
    dismissSnack();
    saved_lists::forgetOutcomes();
    localizationController().setLocale(Locale(u"tr"_qs));
}

} // namespace testing_ui
