/*
 * Checks the stud torque tables twice: first as plain data through tables() and rowCells(), then
 * as drawn by TorqueTablesScreen. The model tests fix row counts and rounding, and the screen
 * tests look for some of the same figures in the cells, so a change to a table's rows usually has
 * to be made in both. Screen tests resize, swipe or switch language and then call settle() before
 * they measure, because layout and tab changes need the event loop to run.
 */
#include "screens/metal/torque_tables.h"
#include "screens/metal/torque_tables_screen.h"

#include "support/screen_fixture.h"
#include "ui/page/data_table.h"
#include "ui/frame/tab_bar.h"
#include "ui/theme/theme.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace torque;

namespace {

// Searches the table in order and returns the first row with that stud name. A name the table
// lacks gives an empty row with torque 0, so a misspelt stud fails on its cells instead of
// crashing.
const TorqueRow &rowOf(int table, const QString &stud)
{
    for (const TorqueRow &row : tables()[std::size_t(table)].rows)
        if (QString::fromUtf16(row.stud) == stud)
            return row;
    // Static because the function returns a reference, which would dangle if this row died with
    // the call.
    static const TorqueRow none{u"", 0};
    return none;
}

} // namespace

TEST(TorqueTablesModel, TablesHoldTheirRows)
{
    // Asserted, not expected: the lines below index tables 0 to 3 and would read past the end of a
    // shorter list.
    ASSERT_EQ(tables().size(), 4u);
    EXPECT_EQ(tables()[0].rows.size(), 29u);
    EXPECT_EQ(tables()[1].rows.size(), 15u);
    EXPECT_EQ(tables()[2].rows.size(), 17u);
    EXPECT_EQ(tables()[3].rows.size(), 7u);
    // Only 4-1/4 x 8 of the spiral table is below the row before it.
    const auto &spiral = tables()[0].rows;
    // Compares two truths, "below the row before" and "is the 4-1/4 x 8 stud". Equal neighbours
    // pass, since they are not below.
    for (std::size_t i = 1; i < spiral.size(); ++i)
        EXPECT_EQ(spiral[i].totalNm < spiral[i - 1].totalNm, QString::fromUtf16(spiral[i].stud) == u"4-1/4 x 8")
            << i;
    EXPECT_EQ(QString::fromUtf16(tables()[1].rows.back().stud), u"3\"");
    // Zero is what rowOf gives for a stud the table does not list.
    EXPECT_EQ(rowOf(1, u"2-1/8\""_qs).totalNm, 0);
}

TEST(TorqueTablesModel, PassTorquesRoundHalvesAwayFromZero)
{
    struct Case
    {
        int table;
        const char16_t *stud;
        QStringList cells;
    };
    // The cells are the stud, the total, then 30 %, 60 %, 100 % and 100 % of it. For 1695, 30 % is
    // 508.5 and must show 509; for 2005, 601.5 must show 602. 42158 gives 12647.4 and 25294.8, so
    // it rounds down once and up once.
    const Case cases[] = {
        {2, u"7/8 x 9", {u"7/8 x 9"_qs, u"85"_qs, u"26"_qs, u"51"_qs, u"85"_qs, u"85"_qs}},
        {2, u"2-1/4 x 8", {u"2-1/4 x 8"_qs, u"1695"_qs, u"509"_qs, u"1017"_qs, u"1695"_qs, u"1695"_qs}},
        {2, u"2-3/8 x 8", {u"2-3/8 x 8"_qs, u"2005"_qs, u"602"_qs, u"1203"_qs, u"2005"_qs, u"2005"_qs}},
        {0, u"5 x 8", {u"5 x 8"_qs, u"69255"_qs, u"20777"_qs, u"41553"_qs, u"69255"_qs, u"69255"_qs}},
        {0, u"3/4 x 10", {u"3/4 x 10"_qs, u"260"_qs, u"78"_qs, u"156"_qs, u"260"_qs, u"260"_qs}},
        {0, u"4-1/4 x 8", {u"4-1/4 x 8"_qs, u"42158"_qs, u"12647"_qs, u"25295"_qs, u"42158"_qs, u"42158"_qs}},
        {0, u"6 x 8", {u"6 x 8"_qs, u"120671"_qs, u"36201"_qs, u"72403"_qs, u"120671"_qs, u"120671"_qs}},
        {1, u"3\"", {u"3\""_qs, u"23500"_qs, u"7050"_qs, u"14100"_qs, u"23500"_qs, u"23500"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowCells(rowOf(c.table, QString::fromUtf16(c.stud))), c.cells) << c.table << ' ' << c.cells[0].toStdString();
}

using TorqueScreenTest = screen_test::ScreenTest<TorqueTablesScreen>;

TEST_F(TorqueScreenTest, TabsShowTheirTablesAndFollowTheLanguage)
{
    EXPECT_EQ(screen->tabBar()->count(), 4);
    EXPECT_EQ(screen->tabBar()->tabText(0), u"Spiral B7/B16");
    EXPECT_TRUE(testing_ui::showsText(screen, u"Spiral Wound Gasket – ASTM A193 Grade B7 & B16 Stud Torque Table"_qs));
    ui::DataTable *spiral = screen->table(0);
    EXPECT_EQ(spiral->headerText(0), u"Stud\n(Ø x TPI)");
    EXPECT_EQ(spiral->rowCount(), 29);
    EXPECT_EQ(spiral->cellText(21, 0), u"4-1/4 x 8");
    // The 30 % cell of the same stud that the model test checks, here at row 21.
    EXPECT_EQ(spiral->cellText(21, 2), u"12647");

    testing_ui::press(screen, u"B8M Class 2"_qs);
    testing_ui::settle();
    EXPECT_EQ(screen->tabBar()->currentIndex(), 3);
    EXPECT_TRUE(testing_ui::showsText(screen, u"ASTM A193 Grade B8M Class 2 – Stud Torque Table"_qs));
    EXPECT_EQ(screen->table(3)->cellText(6, 3), u"473");

    // The pointer to the first table is used again after the switch, so the screen has to retitle
    // its tables in place, not build new ones.
    switchLanguage(u"de"_qs);
    EXPECT_EQ(screen->tabBar()->tabText(3), AppLocalizations::of().torque_msg_5());
    EXPECT_EQ(spiral->headerText(1), AppLocalizations::of().torque_msg_8());
    EXPECT_EQ(spiral->cellText(0, 1), u"260");
}

TEST_F(TorqueScreenTest, SwipingMovesBetweenTheTabs)
{
    QWidget *body = screen->table(0)->parentWidget();
    // Drags from the middle of the widget in two moves, half way and then the full distance. A
    // negative dx drags left and leads to the next tab.
    const auto swipe = [](QWidget *w, int dx) {
        const QPoint from(w->width() / 2, 40);
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, from + QPoint(dx / 2, 0));
        QTest::mouseMove(w, from + QPoint(dx, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(dx, 0));
        testing_ui::settle();
    };
    swipe(body, -150);
    EXPECT_EQ(screen->tabBar()->currentIndex(), 1);
    swipe(screen->table(1), -150);
    EXPECT_EQ(screen->tabBar()->currentIndex(), 2);
    swipe(screen->table(2), 150);
    EXPECT_EQ(screen->tabBar()->currentIndex(), 1);
}

// Wider than a phone's window, a table scrolls sideways by a bar at the bottom of the window,
// however far down its rows go, and that bar brings its last column into view whole.
TEST_F(TorqueScreenTest, WideTableScrollsSidewaysByABarInView)
{
    switchLanguage(u"ru"_qs);
    screen->resize(360, 800);
    testing_ui::settle();
    ui::DataTable *table = screen->table(0);
    // The bar of the area that scrolls the table sideways.
    QAbstractScrollArea *area = nullptr;
    // Climbs from the table through its parents and stops at the nearest scroll area whose
    // horizontal bar has somewhere to go.
    for (QWidget *w = table; w && !area; w = w->parentWidget())
        if (auto *a = qobject_cast<QAbstractScrollArea *>(w); a && a->horizontalScrollBar()->maximum() > 0)
            area = a;
    ASSERT_TRUE(area) << "the table fits the window";
    QScrollBar *bar = area->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // Bar, viewport and cell have different parents, so each is mapped to the screen's coordinates
    // before it is compared.
    const QRect barRect(bar->mapTo(screen, QPoint()), bar->size());
    EXPECT_TRUE(screen->rect().contains(barRect)) << "bar at y " << barRect.y() << " in a window " << screen->height() << " high";

    bar->setValue(bar->maximum());
    testing_ui::settle();
    const QWidget *viewport = area->viewport();
    const QRect shown(viewport->mapTo(screen, QPoint()), viewport->size());
    QLabel *last = table->cellLabel(0, table->columnCount() - 1);
    ASSERT_TRUE(last);
    const QRect cell(last->mapTo(screen, QPoint()), last->size());
    EXPECT_GE(cell.left(), shown.left());
    EXPECT_LE(cell.right(), shown.right());
}

// The heading row is 36 px high in the compact layout and 48 px in the normal one, its two-line
// headings inside; text never goes under the smallest type, so the compact cells stay at it.
TEST_F(TorqueScreenTest, HeadingRowsTakeTheirHeightInBothLayouts)
{
    // The widths 599 and 600 stand on either side of the change from compact to normal layout.
    const struct
    {
        int width;
        int headerHeight;
        int textSize;
    } cases[] = {{360, 36, theme::metrics::smallestTextSize}, {599, 36, theme::metrics::smallestTextSize},
                 {600, 48, 13}, {1400, 48, 13}};
    for (const auto &c : cases) {
        screen->resize(c.width, 800);
        testing_ui::settle();
        ui::DataTable *table = screen->table(0);
        QLabel *cell = table->cellLabel(0, 0);
        ASSERT_TRUE(cell);
        const QLabel *heading = nullptr;
        for (const QLabel *l : table->findChildren<QLabel *>())
            if (l->text() == table->headerText(1))
                heading = l;
        ASSERT_TRUE(heading) << c.width;
        EXPECT_EQ(heading->height(), c.headerHeight) << c.width;
        // The height the wrapped text needs at this width, which a fixed label height alone would
        // not reveal as cut off.
        EXPECT_LE(heading->heightForWidth(heading->width()), c.headerHeight) << c.width;
        EXPECT_EQ(QFontInfo(cell->font()).pixelSize(), c.textSize) << c.width;
        EXPECT_EQ(QFontInfo(heading->font()).pixelSize(), c.textSize) << c.width;
    }
}
