/*
 * Drives the equivalent finder screen through its search field and checks which material it
 * selects, which chips it shows and what a language change does to both. The fixture plants three
 * small data files, a test opens the screen in one language, and typing, chip clicks, language
 * switches and held loads then change its state. The files name different materials for the code
 * 304, so the selected name also tells which file was loaded. The last test calls the static
 * helpers without a screen.
 */
#include "screens/metal/material_equivalent_finder_screen.h"

#include "material_screen_test.h"
#include "ui/controls/chip.h"
#include "ui/fields/text_field.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using testing_ui::settle;

namespace {

const QString kTr = u"assets/materials/materials_tr.json"_qs;
const QString kDe = u"assets/materials/materials_de.json"_qs;
const QString kEn = u"assets/materials/materials_en.json"_qs;

// Each entry serves one case: the first repeats codes across its standards and aliases, the second
// bears a name that is also an alias of the first, and the third has more designations than the
// screen shows.
QByteArray englishFile()
{
    QStringList many;
    // Two padded digits give D00 to D29, so text order and number order agree.
    for (int i = 0; i < 30; ++i)
        many << u"\"D%1\""_qs.arg(i, 2, 10, QChar(u'0'));
    return (uR"({"materials": [
        {"name": "AISI 304", "family": "stainless", "aliases": ["304", " 18/8 ", "S235JR"], "density": 7.9,
         "standards": {"EN": ["1.4301", "X5CrNi18-10"], "AISI": ["304"], "DIN": ["1.4301"]},
         "notes": ["n1", "n2", "n3", "n4", "n5", "n6", "n7"]},
        {"name": "S235JR", "family": "carbonSteel", "en": "S235JR", "magnetic": true},
        {"name": "Many", "family": "unknown", "density_g_cm3": 8, "aliases": ["ab", "AB"], "iso": [)"_qs
            + many.join(u',') + uR"(]}
    ]})"_qs).toUtf8();
}

const char *const kTurkishFile = R"({"materials": [{"name": "Türk 304", "family": "paslanmaz çelik", "aisi": "304"}]})";
const char *const kGermanFile = R"({"materials": [{"name": "Deutsch 304", "family": "edelstahl", "aisi": "304"}]})";

class FinderTest : public MaterialScreenTest<MaterialEquivalentFinderScreen>
{
protected:
    void SetUp() override
    {
        assets.plant(kEn, englishFile());
        assets.plant(kTr, kTurkishFile);
        assets.plant(kDe, kGermanFile);
    }
    QString selectedName() const { return screen->selected() ? screen->selected()->name() : QString(); }
    QStringList chipLabels() const
    {
        QStringList out;
        for (ui::Chip *c : screen->equivalentChips())
            out << c->label();
        return out;
    }
    // The chips that are not equivalents: family, density and magnetism, in the order of the child
    // list. Hidden ones are left out, so a missing density shows as a shorter list.
    QStringList factChips() const
    {
        QStringList out;
        for (ui::Chip *c : screen->findChildren<ui::Chip *>())
            if (c->isVisibleTo(screen.get()) && !screen->equivalentChips().contains(c))
                out << c->label();
        return out;
    }
    bool showsEmptyState() const
    {
        return testing_ui::showsText(screen.get(), u"Type a code"_qs)
               && testing_ui::showsText(screen.get(), u"Ex: 304, 1.4404, X5CrNi, 42CrMo4, GG25, 6061…"_qs);
    }

};

} // namespace

TEST_F(FinderTest, ShowsTheBestMatchWithItsEquivalents)
{
    open(u"en"_qs);
    EXPECT_TRUE(showsEmptyState());
    for (const QString &nothing : {u"   "_qs, u"titanium"_qs}) {
        type(nothing);
        EXPECT_FALSE(screen->selected().has_value()) << nothing.toStdString();
        EXPECT_TRUE(showsEmptyState()) << nothing.toStdString();
    }

    type(u"304"_qs);
    EXPECT_EQ(selectedName(), u"AISI 304"_qs);
    EXPECT_FALSE(showsEmptyState());
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Equivalents"_qs));
    // The entry has no magnetic key, which reads as non-magnetic, and the density takes two
    // decimals and a comma even in English.
    EXPECT_EQ(factChips(), (QStringList{u"Stainless Steel"_qs, u"ρ 7,90 g/cm³"_qs, u"Non-magnetic"_qs}));
    // Each designation once (1.4301 is under EN and DIN, 304 under AISI and among the aliases).
    EXPECT_EQ(chipLabels(), (QStringList{u"1.4301"_qs, u"18/8"_qs, u"304"_qs, u"AISI 304"_qs, u"S235JR"_qs,
                                         u"X5CrNi18-10"_qs}));
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Field Note"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"• n6"_qs));
    // The entry has seven notes and the card stops after six.
    EXPECT_FALSE(testing_ui::showsText(screen.get(), u"• n7"_qs));
    EXPECT_TRUE(testing_ui::showsText(
        screen.get(), u"Note: Equivalents are based on search logic; exact matches depend on specific standards and certificates."_qs));
}

TEST_F(FinderTest, AChipSearchesForItsDesignation)
{
    open(u"en"_qs);
    // In the English file only AISI 304 carries 18/8, so the later change of selection has to come
    // from the chip.
    type(u"18/8"_qs);
    ASSERT_EQ(selectedName(), u"AISI 304"_qs);
    ui::Chip *chip = nullptr;
    for (ui::Chip *c : screen->equivalentChips())
        if (c->label() == u"S235JR")
            chip = c;
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    settle();
    EXPECT_EQ(screen->searchField()->text(), u"S235JR"_qs);
    EXPECT_EQ(screen->searchField()->edit()->cursorPosition(), 6);
    EXPECT_FALSE(screen->searchField()->edit()->hasSelectedText());
    // The name "S235JR" outranks the alias of AISI 304.
    EXPECT_EQ(selectedName(), u"S235JR"_qs);
    EXPECT_EQ(factChips(), (QStringList{u"Carbon Steel"_qs, u"Magnetic"_qs}));
    EXPECT_FALSE(testing_ui::showsText(screen.get(), u"Field Note"_qs));
}

TEST_F(FinderTest, AtMostThirtyChipsInCaseSensitiveOrderOfFirstSight)
{
    open(u"en"_qs);
    type(u"many"_qs);
    ASSERT_EQ(selectedName(), u"Many"_qs);
    // density_g_cm3 is read as well as the density key of the first entry, and the family unknown
    // is shown as Other.
    EXPECT_EQ(factChips(), (QStringList{u"Other"_qs, u"ρ 8,00 g/cm³"_qs, u"Non-magnetic"_qs}));
    const QStringList chips = chipLabels();
    ASSERT_EQ(chips.size(), 30);
    // 33 distinct texts: "ab" and "AB" both stay, sorted without regard to case.
    EXPECT_TRUE(chips.contains(u"ab"_qs) && chips.contains(u"AB"_qs));
    EXPECT_EQ(chips.mid(0, 2), (QStringList{u"ab"_qs, u"AB"_qs}));
    EXPECT_EQ(chips.at(2), u"D00"_qs);
    // Two aliases and D00 to D27 fill the 30 places; D28, D29 and Many fall off the end.
    EXPECT_EQ(chips.last(), u"D27"_qs);
    // The limit belongs to the chips: the helper still returns 30 iso codes, two aliases and the
    // name.
    EXPECT_EQ(MaterialEquivalentFinderScreen::equivalents(*screen->selected()).size(), 33);
}

TEST_F(FinderTest, ALanguageChangeSearchesTheSameTextInTheNewData)
{
    open(u"en"_qs);
    type(u"304"_qs);
    ASSERT_EQ(selectedName(), u"AISI 304"_qs);
    switchTo(u"de"_qs);
    EXPECT_EQ(selectedName(), u"Deutsch 304"_qs);
    EXPECT_EQ(screen->searchField()->text(), u"304"_qs);
    // Only the English file has 18/8, so the text finds nothing in German, a match again in
    // English and nothing in Turkish.
    type(u"18/8"_qs);
    EXPECT_FALSE(screen->selected().has_value());
    switchTo(u"en"_qs);
    EXPECT_EQ(selectedName(), u"AISI 304"_qs);
    switchTo(u"tr"_qs);
    EXPECT_FALSE(screen->selected().has_value());
    // Typing requests nothing, while each switch does, and going back to English reads its file a
    // second time.
    EXPECT_EQ(assets.requested(), (QStringList{kEn, kDe, kEn, kTr}));
}

TEST_F(FinderTest, OnlyTheNewestLoadSelects)
{
    open(u"en"_qs);
    type(u"304"_qs);
    // Holding starts after the first load has ended, so the English selection exists before the
    // switches below leave two loads waiting.
    assets.setHeld(true);
    switchTo(u"de"_qs);
    // While loading, neither the field nor the card shows.
    EXPECT_TRUE(screen->isLoading());
    EXPECT_FALSE(screen->searchField()->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->selected().has_value());
    switchTo(u"tr"_qs);
    ASSERT_EQ(assets.pending(), (QStringList{kDe, kTr}));

    // The older load ends first: no selection, still loading.
    assets.release(0);
    settle();
    EXPECT_TRUE(screen->isLoading());
    EXPECT_FALSE(screen->selected().has_value());
    // The released load has left the pending list, so index 0 is now the Turkish one.
    assets.release(0);
    settle();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(selectedName(), u"Türk 304"_qs);

    // The newer load ends first; the older one, ending later, selects nothing.
    switchTo(u"de"_qs);
    switchTo(u"en"_qs);
    ASSERT_EQ(assets.pending(), (QStringList{kDe, kEn}));
    assets.release(1);
    settle();
    EXPECT_EQ(selectedName(), u"AISI 304"_qs);
    assets.release(0);
    settle();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(selectedName(), u"AISI 304"_qs);
    // Three entries mean the English data is still in place; the German file has one.
    EXPECT_EQ(screen->repo().allMaterials().size(), 3);
    EXPECT_TRUE(screen->searchField()->isVisibleTo(screen.get()));
}

TEST(FinderParts, DesignationsAndDensity)
{
    const std::optional<core::json::Value> p = core::json::parse(
        uR"({"name": " Name ", "aliases": ["a", "1.4301"], "standards": {"EN": ["1.4301", "b"], "DIN": ["1.4301"]}})"_qs);
    ASSERT_TRUE(p.has_value());
    const metal::MaterialItem m = metal::MaterialItem::fromJson(*p);
    // The flat list keeps the repeat and takes EN before DIN; equivalents removes repeats, trims
    // the name and sorts without regard to case, which puts Name after b.
    EXPECT_EQ(MaterialEquivalentFinderScreen::standardsFlat(m), (QStringList{u"1.4301"_qs, u"b"_qs, u"1.4301"_qs}));
    EXPECT_EQ(MaterialEquivalentFinderScreen::equivalents(m), (QStringList{u"1.4301"_qs, u"a"_qs, u"b"_qs, u"Name"_qs}));
    EXPECT_EQ(MaterialEquivalentFinderScreen::densityText(7.85), u"ρ 7,85 g/cm³"_qs);
    EXPECT_EQ(MaterialEquivalentFinderScreen::densityText(2.705), u"ρ 2,71 g/cm³"_qs);
}
