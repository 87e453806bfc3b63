#include "screens/process/chemical_density_table.h"
#include "screens/process/chemical_density_table_screen.h"

#include "core/decimal_text.h"
#include "platform/clipboard.h"
#include "process_test_support.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>

#include <cmath>

using namespace chem_density;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

const std::vector<TempRho> &water()
{
    static const std::vector<TempRho> points = getChemicals(AppLocalizations::of())[0].points;
    return points;
}

QStringList temperatures(const std::vector<TempRho> &rows)
{
    QStringList out;
    for (const TempRho &r : rows)
        out << core::toFixed(r.t, 1);
    return out;
}

} // namespace

// The last nine: two product names read the same in every language; the others are in the
// page's language, the Turkish names in Turkish only.
TEST(ChemicalDensityModel, TheLastNamesAreInThePagesLanguage)
{
    const QStringList turkish{u"Kompresör Yağı (ISO VG 46/68)"_qs, u"Fit / LGO (Light Gas Oil)"_qs,
                              u"Jet A-1 (Uçak Yakıtı / Kerosen)"_qs, u"Propilen (Sıvı Faz)"_qs,
                              u"Saf Kostik (Erimiş NaOH)"_qs,      u"Sulu Kostik (%20 NaOH)"_qs,
                              u"Sulu Kostik (%30 NaOH)"_qs,        u"Sulu Kostik (%50 NaOH)"_qs,
                              u"MGO (Marine Gas Oil)"_qs};
    for (const char16_t *lang : {u"tr", u"en", u"de", u"zh", u"ar"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        process_test::setLanguage(QString::fromUtf16(lang));
        const std::vector<Chemical> chemicals = getChemicals(AppLocalizations::of());
        ASSERT_EQ(chemicals.size(), 39u);
        QStringList names;
        for (std::size_t i = 30; i < chemicals.size(); ++i)
            names << chemicals[i].name;
        EXPECT_EQ(names[1], turkish[1]);
        EXPECT_EQ(names[8], turkish[8]);
        if (QString::fromUtf16(lang) == u"tr") {
            EXPECT_EQ(names, turkish);
            continue;
        }
        for (const QString &word : {u"Kompresör"_qs, u"Uçak"_qs, u"Sıvı"_qs, u"Kostik"_qs})
            for (const QString &name : names)
                EXPECT_FALSE(name.contains(word)) << name.toStdString();
        if (QString::fromUtf16(lang) == u"en") {
            EXPECT_EQ(names[5], u"Aqueous Caustic (20% NaOH)"_qs);
        }
    }
    process_test::setLanguage(u"tr"_qs);
}

TEST(ChemicalDensityModel, InterpolatesAndHoldsTheEndValues)
{
    const std::vector<Chemical> chemicals = getChemicals(AppLocalizations::of());
    ASSERT_EQ(chemicals.size(), 39u);
    EXPECT_EQ(chemicals[34].name, AppLocalizations::of().chem_caustic_molten());
    EXPECT_NEAR(rhoAt(water(), 50), 987.71, 1e-9);
    EXPECT_DOUBLE_EQ(rhoAt(water(), 4), 1000);
    EXPECT_NEAR(rhoAt(water(), 2), 999.92, 1e-9);
    EXPECT_DOUBLE_EQ(rhoAt(water(), -10), 999.84);
    EXPECT_DOUBLE_EQ(rhoAt(water(), 180), 958.4);
    EXPECT_TRUE(std::isnan(rhoAt(water(), std::nan(""))));
    EXPECT_TRUE(std::isnan(rhoAt({}, 20)));
    EXPECT_DOUBLE_EQ(rhoAt(chemicals[21].points, 5), 2070);
    // Unordered points are sorted first; two at the same temperature give the lower pair's value.
    EXPECT_DOUBLE_EQ(rhoAt({{20, 2}, {0, 0}}, 10), 1);
    EXPECT_DOUBLE_EQ(rhoAt({{0, 0}, {10, 5}, {10, 9}, {20, 9}}, 10), 5);
    EXPECT_DOUBLE_EQ(rhoAt({{0, 0}, {1e-10, 5}, {20, 9}}, 5e-11), 0);
}

TEST(ChemicalDensityModel, TablesSampleTheRangeFromTheStepIndex)
{
    EXPECT_EQ(buildTable(water(), 0, 250, 10).size(), 26u);
    EXPECT_EQ(buildTable(water(), -50, 250, 0.1).size(), 3001u);
    EXPECT_EQ(core::toFixed(buildTable(water(), -50, 250, 0.1).back().t, 1), u"250.0");
    EXPECT_EQ(temperatures(buildTable(water(), 0, 25, 10)), (QStringList{u"0.0"_qs, u"10.0"_qs, u"20.0"_qs, u"30.0"_qs}));
    EXPECT_EQ(temperatures(buildTable(water(), 0, 24, 10)), (QStringList{u"0.0"_qs, u"10.0"_qs, u"20.0"_qs}));
    EXPECT_EQ(temperatures(buildTable(water(), 100, 100, 10)), (QStringList{u"100.0"_qs, u"110.0"_qs}));
    EXPECT_EQ(temperatures(buildTable(water(), 250, 0, 10)), temperatures(buildTable(water(), 0, 250, 10)));
    EXPECT_DOUBLE_EQ(buildTable(water(), 0, 250, 10)[12].rho, 958.4);

    struct Case
    {
        const char16_t *lo, *hi, *step;
        double tMin, tMax, s;
    };
    const Case cases[] = {
        {u"300", u"-100", u"10", 250, -50, 10}, {u"0", u"250", u"0", 0, 250, 0.1},
        {u"0", u"250", u"-5", 0, 250, 0.1},     {u"0", u"250", u"500", 0, 250, 100},
        {u"0", u"250", u"abc", 0, 250, 10},     {u"12,5", u"", u"", 12.5, 250, 10},
        {u"", u"NaN", u"NaN", 0, 250, 100},     {u"-1e400", u"1e400", u"1e400", -50, 250, 100},
    };
    for (const Case &c : cases) {
        const Range r = readRange(QString::fromUtf16(c.lo), QString::fromUtf16(c.hi), QString::fromUtf16(c.step));
        EXPECT_DOUBLE_EQ(r.tMin, c.tMin) << qPrintable(QString::fromUtf16(c.lo));
        EXPECT_DOUBLE_EQ(r.tMax, c.tMax) << qPrintable(QString::fromUtf16(c.hi));
        EXPECT_DOUBLE_EQ(r.step, c.s) << qPrintable(QString::fromUtf16(c.step));
    }
    EXPECT_EQ(temperatures(buildTable(water(), 0, 250, 100)),
              (QStringList{u"0.0"_qs, u"100.0"_qs, u"200.0"_qs, u"300.0"_qs}));

    EXPECT_EQ(toCsv({}), u"Temp_C,Rho_kg_m3\n");
    EXPECT_EQ(toCsv({{1, std::nan("")}}), u"Temp_C,Rho_kg_m3\n1.0,NaN\n");
}

using ChemicalDensityScreenTest = process_test::ScreenTest<ChemicalDensityTableScreen>;

TEST_F(ChemicalDensityScreenTest, OpensWithTheWaterTableAndCopiesItAsCsv)
{
    ASSERT_EQ(screen->rows().size(), 26u);
    auto *table = screen->findChild<QTableView *>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->rowCount(), 26);
    EXPECT_EQ(table->model()->index(25, 1).data().toString(), u"958.400");
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), u"Temperature (°C)");

    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    ASSERT_TRUE(press(screen, u"Copy CSV"_qs));
    const QString csv = clipboard.text();
    EXPECT_TRUE(csv.startsWith(u"Temp_C,Rho_kg_m3\n0.0,999.840\n10.0,999.700\n20.0,998.210\n"_qs));
    EXPECT_TRUE(csv.endsWith(u"\n250.0,958.400\n"_qs));
    EXPECT_EQ(csv.count(u'\n'), 27);
    EXPECT_EQ(process_test::takeSnack(), u"CSV copied to clipboard.");

    // Typing alone changes nothing; Enter builds the table, the fields keep what was typed.
    typeInto(screen, u"Tmin (°C)"_qs, u"300"_qs);
    typeInto(screen, u"Tmax (°C)"_qs, u"-100"_qs);
    EXPECT_EQ(screen->rows().size(), 26u);
    QTest::keyClick(edit(u"Tmax (°C)"_qs), Qt::Key_Return);
    EXPECT_EQ(screen->rows().size(), 31u);
    EXPECT_DOUBLE_EQ(screen->rows().front().t, -50);
    EXPECT_EQ(edit(u"Tmin (°C)"_qs)->text(), u"300");

    // A new chemical recalculates at once; the names follow the language.
    ASSERT_TRUE(testing_ui::choose(screen, u"Chemical"_qs, AppLocalizations::of().chem_caustic_molten()));
    for (const TempRho &r : screen->rows())
        EXPECT_EQ(core::toFixed(r.rho, 3), u"1770.000");
    switchLanguage(u"de"_qs);
    EXPECT_TRUE(testing_ui::choose(screen, AppLocalizations::of().chem_msg_2(), AppLocalizations::of().chem_msg_13()));
    EXPECT_DOUBLE_EQ(screen->rows().back().rho, 770);
}

// The table is one Tab stop: Tab leaves it for the next control and Shift+Tab goes back before
// it, while the arrows move through its cells.
TEST_F(ChemicalDensityScreenTest, TabLeavesTheTableAndTheArrowsMoveInside)
{
    QApplication::setActiveWindow(screen);
    auto *table = screen->findChild<QTableView *>();
    ASSERT_TRUE(table);
    table->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(table->hasFocus());
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex(), table->model()->index(2, 1));
    EXPECT_TRUE(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_FALSE(table->hasFocus()) << "Tab stays in the table";
    QWidget *after = QApplication::focusWidget();
    ASSERT_TRUE(after && screen->isAncestorOf(after));
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Backtab);
    EXPECT_FALSE(table->hasFocus()) << "Shift+Tab stays in the table";
    EXPECT_EQ(table->currentIndex(), table->model()->index(2, 1));
}

// At a phone's width each heading is drawn whole, wrapped onto a second line where its column is
// too narrow for it, the header as tall as its lines; in the languages of the longest headings.
TEST_F(ChemicalDensityScreenTest, HeadingsWrapInsteadOfLosingTheirUnits)
{
    screen->resize(360, 800);
    for (const QString &language : {u"ru"_qs, u"de"_qs, u"ar"_qs}) {
        switchLanguage(language);
        testing_ui::settle();
        auto *table = screen->findChild<QTableView *>();
        ASSERT_TRUE(table);
        QHeaderView *header = table->horizontalHeader();
        EXPECT_EQ(header->textElideMode(), Qt::ElideNone);
        QFont bold = header->font();
        bold.setBold(true);
        for (int i = 0; i < header->count(); ++i) {
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.section = i;
            opt.rect = QRect(0, 0, header->sectionSize(i), header->height());
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
            const QString text = table->model()->headerData(i, Qt::Horizontal).toString();
            const QRect needed = QFontMetrics(bold).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                                 Qt::TextWordWrap | Qt::AlignCenter, text);
            EXPECT_LE(needed.width(), room.width()) << language.toStdString() << ": " << text.toStdString();
            EXPECT_LE(needed.height(), room.height()) << language.toStdString() << ": " << text.toStdString();
        }
    }
}

// The chooser is 320 wide where the page has the room and shrinks with a narrower one, so the page
// lets the window be narrower than the chooser and its margins.
TEST_F(ChemicalDensityScreenTest, TheChooserShrinksWithThePage)
{
    QComboBox *combo = testing_ui::find<QComboBox>(screen, u"Chemical"_qs);
    ASSERT_TRUE(combo);
    QWidget *chooser = combo->parentWidget();
    EXPECT_LT(screen->minimumSizeHint().width(), 320);
    for (const int width : {800, 360, 340, 300, 280}) {
        screen->resize(width, 900);
        testing_ui::settle();
        const int room = chooser->parentWidget()->contentsRect().width();
        EXPECT_EQ(chooser->width(), std::min(320, room)) << width;
        EXPECT_LE(chooser->mapTo(screen, QPoint(chooser->width(), 0)).x(), width) << width;
    }
}

// On a window too low for the controls, the information line and a few rows of the table the
// page scrolls: nothing is squeezed under the information line. On a tall one the table fills
// the rest of the page and the page itself does not scroll.
TEST_F(ChemicalDensityScreenTest, ALowWindowScrollsThePageInsteadOfSqueezingIt)
{
    const struct
    {
        int width;
        int height;
        bool scrolls;
    } cases[] = {{320, 420, true}, {360, 480, true}, {800, 900, false}};
    for (const auto &c : cases) {
        screen->resize(c.width, c.height);
        testing_ui::settle();
        auto *table = screen->findChild<QTableView *>();
        ASSERT_TRUE(table);
        auto *area = screen->findChild<QScrollArea *>();
        ASSERT_TRUE(area);
        EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, c.scrolls) << c.width << 'x' << c.height;
        // Every control keeps the height it asks for, and the table stands below them all.
        int lowest = 0;
        for (QWidget *w : std::initializer_list<QWidget *>{testing_ui::find<QComboBox>(screen, u"Chemical"_qs),
                                                           testing_ui::find<QLineEdit>(screen, u"Step (°C)"_qs)}) {
            ASSERT_TRUE(w);
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << c.width << 'x' << c.height;
            lowest = std::max(lowest, w->mapTo(area->widget(), QPoint(0, w->height())).y());
        }
        const int tableTop = table->mapTo(area->widget(), QPoint()).y();
        EXPECT_GT(tableTop, lowest) << c.width << 'x' << c.height;
        EXPECT_GE(table->height(), table->horizontalHeader()->height() + 4 * table->verticalHeader()->defaultSectionSize())
            << c.width << 'x' << c.height;
    }
}

// The copy action stays in the toolbar beside the title at every width in every language: the
// title scales down and takes two lines first, drawn whole.
TEST_F(ChemicalDensityScreenTest, TheCopyActionStaysInTheToolbarBesideTheWholeTitle)
{
    auto *bar = screen->findChild<ui::AppBar *>();
    ASSERT_TRUE(bar);
    for (const char *language : {"tr", "en", "es", "fr", "de", "it", "uk", "az", "hi", "ar", "ru", "zh"}) {
        switchLanguage(QString::fromLatin1(language));
        QAbstractButton *copy = testing_ui::find<QAbstractButton>(screen, AppLocalizations::of().chem_msg_10());
        ASSERT_TRUE(copy);
        for (const int width : {360, 420, 800}) {
            SCOPED_TRACE(testing::Message() << language << " at " << width << " px");
            screen->resize(width, 800);
            testing_ui::settle();
            EXPECT_FALSE(bar->isWrapped());
            EXPECT_LE(copy->geometry().bottom(), qMax(bar->toolbarHeight(), bar->titleLabel()->geometry().bottom()));
            EXPECT_FALSE(bar->titleLabel()->isElided());
            EXPECT_FALSE(bar->titleLabel()->geometry().intersects(copy->geometry()));
        }
    }
}
