/*
 * Exercises the material hub from its data load to the pages it opens: the sorted and filtered
 * list, the family choice, the details sheet and the way to the equivalent finder. Data is planted
 * before open, since that call builds the screen and starts the load; the tests then wait with
 * settle or waitUntil, because loads and rows can finish on later turns of the event loop. The
 * last two tests follow a long list as it fills in batches, one checking its order and the other
 * its row heights.
 */
#include "screens/metal/material_equivalent_finder_screen.h"
#include "screens/metal/metalurgy_hub_screen.h"

#include "material_screen_test.h"
#include "support/layout_check.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/controls/chip.h"
#include "ui/page/list_tile.h"
#include "ui/fields/text_field.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using metal::MetalFamily;
using testing_ui::settle;

namespace {

const QString kTr = u"assets/materials/materials_tr.json"_qs;
const QString kDe = u"assets/materials/materials_de.json"_qs;
const QString kEn = u"assets/materials/materials_en.json"_qs;

// The four entries cover the forms the reader takes: codes as flat keys, standards as an object
// with lists or a plain string, a family that is not known, a density of zero, and an entry with
// nothing but id and name.
QByteArray germanFile()
{
    QStringList notes;
    for (int i = 1; i <= 12; ++i)
        notes << u"\"n%1\""_qs.arg(i);
    return (uR"({"materials": [
        {"id": "a", "name": "Stahl B", "family": "Kohlenstoffstahl", "en": "S235JR", "aisi": "1015"},
        {"id": "b", "name": "edelstahl a", "family": "stainless",
         "standards": {"ISO": ["X5CrNi18-10"], "EN": ["1.4301"], "AISI": ["304"], "GB": "06Cr19Ni10"},
         "density_g_cm3": 7.85, "yield_mpa": 205.4, "magnetic": false, "notes": [)"_qs
            + notes.join(u',') + uR"(]},
        {"id": "c", "name": "Nur Zug", "family": "wood", "tensile_mpa": 310, "density": 0, "gb": "Q235"},
        {"id": "d", "name": "Nur Name"}
    ]})"_qs).toUtf8();
}

// Both one-entry files carry S235JR as the German file does, so one search text hits in each
// language and the name found tells which file is loaded.
const char *const kTurkishFile = R"({"materials": [{"name": "Türk çeliği", "family": "carbonSteel", "en": "S235JR"}]})";
const char *const kEnglishFile = R"({"materials": [{"name": "English steel", "family": "carbonSteel", "en": "S235JR"}]})";

QStringList names(const QList<metal::MaterialItem> &items)
{
    QStringList out;
    for (const metal::MaterialItem &m : items)
        out << m.name();
    return out;
}

// Notes each resize that leaves a shown row shorter than its lines need at its width.
class SqueezedRows : public QObject
{
public:
    // A filter on the application sees the events of all widgets, so rows created later need no
    // registration of their own.
    SqueezedRows() { qApp->installEventFilter(this); }
    ~SqueezedRows() override { qApp->removeEventFilter(this); }

    int count = 0;
    QStringList first; // the first few

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // False lets the event go on to its receiver, so watching changes nothing in the layout.
        if (event->type() != QEvent::Resize)
            return false;
        auto *tile = qobject_cast<ui::ListTile *>(watched);
        if (!tile || !tile->isVisible())
            return false;
        // A widget already has its new size when the resize event arrives, so height and width are
        // compared as laid out. The last condition counts each short row but admits text for
        // three: the fourth raises count to 4 and adds nothing.
        if (const int need = tile->heightForWidth(tile->width()); tile->height() < need && ++count <= 3)
            first << u"%1: %2 px of %3"_qs.arg(tile->title()).arg(tile->height()).arg(need);
        return false;
    }
};

class MetalurgyHubTest : public MaterialScreenTest<MetalurgyHubScreen>
{
protected:
    void SetUp() override
    {
        assets.plant(kDe, germanFile());
        assets.plant(kTr, kTurkishFile);
        assets.plant(kEn, kEnglishFile);
    }
    // The visible result rows.
    QList<ui::ListTile *> rows() const
    {
        // Visibility is asked relative to the screen, which leaves out rows hidden themselves or
        // by a parent inside it; the tests read the child order as the order of the list.
        QList<ui::ListTile *> out;
        for (ui::ListTile *t : screen->findChildren<ui::ListTile *>())
            if (t->isVisibleTo(screen.get()))
                out << t;
        return out;
    }
};

} // namespace

TEST_F(MetalurgyHubTest, LoadsTheLanguagesFileAndReloadsOnlyOnALanguageChange)
{
    open(u"de"_qs);
    EXPECT_EQ(assets.requested(), QStringList{kDe});
    EXPECT_FALSE(screen->isLoading());
    // Sorted without regard to case: with it, the lower-case edelstahl a would come last.
    EXPECT_EQ(names(screen->shownMaterials()),
              (QStringList{u"edelstahl a"_qs, u"Nur Name"_qs, u"Nur Zug"_qs, u"Stahl B"_qs}));
    EXPECT_EQ(rows().size(), 4);

    // Typing and rebuilding load nothing.
    screen->retranslate();
    type(u"S235"_qs);
    EXPECT_EQ(assets.requested(), QStringList{kDe});
    EXPECT_EQ(names(screen->shownMaterials()), QStringList{u"Stahl B"_qs});

    // Turkish reloads once, from the Turkish file; the search text applies to the new data.
    switchTo(u"tr"_qs);
    EXPECT_EQ(assets.requested(), (QStringList{kDe, kTr}));
    EXPECT_EQ(names(screen->shownMaterials()), QStringList{u"Türk çeliği"_qs});
    switchTo(u"tr"_qs);
    EXPECT_EQ(assets.requested().size(), 2);
}

TEST_F(MetalurgyHubTest, FamilyFilterSubtitlesAndClear)
{
    // Replaces the English file from SetUp, so the labels are English while the four German
    // entries are the data.
    assets.plant(kEn, germanFile());
    open(u"en"_qs);
    ASSERT_EQ(rows().size(), 4);
    // Subtitles: the family, then EN, AISI, DIN, ASTM, JIS, UNS designations (never GB or ISO).
    QStringList subtitles;
    for (ui::ListTile *t : rows())
        subtitles << t->title() + u" | "_qs + t->subtitle();
    // Kohlenstoffstahl is read as carbon steel, while wood and a missing family both become Other.
    // Nur Zug has a GB code alone, so its line ends after the family.
    EXPECT_EQ(subtitles, (QStringList{u"edelstahl a | Stainless steel • EN:1.4301 • AISI:304"_qs, u"Nur Name | Other"_qs,
                                      u"Nur Zug | Other"_qs, u"Stahl B | Carbon Steel • EN:S235JR • AISI:1015"_qs}));

    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Material family"_qs, u"Stainless steel"_qs));
    settle();
    EXPECT_EQ(screen->familyFilter(), MetalFamily::stainless);
    EXPECT_EQ(names(screen->shownMaterials()), QStringList{u"edelstahl a"_qs});

    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Material family"_qs, u"Titanium"_qs));
    settle();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"No match"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Try another keyword or remove the filter."_qs));

    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Material family"_qs, u"Other"_qs));
    type(u"zug"_qs);
    EXPECT_EQ(names(screen->shownMaterials()), QStringList{u"Nur Zug"_qs});
    // Clear empties the text and keeps the family: the two entries under Other come back, not all
    // four.
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Clear"_qs));
    settle();
    EXPECT_TRUE(search()->text().isEmpty());
    EXPECT_EQ(screen->familyFilter(), MetalFamily::unknown);
    EXPECT_EQ(names(screen->shownMaterials()), (QStringList{u"Nur Name"_qs, u"Nur Zug"_qs}));

    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Material family"_qs, u"All families"_qs));
    EXPECT_FALSE(screen->familyFilter().has_value());
    EXPECT_EQ(screen->shownMaterials().size(), 4);
}

TEST_F(MetalurgyHubTest, OnlyTheNewestLoadCounts)
{
    open(u"tr"_qs);
    ASSERT_FALSE(screen->isLoading());
    assets.setHeld(true);
    switchTo(u"de"_qs);
    EXPECT_TRUE(screen->isLoading());
    // While loading, neither the search field nor the filter shows.
    EXPECT_FALSE(search()->isVisibleTo(screen.get()));
    switchTo(u"en"_qs);
    ASSERT_EQ(assets.pending(), (QStringList{kDe, kEn}));

    // The older load ends first: nothing changes, the page still waits for the newer one.
    assets.release(0);
    settle();
    EXPECT_TRUE(screen->isLoading());
    // The Turkish data stays in the repo until the newest load delivers; the German result is
    // dropped.
    EXPECT_EQ(names(screen->repo().allMaterials()), QStringList{u"Türk çeliği"_qs});
    assets.release(0);
    settle();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(names(screen->shownMaterials()), QStringList{u"English steel"_qs});

    // The newer load ends first; the older one, ending later, changes nothing.
    switchTo(u"de"_qs);
    switchTo(u"tr"_qs);
    ASSERT_EQ(assets.pending(), (QStringList{kDe, kTr}));
    assets.release(1);
    settle();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(names(screen->shownMaterials()), QStringList{u"Türk çeliği"_qs});
    assets.release(0);
    settle();
    EXPECT_FALSE(screen->isLoading());
    // A dropped load must leave no error text and must not change the loaded language either.
    EXPECT_TRUE(screen->errorText().isEmpty());
    EXPECT_EQ(names(screen->repo().allMaterials()), QStringList{u"Türk çeliği"_qs});
    EXPECT_EQ(screen->loadedLanguage(), u"tr"_qs);
}

TEST_F(MetalurgyHubTest, DetailsSheetShowsWhatTheMaterialHas)
{
    assets.plant(kEn, germanFile());
    open(u"en"_qs);
    // Opens the sheet for the shown material of that name and returns what it displays: visible
    // texts first, then chips, then buttons, the last two with a prefix. A name that is not shown
    // gives an empty list, which fails the comparison.
    const auto sheetTexts = [this](const QString &name) {
        for (const metal::MaterialItem &m : screen->shownMaterials())
            if (m.name() == name) {
                ui::BottomSheet *sheet = screen->openDetails(m);
                settle();
                QStringList texts = testing_ui::visibleTexts(sheet);
                for (ui::Chip *chip : sheet->findChildren<ui::Chip *>())
                    texts << u"chip "_qs + chip->label();
                for (QAbstractButton *b : sheet->findChildren<QAbstractButton *>())
                    if (!qobject_cast<ui::Chip *>(b))
                        texts << u"button "_qs + testing_ui::accessibleName(b);
                return texts;
            }
        return QStringList();
    };
    // Standards come in alphabetical order here, unlike the subtitles of the rows, and GB and ISO
    // are included. The yield of 205.4 is shown as a whole number, the density keeps a point, and
    // the notes end at the tenth of twelve.
    EXPECT_EQ(sheetTexts(u"edelstahl a"_qs),
              (QStringList{u"edelstahl a"_qs, u"Standards"_qs, u"AISI: 304"_qs, u"EN: 1.4301"_qs, u"GB: 06Cr19Ni10"_qs,
                           u"ISO: X5CrNi18-10"_qs, u"Mechanical"_qs, u"Yield: 205 MPa"_qs, u"Notes"_qs, u"• n1"_qs,
                           u"• n2"_qs, u"• n3"_qs, u"• n4"_qs, u"• n5"_qs, u"• n6"_qs, u"• n7"_qs, u"• n8"_qs, u"• n9"_qs,
                           u"• n10"_qs, u"chip Stainless steel"_qs, u"chip ρ 7.85 g/cm³"_qs, u"chip Non-magnetic"_qs,
                           u"button Close"_qs, u"button Equivalent finder"_qs}));
    // A density of 0 counts as absent and gives no chip; the heading Mechanical needs just one of
    // its values.
    EXPECT_EQ(sheetTexts(u"Nur Zug"_qs),
              (QStringList{u"Nur Zug"_qs, u"Standards"_qs, u"GB: Q235"_qs, u"Mechanical"_qs, u"Tensile: 310 MPa"_qs,
                           u"chip Other"_qs, u"chip Non-magnetic"_qs, u"button Close"_qs, u"button Equivalent finder"_qs}));
    // Without standards, strengths or notes their headings are gone too; a missing magnetic key
    // reads as non-magnetic.
    EXPECT_EQ(sheetTexts(u"Nur Name"_qs), (QStringList{u"Nur Name"_qs, u"chip Other"_qs, u"chip Non-magnetic"_qs,
                                                        u"button Close"_qs, u"button Equivalent finder"_qs}));

    // The close button closes the sheet; a row opens it; its finder button opens an empty finder.
    ui::ModalLayer *layer = ui::ModalLayer::top(screen->window());
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(testing_ui::press(layer, u"Close"_qs));
    settle();
    // Three sheets were opened above and one was closed, so finding no layer means that a new
    // sheet replaces the one before.
    EXPECT_EQ(ui::ModalLayer::top(screen->window()), nullptr);
    QTest::mouseClick(rows().at(0), Qt::LeftButton);
    settle();
    layer = ui::ModalLayer::top(screen->window());
    ASSERT_NE(qobject_cast<ui::BottomSheet *>(layer), nullptr);
    EXPECT_EQ(qobject_cast<ui::BottomSheet *>(layer)->heightFraction(), 0.72);
    // Takes the place of the navigation that would receive the page: pushed owns it, and a later
    // page or a reset deletes the earlier one.
    std::unique_ptr<ui::ToolScreen> pushed;
    QObject::connect(screen.get(), &ui::ToolScreen::pushRequested, screen.get(),
                     [&](ui::ToolScreen *page) { pushed.reset(page); });
    ASSERT_TRUE(testing_ui::press(layer, u"Equivalent finder"_qs));
    settle();
    EXPECT_EQ(ui::ModalLayer::top(screen->window()), nullptr);
    auto *finder = qobject_cast<MaterialEquivalentFinderScreen *>(pushed.get());
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->searchField()->text().isEmpty());
    EXPECT_FALSE(finder->selected().has_value());

    // The button beside the search field opens one too, without the hub's search text.
    pushed.reset();
    type(u"stahl"_qs);
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Find equivalent"_qs));
    // pushed was emptied before this press, so a page found here is the one the press opened.
    finder = qobject_cast<MaterialEquivalentFinderScreen *>(pushed.get());
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->searchField()->text().isEmpty());
}

TEST_F(MetalurgyHubTest, SheetTextsFollowTheLanguage)
{
    open(u"en"_qs);
    // The sheet stays open during the switch below; switchTo calls retranslate on the screen, not
    // on the sheet.
    ui::BottomSheet *sheet = screen->openDetails(screen->shownMaterials().at(0));
    settle();
    EXPECT_TRUE(testing_ui::showsText(sheet, u"Standards"_qs));
    switchTo(u"de"_qs);
    EXPECT_FALSE(testing_ui::showsText(sheet, u"Standards"_qs));
    EXPECT_TRUE(testing_ui::showsText(sheet, AppLocalizations::of().metal_standards_section()));
    // The sheet still shows the material as it was tapped.
    EXPECT_TRUE(testing_ui::showsText(sheet, u"English steel"_qs));
}

// A long list shows its first screenful with the page and the rest once it is painted: every
// row in order, each opening its own material, and a search refills them all.
TEST_F(MetalurgyHubTest, LongListsShowEveryRowOnceThePageIsPainted)
{
    QStringList entries;
    // Three padded digits make the sorted order equal the number order, so the row at index i must
    // be titled with i.
    for (int i = 0; i < 90; ++i)
        entries << u"{\"id\": \"m%1\", \"name\": \"Steel %2\", \"family\": \"carbonSteel\"}"_qs.arg(i).arg(i, 3, 10,
                                                                                                          QChar(u'0'));
    assets.plant(kEn, (u"{\"materials\": ["_qs + entries.join(u',') + u"]}"_qs).toUtf8());
    open(u"en"_qs);
    ASSERT_TRUE(testing_ui::waitUntil([this] { return rows().size() == 90; })) << rows().size();
    for (int i : {0, 23, 24, 89})
        EXPECT_EQ(rows().at(i)->title(), u"Steel %1"_qs.arg(i, 3, 10, QChar(u'0'))) << i;
    QTest::mouseClick(rows().at(80), Qt::LeftButton);
    settle();
    auto *sheet = qobject_cast<ui::BottomSheet *>(ui::ModalLayer::top(screen->window()));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(testing_ui::showsText(sheet, u"Steel 080"_qs));
    sheet->dismiss();
    settle();
    type(u"Steel 08"_qs);
    // The text matches Steel 080 to Steel 089, thus ten rows.
    EXPECT_EQ(rows().size(), 10);
    // Clear refills the first rows at once, the rest a batch per turn after that frame.
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Clear"_qs));
    // No settle follows the press: it could let the remaining batches run, and the half-filled
    // state checked here would be gone. The ten rows of the search are the least that may show.
    EXPECT_LT(rows().size(), 90);
    EXPECT_GE(rows().size(), 10);
    ASSERT_TRUE(testing_ui::waitUntil([this] { return rows().size() == 90; })) << rows().size();
    for (int i : {0, 9, 10, 89})
        EXPECT_EQ(rows().at(i)->title(), u"Steel %1"_qs.arg(i, 3, 10, QChar(u'0'))) << i;
}

// The database's own rows where their lines wrap or take a taller fallback font: as the list
// fills a batch at a time, every row is laid out at its lines' whole height, and at rest every
// shown row's labels fit in it. (A batch laid out in the list's old height squeezed every row
// above it, cutting its last line, until the scroll area grew the list.)
TEST_F(MetalurgyHubTest, RowsShowEveryLineAsTheListFills)
{
    struct Case
    {
        const char16_t *language;
        int width;
    };
    for (const Case &c : {Case{u"zh", 360}, Case{u"ar", 360}, Case{u"en", 1400}}) {
        const QString language = QString::fromUtf16(c.language);
        SCOPED_TRACE(qPrintable(u"%1 at %2 px"_qs.arg(language).arg(c.width)));
        const QString path = u"assets/materials/materials_%1.json"_qs.arg(language);
        // Reads the application's own data from the Qt resource and plants it under the same path,
        // since the screen reads the planted assets; for English it replaces the small file from
        // SetUp.
        QFile file(u":/"_qs + path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        assets.plant(path, file.readAll());
        // Must exist before open, so that it sees the rows' first resizes, and ends with the loop
        // pass, so that each case counts from zero.
        SqueezedRows squeezed;
        open(language, QSize(c.width, 800));
        ASSERT_GT(screen->shownMaterials().size(), 100);
        ASSERT_TRUE(testing_ui::waitUntil([this] { return rows().size() == screen->shownMaterials().size(); }))
            << rows().size();
        settle();
        EXPECT_EQ(squeezed.count, 0) << qPrintable(squeezed.first.join(u"; "_qs));
        QStringList cuts;
        for (ui::ListTile *tile : rows())
            for (const QLabel *label : tile->findChildren<QLabel *>())
                if (label->isVisibleTo(tile))
                    if (const QString cut = testing_ui::labelCut(label); !cut.isEmpty())
                        cuts << tile->title() + u": "_qs + cut;
        EXPECT_EQ(cuts, QStringList());
    }
}
