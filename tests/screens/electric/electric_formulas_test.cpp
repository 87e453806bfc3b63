/*
 * Checks a catalogue of 65 formula cards and the pages that show it. getCalcItems() builds the
 * cards for one language; the first tests walk that data and the functions that search it,
 * recognise typeset lines and compose copy texts. The page tests then drive the catalogue, which
 * emits pushRequested with a card page or the favourites page. The favourites belong to the
 * catalogue screen, and changes made on the other pages must arrive there. The language is shared
 * state, so it is set before cards are built or pages retranslated.
 */
#include "screens/electric/electric_formulas.h"
#include "screens/electric/electric_formulas_screen.h"

#include "electric_screen_fixture.h"
#include "l10n/locale.h"
#include "platform/clipboard.h"
#include "ui/frame/app_bar.h"
#include "ui/page/expansion_tile.h"
#include "ui/controls/icon_button.h"
#include "ui/page/list_tile.h"
#include "ui/frame/snack_bar.h"

#include <QSet>
#include <QTest>

using namespace formulas;

namespace {

// The localisations object is a temporary that ends with the return statement, so the cards handed
// back must hold their texts themselves.
QList<CalcItem> itemsIn(const char *code)
{
    return getCalcItems(*lookupAppLocalizations(Locale(QString::fromLatin1(code))));
}

} // namespace

TEST(FormulaCatalogue, SixtyFiveCardsInEveryLanguage)
{
    const QList<CalcItem> english = itemsIn("en");
    for (const QString &code : supportedLocaleCodes()) {
        const QList<CalcItem> items = itemsIn(code.toLatin1().constData());
        ASSERT_EQ(items.size(), 65);
        QSet<QString> ids;
        int latex = 0;
        for (int i = 0; i < items.size(); ++i) {
            ids.insert(items[i].id);
            EXPECT_EQ(items[i].id, english[i].id);
            EXPECT_GE(items[i].sections.size(), 2) << items[i].id.toStdString();
            EXPECT_LE(items[i].sections.size(), 8);
            for (const FormulaSection &s : items[i].sections) {
                EXPECT_FALSE(isLatexLine(s.title));
                EXPECT_GE(s.lines.size(), 1);
                EXPECT_LE(s.lines.size(), 15);
                // The bool adds 0 or 1, so latex ends as the number of typeset lines in this
                // language's catalogue.
                for (const QString &line : s.lines)
                    latex += isLatexLine(line);
            }
            EXPECT_FALSE(isLatexLine(items[i].title));
        }
        // A set drops repeats, so 65 entries prove that no two cards share an id. Favourites are
        // kept by id, so a repeat would mark two cards at once.
        EXPECT_EQ(ids.size(), 65);
        // Only the German copper resistivity of card 2 is typeset.
        EXPECT_EQ(latex, code == u"de" ? 1 : 0) << code.toStdString();
        EXPECT_EQ(isLatexLine(items[1].sections[0].lines[1]), code == u"de");
    }
    EXPECT_EQ(english.first().id, u"ohm1");
    EXPECT_EQ(english.last().id, u"led_resistor_electronic");
}

TEST(FormulaCatalogue, ComposedLines)
{
    // Card numbers count from 1 and indexes from 0, so card 41 is en[40]. The texts are pinned to
    // the last blank, including the indent of a continued formula and the repeated "X =".
    const QList<CalcItem> en = itemsIn("en");
    // Card 41: only the first "n" becomes the digit.
    EXPECT_EQ(en[40].sections[1].lines[1], u"I₁ : I_1 : Branch n current (A)");
    EXPECT_EQ(en[40].sections[1].lines[2], u"I₂ : I_2 : Branch n current (A)");
    // Card 56: the text before the first colon keeps its blank.
    EXPECT_EQ(en[55].sections[1].lines[0], u"U_P : Vm ");
    EXPECT_EQ(en[12].sections[1].title, u"Single-Phase AC / Two-Phase AC");
    EXPECT_EQ(en[34].sections[1].title, u"Distributed Load (1-ph) / 2~");
    EXPECT_EQ(en[20].sections[1].lines[3], u"X = X = Reactance (Ω / km)");
    EXPECT_EQ(en[15].sections[0].lines[1], u"        θ^(0.61) / √([1 + α (θ + 25) ρ]) *");
    EXPECT_EQ(itemsIn("de")[1].sections[0].lines[1], u"$\\rho_{\\text{Kupfer}} \\approx 1.68 \\cdot 10^{-8}\\ \\Omega\\cdot\\text{m}$");
}

TEST(FormulaCatalogue, BilingualDefinitionsInEveryLanguage)
{
    // Cards 61, 62, 64 and 65: the time constant, resonance, Zener and LED definitions.
    for (const char *lang : {"tr", "en", "ar"}) {
        // These definitions carry Turkish and English in one text and are not translated, so the
        // three languages must give identical lines.
        const QList<CalcItem> items = itemsIn(lang);
        EXPECT_EQ(items[60].sections[1].lines[0], u"τ : Zaman sabiti / Time constant (s)") << lang;
        EXPECT_EQ(items[61].sections[1].lines[0], u"f0 : Rezonans frekansı / Resonance frequency (Hz)") << lang;
        EXPECT_EQ(items[63].sections[1].lines[3], u"Iload : Yük Akımı / Load Current (A)") << lang;
        EXPECT_EQ(items[64].sections[1].lines[5], u"PLED : LED Gücü / LED Power (W)") << lang;
    }
}

TEST(FormulaCatalogue, DelimitersAndSearch)
{
    EXPECT_TRUE(isLatexLine(u"  $V=IR$  "_qs));
    EXPECT_EQ(stripLatexDelimiters(u"  $V=IR$  "_qs), u"V=IR");
    EXPECT_FALSE(isLatexLine(u"$V=IR"_qs));
    EXPECT_FALSE(isLatexLine(u"V=IR$"_qs));
    // The opening and closing dollar must be two separate characters: a lone one is no formula,
    // while a pair with nothing between them is one and strips to an empty text.
    EXPECT_FALSE(isLatexLine(u"$"_qs));
    EXPECT_TRUE(isLatexLine(u"$$"_qs));
    EXPECT_EQ(stripLatexDelimiters(u"$$"_qs), u"");
    // One dollar is taken from each end and the inner ones stay, even where the text holds two
    // formulas.
    EXPECT_EQ(stripLatexDelimiters(u"$$x$$"_qs), u"$x$");
    EXPECT_EQ(stripLatexDelimiters(u"$a$ and $b$"_qs), u"a$ and $b");

    const QList<CalcItem> en = itemsIn("en");
    const auto shown = [&](const QList<CalcItem> &items, const QString &query) {
        QList<int> out;
        for (int i = 0; i < items.size(); ++i)
            if (matches(items[i], query))
                out << i + 1;
        return out;
    };
    // A query of blanks counts as no query and shows all the cards. In front of a word a blank is
    // taken literally, so " ohm" finds nothing although "ohm" finds two cards.
    EXPECT_EQ(shown(en, u"   "_qs).size(), 65);
    EXPECT_EQ(shown(en, u"ohm"_qs), (QList<int>{1, 2}));
    EXPECT_EQ(shown(en, u"OHM"_qs), (QList<int>{1, 2}));
    EXPECT_TRUE(shown(en, u" ohm"_qs).isEmpty());
    for (const char *code : {"en", "tr", "zh", "ar"}) {
        EXPECT_EQ(shown(itemsIn(code), u"0.906"_qs), (QList<int>{12, 17})) << code;
        EXPECT_EQ(shown(itemsIn(code), u"1.25"_qs), (QList<int>{11, 12, 17})) << code;
    }
    EXPECT_TRUE(shown(en, u"zzqqxx"_qs).isEmpty());
}

TEST(FormulaCatalogue, CopyTexts)
{
    CalcItem item{u"x"_qs, u"T"_qs, u"S"_qs, {{u"A"_qs, {u"a1"_qs, u"a2"_qs}}, {u"B"_qs, {u"b1"_qs, u""_qs}}}};
    // Line breaks stand between the texts and none is added at the end. The break after b1 comes
    // from the empty last line, which is kept; the id is left out.
    EXPECT_EQ(cardText(item), u"T\nS\nA\na1\na2\nB\nb1\n");
    EXPECT_EQ(sectionText(item.sections[0]), u"A\na1\na2");
}

using CatalogueScreen = ElectricScreenTest<CalcHomeScreen>;

TEST_F(CatalogueScreen, SearchFavouritesAndPages)
{
    platform::FakeClipboard clip;
    // Declared after clip, so it is destroyed first, while the clipboard it was given still
    // exists.
    platform::ScopedClipboard useClip(clip);
    EXPECT_EQ(screen->shownIds().size(), 65);
    // The search strip wears the app bar's colour under its title.
    auto *strip = screen->findChild<QWidget *>(u"searchStrip"_qs);
    auto *bar = screen->findChild<ui::AppBar *>();
    ASSERT_TRUE(strip && bar);
    EXPECT_EQ(strip->palette().color(QPalette::Window), bar->backgroundColor());
    type(u"Search"_qs, u"ohm"_qs);
    EXPECT_EQ(screen->shownIds(), (QStringList{u"ohm1"_qs, u"ohm2"_qs}));
    type(u"Search"_qs, u"zzqq"_qs);
    EXPECT_TRUE(shows(u"No results"_qs));

    type(u"Search"_qs, u"ohm"_qs);
    auto *tile = testing_ui::find<ui::ListTile>(screen, u"Ohm's Law II"_qs);
    ASSERT_NE(tile, nullptr);
    auto *heart = tile->findChild<ui::IconButton *>();
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(heart->isVisible());
    heart->click();
    EXPECT_EQ(screen->favorites(), QStringList{u"ohm2"_qs});

    std::unique_ptr<ui::ToolScreen> pushed;
    // The test plays the navigator: the lambda hands the pushed page to the unique_ptr. The detail
    // pointer below does not own the page and is valid only until the next push replaces it.
    QObject::connect(screen, &ui::ToolScreen::pushRequested, [&](ui::ToolScreen *page) { pushed.reset(page); });

    // The card page: the heart, the copy of the whole card and of a section.
    tile->click();
    auto *detail = qobject_cast<DetailScreen *>(pushed.get());
    ASSERT_NE(detail, nullptr);
    detail->resize(600, 900);
    detail->show();
    EXPECT_TRUE(detail->isFavorite());
    auto *detailHeart = testing_ui::find<ui::IconButton>(detail, u"Remove from favorites"_qs);
    ASSERT_NE(detailHeart, nullptr);
    // The card page and the catalogue must agree: this click also takes ohm2 out of the screen's
    // favourites. The button is relabelled, not replaced, so the pointer found under its old name
    // can be used again.
    detailHeart->click();
    EXPECT_FALSE(detail->isFavorite());
    EXPECT_TRUE(screen->favorites().isEmpty());
    EXPECT_EQ(detailHeart->label(), u"Add to favorites");
    detailHeart->click();
    detailHeart->click();
    EXPECT_TRUE(screen->favorites().isEmpty()); // twice leaves it as it was

    ASSERT_TRUE(testing_ui::press(detail, u"Share / Copy"_qs));
    EXPECT_EQ(clip.text(), u"Ohm's Law II\nR = ρ · (L / A)\nBasic\nR = ρ·L/A\nρ (copper) ≈ 1.68e-8 Ω·m\nTemperature\n"
                           u"R_T = R_20[1 + α(T−20°C)]  (Cu α≈0.00393/°C)");
    ASSERT_NE(ui::SnackBar::current(), nullptr);
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Copied");
    ASSERT_TRUE(testing_ui::press(detail, u"Copy summary"_qs));
    EXPECT_EQ(clip.text(), u"R = ρ · (L / A)");

    auto *section = detail->findChildren<ui::ExpansionTile *>().value(0);
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->isExpanded());
    section->header()->click();
    EXPECT_TRUE(section->isExpanded());
    EXPECT_TRUE(testing_ui::showsText(detail, u"ρ (copper) ≈ 1.68e-8 Ω·m"_qs));
    ASSERT_TRUE(testing_ui::press(detail, u"Copy"_qs));
    EXPECT_EQ(clip.text(), u"Basic\nR = ρ·L/A\nρ (copper) ≈ 1.68e-8 Ω·m");
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Section copied to clipboard");

    // A language switch changes the page's own labels, not the card's texts.
    setElectricLanguage(u"de"_qs);
    // The page keeps the card it was opened with. The German catalogue would typeset this line,
    // yet the English text has to remain.
    detail->retranslate();
    EXPECT_TRUE(testing_ui::showsText(detail, u"ρ (copper) ≈ 1.68e-8 Ω·m"_qs));
    EXPECT_NE(testing_ui::find<QAbstractButton>(detail, u"Kopieren"_qs), nullptr);
    // The section's button has texts of its own, not those of the other Copy buttons.
    for (const auto &[language, copy] : {std::pair{u"ar"_qs, u"نسخ التقرير"_qs}, std::pair{u"az"_qs, u"Köçür"_qs}}) {
        setElectricLanguage(language);
        detail->retranslate();
        EXPECT_NE(testing_ui::find<QAbstractButton>(detail, copy), nullptr) << qPrintable(language);
    }
}

TEST_F(CatalogueScreen, FavouritesPageFollowsTheSet)
{
    std::unique_ptr<ui::ToolScreen> pushed;
    QObject::connect(screen, &ui::ToolScreen::pushRequested, [&](ui::ToolScreen *page) { pushed.reset(page); });
    screen->toggleFav(u"guc"_qs);
    // guc is added before ohm1, so the order expected below can come only from the catalogue and
    // not from the order of adding.
    screen->toggleFav(u"ohm1"_qs);
    type(u"Search"_qs, u"zzqq"_qs); // hidden from the list, still favourites
    ASSERT_TRUE(testing_ui::press(screen, u"Favorites"_qs));
    auto *favorites = qobject_cast<FavoritesScreen *>(pushed.get());
    ASSERT_NE(favorites, nullptr);
    favorites->resize(600, 900);
    favorites->show();
    EXPECT_EQ(favorites->shownIds(), (QStringList{u"ohm1"_qs, u"guc"_qs})); // catalogue order
    // Each remove button names its formula: "Remove from favorites: …".
    ui::IconButton *remove = nullptr;
    for (auto *b : favorites->findChildren<ui::IconButton *>())
        if (!remove && testing_ui::accessibleName(b).startsWith(u"Remove from favorites: "_qs))
            remove = b;
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(favorites->shownIds(), QStringList{u"guc"_qs});
    // The set now changes behind the page, not through its own button; the page must have caught
    // up by the time it is shown again.
    screen->toggleFav(u"guc"_qs);
    favorites->hide();
    favorites->show(); // coming back from a card page
    EXPECT_TRUE(favorites->shownIds().isEmpty());
    EXPECT_TRUE(testing_ui::showsText(favorites, u"No favorites"_qs));

    setElectricLanguage(u"tr"_qs);
    screen->retranslate();
    EXPECT_TRUE(screen->favorites().isEmpty());
}

TEST(FormulaCatalogueLine, TheGermanCopperLineIsTypesetElsewherePlain)
{
    for (const QString &code : supportedLocaleCodes()) {
        setElectricLanguage(code);
        // The cards are built anew after each change of language, because existing ones keep their
        // texts. The page gets an empty callback, as no catalogue is there to hear about its
        // favourite.
        const QList<CalcItem> items = getCalcItems(AppLocalizations::of());
        DetailScreen page(items[1], false, [](const QString &) {});
        page.resize(600, 900);
        page.show();
        page.findChildren<ui::ExpansionTile *>().value(0)->header()->click();
        testing_ui::settle();
        const QString line = items[1].sections[0].lines[1];
        if (code == u"de") {
            // The raw text with its dollars must not appear. The formula is found by a flattened
            // reading instead, in which \rho_{\text{Kupfer}} becomes ρKupfer and 10^{-8} becomes
            // 10−8.
            EXPECT_FALSE(testing_ui::showsText(&page, line));
            QWidget *formula = testing_ui::findNamed(&page, u"ρKupfer ≈ 1.68 · 10−8 Ω · m"_qs, "QWidget");
            ASSERT_NE(formula, nullptr);
            EXPECT_TRUE(formula->isVisible());
            EXPECT_GT(formula->height(), 16);
        } else {
            EXPECT_TRUE(testing_ui::showsText(&page, line)) << code.toStdString();
        }
    }
    // This test has no fixture and the loop leaves the last language set, so Turkish is chosen
    // again for the tests that follow.
    setElectricLanguage(u"tr"_qs);
}
