/*
 * Drives the instrument handbook screen with simulated clicks and checks its sections,
 * sub-sections, items, card layout and labels in several languages. One test calls the static
 * layout functions directly; the others use a fixture whose open() builds an application window
 * and pushes a new screen onto its navigator. The fixture's lookups find cards, headers and items
 * in the live widget tree, and toggle() clicks a header and lets the interface settle. The locale
 * is shared by the whole process, so the fixture sets English before each test and puts Turkish
 * back afterwards.
 */
#include "screens/instrument_handbook_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using testing_ui::settle;

namespace {

using L = AppLocalizations;
using Text = QString (L::*)() const;

// Holds member-function pointers rather than strings, so one row serves every language: text()
// calls them on the catalogue in force at the moment of the check.
struct Expected
{
    Text title;
    Text subtitle;
    Text firstItem;
    int subsections;
    int items;
};

// Per section: its heading keys, its first item and how many sub-sections and items it has.
const Expected kSections[] = {
    {&L::hb_sec_1_title, &L::hb_sec_1_subtitle, &L::hb_sec_1_sub_1_item_1, 3, 12},
    {&L::hb_sec_2_title, &L::hb_sec_2_subtitle, &L::hb_sec_2_sub_1_item_1, 2, 10},
    {&L::hb_sec_3_title, &L::hb_sec_3_subtitle, &L::hb_sec_3_sub_1_item_1, 3, 14},
    {&L::hb_sec_4_title, &L::hb_sec_4_subtitle, &L::hb_sec_4_sub_1_item_1, 3, 11},
    {&L::hb_sec_5_title, &L::hb_sec_5_subtitle, &L::hb_sec_5_sub_1_item_1, 3, 9},
    {&L::hb_sec_6_title, &L::hb_sec_6_subtitle, &L::hb_sec_6_sub_1_item_1, 3, 8},
    {&L::hb_sec_7_title, &L::hb_sec_7_subtitle, &L::hb_sec_7_sub_1_item_1, 3, 9},
    {&L::hb_sec_8_title, &L::hb_sec_8_subtitle, &L::hb_sec_8_sub_1_item_1, 2, 6},
    {&L::hb_sec_9_title, &L::hb_sec_9_subtitle, &L::hb_sec_9_sub_1_item_1, 2, 6},
    {&L::hb_sec_10_title, &L::hb_sec_10_subtitle, &L::hb_sec_10_sub_1_item_1, 1, 7},
    {&L::hb_sec_11_title, &L::hb_sec_11_subtitle, &L::hb_sec_11_sub_1_item_1, 1, 7},
    {&L::hb_sec_12_title, &L::hb_sec_12_subtitle, &L::hb_sec_12_sub_1_item_1, 1, 6},
    {&L::hb_sec_13_title, &L::hb_sec_13_subtitle, &L::hb_trbl_loop_item_1, 7, 22},
};

class HandbookScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { localizationController().setLocale(Locale(u"en"_qs)); }

    // The window is destroyed and the interface settled before the locale changes, so no widget of
    // this test is left to relabel itself.
    void TearDown() override
    {
        m_app.reset();
        settle();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    // Assigning m_app builds the new window before it destroys the previous one, so a test may
    // call open() repeatedly. Pointers taken from the earlier screen must not be used after that.
    void open(int width = 800, int height = 900)
    {
        m_app = std::make_unique<VelmoraApp>();
        m_app->resize(width, height);
        m_app->show();
        m_screen = new InstrumentHandbookScreen;
        m_app->navigator()->push(m_screen);
        settle();
    }

    static QString text(Text key) { return (AppLocalizations::of().*key)(); }

    // Cards count from 0, one below the number in the text keys: card(12) is the section titled by
    // hb_sec_13_title. The result is null when no such card exists.
    QWidget *card(int i) const { return m_screen->findChild<QWidget *>(u"section_%1"_qs.arg(i)); }

    // Searches direct children only, because the sub-section headers deeper in the card are
    // QAbstractButtons too. The card must exist, as its pointer is not checked here.
    QAbstractButton *header(int i) const
    {
        return card(i)->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // A failed assertion ends only this helper; the calling test runs on.
    void toggle(QAbstractButton *tile)
    {
        ASSERT_TRUE(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        settle();
    }

    // Counts just the sub-sections that are not hidden relative to the screen, so widgets kept
    // inside a closed section do not matter.
    QList<QWidget *> subsections(int i) const
    {
        QList<QWidget *> out;
        for (QWidget *w : card(i)->findChildren<QWidget *>(u"handbookSubsection"_qs))
            if (w->isVisibleTo(m_screen))
                out << w;
        return out;
    }

    // The root may be a whole card or a single sub-section; hidden items are left out in both
    // cases.
    QStringList shownItems(QWidget *root) const
    {
        QStringList out;
        for (QLabel *label : root->findChildren<QLabel *>(u"handbookItem"_qs))
            if (label->isVisibleTo(m_screen))
                out << label->text();
        return out;
    }

    // Needs both the checked header and visible content. A false result therefore means that at
    // least one of them is missing, not necessarily both.
    bool isOpen(int i) const { return header(i)->isChecked() && !subsections(i).isEmpty(); }

    std::unique_ptr<VelmoraApp> m_app;
    // The fixture never deletes the screen; the pointer must not be used once m_app has been
    // reset.
    InstrumentHandbookScreen *m_screen = nullptr;
};

} // namespace

// The expected widths fit the body width less 24 and less 12 per gap, divided by the columns and
// rounded down: 1400 gives (1400 - 24 - 24) / 3 = 450, and 701 gives (701 - 24 - 12) / 2 = 332.
// The pairs 1101/1100 and 701/700 pin both thresholds.
TEST(HandbookLayout, CardsPerRowFollowTheBodyWidth)
{
    const struct
    {
        int width, columns, cardWidth;
    } cases[] = {
        {1400, 3, 450}, {1101, 3, 351}, {1100, 2, 532}, {701, 2, 332}, {700, 1, 676}, {360, 1, 336},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InstrumentHandbookScreen::columnsForWidth(c.width), c.columns) << c.width;
        EXPECT_EQ(InstrumentHandbookScreen::cardWidthForWidth(c.width), c.cardWidth) << c.width;
    }
}

TEST_F(HandbookScreenTest, OpensWithEverySectionClosed)
{
    open();
    EXPECT_EQ(m_screen->findChild<ui::AppBar *>()->title(), AppLocalizations::of().app_title());
    for (int i = 0; i < 13; ++i) {
        ASSERT_TRUE(card(i)) << i;
        EXPECT_FALSE(isOpen(i)) << i;
        EXPECT_TRUE(shownItems(card(i)).isEmpty()) << i;
    }
    EXPECT_FALSE(card(13));
}

TEST_F(HandbookScreenTest, EverySectionOpensAndClosesInTwoLanguages)
{
    open();
    // The screen stays open across the switch, so the Arabic pass also covers relabelling. Each
    // pass has to leave every section closed, because toggle() flips the state instead of setting
    // it.
    for (const char16_t *language : {u"en", u"ar"}) {
        localizationController().setLocale(Locale(QString::fromUtf16(language)));
        settle();
        for (int i = 0; i < 13; ++i) {
            const Expected &e = kSections[i];
            SCOPED_TRACE(QString::fromUtf16(language).toStdString() + " section " + std::to_string(i + 1));
            EXPECT_EQ(testing_ui::accessibleName(header(i)), text(e.title));
            EXPECT_TRUE(testing_ui::showsText(card(i), text(e.title)));
            EXPECT_TRUE(testing_ui::showsText(card(i), text(e.subtitle)));

            toggle(header(i));
            EXPECT_TRUE(isOpen(i));
            EXPECT_EQ(subsections(i).size(), e.subsections);
            const QStringList items = shownItems(card(i));
            EXPECT_EQ(items.size(), e.items);
            // value(0) yields an empty string for an empty list, so a section without items fails
            // the comparison instead of reading out of range.
            EXPECT_EQ(items.value(0), text(e.firstItem));
            EXPECT_TRUE(testing_ui::showsText(card(i), u"•"_qs));

            toggle(header(i));
            EXPECT_FALSE(isOpen(i));
            EXPECT_TRUE(shownItems(card(i)).isEmpty());
        }
    }
}

TEST_F(HandbookScreenTest, OnlyTheTroubleshootingGuideHasRoomBelowItsContent)
{
    open();
    // From the last sub-section's bottom to the card's: its gap of 10, the extra space and the
    // content's inset of 4.
    const auto roomBelow = [this](int i) {
        toggle(header(i));
        const QWidget *last = subsections(i).last();
        // The bottom edge is converted to card coordinates so that it can be taken from the card's
        // height: an edge at 286 in a card 300 high leaves 14.
        const int bottom = last->mapTo(card(i), QPoint(0, last->height())).y();
        const int room = card(i)->height() - bottom;
        toggle(header(i));
        return room;
    };
    // Section 0 serves as the yardstick, so the test depends on the difference of 40 and not on
    // the absolute gap.
    const int plain = roomBelow(0);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(roomBelow(i), plain) << i;
    EXPECT_EQ(roomBelow(12), plain + 40);
    EXPECT_EQ(subsections(12).size(), 0);
}

TEST_F(HandbookScreenTest, SubsectionsOpenWithTheirSectionAndReopenOpen)
{
    open();
    toggle(header(0));
    const QList<QWidget *> subs = subsections(0);
    ASSERT_EQ(subs.size(), 3);
    for (QWidget *sub : subs)
        EXPECT_FALSE(shownItems(sub).isEmpty());

    // A sub-section closes by itself, and the section with it stays open.
    toggle(subs[1]->findChild<QAbstractButton *>());
    EXPECT_TRUE(shownItems(subs[1]).isEmpty());
    EXPECT_EQ(shownItems(subs[0]).size(), 5);
    EXPECT_TRUE(isOpen(0));

    // Reopening the section brings back the sub-section that was closed on its own. The
    // sub-sections are looked up afresh, so the check does not depend on the old widgets
    // surviving.
    toggle(header(0));
    toggle(header(0));
    const QList<QWidget *> again = subsections(0);
    ASSERT_EQ(again.size(), 3);
    // The 12 items split into 5, 4 and 3, so the middle sub-section is complete again with 4.
    EXPECT_EQ(shownItems(again[1]).size(), 4);
    EXPECT_EQ(shownItems(card(0)).size(), 12);
}

TEST_F(HandbookScreenTest, OpeningACardInARowOfThreeMovesOnlyTheRowsBelow)
{
    // Tall enough that no scroll bar takes width from the cards.
    open(1400, 2000);
    const QRect a = card(0)->geometry(), b = card(1)->geometry(), c = card(2)->geometry(), d = card(3)->geometry();
    EXPECT_EQ(a.top(), b.top());
    EXPECT_EQ(b.top(), c.top());
    EXPECT_GT(d.top(), a.bottom());
    EXPECT_LT(a.right(), b.left());

    // Only the clicked card may grow: its neighbours are not stretched to the new row height, and
    // card 3, first in the next row, moves down by exactly the height gained.
    toggle(header(1));
    EXPECT_GT(card(1)->height(), b.height());
    EXPECT_EQ(card(0)->geometry(), a);
    EXPECT_EQ(card(2)->geometry(), c);
    EXPECT_EQ(card(3)->y() - d.y(), card(1)->height() - b.height());
}

TEST_F(HandbookScreenTest, ALanguageChangeKeepsOpenSectionsAndRelabelsThem)
{
    open();
    toggle(header(0));
    toggle(header(12));
    // Closing one sub-section beforehand shows that the language change keeps this state too,
    // whereas closing and reopening the section resets it.
    toggle(subsections(0)[2]->findChild<QAbstractButton *>());

    localizationController().setLocale(Locale(u"de"_qs));
    settle();
    EXPECT_EQ(m_screen->findChild<ui::AppBar *>()->title(), AppLocalizations::of().app_title());
    EXPECT_TRUE(isOpen(0));
    EXPECT_TRUE(isOpen(12));
    EXPECT_FALSE(isOpen(1));
    EXPECT_EQ(testing_ui::accessibleName(header(0)), AppLocalizations::of().hb_sec_1_title());
    EXPECT_TRUE(testing_ui::showsText(card(0), AppLocalizations::of().hb_sec_1_sub_3_title()));
    EXPECT_EQ(shownItems(card(0)).first(), AppLocalizations::of().hb_sec_1_sub_1_item_1());
    // The sub-section closed before the change stays closed.
    EXPECT_TRUE(shownItems(subsections(0)[2]).isEmpty());
    // A guide entry keeps its three lines.
    EXPECT_EQ(shownItems(card(12)).first(), AppLocalizations::of().hb_trbl_loop_item_1());
    EXPECT_EQ(shownItems(card(12)).first().count(u'\n'), 2);
}

TEST_F(HandbookScreenTest, TwoCardsStandPerRowFrom701PxWithTheScrollBarShown)
{
    // A short window, so that the page scrolls and its scroll bar takes room inside the width.
    for (int width = 699; width <= 712; ++width) {
        SCOPED_TRACE(width);
        open(width, 400);
        const auto *area = m_screen->findChild<QScrollArea *>();
        ASSERT_TRUE(area);
        ASSERT_TRUE(area->verticalScrollBar()->isVisible());
        const bool sideBySide = card(0)->y() == card(1)->y();
        // The choice follows the full width, scroll bar included. At 701 the viewport is narrower
        // than 701, yet two cards must still stand side by side and fit into it.
        EXPECT_EQ(sideBySide, width > 700);
        if (sideBySide) {
            // Both inside the visible width.
            EXPECT_LE(card(1)->mapTo(area->viewport(), QPoint(card(1)->width(), 0)).x(), area->viewport()->width() + 1);
            EXPECT_GE(card(0)->mapTo(area->viewport(), QPoint(0, 0)).x(), -1);
        }
    }
}

// With every chapter open, in each language, no two sub-section headers are announced alike:
// chapters share sub-section titles, and each is heard with its chapter's.
TEST_F(HandbookScreenTest, EveryOpenSubSectionIsNamedApartWithItsChapter)
{
    for (const char16_t *language : {u"en", u"ar"}) {
        SCOPED_TRACE(QString::fromUtf16(language).toStdString());
        localizationController().setLocale(Locale(QString::fromUtf16(language)));
        open();
        // A click on a section that is already open would close it, hence the check first.
        for (int i = 0; i < int(std::size(kSections)); ++i)
            if (!isOpen(i))
                toggle(header(i));
        QSet<QString> names;
        int headers = 0;
        for (int i = 0; i < int(std::size(kSections)); ++i)
            for (QWidget *sub : subsections(i)) {
                auto *subHeader = sub->findChild<QAbstractButton *>();
                ASSERT_TRUE(subHeader);
                const QString name = testing_ui::screenReaderName(subHeader);
                ++headers;
                EXPECT_FALSE(names.contains(name)) << name.toStdString();
                EXPECT_TRUE(name.contains(testing_ui::accessibleName(header(i)))) << name.toStdString();
                names.insert(name);
            }
        // The table adds up to 34 sub-sections; the lower bound keeps the test from passing when
        // hardly any were found.
        EXPECT_GE(headers, 30);
        m_app.reset();
        settle();
    }
}
