/*
 * Checks the hub page and its four cards at three levels: the texts by language code, the column
 * count by grid width, and the live page inside a whole application window. The fixture builds
 * that window, pushes the hub on its navigator and lets events settle before a test reads
 * anything. The widget tests then resize, click or switch the locale, with settle() before they
 * read geometry or the navigator. The locale controller is global and outlives a test, so the
 * fixture sets Turkish both before and after.
 */
#include "screens/green_energy/green_energy_hub_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "screens/green_energy/battery_menu_screen.h"
#include "screens/green_energy/hydro_energy_screen.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/wind_energy_screen.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using testing_ui::settle;
using Text = GreenEnergyHubScreen::Text;

namespace {

class GreenEnergyHubTest : public ::testing::Test
{
protected:
    // The locale is set before the application is built, so the Turkish texts expected at the
    // start of a test do not depend on what ran earlier. The size and show() come before settle(),
    // since the cards need a layout pass to get their positions.
    void SetUp() override
    {
        localizationController().setLocale(Locale(u"tr"_qs));
        m_app = std::make_unique<VelmoraApp>();
        m_app->resize(800, 900);
        m_app->show();
        m_hub = new GreenEnergyHubScreen;
        m_app->navigator()->push(m_hub);
        settle();
    }

    void TearDown() override
    {
        // The window goes first, so the locale change after it finds no widgets of this test to
        // relabel. The fixture does not delete m_hub itself, as push() handed it to the navigator.
        m_app.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    // How many cards stand in each row, top to bottom.
    std::vector<int> rowCounts(int windowWidth)
    {
        m_app->resize(windowWidth, 1200);
        settle();
        // Cards of one row share the same y, and the map keeps its keys in ascending order, which
        // gives the rows from top to bottom. Three cards at one y and a fourth further down come
        // out as {3, 1}.
        std::map<int, int> rows;
        for (ui::Card *card : m_hub->cards())
            ++rows[card->y()];
        std::vector<int> counts;
        for (const auto &[y, n] : rows)
            counts.push_back(n);
        return counts;
    }

    // Titles come in the order of cards(), so one comparison covers both wording and order.
    QStringList cardTitles() const
    {
        QStringList out;
        for (ui::Card *card : m_hub->cards())
            out << card->accessibleName();
        return out;
    }

    std::unique_ptr<VelmoraApp> m_app;
    GreenEnergyHubScreen *m_hub = nullptr;
};

} // namespace

TEST(GreenEnergyHubTexts, PickedByTheLanguageCodesPrefix)
{
    // Case and a region suffix do not matter: TR gives Turkish and zh_CN Chinese. Both ua and uk
    // reach Ukrainian, both ch and zh Chinese, while xx, pt and the empty code fall back to
    // English.
    const struct
    {
        const char16_t *code;
        Text text;
        const char16_t *expected;
    } cases[] = {
        {u"ua", Text::PageTitle, u"Зелена енергетика"},
        {u"uk", Text::WindTitle, u"Вітрова енергія"},
        {u"ch", Text::PvTitle, u"光伏 (PV)"},
        {u"zh_CN", Text::Open, u"打开"},
        {u"xx", Text::HydroSubtitle, u"Flow / head / power calculators"},
        {u"", Text::BatteryTitle, u"Battery / Storage"},
        {u"pt", Text::Open, u"Open"},
        {u"TR", Text::Open, u"Aç"},
        {u"az", Text::Open, u"Aç"},
        // In Turkish the page title is the English one.
        {u"tr", Text::PageTitle, u"Green Energy"},
        {u"de", Text::WindTitle, u"Windenergie"},
        {u"ar", Text::BatterySubtitle, u"الحزمة + التكنولوجيا"},
        // Shown exactly as spelt: Cyrillic letters in the Hindi word, "(HES)" in Chinese.
        {u"hi", Text::HydroTitle, u"हाइड्रो (जलвиद्युत)"},
        {u"zh", Text::HydroTitle, u"水力 (HES)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GreenEnergyHubScreen::text(c.text, QString::fromUtf16(c.code)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.code).toStdString();
    // Checked by code point as well, because the comparison above would still pass if both
    // literals were retyped with Devanagari letters that look right.
    EXPECT_TRUE(GreenEnergyHubScreen::text(Text::HydroTitle, u"hi"_qs).contains(QChar(0x0432)));
    EXPECT_TRUE(GreenEnergyHubScreen::text(Text::HydroTitle, u"hi"_qs).contains(QChar(0x0438)));
}

TEST(GreenEnergyHubGrid, ColumnsByTheGridWidth)
{
    // The steps lie at 600 and 900, both inclusive. Narrow grids never drop below two columns in
    // these cases, even at 200.
    const std::pair<int, int> cases[] = {{1200, 4}, {900, 4}, {899, 3}, {600, 3}, {599, 2}, {200, 2}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(GreenEnergyHubScreen::columnsFor(width), columns) << width;
}

TEST_F(GreenEnergyHubTest, CardsFillRowsByTheWindowWidth)
{
    // The grid receives the window's width less 32.
    EXPECT_EQ(rowCounts(932), (std::vector<int>{4}));
    // 931 − 32 = 899, one short of the four-column step, so the fourth card wraps. In the same way
    // 632 gives 600 and 631 gives 599.
    EXPECT_EQ(rowCounts(931), (std::vector<int>{3, 1}));
    EXPECT_EQ(rowCounts(632), (std::vector<int>{3, 1}));
    EXPECT_EQ(rowCounts(631), (std::vector<int>{2, 2}));
    EXPECT_EQ(m_hub->columnCount(), 2);
    // Cards stay 16 from the edges and keep their ratio where the texts fit.
    m_app->resize(932, 1200);
    settle();
    ui::Card *first = m_hub->cards().first();
    // shapeRect() is relative to the card, so it is moved by the card's position before it is
    // measured from the edge.
    const QRectF shape = first->shapeRect().translated(first->pos());
    EXPECT_NEAR(shape.left(), 16, 1);
    EXPECT_NEAR(shape.width() / shape.height(), 1.05, 0.02);
}

TEST_F(GreenEnergyHubTest, CardsInOrderFollowTheLanguageAndOpenTheirPages)
{
    EXPECT_EQ(m_hub->appBar()->title(), u"Green Energy"_qs);
    EXPECT_EQ(cardTitles(), (QStringList{u"Fotovoltaik (PV)"_qs, u"Rüzgar"_qs, u"Hidro (HES)"_qs,
                                         u"Batarya / Depolama"_qs}));
    EXPECT_TRUE(testing_ui::showsText(m_hub, u"Tüm PV hesap menüsü"_qs));
    EXPECT_TRUE(testing_ui::showsText(m_hub, u"Aç"_qs));

    localizationController().setLocale(Locale(u"en"_qs));
    // Read straight after setLocale() without settle(), so the new names have to be in place when
    // that call returns.
    EXPECT_EQ(cardTitles(), (QStringList{u"Photovoltaics (PV)"_qs, u"Wind"_qs, u"Hydro"_qs, u"Battery / Storage"_qs}));
    EXPECT_TRUE(testing_ui::showsText(m_hub, u"Pack + technology"_qs));
    EXPECT_TRUE(testing_ui::showsText(m_hub, u"Open"_qs));

    Navigator *nav = m_app->navigator();
    // The card pointers are compared again after pages were opened and closed, so the hub has to
    // keep its card widgets; rebuilt ones would match no branch but the last.
    for (ui::Card *card : m_hub->cards()) {
        const QString title = card->accessibleName();
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        settle();
        // The hub sits at depth 2, so 3 means the click opened exactly one page. Stopping here
        // keeps the later checks from looking at the wrong page.
        ASSERT_EQ(nav->depth(), 3) << title.toStdString();
        if (card == m_hub->cards().first()) {
            auto *menu = qobject_cast<PvEnergyMenuScreen *>(nav->top());
            ASSERT_TRUE(menu);
            EXPECT_EQ(menu->appBar()->title(), u"Green Energy • PV Modules"_qs);
        } else if (card == m_hub->cards().at(1)) {
            EXPECT_TRUE(qobject_cast<WindEnergyScreen *>(nav->top()));
        } else if (card == m_hub->cards().at(2)) {
            EXPECT_TRUE(qobject_cast<HydroEnergyScreen *>(nav->top()));
        } else {
            auto *menu = qobject_cast<BatteryMenuScreen *>(nav->top());
            ASSERT_TRUE(menu);
            EXPECT_EQ(menu->appBar()->title(), u"Battery / Storage"_qs);
        }
        nav->pop();
        settle();
    }

    // A switch while a card's page is on top reaches the hub beneath.
    QTest::mouseClick(m_hub->cards().first(), Qt::LeftButton, {}, m_hub->cards().first()->rect().center());
    settle();
    localizationController().setLocale(Locale(u"fr"_qs));
    nav->pop();
    settle();
    EXPECT_EQ(m_hub->appBar()->title(), u"Énergie Verte"_qs);
    EXPECT_EQ(cardTitles().at(3), u"Batterie / Stockage"_qs);
}
