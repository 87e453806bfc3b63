#include "screens/part_finder_lite_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "platform/url_launcher.h"
#include "screens/saved_lists.h"
#include "support/failing_store.h"
#include "support/held_preferences.h"
#include "support/stand_in_opener.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/frame/snack_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using platform::PrefKey;
using testing_ui::settle;

namespace {

class PartFinderScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { localizationController().setLocale(Locale(u"en"_qs)); }

    void TearDown() override
    {
        m_app.reset();
        settle();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    // Opens the screen on the app's stack as the main menu would; the stored history loads
    // after the first frame.
    void open(int width = 800)
    {
        m_app = std::make_unique<VelmoraApp>();
        m_app->resize(width, 900);
        m_app->show();
        m_screen = new PartFinderLiteScreen;
        m_app->navigator()->push(m_screen);
        ASSERT_TRUE(testing_ui::waitUntil([this] { return m_screen->isHistoryLoaded(); }));
        settle();
    }

    // Opens the screen as open() does, but returns as soon as it shows that it reads the stored
    // history (its busy bar), before the read ends; null when it has no busy bar.
    QProgressBar *openWhileReading()
    {
        m_app = std::make_unique<VelmoraApp>();
        m_app->resize(800, 900);
        m_app->show();
        m_screen = new PartFinderLiteScreen;
        m_app->navigator()->push(m_screen);
        QProgressBar *busy = m_screen->findChild<QProgressBar *>();
        // One pass of the event loop at a time (a wait would settle the whole read).
        for (int pass = 0; busy && pass < 1000 && !busy->isVisible() && !m_screen->isHistoryLoaded(); ++pass)
            QCoreApplication::processEvents();
        return busy;
    }

    const AppLocalizations &l() const { return AppLocalizations::of(); }

    QLineEdit *field() const { return testing_ui::find<QLineEdit>(m_screen, l().part_msg_9()); }
    ui::TextField *textField() const { return m_screen->findChild<ui::TextField *>(); }

    void type(const QString &text)
    {
        ASSERT_TRUE(testing_ui::typeInto(m_screen, l().part_msg_9(), text));
        settle();
    }

    void press(const QString &button, QWidget *root = nullptr)
    {
        ASSERT_TRUE(testing_ui::press(root ? root : m_screen, button)) << button.toStdString();
        settle();
    }

    // The strip's buttons in order.
    QStringList stripButtons() const
    {
        QStringList out;
        for (QPushButton *b : m_screen->findChildren<QPushButton *>())
            if (b->isVisibleTo(m_screen) && b->parentWidget()->objectName() == u"scrollContent")
                out << testing_ui::accessibleName(b);
        return out;
    }

    // The list's rows, those far from the view too (their group of rows is hidden then).
    QList<QAbstractButton *> rows() const
    {
        QList<QAbstractButton *> out;
        for (QAbstractButton *b : m_screen->findChildren<QAbstractButton *>(u"historyRow"_qs)) {
            const QWidget *group = b->parentWidget();
            const QWidget *list = group ? group->parentWidget() : nullptr;
            const bool farFromView = group && group->isHidden() && list && list->layout()
                                     && list->layout()->indexOf(group) >= 0 && list->isVisibleTo(m_screen);
            if (farFromView ? b->isVisibleTo(group) : b->isVisibleTo(m_screen))
                out << b;
        }
        return out;
    }

    QStringList shownMpns() const
    {
        QStringList out;
        for (QAbstractButton *row : rows())
            out << testing_ui::accessibleName(row);
        return out;
    }

    QStringList storedMpns() const { return storedMpnsIn(m_store); }
    static QStringList storedMpnsIn(const platform::Preferences &store)
    {
        QStringList out;
        const auto h = part_finder::historyFromJson(store.getString(PrefKey::PartFinderHistory).value_or(QString()));
        for (const auto &item : h.value_or(part_finder::History{}))
            out << item.mpn;
        return out;
    }

    QStringList launched() const
    {
        QStringList out;
        for (const QUrl &url : m_launcher.launched())
            out << url.toString(QUrl::FullyEncoded);
        return out;
    }

    QString snack() const { return ui::SnackBar::current() ? ui::SnackBar::current()->text() : QString(); }

    QWidget *overlay(const char *name) const
    {
        auto *w = m_app->findChild<QWidget *>(QString::fromLatin1(name));
        return w && w->isVisible() ? w : nullptr;
    }

    QAbstractButton *clearAllButton() const { return testing_ui::find<QAbstractButton>(m_screen, l().part_msg_4()); }

    platform::MemoryPreferences m_store;
    platform::FakeUrlLauncher m_launcher;
    platform::FakeClipboard m_clipboard;
    platform::ScopedPreferences m_useStore{m_store};
    platform::ScopedUrlLauncher m_useLauncher{m_launcher};
    platform::ScopedClipboard m_useClipboard{m_clipboard};
    std::unique_ptr<VelmoraApp> m_app;
    PartFinderLiteScreen *m_screen = nullptr;
};

} // namespace

TEST_F(PartFinderScreenTest, SearchSavesFirstThenOpensTheSupplier)
{
    open();
    EXPECT_TRUE(m_screen->isTrMode());
    EXPECT_TRUE(testing_ui::showsText(m_screen, l().part_msg_16()));
    EXPECT_FALSE(clearAllButton()->isEnabled());

    type(u"bc547"_qs);
    press(u"Robotistan"_qs);
    type(u"BC547"_qs);
    // The search key opens the first supplier of the set.
    QTest::keyClick(field(), Qt::Key_Return);
    settle();
    type(u"  lm317  "_qs);
    press(u"Motorobit"_qs);

    EXPECT_EQ(shownMpns(), (QStringList{u"lm317"_qs, u"BC547"_qs}));
    EXPECT_EQ(storedMpns(), shownMpns());
    EXPECT_EQ(launched(), (QStringList{u"https://www.robotistan.com/arama?q=bc547"_qs,
                                       u"https://www.karakoyelektronik.com/search?controller=search&s=BC547"_qs,
                                       u"https://www.motorobit.com/arama?q=lm317"_qs}));
    EXPECT_TRUE(testing_ui::showsText(m_screen, u"(2)"_qs));
    EXPECT_TRUE(clearAllButton()->isEnabled());
    EXPECT_FALSE(m_screen->isBusy());
}

TEST_F(PartFinderScreenTest, TheSwitchChangesTheSupplierSet)
{
    open();
    const QStringList turkish = stripButtons();
    ASSERT_EQ(turkish.size(), 10);
    EXPECT_EQ(turkish.first(), l().part_msg_13());
    EXPECT_EQ(turkish[1], u"Karaköy Elektronik"_qs);

    press(l().part_msg_2() + u" / "_qs + l().part_msg_3());
    EXPECT_FALSE(m_screen->isTrMode());
    const QStringList global = stripButtons();
    ASSERT_EQ(global.size(), 9);
    EXPECT_EQ(global.first(), u"Mouser"_qs);
    EXPECT_EQ(global.last(), u"FindChips"_qs);

    type(u"LM 317"_qs);
    QTest::keyClick(field(), Qt::Key_Return);
    settle();
    press(u"FindChips"_qs);
    EXPECT_EQ(launched(), (QStringList{u"https://www.mouser.com/c/?q=LM%20317"_qs,
                                       u"https://www.findchips.com/search/LM%20317"_qs}));
}

TEST_F(PartFinderScreenTest, SmartSearchEndsItsQueryWithThePartNumber)
{
    open();
    type(u"LM 317"_qs);
    press(l().part_msg_13());
    ASSERT_EQ(launched().size(), 1);
    EXPECT_EQ(launched().first(), part_finder::smartSearchAddress(u"LM 317"_qs));
    EXPECT_TRUE(launched().first().endsWith(u"%20LM%2B317"_qs));
    EXPECT_EQ(storedMpns(), QStringList{u"LM 317"_qs});
}

TEST_F(PartFinderScreenTest, ABlankPartNumberStartsNothing)
{
    open();
    type(u"   "_qs);
    for (const QString &name : stripButtons())
        EXPECT_FALSE(testing_ui::find<QAbstractButton>(m_screen, name)->isEnabled()) << name.toStdString();
    // Only the search key can start it; the message shows under the field.
    QTest::keyClick(field(), Qt::Key_Return);
    settle();
    EXPECT_EQ(textField()->errorText(), l().part_msg_12());
    EXPECT_TRUE(testing_ui::showsText(m_screen, l().part_msg_12()));
    EXPECT_TRUE(m_launcher.launched().isEmpty());
    EXPECT_EQ(m_store.writeCount(), 0);

    type(u"7805"_qs);
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(m_screen, u"Robolink"_qs)->isEnabled());
    press(u"Robolink"_qs);
    EXPECT_TRUE(textField()->errorText().isEmpty());
}

TEST_F(PartFinderScreenTest, ALinkThatCannotBeOpenedIsReportedAndTheSearchKept)
{
    open();
    m_launcher.setLaunchResult(false);
    type(u"NE555"_qs);
    press(u"TME Türkiye"_qs);
    EXPECT_EQ(snack(), l().part_msg_18());
    EXPECT_EQ(shownMpns(), QStringList{u"NE555"_qs});
    EXPECT_EQ(launched(), QStringList{u"https://www.tme.eu/tr/katalog/?search=NE555"_qs});
}

// The system's own launcher where xdg-open is installed and finds no browser: the page says the
// link could not be opened and keeps the search. A page left while its opener waits for a browser
// that then fails says nothing.
TEST_F(PartFinderScreenTest, ALinkTheOpenerFindsNoBrowserForIsReported)
{
    testing_ui::StandInOpener opener;
    ASSERT_TRUE(opener.isValid());
    platform::DesktopUrlLauncher desktop;
    platform::ScopedUrlLauncher useDesktop(desktop);
    open();
    type(u"NE555"_qs);
    press(u"TME Türkiye"_qs);
    ASSERT_TRUE(testing_ui::waitUntil([this] { return !snack().isEmpty(); }, 20000));
    EXPECT_EQ(snack(), l().part_msg_18());
    EXPECT_EQ(shownMpns(), QStringList{u"NE555"_qs});
    ui::SnackBar::current()->dismiss();
    settle();

    opener.reset();
    opener.setWay(testing_ui::StandInOpener::Way::BrowserInForeground);
    press(u"Robolink"_qs);
    ASSERT_TRUE(testing_ui::waitUntil([&opener] { return opener.browserPid() != 0; }, 20000));
    m_app->navigator()->pop();
    settle();
    opener.closeBrowser(1);
    ASSERT_TRUE(testing_ui::waitUntil([&opener] { return opener.openerEnded(); }, 20000));
    settle();
    EXPECT_EQ(m_app->navigator()->depth(), 1);
    EXPECT_TRUE(snack().isEmpty()) << snack().toStdString();
}

TEST_F(PartFinderScreenTest, TwoSearchesStartedTogetherAreBothKept)
{
    m_store.plant(PrefKey::PartFinderHistory, u"[{\"mpn\":\"OLD\",\"ts\":1}]"_qs);
    open();
    // Both searches run before the page handles any other event.
    type(u"AAA"_qs);
    QTest::mouseClick(testing_ui::find<QAbstractButton>(m_screen, u"Robolink"_qs), Qt::LeftButton);
    field()->setText(u"BBB"_qs);
    QTest::keyClick(field(), Qt::Key_Return);
    settle();
    EXPECT_EQ(shownMpns(), (QStringList{u"BBB"_qs, u"AAA"_qs, u"OLD"_qs}));
    EXPECT_EQ(storedMpns(), shownMpns());
    EXPECT_EQ(launched().size(), 2);
}

TEST_F(PartFinderScreenTest, AMalformedStoredEntryCostsOnlyItself)
{
    m_store.plant(PrefKey::PartFinderHistory,
                  u"[{\"mpn\":\"A\",\"ts\":5},{\"mpn\":7,\"ts\":6},\"x\",{\"mpn\":\"B\",\"ts\":9}]"_qs);
    open();
    EXPECT_EQ(shownMpns(), (QStringList{u"B"_qs, u"A"_qs}));
    // Loading only reads.
    EXPECT_EQ(m_store.writeCount(), 0);
}

TEST_F(PartFinderScreenTest, AStoredValueThatIsNoArrayStaysUntilTheNextChange)
{
    for (const QVariant &stored : {QVariant(u"{\"mpn\":\"A\",\"ts\":5}"_qs), QVariant(u"not json"_qs),
                                   QVariant(QStringList{u"A"_qs})}) {
        m_store.plant(PrefKey::PartFinderHistory, stored);
        open();
        EXPECT_TRUE(shownMpns().isEmpty());
        EXPECT_TRUE(testing_ui::showsText(m_screen, l().part_msg_16()));
        press(l().part_msg_15());
        EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistory), stored);
        EXPECT_EQ(m_store.writeCount(), 0);

        type(u"Z1"_qs);
        press(u"Robotistan"_qs);
        EXPECT_TRUE(m_store.getString(PrefKey::PartFinderHistory).value_or(QString()).startsWith(u"[{\"mpn\":\"Z1\",\"ts\":"_qs));
        EXPECT_EQ(storedMpns(), QStringList{u"Z1"_qs});
        m_app.reset();
        settle();
        m_store = platform::MemoryPreferences();
    }
}

TEST_F(PartFinderScreenTest, RefreshReadsTheStoreAgainNewestFirst)
{
    open();
    m_store.plant(PrefKey::PartFinderHistory,
                  u"[{\"mpn\":\"OLD\",\"ts\":100},{\"mpn\":\"NEW\",\"ts\":300},{\"mpn\":\"MID\",\"ts\":200}]"_qs);
    EXPECT_TRUE(shownMpns().isEmpty());
    press(l().part_msg_15());
    EXPECT_EQ(shownMpns(), (QStringList{u"NEW"_qs, u"MID"_qs, u"OLD"_qs}));
}

TEST_F(PartFinderScreenTest, DeletingOneEntryAndClearingAll)
{
    m_store.plant(PrefKey::PartFinderHistory,
                  u"[{\"mpn\":\"C\",\"ts\":3},{\"mpn\":\"B\",\"ts\":2},{\"mpn\":\"A\",\"ts\":1}]"_qs);
    open();
    // The delete button of the second row, without confirmation; each row's says its entry.
    ASSERT_EQ(rows().size(), 3);
    press(ui::itemName(l().part_msg_8(), u"B"_qs), rows()[1]);
    EXPECT_EQ(shownMpns(), (QStringList{u"C"_qs, u"A"_qs}));
    EXPECT_EQ(storedMpns(), shownMpns());

    press(l().part_msg_4());
    QWidget *dialog = overlay("confirmDialog");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(testing_ui::showsText(dialog, l().part_msg_5()));
    EXPECT_TRUE(testing_ui::showsText(dialog, l().part_msg_6()));
    press(l().part_msg_7(), dialog);
    EXPECT_FALSE(overlay("confirmDialog"));
    EXPECT_EQ(shownMpns(), (QStringList{u"C"_qs, u"A"_qs}));

    // A click beside the dialog answers no as well.
    press(l().part_msg_4());
    dialog = overlay("confirmDialog");
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(overlay("confirmDialog"));
    EXPECT_EQ(shownMpns().size(), 2);

    press(l().part_msg_4());
    press(l().part_msg_8(), overlay("confirmDialog"));
    EXPECT_FALSE(overlay("confirmDialog"));
    EXPECT_TRUE(shownMpns().isEmpty());
    EXPECT_FALSE(m_store.contains(PrefKey::PartFinderHistory));
    EXPECT_TRUE(testing_ui::showsText(m_screen, l().part_msg_16()));
    EXPECT_FALSE(clearAllButton()->isEnabled());
}

TEST_F(PartFinderScreenTest, AnEntryShowsItsPartNumberWholeAndCutInTheSubtitle)
{
    const QString p49 = QString(48, u'7') + u'X';
    const QString p48 = QString(48, u'8');
    m_store.plant(PrefKey::PartFinderHistory,
                  u"[{\"mpn\":\"%1\",\"ts\":2},{\"mpn\":\"%2\",\"ts\":1}]"_qs.arg(p49, p48));
    open(360);
    ASSERT_EQ(rows().size(), 2);
    const auto lines = [](QWidget *row) {
        return QStringList{row->findChild<QLabel *>(u"historyMpn"_qs)->text(),
                           row->findChild<QLabel *>(u"historySubtitle"_qs)->text()};
    };
    EXPECT_EQ(lines(rows()[0])[0], p49);
    EXPECT_TRUE(lines(rows()[0])[1].endsWith(u"  •  "_qs + QString(48, u'7') + u'…'));
    EXPECT_EQ(lines(rows()[1])[0], p48);
    EXPECT_TRUE(lines(rows()[1])[1].endsWith(u"  •  "_qs + p48));
    // Nothing of the row reaches past the page at 360.
    EXPECT_LE(rows()[0]->mapTo(m_screen, QPoint(rows()[0]->width(), 0)).x(), m_screen->width());
}

TEST_F(PartFinderScreenTest, TheSupplierSheetSearchesAnEntryAgain)
{
    m_store.plant(PrefKey::PartFinderHistory, u"[{\"mpn\":\"B\",\"ts\":2},{\"mpn\":\"2N2222A\",\"ts\":1}]"_qs);
    open();
    type(u"other"_qs);
    QTest::mouseClick(rows()[1], Qt::LeftButton);
    settle();
    QWidget *sheet = overlay("supplierSheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(testing_ui::showsText(sheet, l().part_msg_19() + u"  •  2N2222A"_qs));
    QStringList names;
    for (QAbstractButton *b : sheet->findChildren<QAbstractButton *>())
        names << testing_ui::accessibleName(b);
    EXPECT_EQ(names.size(), 10);
    EXPECT_EQ(names.first(), l().part_msg_13());
    EXPECT_EQ(names.last(), u"TME Türkiye"_qs);

    press(u"Samm Teknoloji"_qs, sheet);
    EXPECT_FALSE(overlay("supplierSheet"));
    EXPECT_EQ(field()->text(), u"2N2222A"_qs);
    EXPECT_EQ(launched(), QStringList{u"https://market.samm.com/search?s=2N2222A"_qs});
    EXPECT_EQ(shownMpns(), (QStringList{u"2N2222A"_qs, u"B"_qs}));

    // The sheet of the global set has no smart search; Esc closes it without a search.
    press(l().part_msg_2() + u" / "_qs + l().part_msg_3());
    QTest::mouseClick(rows()[1], Qt::LeftButton);
    settle();
    sheet = overlay("supplierSheet");
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(sheet, l().part_msg_13()));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(sheet, u"Octopart"_qs));
    QTest::keyClick(sheet, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(overlay("supplierSheet"));
    EXPECT_EQ(launched().size(), 1);
}

TEST_F(PartFinderScreenTest, ALongPressTakesThePartNumberIntoTheField)
{
    m_store.plant(PrefKey::PartFinderHistory, u"[{\"mpn\":\"LM317T\",\"ts\":2}]"_qs);
    open();
    QAbstractButton *row = rows().first();
    QTest::mousePress(row, Qt::LeftButton);
    // The hold lets the row go up.
    ASSERT_TRUE(testing_ui::waitUntil([row] { return !row->isDown(); }));
    QTest::mouseRelease(row, Qt::LeftButton);
    settle();
    EXPECT_EQ(field()->text(), u"LM317T"_qs);
    EXPECT_EQ(snack(), l().part_msg_17());
    EXPECT_FALSE(overlay("supplierSheet"));
    EXPECT_TRUE(m_launcher.launched().isEmpty());
}

// The paste and clear icons: one shows at a time, each a touch target inside the field.
TEST_F(PartFinderScreenTest, PasteAndClearFollowTheFieldText)
{
    open();
    const QString paste = l().part_msg_10();
    const QString clear = l().part_msg_11();
    ASSERT_TRUE(testing_ui::find<QAbstractButton>(m_screen, paste));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(m_screen, paste)->isVisible());
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(m_screen, clear)->isVisible());
    for (const QString &name : {paste, clear}) {
        const QAbstractButton *icon = testing_ui::find<QAbstractButton>(m_screen, name);
        EXPECT_GE(icon->width(), 40) << qPrintable(name);
        EXPECT_GE(icon->height(), 40) << qPrintable(name);
        EXPECT_EQ(icon->parentWidget(), field());
    }

    press(paste);
    EXPECT_EQ(field()->text(), QString());
    m_clipboard.setText(u"  LM7805CT \n"_qs);
    press(paste);
    EXPECT_EQ(field()->text(), u"LM7805CT"_qs);
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(m_screen, paste)->isVisible());
    press(clear);
    EXPECT_EQ(field()->text(), QString());
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(m_screen, paste)->isVisible());
}

// The paste and clear icons are Tab stops after the field; Return on one acts, and the field
// has the focus again.
TEST_F(PartFinderScreenTest, PasteAndClearAreReachedAndPressedByTheKeyboard)
{
    open();
    m_clipboard.setText(u"LM317"_qs);
    auto *paste = testing_ui::find<QAbstractButton>(m_screen, l().part_msg_10());
    ASSERT_TRUE(paste);
    field()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), paste);
    QTest::keyClick(paste, Qt::Key_Return);
    settle();
    EXPECT_EQ(field()->text(), u"LM317"_qs);
    EXPECT_EQ(QApplication::focusWidget(), field());
    auto *clear = testing_ui::find<QAbstractButton>(m_screen, l().part_msg_11());
    ASSERT_TRUE(clear);
    QTest::keyClick(field(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), clear);
    QTest::keyClick(clear, Qt::Key_Return);
    settle();
    EXPECT_EQ(field()->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), field());
}

TEST_F(PartFinderScreenTest, ALanguageChangeRelabelsAndKeepsEverything)
{
    m_store.plant(PrefKey::PartFinderHistory, u"[{\"mpn\":\"B\",\"ts\":2}]"_qs);
    open();
    press(l().part_msg_2() + u" / "_qs + l().part_msg_3());
    type(u"   "_qs);
    QTest::keyClick(field(), Qt::Key_Return);
    settle();
    const QString englishError = l().part_msg_12();

    localizationController().setLocale(Locale(u"ru"_qs));
    settle();
    EXPECT_EQ(l().part_msg_3(), u"Турция (TR)"_qs);
    EXPECT_TRUE(testing_ui::showsText(m_screen, l().part_msg_3()));
    EXPECT_TRUE(testing_ui::showsText(m_screen, l().part_msg_14()));
    EXPECT_TRUE(field());
    EXPECT_EQ(field()->text(), u"   "_qs);
    EXPECT_FALSE(m_screen->isTrMode());
    EXPECT_EQ(stripButtons().first(), u"Mouser"_qs);
    EXPECT_EQ(shownMpns(), QStringList{u"B"_qs});
    // The message shown earlier keeps its language until the next search.
    EXPECT_EQ(textField()->errorText(), englishError);
}

TEST_F(PartFinderScreenTest, At360TheTitleReadsWholeInEveryLanguage)
{
    open(360);
    auto *bar = m_screen->findChild<ui::AppBar *>();
    ASSERT_TRUE(bar);
    for (const QString &code : supportedLocaleCodes()) {
        SCOPED_TRACE(code.toStdString());
        localizationController().setLocale(Locale(code));
        settle();
        const ui::FitLabel *title = bar->titleLabel();
        EXPECT_EQ(title->text(), l().part_msg_1());
        EXPECT_FALSE(title->isElided());
        // At the readable size on one line, or in two lines at the smallest type at least.
        if (title->lineCount() == 1)
            EXPECT_GE(title->scale(), title->minimumScale());
        else
            EXPECT_GE(QFontInfo(title->font()).pixelSize() * title->scale(), theme::metrics::smallestTextSize - 0.01);
        // The set switch stays in the bar, whole and clear of the title.
        QAbstractButton *sw = testing_ui::find<QAbstractButton>(m_screen, l().part_msg_2() + u" / "_qs + l().part_msg_3());
        ASSERT_TRUE(sw);
        const QRect swRect(sw->mapTo(bar, QPoint(0, 0)), sw->size());
        EXPECT_TRUE(bar->rect().contains(swRect));
        EXPECT_FALSE(swRect.intersects(title->geometry()));
        for (QLabel *label : sw->parentWidget()->findChildren<QLabel *>())
            EXPECT_LE(label->sizeHint().width(), label->width());
    }
}

TEST_F(PartFinderScreenTest, AStoredTextThatCannotBeReadIsCopiedBeforeItIsReplaced)
{
    const QVariant fixtures[] = {
        QVariant(u"[{\"mpn\":\"A\",\"ts\":5},{\"mpn\":\"B\",\"ts\""_qs),    // cut short
        QVariant(u"[{\"mpn\":\"A\\q\",\"ts\":5}]"_qs),                     // a broken escape
        QVariant(u"{\"mpn\":\"A\",\"ts\":5}"_qs),                          // an object, not a list
        QVariant(u"[{\"mpn\":\"A\",\"ts\":5},{\"mpn\":\"B"_qs + QChar(1) + u"\",\"ts\":6}]"_qs), // a raw control character
        QVariant(QStringList{u"A"_qs, u"B"_qs}),                           // not a text at all
    };
    for (const QVariant &stored : fixtures) {
        SCOPED_TRACE(stored.toString().toStdString());
        m_store = platform::MemoryPreferences();
        m_store.plant(PrefKey::PartFinderHistory, stored);
        open();
        // The user can clear it; opening and refreshing write nothing.
        EXPECT_TRUE(clearAllButton()->isEnabled());
        press(l().part_msg_15());
        EXPECT_EQ(m_store.writeCount(), 0);

        type(u"Z1"_qs);
        press(u"Robotistan"_qs);
        EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistoryUnreadable), stored);
        EXPECT_EQ(storedMpns().first(), u"Z1"_qs);
        // Later writes leave the copy alone.
        type(u"Z2"_qs);
        press(u"Robotistan"_qs);
        EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistoryUnreadable), stored);
        m_app.reset();
        settle();
    }
}

TEST_F(PartFinderScreenTest, ClearingAnUnreadableTextKeepsItsCopyAndAnEarlierCopyStaysBesideIt)
{
    const QString damaged = u"[{\"mpn\":\"A\",\"ts\":5"_qs;
    m_store.plant(PrefKey::PartFinderHistory, damaged);
    open();
    ASSERT_TRUE(clearAllButton()->isEnabled());
    press(l().part_msg_4());
    press(l().part_msg_8(), overlay("confirmDialog"));
    EXPECT_FALSE(m_store.contains(PrefKey::PartFinderHistory));
    EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistoryUnreadable).toString(), damaged);
    EXPECT_FALSE(clearAllButton()->isEnabled());
    m_app.reset();
    settle();

    // A newer damaged text is kept too: the earlier copy moves one key on.
    m_store.plant(PrefKey::PartFinderHistory, u"[1"_qs);
    open();
    type(u"Z1"_qs);
    press(u"Robotistan"_qs);
    EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistoryUnreadable).toString(), u"[1"_qs);
    EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistoryUnreadable2).toString(), damaged);
    EXPECT_EQ(storedMpns(), QStringList{u"Z1"_qs});
}

TEST_F(PartFinderScreenTest, AStoreBeyondTheCapLosesNoEntry)
{
    part_finder::History many;
    for (int i = 0; i < 5000; ++i)
        many.append({u"PN-%1"_qs.arg(i), 1000 + i});
    m_store.plant(PrefKey::PartFinderHistory, part_finder::historyToJson(many));
    open();
    EXPECT_TRUE(testing_ui::showsText(m_screen, u"(5000)"_qs));
    EXPECT_EQ(shownMpns().first(), u"PN-4999"_qs);
    // The rows are made as the list scrolls to them.
    const int first = int(rows().size());
    EXPECT_LT(first, 5000);
    QScrollArea *list = nullptr;
    for (QWidget *w = rows().first(); w && !list; w = w->parentWidget())
        list = qobject_cast<QScrollArea *>(w);
    ASSERT_TRUE(list);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    EXPECT_TRUE(testing_ui::waitUntil([&] { return int(rows().size()) > first; }));

    // A search drops the oldest only, as a full history does; a deletion the one deleted.
    type(u"Z1"_qs);
    press(u"Robotistan"_qs);
    QStringList stored = storedMpns();
    EXPECT_EQ(stored.size(), 5000);
    EXPECT_EQ(stored.first(), u"Z1"_qs);
    EXPECT_EQ(stored.last(), u"PN-1"_qs);
    type(u"pn-17"_qs);
    press(u"Robotistan"_qs);
    EXPECT_EQ(storedMpns().size(), 5000);
    EXPECT_EQ(storedMpns().last(), u"PN-1"_qs);
    ASSERT_TRUE(testing_ui::press(rows()[1], ui::itemName(l().part_msg_8(), u"Z1"_qs)));
    settle();
    stored = storedMpns();
    EXPECT_EQ(stored.size(), 4999);
    EXPECT_FALSE(stored.contains(u"Z1"_qs));
    EXPECT_FALSE(m_store.contains(PrefKey::PartFinderHistoryUnreadable));
}

TEST_F(PartFinderScreenTest, AVeryLongPartNumberIsShownCutAndKeptWhole)
{
    const QString piece = u"LM317-Ωب中ि٣"_qs;
    const QString mpn = piece.repeated(part_finder::kMpnMaxLength / int(piece.size()));
    // Longer than the field takes, as a damaged or hand-edited store may hold.
    const QString tooLong = piece.repeated(100000 / int(piece.size()));
    const QString stored = part_finder::historyToJson({{mpn, 5}, {tooLong, 4}});
    m_store.plant(PrefKey::PartFinderHistory, stored);
    open(360);
    ASSERT_EQ(rows().size(), 2);
    // The row names the part number whole up to the field's length, and cut with "…" beyond.
    EXPECT_EQ(testing_ui::accessibleName(rows()[0]), mpn);
    EXPECT_EQ(testing_ui::accessibleName(rows()[1]), part_finder::shownMpn(tooLong));
    EXPECT_TRUE(part_finder::shownMpn(tooLong).endsWith(u'…'));
    for (QAbstractButton *row : rows()) {
        auto *title = row->findChild<QLabel *>(u"historyMpn"_qs);
        // Three lines (of the tallest face the scripts fall back to), not thousands.
        EXPECT_LT(title->height(), 5 * title->fontMetrics().lineSpacing());
        EXPECT_LE(row->mapTo(m_screen, QPoint(row->width(), 0)).x(), m_screen->width());
        EXPECT_FALSE(title->grab().toImage().isNull());
    }

    // The field takes no more than the longest part number; the long entry stays whole.
    m_clipboard.setText(tooLong);
    press(l().part_msg_10());
    EXPECT_EQ(field()->text().size(), part_finder::kMpnMaxLength);
    press(u"Robotistan"_qs);
    EXPECT_TRUE(storedMpns().contains(tooLong));
    EXPECT_FALSE(m_store.contains(PrefKey::PartFinderHistoryUnreadable));
    ASSERT_EQ(rows().size(), 3);

    QTest::mouseClick(rows()[2], Qt::LeftButton);
    EXPECT_TRUE(testing_ui::waitUntil([this] { return overlay("supplierSheet") != nullptr; }));
    QWidget *sheet = overlay("supplierSheet");
    ASSERT_TRUE(sheet);
    auto *sheetTitle = sheet->findChild<QLabel *>(u"sheetTitle"_qs);
    ASSERT_TRUE(sheetTitle);
    EXPECT_LT(sheetTitle->height(), 5 * sheetTitle->fontMetrics().lineSpacing());
}

TEST_F(PartFinderScreenTest, SupplierButtonsKeepTheirWholeLabelsInTheSidewaysRow)
{
    for (const char16_t *language : {u"de", u"ar"}) {
        SCOPED_TRACE(QString::fromUtf16(language).toStdString());
        localizationController().setLocale(Locale(QString::fromUtf16(language)));
        open(360);
        const auto *strip = m_screen->findChild<QScrollArea *>();
        int buttons = 0;
        for (const QPushButton *b : m_screen->findChildren<QPushButton *>())
            if (b->isVisibleTo(m_screen) && strip->isAncestorOf(b)) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << qPrintable(b->text());
                ++buttons;
            }
        EXPECT_EQ(buttons, 10);
        EXPECT_GT(strip->horizontalScrollBar()->maximum(), 0);
    }
}

// A stored history of megabytes is read over many turns of the event loop; a search made
// meanwhile waits for it and then keeps every stored entry, the huge one whole.
TEST_F(PartFinderScreenTest, ASearchWhileTheStoreIsReadKeepsEveryEntry)
{
    const QString piece = u"LM317-Ωب中ि٣"_qs;
    const QString huge = piece.repeated(5 * 1024 * 1024 / int(piece.size()));
    const part_finder::History stored{{u"NEW"_qs, 3000}, {huge, 2000}, {u"OLD"_qs, 1000}};
    m_store.plant(PrefKey::PartFinderHistory, part_finder::historyToJson(stored));
    QProgressBar *busy = openWhileReading();
    ASSERT_TRUE(busy);
    ASSERT_TRUE(busy->isVisible());
    ASSERT_FALSE(m_screen->isHistoryLoaded());
    field()->setText(u"Z1"_qs);
    QTest::mouseClick(testing_ui::find<QAbstractButton>(m_screen, u"Robotistan"_qs), Qt::LeftButton);
    field()->setText(u"old"_qs);
    QTest::mouseClick(testing_ui::find<QAbstractButton>(m_screen, u"Robolink"_qs), Qt::LeftButton);
    EXPECT_EQ(launched().size(), 2);
    EXPECT_EQ(m_store.writeCount(), 0);
    ASSERT_TRUE(testing_ui::waitUntil([this] { return m_screen->isHistoryLoaded(); }));
    settle();
    EXPECT_FALSE(busy->isVisible());
    // "old" replaces the stored "OLD" as a search after the load would.
    const std::optional<part_finder::History> read =
        part_finder::historyFromJson(m_store.getString(PrefKey::PartFinderHistory).value_or(QString()));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 4);
    EXPECT_EQ(read->at(0).mpn, u"old"_qs);
    EXPECT_EQ(read->at(1).mpn, u"Z1"_qs);
    EXPECT_EQ(read->at(2).mpn, u"NEW"_qs);
    EXPECT_TRUE(read->at(3).mpn == huge);
    EXPECT_EQ(shownMpns().size(), 4);
    EXPECT_FALSE(m_store.contains(PrefKey::PartFinderHistoryUnreadable));
}

// Searches made while the stored history is read, or before the user's settings are, are kept
// when the page goes before the read ends.
TEST_F(PartFinderScreenTest, SearchesMadeDuringTheReadAreKeptWhenThePageGoesFirst)
{
    const QString piece = u"LM317-Ωب中ि٣"_qs;
    const QString huge = piece.repeated(5 * 1024 * 1024 / int(piece.size()));
    const QString json = part_finder::historyToJson({{u"NEW"_qs, 3000}, {huge, 2000}, {u"OLD"_qs, 1000}});
    for (const bool settingsRead : {true, false}) {
        SCOPED_TRACE(settingsRead ? "the history being read" : "the settings not read yet");
        testing_ui::HeldPreferences held;
        held.plant(PrefKey::PartFinderHistory, json);
        if (settingsRead)
            held.release();
        platform::ScopedPreferences useHeld(held);
        ASSERT_TRUE(openWhileReading());
        ASSERT_FALSE(m_screen->isHistoryLoaded());
        field()->setText(u"Z1"_qs);
        QTest::mouseClick(testing_ui::find<QAbstractButton>(m_screen, u"Robotistan"_qs), Qt::LeftButton);
        EXPECT_EQ(held.writeCount(), 0);
        m_app->navigator()->pop();
        // The rest is read after the page, once the settings are.
        settle();
        if (!settingsRead) {
            EXPECT_EQ(held.writeCount(), 0);
            held.release();
        }
        EXPECT_TRUE(testing_ui::waitUntil([&] { return held.writeCount() > 0; }));
        EXPECT_EQ(storedMpnsIn(held), (QStringList{u"Z1"_qs, u"NEW"_qs, huge, u"OLD"_qs}));
        m_app.reset();
        settle();
    }
}

// Pressed while the store is read again, a deletion and Clear start from what is stored.
TEST_F(PartFinderScreenTest, ADeletionOrClearDuringAReadStartsFromTheStore)
{
    const QString piece = u"PN-"_qs;
    const QString huge = piece.repeated(2 * 1024 * 1024 / int(piece.size()));
    const part_finder::History stored{{u"C"_qs, 3}, {u"B"_qs, 2}, {huge, 1}};
    m_store.plant(PrefKey::PartFinderHistory, part_finder::historyToJson(stored));
    open();
    ASSERT_EQ(rows().size(), 3);
    press(l().part_msg_15());
    QTest::mouseClick(testing_ui::find<QAbstractButton>(m_screen, l().part_msg_15()), Qt::LeftButton);
    ASSERT_FALSE(m_screen->isHistoryLoaded());
    ASSERT_TRUE(testing_ui::press(rows()[1], ui::itemName(l().part_msg_8(), u"B"_qs)));
    EXPECT_TRUE(m_screen->isHistoryLoaded());
    settle();
    EXPECT_EQ(storedMpns(), (QStringList{u"C"_qs, huge}));
    EXPECT_EQ(shownMpns(), (QStringList{u"C"_qs, part_finder::shownMpn(huge)}));

    // A stored text that cannot be read is copied before Clear removes it, also mid-read.
    const QString unreadable = u"[{\"mpn\":\"A\",\"ts\":1},"_qs + QString(1024 * 1024, u' ') + u"x]"_qs;
    m_store.plant(PrefKey::PartFinderHistory, unreadable);
    QTest::mouseClick(testing_ui::find<QAbstractButton>(m_screen, l().part_msg_15()), Qt::LeftButton);
    ASSERT_FALSE(m_screen->isHistoryLoaded());
    QTest::mouseClick(clearAllButton(), Qt::LeftButton);
    QWidget *dialog = m_app->findChild<QWidget *>(u"confirmDialog"_qs);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testing_ui::press(dialog, l().part_msg_8()));
    settle();
    EXPECT_FALSE(m_store.contains(PrefKey::PartFinderHistory));
    EXPECT_EQ(m_store.raw(PrefKey::PartFinderHistoryUnreadable), QVariant(unreadable));
    EXPECT_TRUE(shownMpns().isEmpty());
}

// A long history shows its rows in order as the list scrolls on, each row once, newest first.
TEST_F(PartFinderScreenTest, ALongListShowsItsRowsInOrderAsItScrolls)
{
    part_finder::History many;
    for (int i = 0; i < 5000; ++i)
        many.append({u"PN-%1"_qs.arg(i), 1000 + i});
    m_store.plant(PrefKey::PartFinderHistory, part_finder::historyToJson(many));
    open();
    QScrollArea *list = nullptr;
    for (QWidget *w = rows().first(); w && !list; w = w->parentWidget())
        list = qobject_cast<QScrollArea *>(w);
    ASSERT_TRUE(list);
    QScrollBar *bar = list->verticalScrollBar();
    const auto rowCount = [this] { return int(m_screen->findChildren<QAbstractButton *>(u"historyRow"_qs).size()); };
    // Each scroll to the end brings the next rows (the first few hundred: every batch lays out
    // all rows made before it, which a test under the sanitizers pays for many times over).
    for (int made = rowCount(); made < 400;) {
        bar->setValue(bar->maximum());
        ASSERT_TRUE(testing_ui::waitUntil([&] { return rowCount() > made; })) << made;
        made = rowCount();
    }
    settle();
    const QStringList shown = shownMpns();
    ASSERT_GE(shown.size(), 400);
    for (int i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown.at(i), u"PN-%1"_qs.arg(4999 - i)) << i;
    EXPECT_TRUE(testing_ui::showsText(m_screen, u"(5000)"_qs));

    // A search from far down shows the list again from its top, its new entry first, without
    // making again every row down to where the list stood.
    type(u"Z1"_qs);
    press(u"Robotistan"_qs);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(shownMpns().first(), u"Z1"_qs);
    EXPECT_LT(rowCount(), 100);
    EXPECT_GT(rows().first()->visibleRegion().boundingRect().height(), 0);
}

// A search the user's settings refuse stays in the list and the page says why, in the words of
// the fault; the next search, once the settings take it, says nothing more.
TEST_F(PartFinderScreenTest, ASearchTheSettingsRefuseStaysListedAndIsTold)
{
    testing_ui::forEachFailingStore([this](testing_ui::StoreFault fault, platform::SettingsPreferences &) {
        open();
        type(u"Z1"_qs);
        press(u"Robotistan"_qs);
        const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
        EXPECT_TRUE(testing_ui::waitUntil([&] { return snack() == told; })) << snack().toStdString();
        EXPECT_EQ(shownMpns(), QStringList{u"Z1"_qs});
        m_app.reset();
        settle();
    });
    // Taken: not a word.
    QTemporaryDir dir;
    platform::SettingsPreferences settings(dir.filePath(u"store.conf"_qs));
    platform::ScopedPreferences useSettings(settings);
    open();
    type(u"Z2"_qs);
    press(u"Robotistan"_qs);
    ASSERT_TRUE(settings.flush());
    settle();
    for (const testing_ui::StoreFault fault : testing_ui::kStoreFaults)
        EXPECT_NE(snack(), saved_lists::failureText(testing_ui::faultReason(fault)));
    EXPECT_EQ(storedMpnsIn(settings), QStringList{u"Z2"_qs});
    m_app.reset();
    settle();
}
