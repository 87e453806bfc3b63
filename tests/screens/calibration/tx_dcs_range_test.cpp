#include "calibration_test_support.h"
#include "screens/calibration/tx_dcs_range.h"
#include "screens/calibration/tx_dcs_range_screen.h"
#include "support/ui_driver.h"
#include "ui/page/data_table.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using testing_ui::press;
using testing_ui::typeInto;

namespace {

class TxDcsRangeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        calibration_test::useLanguage("en");
        screen = std::make_unique<TxDcsRangeScreen>();
        screen->resize(800, 900);
        screen->show();
    }
    void TearDown() override
    {
        screen.reset();
        calibration_test::useLanguage("tr");
    }

    // The table's rows as shown, cells joined by " | "; empty while no table is shown.
    QStringList table()
    {
        ui::DataTable *t = screen->findChild<ui::DataTable *>();
        QStringList rows;
        if (!t || !t->isVisibleTo(screen.get()))
            return rows;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << t->cellText(r, c);
            rows << cells.join(u" | "_qs);
        }
        return rows;
    }
    QStringList calculateWith(const QString &txMin, const QString &txMax, const QString &dcsMin, const QString &dcsMax)
    {
        EXPECT_TRUE(typeInto(screen.get(), u"TX Min"_qs, txMin));
        EXPECT_TRUE(typeInto(screen.get(), u"TX Max"_qs, txMax));
        EXPECT_TRUE(typeInto(screen.get(), u"DCS Min"_qs, dcsMin));
        EXPECT_TRUE(typeInto(screen.get(), u"DCS Max"_qs, dcsMax));
        EXPECT_TRUE(press(screen.get(), u"Calculate Table"_qs));
        return table();
    }

    std::unique_ptr<TxDcsRangeScreen> screen;
};

} // namespace

TEST_F(TxDcsRangeScreenTest, StartValuesGiveTheFivePointTable)
{
    EXPECT_TRUE(table().isEmpty());
    ASSERT_TRUE(press(screen.get(), u"Calculate Table"_qs));
    EXPECT_EQ(table(), QStringList({u"%0 | 0.00 | 0.000 | ± 0.000"_qs, u"%25 | 625.00 | 500.000 | ± 2.500"_qs,
                                    u"%50 | 1250.00 | 707.107 | ± 3.536"_qs, u"%75 | 1875.00 | 866.025 | ± 4.330"_qs,
                                    u"%100 | 2500.00 | 1000.000 | ± 5.000"_qs}));
    ui::DataTable *t = screen->findChild<ui::DataTable *>();
    EXPECT_EQ(QStringList({t->headerText(0), t->headerText(1), t->headerText(2), t->headerText(3)}),
              QStringList({u"%"_qs, u"TX"_qs, u"DCS"_qs, u"Tolerance"_qs}));
}

TEST_F(TxDcsRangeScreenTest, RangesAndFallbacks)
{
    struct Case
    {
        QString txMin, txMax, dcsMin, dcsMax;
        QStringList rows;
    };
    const Case cases[] = {
        {u"4"_qs, u"20"_qs, u"0"_qs, u"100"_qs,
         {u"%0 | 4.00 | 0.000 | ± 0.000"_qs, u"%25 | 8.00 | 50.000 | ± 0.250"_qs, u"%50 | 12.00 | 70.711 | ± 0.354"_qs,
          u"%75 | 16.00 | 86.603 | ± 0.433"_qs, u"%100 | 20.00 | 100.000 | ± 0.500"_qs}},
        // A comma is unreadable: TX Max falls back to 1.
        {u"0"_qs, u"2,5"_qs, u"0"_qs, u"1000"_qs,
         {u"%0 | 0.00 | 0.000 | ± 0.000"_qs, u"%25 | 0.25 | 500.000 | ± 2.500"_qs, u"%50 | 0.50 | 707.107 | ± 3.536"_qs,
          u"%75 | 0.75 | 866.025 | ± 4.330"_qs, u"%100 | 1.00 | 1000.000 | ± 5.000"_qs}},
        {{}, {}, {}, {},
         {u"%0 | 0.00 | 0.000 | ± 0.000"_qs, u"%25 | 0.25 | 0.500 | ± 0.003"_qs, u"%50 | 0.50 | 0.707 | ± 0.004"_qs,
          u"%75 | 0.75 | 0.866 | ± 0.004"_qs, u"%100 | 1.00 | 1.000 | ± 0.005"_qs}},
        // An empty span divides by zero: the long dash, with its word beside the table.
        {u"5"_qs, u"5"_qs, u"0"_qs, u"100"_qs,
         {u"%0 | 5.00 | — | ± —"_qs, u"%25 | 5.00 | — | ± —"_qs, u"%50 | 5.00 | — | ± —"_qs,
          u"%75 | 5.00 | — | ± —"_qs, u"%100 | 5.00 | — | ± —"_qs}},
        {u" 10 "_qs, u"abc"_qs, u"-100"_qs, u"0"_qs,
         {u"%0 | 10.00 | -100.000 | ± -0.500"_qs, u"%25 | 7.75 | -50.000 | ± -0.250"_qs,
          u"%50 | 5.50 | -29.289 | ± -0.146"_qs, u"%75 | 3.25 | -13.397 | ± -0.067"_qs,
          u"%100 | 1.00 | 0.000 | ± 0.000"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(calculateWith(c.txMin, c.txMax, c.dcsMin, c.dcsMax), c.rows) << c.txMax.toStdString();
}

TEST_F(TxDcsRangeScreenTest, TableKeepsItsValuesUntilCalculatedAgainAndFollowsTheLanguage)
{
    ASSERT_TRUE(press(screen.get(), u"Calculate Table"_qs));
    ASSERT_TRUE(typeInto(screen.get(), u"TX Max"_qs, u"100"_qs));
    EXPECT_EQ(table().at(1), u"%25 | 625.00 | 500.000 | ± 2.500"_qs);
    calibration_test::useLanguage("de");
    screen->retranslate();
    EXPECT_EQ(screen->findChild<ui::DataTable *>()->headerText(3), AppLocalizations::of().tx_msg_10());
    EXPECT_EQ(table().at(1), u"%25 | 625.00 | 500.000 | ± 2.500"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen.get(), AppLocalizations::of().tx_msg_3())->text(), u"100"_qs);
}

TEST(TxDcsRangeModel, ValuesNotFiniteAreWrittenAsTheLongDash)
{
    const tx_dcs_range::Table t = tx_dcs_range::calculateTable({0, 100, 0, tx_dcs_range::readField(u"1e400"_qs, 1)});
    EXPECT_EQ(tx_dcs_range::cellTexts(t[2]), QStringList({u"%50"_qs, u"50.00"_qs, u"—"_qs, u"± —"_qs}));
    EXPECT_EQ(tx_dcs_range::cellTexts(t[0]).at(2), u"—"_qs);
    EXPECT_FALSE(tx_dcs_range::allFinite(t));
    EXPECT_TRUE(tx_dcs_range::allFinite(tx_dcs_range::calculateTable({0, 2500, 0, 1000})));
}

TEST_F(TxDcsRangeScreenTest, AValueNotFiniteIsRefusedUnderItsFieldAndAnEmptySpanSaysWhy)
{
    for (const QString &name : {u"TX Min"_qs, u"TX Max"_qs, u"DCS Min"_qs, u"DCS Max"_qs})
        for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"-1e400"_qs}) {
            const QString start = testing_ui::find<QLineEdit>(screen.get(), name)->text();
            ASSERT_TRUE(typeInto(screen.get(), name, bad));
            ASSERT_TRUE(press(screen.get(), u"Calculate Table"_qs));
            EXPECT_TRUE(table().isEmpty()) << name.toStdString() << bad.toStdString();
            EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Must be a valid number."_qs)) << name.toStdString();
            typeInto(screen.get(), name, start);
        }
    press(screen.get(), u"Calculate Table"_qs);
    EXPECT_EQ(table().size(), 5);
    EXPECT_FALSE(testing_ui::showsText(screen.get(), u"Must be a valid number."_qs));
    EXPECT_FALSE(testing_ui::showsText(screen.get(), u"— (too large to compute)"_qs));
    calculateWith(u"5"_qs, u"5"_qs, u"0"_qs, u"100"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"— (too large to compute)"_qs));
}
