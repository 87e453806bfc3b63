#include "screens/main_menu_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_az.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_hi.h"
#include "l10n/app_localizations_it.h"
#include "l10n/app_localizations_ru.h"
#include "l10n/app_localizations_tr.h"
#include "l10n/app_localizations_uk.h"
#include "l10n/app_localizations_zh.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "l10n/start_texts.h"
#include "platform/share_service.h"
#include "platform/url_launcher.h"
#include "support/stand_in_opener.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/snack_bar.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using testing_ui::settle;
using Metrics = MainMenuScreen::GridMetrics;

namespace {

class MainMenuScreenTest : public ::testing::Test
{
protected:
    // The locale is set before the window is built, so the menu is created with Turkish texts and
    // needs no relabelling.
    void SetUp() override
    {
        localizationController().setLocale(Locale(u"tr"_qs));
        m_app = std::make_unique<VelmoraApp>();
        resize(800, 900);
        m_app->show();
        settle();
    }

    void TearDown() override
    {
        m_app.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    void resize(int width, int height)
    {
        m_app->resize(width, height);
        settle();
    }

    // Looks the menu up at the bottom of the page stack each time, so it is found even while
    // another page lies on top. The cast gives null if that page is of another type.
    MainMenuScreen *menu() const { return qobject_cast<MainMenuScreen *>(m_app->navigator()->page(0)); }

    // Tile rectangles in page coordinates, shadows left out, in tile order.
    QList<QRect> tileRects() const
    {
        QList<QRect> out;
        for (ui::Card *tile : menu()->tiles()) {
            const QRect shape = tile->shapeRect().toAlignedRect();
            out << QRect(tile->mapTo(menu(), shape.topLeft()), shape.size());
        }
        return out;
    }

    // The rows of tiles: the tops and, per top, how many tiles stand there.
    std::map<int, int> rows() const
    {
        std::map<int, int> r;
        for (const QRect &rect : tileRects())
            ++r[rect.top()];
        return r;
    }

    // Clicks the drawer's language menu entry with this name.
    void chooseDrawerLanguage(const QString &name)
    {
        // The drawer is made when it first opens, so it has to be opened before its menu can be
        // searched.
        menu()->openDrawer();
        auto *popup = menu()->drawer()->findChild<QMenu *>(u"drawerLanguageMenu"_qs);
        ASSERT_TRUE(popup);
        for (QAction *a : popup->actions())
            if (a->text() == name) {
                // Triggers the action directly, without showing the popup menu.
                a->trigger();
                settle();
                return;
            }
        // FAIL ends only this helper, so the calling test goes on and its own checks fail as well.
        FAIL() << "no language " << name.toStdString();
    }

    QStringList tileTitles() const
    {
        QStringList out;
        for (ui::Card *tile : menu()->tiles())
            out << tile->accessibleName();
        return out;
    }

    std::unique_ptr<VelmoraApp> m_app;
};

} // namespace

// A threshold counts only when exceeded: 1400 still gives 6 columns and 1400.5 gives 7. Zero and
// negative widths fall to the smallest set with two columns; -36 is what a page of width 0 leaves
// once the 36 of insets is taken off.
TEST(MainMenuGrid, ColumnsIconAndLabelSizesFollowStrictThresholds)
{
    const struct
    {
        qreal width;
        Metrics metrics;
    } cases[] = {
        {1400.5, {7, 38, 15}}, {1400, {6, 36, 14}}, {1100.5, {6, 36, 14}}, {1100, {5, 34, 13}},
        {900.5, {5, 34, 13}},  {900, {4, 32, 13}},  {700.5, {4, 32, 13}},  {700, {3, 30, 12.5}},
        {500.5, {3, 30, 12.5}}, {500, {2, 30, 12}}, {0, {2, 30, 12}},      {-36, {2, 30, 12}},
    };
    for (const auto &c : cases) {
        const Metrics m = MainMenuScreen::gridMetricsFor(c.width);
        EXPECT_EQ(m, c.metrics) << c.width << " -> " << m.columns;
    }
}

TEST_F(MainMenuScreenTest, WindowWidthDecidesColumnsAndSizesOfTheTiles)
{
    // The available width is the page width less 36; each threshold and one pixel above it.
    const struct
    {
        int available;
        Metrics metrics;
    } cases[] = {
        {1100, {5, 34, 13}}, {1101, {6, 36, 14}}, {900, {4, 32, 13}}, {901, {5, 34, 13}},
        {700, {3, 30, 12.5}}, {701, {4, 32, 13}}, {500, {2, 30, 12}}, {501, {3, 30, 12.5}},
    };
    for (const auto &c : cases) {
        // Adds back the 36 that the page's insets take, so an available width of 1100 needs a
        // window of 1136.
        resize(c.available + 36, 1400);
        SCOPED_TRACE(c.available);
        EXPECT_EQ(menu()->gridMetrics(), c.metrics);
        const std::map<int, int> r = rows();
        // With ten tiles and at most 6 columns in these cases, the first row is always full, so
        // its count equals the number of columns.
        EXPECT_EQ(r.begin()->second, c.metrics.columns);
        // The label in its size; the icon at its size.
        ui::Card *tile = menu()->tiles().first();
        for (QLabel *label : tile->findChildren<QLabel *>()) {
            // Labels without text are taken to be the icon. For the others the point size is
            // converted to pixels, as in 9.75 points at 96 dpi giving 13. The font must be sized
            // in points, since Qt reports -1 for one set in pixels.
            if (!label->text().isEmpty())
                EXPECT_DOUBLE_EQ(label->font().pointSizeF() * label->logicalDpiY() / 72.0, c.metrics.labelSize);
            else
                EXPECT_EQ(label->height(), c.metrics.iconSize);
        }
        // Cells stand 16 apart and keep the 1.08 ratio, inset 18 from the page's edges.
        const QList<QRect> rects = tileRects();
        EXPECT_EQ(rects[0].left(), 18);
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: a tile from 18
        // with width 100 ends at 117, and a neighbour starting at 134 leaves 134 - 117 - 1 = 16.
        EXPECT_NEAR(rects[1].left() - rects[0].right() - 1, 16, 1);
        EXPECT_NEAR(rects[0].width() / qreal(rects[0].height()), 1.08, 0.02);
    }
}

TEST_F(MainMenuScreenTest, NarrowWindowShowsFiveRowsOfTwoWithTheFooterBelow)
{
    // 536 less 36 leaves 500, which is not above the threshold of 500, so there are two columns
    // and ten tiles fill five rows.
    resize(536, 900);
    const std::map<int, int> r = rows();
    ASSERT_EQ(r.size(), 5u);
    for (const auto &[top, count] : r)
        EXPECT_EQ(count, 2) << top;
    const QRect last = tileRects().last();
    QPushButton *footer = menu()->footer();
    EXPECT_GT(footer->mapTo(menu(), QPoint(0, 0)).y(), last.bottom());
    EXPECT_TRUE(footer->isVisibleTo(menu()));

    // Wider windows put the ten tiles in fewer rows.
    resize(1536, 900);
    // 1536 less 36 leaves 1500 and so seven columns: one row of seven and one of three.
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(MainMenuScreenTest, TilesInOrderInTwoLanguages)
{
    const QStringList english = {
        u"Measurement & Calculation Tools"_qs, u"Calibration Tools"_qs, u"Instrumentation Handbook"_qs,
        u"Process Calculators"_qs, u"Green Energy"_qs, u"Metal & Mechanical Assistant"_qs,
        u"Electrical Calculators"_qs, u"Electronics"_qs, u"Unit Converter"_qs, u"Part Finder"_qs,
    };
    // Read while Turkish is in force and compared before the switch. The literal title that
    // follows guards against the tiles and the catalogue both being in a wrong language.
    const AppLocalizations &tr = AppLocalizations::of();
    EXPECT_EQ(tileTitles(), (QStringList{tr.menuMeasurement(), tr.menuCalibration(), tr.menuHandbook(),
                                         tr.menuProcess(), tr.menuGreenEnergy(), tr.menuMechanic(),
                                         tr.menuElectric(), tr.menuElectronics(), tr.menuConverter(),
                                         tr.menuPartfinder()}));
    EXPECT_EQ(tileTitles().first(), u"Ölçüm ve Hesaplama Araçları"_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    // Nothing settles between the switch and this check, so the tiles must have their new names by
    // the time setLocale() returns.
    EXPECT_EQ(tileTitles(), english);
    EXPECT_EQ(menu()->appBar()->title(), u"VELMORA"_qs);
}

TEST_F(MainMenuScreenTest, EveryTilePushesItsPageAndBackReturns)
{
    const char *expected[] = {
        "MeasurementScreen",  "CalibrationScreen",         "InstrumentHandbookScreen", "ProcessScreen",
        "GreenEnergyHubScreen", "MetalMekanikScreen",      "ElectricCalculatorsScreen", "ElectronicHubScreen",
        "UnitConverterScreen", "PartFinderLiteScreen",
    };
    Navigator *nav = m_app->navigator();
    const QList<ui::Card *> tiles = menu()->tiles();
    // Stops the test on a different number of tiles, because the loop uses the tile's index to
    // read expected[].
    ASSERT_EQ(tiles.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        QTest::mouseClick(tiles[i], Qt::LeftButton, {}, tiles[i]->rect().center());
        settle();
        ASSERT_EQ(nav->depth(), 2) << i;
        ui::ToolScreen *page = nav->top();
        // Compares the class name from the meta object, so the test needs no header of the pages
        // it opens. The order of expected[] must follow that of the tiles.
        EXPECT_STREQ(page->metaObject()->className(), expected[i]);
        auto *bar = page->findChild<ui::AppBar *>();
        ASSERT_TRUE(bar);
        QTest::mouseClick(bar->backButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(nav->depth(), 1);
        // Checks for the very same menu object, not just for a page of its kind, so going back
        // must uncover the menu and not build a new one.
        EXPECT_EQ(nav->top(), menu());
    }
}

TEST_F(MainMenuScreenTest, DrawerLanguageSwitchRelabelsTilesDrawerAndFooter)
{
    menu()->openDrawer();
    auto *popup = menu()->drawer()->findChild<QMenu *>(u"drawerLanguageMenu"_qs);
    ASSERT_TRUE(popup);
    QStringList names;
    for (QAction *a : popup->actions())
        names << a->text();
    // Each language is listed under its own name for itself, so these entries are compared with
    // literals and not with catalogue texts.
    EXPECT_EQ(names, (QStringList{u"Türkçe"_qs, u"English"_qs, u"Español"_qs, u"Français"_qs, u"Deutsch"_qs,
                                  u"Italiano"_qs, u"Українська"_qs, u"Azərbaycanca"_qs, u"हिन्दी"_qs,
                                  u"العربية"_qs, u"Русский"_qs, u"中文"_qs}));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(menu()->drawer(), u"Paylaş"_qs));
    EXPECT_EQ(menu()->footer()->accessibleName(), u"© 2025"_qs);

    chooseDrawerLanguage(u"العربية"_qs);
    EXPECT_EQ(localizationController().locale().languageCode, u"ar"_qs);
    EXPECT_FALSE(menu()->isDrawerOpen());
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    const AppLocalizations &ar = AppLocalizations::of();
    EXPECT_EQ(tileTitles().first(), ar.menuMeasurement());
    EXPECT_EQ(tileTitles().last(), ar.menuPartfinder());
    // The Turkish and Arabic catalogues give different footer texts, which makes a footer that
    // missed the switch show up here.
    EXPECT_EQ(menu()->footer()->accessibleName(), u"© 2026"_qs);
    // This pointer is used again after the switch to English, so the drawer has to be relabelled
    // in place and not replaced.
    QWidget *drawer = menu()->drawer();
    for (const QString &entry : {ar.drawer_rate_app(), ar.drawer_share(), ar.drawer_other_apps(), ar.drawer_language(),
                                 ar.drawer_send_email(), ar.drawer_visit_website(), ar.drawer_privacy()})
        EXPECT_TRUE(testing_ui::find<QWidget>(drawer, entry)) << entry.toStdString();
    // The Turkish caption must be gone, which shows that the entry was renamed and not added a
    // second time.
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(drawer, u"Paylaş"_qs));
    EXPECT_TRUE(testing_ui::showsText(drawer, ar.msg_app_subtitle()));
    // The application's name stays the same in every language.
    EXPECT_TRUE(testing_ui::showsText(drawer, u"VELMORA"_qs));
    EXPECT_EQ(menu()->appBar()->title(), u"VELMORA"_qs);

    chooseDrawerLanguage(u"English"_qs);
    EXPECT_EQ(tileTitles()[4], u"Green Energy"_qs);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(testing_ui::showsText(drawer, u"Handy Engineering Tools"_qs));
}

TEST_F(MainMenuScreenTest, LanguageEntryOutsideItsButtonDoesNothing)
{
    menu()->openDrawer();
    auto *entry = testing_ui::find<QAbstractButton>(menu()->drawer(), AppLocalizations::of().drawer_language());
    ASSERT_TRUE(entry);
    // Clicks 30 pixels from the entry's left edge at half its height, away from the button that
    // opens the language menu. The entry must ignore this: the drawer stays open and the language
    // stays Turkish.
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(30, entry->height() / 2));
    settle();
    EXPECT_TRUE(menu()->isDrawerOpen());
    EXPECT_EQ(localizationController().locale().languageCode, u"tr"_qs);
}

TEST_F(MainMenuScreenTest, LinkEntriesCloseTheDrawerAndOpenTheirAddress)
{
    platform::FakeUrlLauncher launcher;
    // Declared after the fake so that it is destroyed before it; the scope never outlives the
    // launcher it refers to.
    platform::ScopedUrlLauncher scope(launcher);
    const AppLocalizations &l = AppLocalizations::of();
    const struct
    {
        QString entry;
        QString link;
    } cases[] = {
        {l.drawer_rate_app(), u"https://store.example/store/apps/details?id=example.velmora.toolbox"_qs},
        {l.drawer_other_apps(), u"https://store.example/store/apps/developer?id=Velmora%20Tools"_qs},
        {l.drawer_send_email(), u"mailto:support@velmora.example?subject=Velmora%20Support&body=Merhaba%2C%0A%0A"_qs},
        {l.drawer_visit_website(), u"https://velmora.example"_qs},
        {l.drawer_privacy(), u"https://velmora.example/gizlilik.html"_qs},
    };
    for (const auto &c : cases) {
        // Forgets the previous entry's link, so that exactly one launch is counted for each case.
        launcher.clear();
        menu()->openDrawer();
        ASSERT_TRUE(testing_ui::press(menu()->drawer(), c.entry)) << c.entry.toStdString();
        settle();
        EXPECT_FALSE(menu()->isDrawerOpen());
        ASSERT_EQ(launcher.launched().size(), 1) << c.entry.toStdString();
        // The fully encoded form is compared because it keeps escapes such as %2C and %0A visible;
        // a decoded address would hide a subject or body that was encoded wrongly.
        EXPECT_EQ(launcher.launched().first().toString(QUrl::FullyEncoded), c.link);
        EXPECT_EQ(m_app->navigator()->depth(), 1);
    }

    // The footer line opens the website and leaves the page as it is.
    launcher.clear();
    QTest::mouseClick(menu()->footer(), Qt::LeftButton);
    // Checked right after the click without settling, so the footer has to launch its link within
    // the click itself.
    EXPECT_EQ(launcher.launched(), QList<QUrl>{QUrl(app_links::website())});
}

TEST_F(MainMenuScreenTest, ShareHandsOnTheBareStoreLink)
{
    platform::FakeShareService share;
    platform::ScopedShareService scope(share);
    menu()->openDrawer();
    ASSERT_TRUE(testing_ui::press(menu()->drawer(), AppLocalizations::of().drawer_share()));
    settle();
    EXPECT_FALSE(menu()->isDrawerOpen());
    ASSERT_EQ(share.texts().size(), 1);
    // The shared text is the link and nothing else, with an empty subject, so no caption may be
    // put around it.
    EXPECT_EQ(share.texts().first().text, app_links::storePage());
    EXPECT_TRUE(share.texts().first().subject.isEmpty());
    EXPECT_TRUE(app_links::storePage().startsWith(u"https://store.example/store/apps/details?id="));
    // Where it went into a file, as a report says; where it could not, why; a cancel says nothing.
    const QString file = QDir::temp().filePath(u"report.txt"_qs);
    const struct
    {
        platform::ShareResult result;
        QString told;
    } outcomes[] = {
        {{platform::ShareResult::Status::Shared, {}, file},
         AppLocalizations::of().report_saved_to(QDir::toNativeSeparators(file))},
        {{platform::ShareResult::Status::Failed, platform::ReportFailure::NoRoom},
         AppLocalizations::of().report_not_written(AppLocalizations::of().report_why_no_room())},
        {{platform::ShareResult::Status::Cancelled, {}}, QString()},
    };
    for (const auto &outcome : outcomes) {
        SCOPED_TRACE(outcome.told.toStdString());
        // Removes the message of the previous outcome. Otherwise the cancelled case, which must
        // show nothing, would still find the bar from the failed one.
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
        share.setResult(outcome.result);
        menu()->openDrawer();
        ASSERT_TRUE(testing_ui::press(menu()->drawer(), AppLocalizations::of().drawer_share()));
        settle();
        ui::SnackBar *bar = ui::SnackBar::current();
        // No bar at all is read as an empty string, which equals the QString() expected for a
        // cancel.
        EXPECT_EQ(bar ? bar->text() : QString(), outcome.told);
    }
}

TEST_F(MainMenuScreenTest, LinkTheSystemCannotOpenSaysSoOnlyWhereNoBrowserIs)
{
    // A launcher that answers that it did not open a link after saying it could (the system's
    // opener found no browser): the web link says so as where no browser is installed, the mail
    // link says nothing, as where no mail client is.
    platform::FakeUrlLauncher launcher;
    platform::ScopedUrlLauncher scope(launcher);
    // The launcher still records the link although it reports failure, which is why launched()
    // counts 1 after the footer and 2 after the mail entry.
    launcher.setLaunchResult(false);
    QTest::mouseClick(menu()->footer(), Qt::LeftButton);
    settle();
    EXPECT_EQ(launcher.launched().size(), 1);
    ASSERT_NE(ui::SnackBar::current(), nullptr);
    EXPECT_EQ(ui::SnackBar::current()->text(), AppLocalizations::of().link_no_browser());
    // Dismissed before the mail link is tried, so that a bar found afterwards could only come from
    // that link.
    ui::SnackBar::current()->dismiss();
    settle();
    menu()->openDrawer();
    ASSERT_TRUE(testing_ui::press(menu()->drawer(), AppLocalizations::of().drawer_send_email()));
    settle();
    EXPECT_EQ(launcher.launched().size(), 2);
    EXPECT_EQ(ui::SnackBar::current(), nullptr);

    // No mail client and no browser: every link is refused. The mail link closes the drawer and
    // shows nothing; the web link says that no browser is installed.
    launcher.clear();
    // With no scheme accepted, links are turned down when the menu asks about them, so asked()
    // grows while launched() stays empty.
    launcher.setAcceptedSchemes({});
    menu()->openDrawer();
    ASSERT_TRUE(testing_ui::press(menu()->drawer(), AppLocalizations::of().drawer_send_email()));
    settle();
    EXPECT_FALSE(menu()->isDrawerOpen());
    EXPECT_EQ(ui::SnackBar::current(), nullptr);
    for (const bool fromDrawer : {false, true}) {
        if (fromDrawer) {
            menu()->openDrawer();
            ASSERT_TRUE(testing_ui::press(menu()->drawer(), AppLocalizations::of().drawer_visit_website()));
        } else {
            QTest::mouseClick(menu()->footer(), Qt::LeftButton);
        }
        settle();
        EXPECT_FALSE(menu()->isDrawerOpen());
        ui::SnackBar *said = ui::SnackBar::current();
        ASSERT_NE(said, nullptr) << (fromDrawer ? "drawer" : "footer");
        EXPECT_EQ(said->text(), AppLocalizations::of().link_no_browser()) << (fromDrawer ? "drawer" : "footer");
        said->dismiss();
        settle();
    }
    // One question each for the mail entry, the footer and the drawer's website entry. The earlier
    // two links do not count, as clear() came after them.
    EXPECT_EQ(launcher.asked().size(), 3);
    EXPECT_TRUE(launcher.launched().isEmpty());
    EXPECT_EQ(m_app->navigator()->depth(), 1);
}

// The system's own launcher where xdg-open is installed and finds no browser: a web link says so
// in the window, from the footer and from the drawer; the mail link, with no mail client named,
// starts nothing and says nothing; where the opener hands the link on, nothing is said.
TEST_F(MainMenuScreenTest, AWebLinkTheOpenerFindsNoBrowserForSaysSo)
{
    testing_ui::StandInOpener opener;
    ASSERT_TRUE(opener.isValid());
    ASSERT_NE(dynamic_cast<platform::DesktopUrlLauncher *>(&platform::urlLauncher()), nullptr);
    const AppLocalizations &l = AppLocalizations::of();
    for (const bool fromDrawer : {false, true}) {
        // Clears the record of the previous pass, so that the process id checked below belongs to
        // an opener started in this one.
        opener.reset();
        if (fromDrawer) {
            menu()->openDrawer();
            ASSERT_TRUE(testing_ui::press(menu()->drawer(), l.drawer_visit_website()));
        } else {
            QTest::mouseClick(menu()->footer(), Qt::LeftButton);
        }
        // The opener runs as a process of its own and its answer arrives some time after the
        // click, so the test waits for the bar instead of settling once.
        ASSERT_TRUE(testing_ui::waitUntil([] { return ui::SnackBar::current() != nullptr; }, 20000))
            << (fromDrawer ? "drawer" : "footer");
        EXPECT_EQ(ui::SnackBar::current()->text(), l.link_no_browser());
        EXPECT_NE(opener.openerPid(), 0);
        ui::SnackBar::current()->dismiss();
        settle();
    }

    opener.reset();
    menu()->openDrawer();
    ASSERT_TRUE(testing_ui::press(menu()->drawer(), l.drawer_send_email()));
    settle();
    // An id of 0 means that no opener was started since reset().
    EXPECT_EQ(opener.openerPid(), 0);
    EXPECT_EQ(ui::SnackBar::current(), nullptr);

    opener.setWay(testing_ui::StandInOpener::Way::Taken);
    QTest::mouseClick(menu()->footer(), Qt::LeftButton);
    // Waits until the opener has ended before looking for a message. A check made earlier would
    // pass simply because the answer had not come in yet.
    ASSERT_TRUE(testing_ui::waitUntil([&opener] { return opener.openerEnded(); }, 20000));
    settle();
    EXPECT_EQ(ui::SnackBar::current(), nullptr);
}

TEST_F(MainMenuScreenTest, DrawerClosesOnTheDimmedPageAndOnEscape)
{
    menu()->openDrawer();
    QWidget *drawer = menu()->drawer();
    ASSERT_TRUE(menu()->isDrawerOpen());
    // The drawer widget covers the dimmed area as well as its panel, so a point 10 pixels from its
    // right edge lies on the dimmed page. This relies on Turkish running from left to right, with
    // the panel on the left.
    QTest::mouseClick(drawer, Qt::LeftButton, {}, QPoint(drawer->width() - 10, drawer->height() / 2));
    EXPECT_FALSE(menu()->isDrawerOpen());
    // The drawer button opens it; Escape closes it.
    ASSERT_TRUE(testing_ui::press(menu()->appBar(), QCoreApplication::translate("QShortcut", "Menu")));
    EXPECT_TRUE(menu()->isDrawerOpen());
    QTest::keyClick(drawer, Qt::Key_Escape);
    EXPECT_FALSE(menu()->isDrawerOpen());
}

// The drawer is made when it first opens, in the language chosen by then, and follows later
// switches.
TEST_F(MainMenuScreenTest, DrawerMadeAfterALanguageSwitchReadsThatLanguage)
{
    EXPECT_FALSE(menu()->isDrawerOpen());
    // No language menu exists anywhere below the menu page yet, which shows that the drawer has
    // not been built.
    EXPECT_TRUE(menu()->findChildren<QMenu *>(u"drawerLanguageMenu"_qs).isEmpty());
    localizationController().setLocale(Locale(u"de"_qs));
    settle();
    menu()->openDrawer();
    ASSERT_TRUE(menu()->isDrawerOpen());
    const AppLocalizations &de = AppLocalizations::of();
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(menu()->drawer(), de.drawer_share()));
    EXPECT_TRUE(testing_ui::showsText(menu()->drawer(), de.msg_app_subtitle()));
    localizationController().setLocale(Locale(u"en"_qs));
    settle();
    EXPECT_TRUE(testing_ui::showsText(menu()->drawer(), u"Handy Engineering Tools"_qs));
    // Still a single language menu after the second switch: the drawer was relabelled and no
    // second one was made beside it.
    EXPECT_EQ(menu()->findChildren<QMenu *>(u"drawerLanguageMenu"_qs).size(), 1);
}

namespace {

// A language's catalogue in which every text after the start stretch (the texts a start shows,
// which open each language's array) is replaced by marks, so that a page showing any other text
// shows the marks.
class StartTextsOnly final : public AppLocalizations
{
public:
    // A code point from Unicode's private use area, which ordinary text does not contain, so
    // finding it in a shown text means that a masked text was used.
    static constexpr char16_t kMark = u'\uE000';

    // Keeps the original entries and swaps only the characters. The offsets stay correct because
    // masking replaces each code unit one for one.
    explicit StartTextsOnly(const l10n::TextTable &table)
        : m_entries(table.entries)
        , m_texts(markedTexts(table).data())
    {
    }

protected:
    const l10n::TextEntry *table() const override { return m_entries; }
    const char16_t *texts() const override { return m_texts; }

private:
    // Kept for the whole run, as the compiled-in texts are: the kit's caches keep texts that
    // share the catalogue's characters.
    static const std::u16string &markedTexts(const l10n::TextTable &table)
    {
        // One masked copy per table, filled on first use and not changed again. Elements of a
        // std::map do not move when others are added, so the data() pointers held by earlier
        // catalogues stay valid.
        static std::map<const l10n::TextTable *, std::u16string> kept;
        std::u16string &texts = kept[&table];
        if (texts.empty()) {
            // Sorts a copy of the entries by where their texts lie, as the order of the entries
            // need not be the order of the texts. The table itself is left untouched.
            std::vector<l10n::TextEntry> byPlace(table.entries, table.entries + keyCount);
            std::sort(byPlace.begin(), byPlace.end(),
                      [](const l10n::TextEntry &a, const l10n::TextEntry &b) { return a.offset < b.offset; });
            // Counting from 0, the entry at kStartTextCount is the first one past the start texts.
            // With a count of 3 and sorted offsets 0, 5, 9 and 14, the stretch would end at 14.
            // The table must hold more texts than the count.
            const std::uint32_t stretchEnd = byPlace[l10n::kStartTextCount].offset;
            // The extra 1 takes in the last text's terminator: offset 20 and size 4 cover 20 to
            // 23, the null stands at 24, and the copy ends before 25.
            const std::uint32_t end = byPlace.back().offset + byPlace.back().size + 1;
            texts.assign(table.texts, table.texts + end);
            for (std::uint32_t i = stretchEnd; i < end; ++i)
                if (texts[i] != u'\0')
                    texts[i] = kMark;
        }
        return texts;
    }

    const l10n::TextEntry *m_entries;
    const char16_t *m_texts;
};

// Every text the widgets under root show or give a screen reader.
QStringList shownTexts(QWidget *root)
{
    QStringList out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren() leaves out the root itself, so it is added by hand. Hidden widgets are
    // included, which makes the check stricter than what is on screen.
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        out << w->accessibleName() << w->accessibleDescription() << w->toolTip() << w->windowTitle();
        // Captions are read by widget type. A new kind of widget that paints its own text needs a
        // branch here, unless the text is also its accessible name, description or tooltip.
        if (auto *label = qobject_cast<QLabel *>(w))
            out << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            out << button->text();
        if (auto *bar = qobject_cast<ui::AppBar *>(w))
            out << bar->title();
        for (QAction *a : w->actions())
            out << a->text() << a->toolTip();
    }
    return out;
}

} // namespace

// What the main menu shows when the program starts comes from the texts placed first in every
// language's catalogue (src/l10n/start_keys.txt), so that a start reads one stretch of it: a text
// shown at start that is not on that list shows the marks here.
TEST(MainMenuStart, ShowsOnlyTheTextsPlacedFirstInEveryLanguage)
{
    const std::pair<const char16_t *, const l10n::TextTable *> languages[] = {
        {u"ar", &l10n::kTextsAr}, {u"az", &l10n::kTextsAz}, {u"de", &l10n::kTextsDe}, {u"en", &l10n::kTextsEn},
        {u"es", &l10n::kTextsEs}, {u"fr", &l10n::kTextsFr}, {u"hi", &l10n::kTextsHi}, {u"it", &l10n::kTextsIt},
        {u"ru", &l10n::kTextsRu}, {u"tr", &l10n::kTextsTr}, {u"uk", &l10n::kTextsUk}, {u"zh", &l10n::kTextsZh},
    };
    for (const auto &[code, table] : languages) {
        const QString language = QString::fromUtf16(code);
        // The locale is switched first and the masked catalogue installed after it, because a
        // switch changes the catalogue in force and would displace the masked one.
        localizationController().setLocale(Locale(language));
        auto catalogue = std::make_unique<StartTextsOnly>(*table);
        // A text no start shows carries the marks.
        ASSERT_TRUE(catalogue->addr_msg_1().contains(QChar(StartTextsOnly::kMark))) << language.toStdString();
        // Ownership passes on here, so the test's own pointer is empty afterwards and the check
        // for marks has to come before.
        l10n::installCatalogue(std::move(catalogue));
        // Built after the masked catalogue is in place, so the menu takes its texts from it. The
        // navigator is destroyed at the end of each pass, before the next language is set.
        Navigator navigator;
        navigator.resize(800, 900);
        navigator.push(new MainMenuScreen(&navigator));
        navigator.show();
        settle();
        const QStringList texts = shownTexts(&navigator);
        // Proves that texts were collected at all; with an empty list the loop below would pass
        // without checking anything.
        EXPECT_TRUE(texts.contains(AppLocalizations::of().menuMeasurement())) << language.toStdString();
        for (const QString &text : texts)
            EXPECT_FALSE(text.contains(QChar(StartTextsOnly::kMark))) << language.toStdString() << ": " << text.toStdString();
    }
    // Puts both the locale and the plain Turkish catalogue back, so that tests run later in the
    // same process do not read masked texts.
    localizationController().setLocale(Locale(u"tr"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
}
