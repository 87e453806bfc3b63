// The labels, hints, units and menu words a page shows are in the page's language: no Turkish or
// English word stays behind on a page otherwise in Chinese or German.
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/store/preferences.h"
#include "screens/metal/flange_bolted_joint_integrity.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"
#include "screens/report_words.h"
#include "support/lazy_tabs.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/expansion_tile.h"
#include "ui/overlays/bottom_sheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

void useLanguage(const QString &language)
{
    localizationController().setLocale(Locale(language));
    l10n::installCatalogue(lookupAppLocalizations(Locale(language)));
}

// Every text of the page's widgets, shown or not: labels, buttons, tooltips, hints and menu entries.
QStringList everyText(QWidget *page)
{
    QStringList out;
    for (QWidget *w : page->findChildren<QWidget *>())
        out << w->toolTip();
    for (QLabel *l : page->findChildren<QLabel *>())
        out << l->text();
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        out << b->text();
    for (QLineEdit *e : page->findChildren<QLineEdit *>())
        out << e->placeholderText();
    for (ui::TextField *f : page->findChildren<ui::TextField *>())
        out << f->label() << f->hint() << f->suffix() << f->errorText();
    for (QComboBox *c : page->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    return out;
}

// A word that must not stand in any text; one written "=word" must not be a whole text. `stored`
// fills the page's store before it opens; `act` does what shows more texts, and adds what it saw.
struct Case
{
    const char *screen;
    std::vector<const char16_t *> words;
    std::function<void(platform::Preferences &)> stored = {};
    std::function<void(ui::ToolScreen *, QStringList &)> act = {};
};

// One inspection record with its checklist unticked.
void oneFlangeRecord(platform::Preferences &store)
{
    flange::BjiRecord record;
    record.id = u"1"_qs;
    record.tag = u"P-1"_qs;
    record.createdAtIso = u"2024-03-07T09:05:00.000"_qs;
    for (const QString &id : flange::checklistIds())
        record.checklist.emplace_back(id, false);
    flange::RecordList list;
    list.prepend(record);
    store.setString(platform::PrefKey::FlangeRecords, flange::writeRecords(list));
}

// A copy button pressed, the tap drill computed from an unreadable value and for NPT, the
// reference sheet opened: each leaves its texts on the page for a while.
void wrenchMessages(ui::ToolScreen *page, QStringList &texts)
{
    platform::FakeClipboard clipboard;
    const platform::ScopedClipboard useClipboard(clipboard);
    auto *wrench = static_cast<WrenchThreadAllInOneScreen *>(page);
    const AppLocalizations &l = AppLocalizations::of();
    ASSERT_TRUE(testing_ui::typeInto(page, u"mm"_qs, u"17"_qs));
    testing_ui::settle();
    QString copied;
    for (ui::ExpansionTile *tile : wrench->sections())
        for (const wrench::CopyRow &row : wrench->rowsOf(tile))
            if (copied.isEmpty()) {
                tile->setExpanded(true);
                copied = ui::itemName(tile->title(), row.copy);
            }
    auto *copy = testing_ui::find<QAbstractButton>(page, ui::itemName(l.common_copy(), copied));
    ASSERT_TRUE(copy);
    copy->click();
    testing_ui::settle();
    texts << everyText(page);
    wrench->setMode(WrenchThreadAllInOneScreen::ConvertMode::thread);
    testing_ui::settle();
    const QString majorLabel = l.wrench_msg_13() + u" ("_qs + l.wrench_major_eg() + u')';
    ASSERT_TRUE(testing_ui::typeInto(page, majorLabel, u"abc"_qs));
    ASSERT_TRUE(testing_ui::press(page, l.wrench_msg_15()));
    texts << wrench->tapResult();
    ASSERT_TRUE(testing_ui::choose(page, l.wrench_msg_12(), l.wrench_tap_npt()));
    ASSERT_TRUE(testing_ui::typeInto(page, majorLabel, u"1/4"_qs));
    ASSERT_TRUE(testing_ui::typeInto(page, l.wrench_msg_14() + u" (TPI)"_qs, u"18"_qs));
    ASSERT_TRUE(testing_ui::press(page, l.wrench_msg_15()));
    texts << wrench->tapResult();
    ASSERT_TRUE(testing_ui::press(page, ui::itemName(l.wrench_msg_28(), l.wrench_msg_1())));
    testing_ui::settle();
    texts << everyText(page);
    if (auto *sheet = page->findChild<ui::BottomSheet *>())
        sheet->dismiss();
    testing_ui::settle();
}

// Calculates; where a field is named, with `text` typed into it first.
std::function<void(ui::ToolScreen *, QStringList &)> calculated(QString (AppLocalizations::*field)() const = nullptr,
                                                                const QString &text = {})
{
    return [field, text](ui::ToolScreen *page, QStringList &texts) {
        if (field) {
            ASSERT_TRUE(testing_ui::typeInto(page, (AppLocalizations::of().*field)(), text));
        }
        for (QAbstractButton *action : page->calculateActions())
            if (action->isVisibleTo(page))
                action->click();
        testing_ui::settle();
        texts << everyText(page);
    };
}

// The decoder's summary of the example marking.
void atexDecoded(ui::ToolScreen *page, QStringList &texts)
{
    page->findChild<ui::TabBar *>()->setCurrentIndex(1);
    testing_ui::settle();
    calculated()(page, texts);
}

const Case kCases[] = {
    {"RadioactiveCalibrationPro", {u"=İzotop", u"T1/2 (yıl)", u"=Path (cm)", u"=Kısaltmalar", u"=Paylaş"}},
    {"DeadTimeScreen", {u"(sn)", u"ör:", u" sn", u" dk"}},
    {"PipePressureDropScreen", {u"Örn:"}},
    {"CapacitorCalculatorScreen", {u"=Mod", u"Renk", u"Değer", u"Kapasite"}},
    {"RlcQBandwidthScreen", {u"yaklaşık"}},
    {"RadioactiveDecayScreen", {u"k-kat"}},
    {"WrenchThreadAllInOneScreen",
     {u"adım", u"ör:", u"örn:", u"Tap-Drill ≈", u"Pitch:", u"Majör", u"majör", u"Konik", u"mm/diş", u"Metric (60°)",
      u"Kopyalandı", u"Geçersiz giriş", u"Hızlı referans", u"Yaklaşık"},
     {},
     wrenchMessages},
    {"LoadCellCalibrationScreen", {u"dk"}},
    {"PsvReliefFieldCheckScreen", {u"Unit"}},
    {"BatteryTechScreen", {u"Nom:", u"Full:"}},
    {"BatteryStorageScreen", {u"V nom", u"V full", u"/row, ", u" rows"}},
    {"AtexHelperScreen", {u"(None)", u"(boş)", u"=ATEX String", u"Grup: "}, {}, atexDecoded},
    {"PvDcCableSizeScreen", {u"olmalı"}, {}, calculated(&AppLocalizations::pv_dc_voltage, u"0"_qs)},
    {"PvSeriesParallelScreen", {u"Zorunlu"}, {}, calculated(&AppLocalizations::pv_voc, QString())},
    {"PvSolarPositionScreen", {u"Zorunlu"}, {}, calculated(&AppLocalizations::pv_lat, QString())},
    {"ChemicalDensityTableScreen", {u"Kompresör", u"Uçak Yakıtı", u"Sıvı Faz", u"Kostik"}},
    {"ValveLeakageScreen", {u"=Globe", u"=Ball", u"=Butterfly", u"=Gate"}},
    {"FlangeBoltedJointIntegrityScreen", {u"=EI Bolted Joint Integrity", u"Checklist: "}, oneFlangeRecord},
    {"AnalyzerCalibrationScreen", {u"=Copy"}},
    {"IpTransducerMaPsiScreen", {u"=Copy"}},
    {"TimeConstantResponseScreen", {u" dk", u" saat"}},
};

class PageWords : public ::testing::TestWithParam<Case>
{
};

TEST_P(PageWords, AreInThePagesLanguage)
{
    for (const char16_t *lang : {u"zh", u"de"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        useLanguage(QString::fromUtf16(lang));
        platform::MemoryPreferences store;
        const platform::ScopedPreferences useStore(store);
        if (GetParam().stored)
            GetParam().stored(store);
        std::unique_ptr<ui::ToolScreen> page(testing_ui::createScreen(QString::fromLatin1(GetParam().screen)));
        ASSERT_TRUE(page);
        page->resize(800, 1000);
        page->show();
        testing_ui::buildLazyTabs(page.get());
        testing_ui::settle();
        QStringList texts = everyText(page.get());
        if (GetParam().act)
            GetParam().act(page.get(), texts);
        if (GetParam().stored) {
            EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
                                    [](const QString &t) { return t.contains(u"P-1"_qs); }))
                << "the stored record shows";
        }
        for (const char16_t *word : GetParam().words) {
            const QString w = QString::fromUtf16(word);
            const bool whole = w.startsWith(u'=');
            for (const QString &text : texts)
                EXPECT_FALSE(whole ? text == w.mid(1) : text.contains(w)) << qPrintable(u"\"%1\" in \"%2\""_qs.arg(w, text));
        }
    }
    useLanguage(u"en"_qs);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageWords, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.screen); });

// An exception's own English words never reach the page: its reason is the page's.
TEST(UnexpectedFailure, IsToldInThePagesLanguage)
{
    const auto failure = [](auto exception) { return std::make_exception_ptr(exception); };
    useLanguage(u"zh"_qs);
    EXPECT_EQ(report_words::unexpected(failure(std::bad_alloc())), u"内存不足");
    EXPECT_EQ(report_words::unexpected(failure(std::runtime_error("Could not allocate"))), u"意外的内部错误");
    useLanguage(u"en"_qs);
    EXPECT_EQ(report_words::unexpected(failure(std::bad_alloc())), u"not enough memory");
    EXPECT_EQ(report_words::unexpected(failure(42)), u"an unexpected internal fault");
    EXPECT_EQ(report_words::unexpected({}), u"an unexpected internal fault");
}

} // namespace
