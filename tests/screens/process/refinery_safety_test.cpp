/*
 * Covers the refinery chemical data, the risk scoring and the tabbed screen over them. Table texts
 * and search order depend on a language setting that outlasts a single call, so the data tests set
 * it first, and those that change it go back to English. The risk functions take a chemical record
 * plus conditions and return a score, a level and bullets made of keys with arguments. The screen
 * tests drive the tabs by index: 0 list, 1 quick risk, 2 checklist, 3 LEL guide.
 */
#include "screens/process/refinery_safety.h"
#include "screens/process/refinery_safety_screen.h"

#include "process_test_support.h"
#include "support/swipe_drag.h"
#include "ui/layout/card.h"
#include "ui/frame/tab_bar.h"
#include "ui/theme/theme.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

using namespace refinery;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

// Sets English and hands back the localizations, so it serves both as an argument and as a reset
// at the end of a test.
const AppLocalizations &en()
{
    process_test::setLanguage(u"en"_qs);
    return AppLocalizations::of();
}

// The table is fetched in the current language at each lookup, so the language must be set first.
// The match is returned as a copy. An unknown id yields an empty record and no failure at this
// point.
FuelChemical byId(const QString &id)
{
    for (const FuelChemical &c : getRefineryChemicals(AppLocalizations::of()))
        if (c.id == id)
            return c;
    return {};
}

QStringList ids(const std::vector<FuelChemical> &list)
{
    QStringList out;
    for (const FuelChemical &c : list)
        out << c.id;
    return out;
}

} // namespace

TEST(RefineryData, TableInvariantsInEveryLanguage)
{
    for (const QString &lang : {u"en"_qs, u"tr"_qs, u"ar"_qs, u"az"_qs, u"zh"_qs}) {
        process_test::setLanguage(lang);
        const auto table = getRefineryChemicals(AppLocalizations::of());
        ASSERT_EQ(table.size(), 16u);
        // Rows are addressed by position, so inserting or moving a chemical breaks these checks
        // even if its data is right.
        EXPECT_EQ(table[4].id, u"solvent_hc");
        EXPECT_EQ(table[4].name, AppLocalizations::of().chem_solvent_name());
        // The table's few words in the page's language, its figures as they stand.
        const AppLocalizations &l = AppLocalizations::of();
        EXPECT_EQ(table[4].flashText, l.refsafe_flash_typical(u"≈ 0…40°C"_qs));
        EXPECT_EQ(table[12].flashText, l.refsafe_flash_variable());
        EXPECT_EQ(table[14].flashText, l.refsafe_flash_gas());
        EXPECT_EQ(table[15].flashText, l.refsafe_flash_gas());
        EXPECT_EQ(table[0].flashText, u"≈ –60°C");
        // The checks above would pass with a wrong translation, as both sides would carry it;
        // these literals would not.
        if (lang == u"tr") {
            EXPECT_EQ(table[4].flashText, u"≈ 0…40°C (tipik)");
            EXPECT_EQ(table[12].flashText, u"Değişken");
            EXPECT_EQ(table[14].flashText, u"Gaz – N/A");
        } else if (lang == u"zh") {
            EXPECT_EQ(table[4].flashText, u"≈ 0…40°C (典型)");
            EXPECT_EQ(table[12].flashText, u"不定");
        }
        for (const FuelChemical &c : table) {
            // This holds in both directions: hydrogen and h2s must lack a flash point, and the
            // other fourteen must have one. Likewise, on the next line, an explosive limit and a
            // vapour density come together or not at all.
            EXPECT_EQ(!c.flashPointC, c.id == u"hydrogen" || c.id == u"h2s");
            EXPECT_EQ(c.lel.has_value(), c.vaporDensity.has_value());
            EXPECT_EQ(c.nfpaReactivity, 0);
        }
    }
    en();
}

TEST(RefineryData, SearchAndOrder)
{
    const auto table = getRefineryChemicals(en());
    EXPECT_EQ(searchChemicals(table, u"   "_qs).size(), 16u);
    // The order depends on the language: the English list opens with hydrogen, the Turkish one
    // below with hgo. It is not the table's own order, where solvent_hc stands fifth.
    EXPECT_EQ(ids(searchChemicals(table, QString())).join(u' '),
              u"hydrogen crude condensate hgo lvgo hvgo fueloil lpg gasoline light_naphtha heavy_naphtha solvent_hc "
              "kerosene diesel lgo h2s");
    EXPECT_EQ(ids(searchChemicals(table, u" LPG "_qs)), QStringList{u"lpg"_qs});
    // The Turkish word finds both chemicals although the language is English, so the search
    // reaches beyond the current language's texts.
    EXPECT_EQ(ids(searchChemicals(table, u"hidrojen"_qs)), (QStringList{u"hydrogen"_qs, u"h2s"_qs}));
    EXPECT_EQ(ids(searchChemicals(table, u"gas oil"_qs)), (QStringList{u"hgo"_qs, u"lvgo"_qs, u"hvgo"_qs, u"lgo"_qs}));
    EXPECT_EQ(ids(searchChemicals(table, u"diesel middle"_qs)), QStringList{u"diesel"_qs});
    EXPECT_TRUE(searchChemicals(table, u"zzz"_qs).empty());
    process_test::setLanguage(u"tr"_qs);
    EXPECT_EQ(searchChemicals(getRefineryChemicals(AppLocalizations::of()), QString()).front().id, u"hgo");
    en();
}

TEST(RefineryData, IconsTipsAndDetailTexts)
{
    en();
    EXPECT_EQ(categoryIcon(byId(u"hydrogen"_qs).category), u"bubble_chart");
    EXPECT_EQ(categoryIcon(byId(u"lpg"_qs).category), u"local_fire_department");
    EXPECT_EQ(categoryIcon(byId(u"diesel"_qs).category), u"oil_barrel");
    EXPECT_EQ(categoryIcon(byId(u"h2s"_qs).category), u"factory");
    EXPECT_EQ(bigIcon(byId(u"h2s"_qs)), u"dangerous");
    EXPECT_EQ(bigIcon(byId(u"hydrogen"_qs)), u"bubble_chart");
    EXPECT_EQ(bigIcon(byId(u"crude"_qs)), u"local_gas_station");
    const std::pair<const char16_t *, Tip> tips[] = {
        {u"lpg", Tip::FlashBelow0},   {u"condensate", Tip::FlashBelow0}, {u"heavy_naphtha", Tip::FlashLowMid},
        {u"crude", Tip::FlashLowMid}, {u"kerosene", Tip::HeavyGeneric},  {u"h2s", Tip::H2s},
        {u"hydrogen", Tip::H2},
    };
    for (const auto &[id, tip] : tips)
        EXPECT_EQ(fieldTip(byId(QString::fromUtf16(id))), tip) << qPrintable(QString::fromUtf16(id));
    FuelChemical c = byId(u"diesel"_qs);
    // Both ends of the range from 0 to 40 °C belong to FlashLowMid; below 0 it is FlashBelow0, as
    // with lpg at about –60 °C.
    for (double fp : {0.0, 40.0}) {
        c.flashPointC = fp;
        EXPECT_EQ(fieldTip(c), Tip::FlashLowMid);
    }
    // With the flash point gone and an id that is neither h2s nor hydrogen, the generic gas tip is
    // what remains.
    c.flashPointC.reset();
    c.id = u"x"_qs;
    EXPECT_EQ(fieldTip(c), Tip::GasGeneric);
    EXPECT_EQ(explosiveLimits(byId(u"lpg"_qs)), u"2.0 – 10.0 %");
    EXPECT_EQ(explosiveLimits(byId(u"hydrogen"_qs)), u"4.0 – 75.0 %");
    EXPECT_EQ(explosiveLimits(byId(u"hgo"_qs)), u"—");
    EXPECT_EQ(vaporDensity(byId(u"hydrogen"_qs)), u"0.07");
    EXPECT_EQ(vaporDensity(byId(u"lpg"_qs)), u"1.50");
    EXPECT_EQ(vaporDensity(byId(u"crude"_qs)), u"—");
}

TEST(RefineryRisk, ScoresLevelsAndBullets)
{
    en();
    struct Case
    {
        const char16_t *id;
        bool enclosed;
        bool hot;
        double t;
        int score;
        RiskLevel level;
    };
    // Conditions add up: hydrogen scores 5 in the open at 25 °C, 7 enclosed (+2) and 8 with hot
    // work (+3). In these rows up to 3 is low, 4 and 5 medium, 6 and 7 high, 8 or more critical.
    // Temperature does not act in one direction: diesel goes from 4 at 25 °C to 3 at 40, then to 5
    // at 50 and 8 at 60.
    const Case cases[] = {
        {u"lpg", true, false, 25, 9, RiskLevel::critical},   {u"diesel", true, false, 25, 4, RiskLevel::medium},
        {u"diesel", true, false, 40, 3, RiskLevel::low},     {u"diesel", true, false, 45, 3, RiskLevel::low},
        {u"diesel", true, false, 50, 5, RiskLevel::medium},  {u"diesel", true, false, 60, 8, RiskLevel::critical},
        {u"kerosene", false, false, 25, 2, RiskLevel::low},  {u"hydrogen", true, false, 25, 7, RiskLevel::high},
        {u"hydrogen", false, false, 25, 5, RiskLevel::medium}, {u"hydrogen", false, true, 25, 8, RiskLevel::critical},
        {u"h2s", false, false, -40, 8, RiskLevel::critical}, {u"hgo", true, false, 25, 3, RiskLevel::low},
        {u"hvgo", true, true, 25, 6, RiskLevel::high},
    };
    for (const Case &c : cases) {
        const RiskResult r = evaluateRisk(byId(QString::fromUtf16(c.id)), c.enclosed, c.hot, c.t);
        EXPECT_EQ(r.score, c.score) << qPrintable(QString::fromUtf16(c.id)) << ' ' << c.t;
        EXPECT_EQ(r.level, c.level) << qPrintable(QString::fromUtf16(c.id)) << ' ' << c.t;
    }
    RiskResult r = evaluateRisk(byId(u"lpg"_qs), true, false, 25);
    ASSERT_EQ(r.bullets.size(), 4u);
    // Bullets are checked by position: the flash point line, its verdict, the enclosure, then hot
    // work. The line's arguments are ready-made text, the temperature with one decimal.
    EXPECT_EQ(r.bullets[0].key, Bullet::FpLine);
    EXPECT_EQ(r.bullets[0].arg1, u"≈ –60°C");
    EXPECT_EQ(r.bullets[0].arg2, u"25.0");
    EXPECT_EQ(r.bullets[1].key, Bullet::FpHigh);
    EXPECT_EQ(r.bullets[2].key, Bullet::Enclosed);
    EXPECT_EQ(r.bullets[3].key, Bullet::NoHotWork);
    EXPECT_EQ(evaluateRisk(byId(u"diesel"_qs), true, false, 50).bullets[1].key, Bullet::FpNear);
    EXPECT_EQ(evaluateRisk(byId(u"kerosene"_qs), false, false, 25).bullets[1].key, Bullet::FpLow);
    r = evaluateRisk(byId(u"h2s"_qs), true, true, 25);
    ASSERT_EQ(r.bullets.size(), 5u);
    // For h2s a prefix leads the list, and as it has no flash point to compare, the explosive
    // limits stand at index 2. Joining both arguments checks their order too.
    EXPECT_EQ(r.bullets[0].key, Bullet::H2sPrefix);
    EXPECT_EQ(r.bullets[2].key, Bullet::Gas2);
    EXPECT_EQ(r.bullets[2].arg1 + u'|' + r.bullets[2].arg2, u"4.3|45.5");
}

TEST(RefineryRisk, ReadingsAndLelLevels)
{
    // A comma works as the decimal sign; blank, unreadable or overflowing text such as 1e400 takes
    // the caller's fallback.
    EXPECT_EQ(readOr(u"30,5"_qs, 25), 30.5);
    EXPECT_EQ(readOr(u"abc"_qs, 25), 25);
    EXPECT_EQ(readOr(QString(), 25), 25);
    EXPECT_EQ(readOr(u"1e400"_qs, 25), 25);
    EXPECT_EQ(lelLevel(9.99), RiskLevel::low);
    // Each limit belongs to the higher level: 9.99 is low, 10 is medium.
    EXPECT_EQ(lelLevel(10), RiskLevel::medium);
    EXPECT_EQ(lelLevel(20), RiskLevel::high);
    EXPECT_EQ(lelLevel(40), RiskLevel::critical);
    EXPECT_EQ(lelLevel(-5), RiskLevel::low);
    EXPECT_EQ(lelLevel(readOr(u"x"_qs, 10)), RiskLevel::medium);
}

using RefineryScreenTest = process_test::ScreenTest<RefinerySafetyScreen>;

TEST_F(RefineryScreenTest, ListSearchesAndOpensTheDetailPage)
{
    // More than 16, since the search field sits in a card too, beside the sixteen chemicals.
    EXPECT_EQ(screen->findChildren<ui::Card *>().size() > 16, true);
    EXPECT_TRUE(showsText(screen, u"Flash: ≈ –60°C"_qs));
    EXPECT_TRUE(showsText(screen, u"NFPA 4"_qs));
    QAbstractButton *clear = testing_ui::find<QAbstractButton>(screen, u"Clear"_qs);
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->isVisibleTo(screen));
    // The search field has no frame of its own inside its card.
    auto *search = testing_ui::find<QLineEdit>(screen, u"Search"_qs);
    ASSERT_TRUE(search);
    const QImage field = search->grab().toImage();
    // The left edge at half height is where a frame of the field's own would show.
    EXPECT_NE(field.pixelColor(0, field.height() / 2), theme::colors().outline);
    // A lone blank already brings up the clear button, though the search treats it as no query.
    ASSERT_TRUE(typeInto(screen, u"Search"_qs, u" "_qs));
    EXPECT_TRUE(clear->isVisibleTo(screen));
    ASSERT_TRUE(typeInto(screen, u"Search"_qs, u"hidrojen"_qs));
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"Hydrogen Sulfide (H₂S)"_qs));
    EXPECT_FALSE(showsText(screen, u"Diesel"_qs));

    ui::ToolScreen *pushed = nullptr;
    QObject::connect(screen, &ui::ToolScreen::pushRequested, screen, [&pushed](ui::ToolScreen *p) { pushed = p; });
    ui::Card *h2s = nullptr;
    for (ui::Card *c : screen->findChildren<ui::Card *>())
        if (c->accessibleName() == u"Hydrogen Sulfide (H₂S)")
            h2s = c;
    ASSERT_TRUE(h2s);
    emit h2s->clicked();
    ASSERT_TRUE(pushed);
    // The signal hands over a new screen; the test takes ownership so that it is destroyed at the
    // end.
    std::unique_ptr<ui::ToolScreen> detail(pushed);
    EXPECT_TRUE(showsText(detail.get(), u"4.3 – 45.5 %"_qs));
    EXPECT_TRUE(showsText(detail.get(), AppLocalizations::of().refsafe_tip_h2s()));
    EXPECT_TRUE(showsText(detail.get(), u"Special"_qs));
    switchLanguage(u"tr"_qs);
    detail->retranslate();
    EXPECT_TRUE(showsText(detail.get(), AppLocalizations::of().refsafe_tip_h2s()));
    EXPECT_TRUE(showsText(detail.get(), u"Hydrogen Sulfide (H₂S)"_qs)); // kept from the list
}

TEST_F(RefineryScreenTest, QuickRiskFollowsEveryChange)
{
    screen->findChild<ui::TabBar *>()->setCurrentIndex(1);
    testing_ui::settle();
    // The starting choice has a flash point of about –60 °C, far below the 25 °C preset, hence
    // critical before anything is entered.
    EXPECT_TRUE(showsText(screen, u"CRITICAL (stop/permit/measure)"_qs));
    EXPECT_TRUE(showsText(screen, u"Flash Point: ≈ –60°C | Temp: 25.0°C"_qs));
    auto *combo = testing_ui::find<QComboBox>(screen, u"Fluid / Chemical"_qs);
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(6); // diesel
    EXPECT_TRUE(showsText(screen, u"Medium (control required)"_qs));
    // Going from 25 to 40 °C lowers diesel's level, as in the score table: 4 becomes 3.
    ASSERT_TRUE(typeInto(screen, u"Ambient/Line Temp (°C)"_qs, u"40"_qs));
    EXPECT_TRUE(showsText(screen, u"Low (procedure required)"_qs));
    ASSERT_TRUE(typeInto(screen, u"Ambient/Line Temp (°C)"_qs, u"30,5"_qs));
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"Flash Point: ≥ 52°C (typ. 55–75°C) | Temp: 30.5°C"_qs));
    ASSERT_TRUE(press(screen, u"Hot Work (welding/cutting) present"_qs));
    EXPECT_TRUE(showsText(screen, u"High (serious precaution)"_qs)); // 1 + 2 + 3 + 1 = 7

    // Leaving the tab and coming back starts afresh.
    screen->findChild<ui::TabBar *>()->setCurrentIndex(3);
    screen->findChild<ui::TabBar *>()->setCurrentIndex(1);
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"CRITICAL (stop/permit/measure)"_qs));
}

TEST_F(RefineryScreenTest, ChecklistCountsAndResets)
{
    screen->findChild<ui::TabBar *>()->setCurrentIndex(2);
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"Completed: 0 / 10"_qs));
    QList<QCheckBox *> boxes = screen->findChildren<QCheckBox *>();
    // The search covers the whole screen, so ten also means that no other tab's check boxes are
    // present.
    ASSERT_EQ(boxes.size(), 10);
    boxes[0]->click();
    boxes[3]->click();
    EXPECT_TRUE(showsText(screen, u"Completed: 2 / 10"_qs));
    switchLanguage(u"az"_qs);
    // The count survives the language change: the ticks are kept while the line is rewritten.
    EXPECT_TRUE(showsText(screen, u"Tamamlanıb: 2 / 10"_qs));
    EXPECT_TRUE(showsText(screen, u"Permit obtained and scope is clear."_qs)); // items keep their language
    ASSERT_TRUE(press(screen, AppLocalizations::of().refsafe_hw_reset()));
    EXPECT_TRUE(showsText(screen, u"Tamamlanıb: 0 / 10"_qs));
}

TEST_F(RefineryScreenTest, LelGuideAndTheMendedPlaceholders)
{
    screen->findChild<ui::TabBar *>()->setCurrentIndex(3);
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"Medium (control required)"_qs));
    ASSERT_TRUE(typeInto(screen, u"Reading (%LEL)"_qs, u"40"_qs));
    EXPECT_TRUE(showsText(screen, u"CRITICAL (stop/permit/measure)"_qs));
    ASSERT_TRUE(typeInto(screen, u"Reading (%LEL)"_qs, u"9,99"_qs));
    EXPECT_TRUE(showsText(screen, u"Low (procedure required)"_qs));

    screen->findChild<ui::TabBar *>()->setCurrentIndex(0);
    switchLanguage(u"uk"_qs);
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"Температура спалаху: ≈ –60°C"_qs));
    EXPECT_TRUE(showsText(screen, u"NFPA 4"_qs));
    switchLanguage(u"az"_qs);
    testing_ui::settle();
    EXPECT_TRUE(showsText(screen, u"Öz-özünə alışma temperaturu: ≈ 470°C"_qs));
    // Two different values make a swapped or unfilled placeholder visible.
    EXPECT_EQ(AppLocalizations::of().refsafe_risk_b_gas_2(u"4.0"_qs, u"75.0"_qs),
              u"LEL/UEL: 4.0 – 75.0 % (istiqamət üçün). Ölçmə/kalibrasiya prosedurunu izləyin.");
    EXPECT_EQ(AppLocalizations::of().refsafe_risk_b_fp_line(u"≈ –60°C"_qs, u"25.0"_qs),
              u"Alışma temperaturu: ≈ –60°C | Temperatur (°C): 25.0");
}

TEST_F(RefineryScreenTest, SwipingOrTappingChangesTheTab)
{
    // The page shows one tab's content at a time: a swipe over it changes the tab.
    auto *tabs = screen->findChild<ui::TabBar *>();
    ASSERT_TRUE(tabs);
    QStackedWidget *pages = screen->findChild<QStackedWidget *>();
    ASSERT_TRUE(pages);
    // Passing the stack and not a page lets each swipe act on the page shown at that moment.
    const auto swipeTab = [&](int dx) { testing_ui::swipeShownPage(pages, dx); };
    tabs->setCurrentIndex(0);
    testing_ui::settle();
    // A negative distance, a drag to the left, goes to the next tab; a positive one goes back.
    swipeTab(-150);
    EXPECT_EQ(tabs->currentIndex(), 1);
    swipeTab(150);
    EXPECT_EQ(tabs->currentIndex(), 0);
    swipeTab(150); // nothing before the first tab
    EXPECT_EQ(tabs->currentIndex(), 0);
}
