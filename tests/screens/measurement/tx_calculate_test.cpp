#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "screens/measurement/tx_calculate.h"
#include "screens/measurement/tx_calculate_screen.h"
#include "support/layout_check.h"
#include "support/qstring_printer.h"
#include "support/ui_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using testing_ui::typeInto;

namespace {

const QString kPv = u"Process Value (Transmitter PV)"_qs;
const QString kMa = u"Transmitter Current (mA)"_qs;
const QString kDcs = u"DCS (Operator Screen)"_qs;

class TxCalculateScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
        screen = std::make_unique<TxCalculateScreen>();
        screen->resize(420, 800);
        screen->show();
    }
    void TearDown() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs))); }

    QString text(const QString &field) { return testing_ui::find<QLineEdit>(screen.get(), field)->text(); }
    // PV, mA and DCS as shown.
    QStringList values() { return {text(kPv), text(kMa), text(kDcs)}; }
    QStringList type(const QString &field, const QString &input)
    {
        EXPECT_TRUE(typeInto(screen.get(), field, input));
        return values();
    }
    QCheckBox *sqrtBox() { return screen->findChild<QCheckBox *>(); }

    std::unique_ptr<TxCalculateScreen> screen;
};

} // namespace

TEST(TxCalculateModel, RangesFallBackToTheirDefaults)
{
    EXPECT_EQ(tx_calculate::readRange(u" 2500 "_qs, 1), 2500.0);
    EXPECT_EQ(tx_calculate::readRange(u"2500,5"_qs, 2500), 2500.0);
    EXPECT_EQ(tx_calculate::readRange(QString(), 1000), 1000.0);
    EXPECT_EQ(*tx_calculate::readValue(u"12,4"_qs), 12.4);
    EXPECT_FALSE(tx_calculate::readValue(u"x"_qs));
    const tx_calculate::Ranges flat{100, 100, 0, 1000};
    EXPECT_FALSE(tx_calculate::fromPv(5, flat, true));
    EXPECT_FALSE(tx_calculate::fromMa(5, flat, true));
    EXPECT_FALSE(tx_calculate::fromDcs(5, flat, true));
    EXPECT_FALSE(tx_calculate::fromDcs(5, {0, 2500, 10, 10}, true));
    EXPECT_TRUE(tx_calculate::fromPv(5, {0, 2500, 10, 10}, true));
}

TEST_F(TxCalculateScreenTest, EachFieldDrivesTheOtherTwo)
{
    EXPECT_EQ(values(), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(type(kPv, u"625"_qs), QStringList({u"625"_qs, u"8.00"_qs, u"500.00"_qs}));
    EXPECT_EQ(type(kMa, u"12"_qs), QStringList({u"1250.00"_qs, u"12"_qs, u"707.11"_qs}));
    EXPECT_EQ(type(kMa, u"12,4"_qs), QStringList({u"1312.50"_qs, u"12,4"_qs, u"724.57"_qs}));
    EXPECT_EQ(type(kDcs, u"500"_qs), QStringList({u"625.00"_qs, u"8.00"_qs, u"500"_qs}));
    EXPECT_EQ(type(kPv, u"3000"_qs), QStringList({u"3000"_qs, u"20.00"_qs, u"1000.00"_qs}));
    EXPECT_EQ(type(kMa, u"2"_qs), QStringList({u"0.00"_qs, u"2"_qs, u"0.00"_qs}));
    EXPECT_EQ(type(kPv, u"abc"_qs), QStringList({u"abc"_qs, QString(), QString()}));
    type(kPv, u"625"_qs);
    EXPECT_EQ(type(kPv, QString()), QStringList({QString(), QString(), QString()}));
}

TEST_F(TxCalculateScreenTest, SquareRootAndRangesRecomputeFromTheFirstFilledField)
{
    type(kPv, u"625"_qs);
    sqrtBox()->click();
    EXPECT_EQ(values(), QStringList({u"625"_qs, u"8.00"_qs, u"250.00"_qs}));
    sqrtBox()->click();

    type(kMa, u"12"_qs);
    // PV now holds 1250.00 and wins: it stays and the others follow it.
    EXPECT_TRUE(typeInto(screen.get(), u"Tx Max"_qs, u"5000"_qs));
    EXPECT_EQ(values(), QStringList({u"1250.00"_qs, u"8.00"_qs, u"500.00"_qs}));

    // A comma makes a range unreadable: its default, not 2500.5.
    EXPECT_TRUE(typeInto(screen.get(), u"Tx Max"_qs, u"2500,5"_qs));
    EXPECT_EQ(values(), QStringList({u"1250.00"_qs, u"12.00"_qs, u"707.11"_qs}));

    EXPECT_TRUE(testing_ui::press(screen.get(), u"CLEAR"_qs));
    EXPECT_EQ(values(), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(text(u"Tx Max"_qs), u"2500,5"_qs);
    EXPECT_TRUE(sqrtBox()->isChecked());
}

TEST_F(TxCalculateScreenTest, AnEmptyRangeEmptiesTheOtherFields)
{
    EXPECT_TRUE(typeInto(screen.get(), u"Tx Min"_qs, u"100"_qs));
    EXPECT_TRUE(typeInto(screen.get(), u"Tx Max"_qs, u"100"_qs));
    EXPECT_EQ(type(kPv, u"50"_qs), QStringList({u"50"_qs, QString(), QString()}));
    EXPECT_EQ(type(kMa, u"12"_qs), QStringList({QString(), u"12"_qs, QString()}));
    EXPECT_EQ(type(kDcs, u"500"_qs), QStringList({QString(), QString(), u"500"_qs}));
    // With a range again, the DCS value drives (0 to 100: PV 25.00); then the PV, now filled, wins.
    EXPECT_TRUE(typeInto(screen.get(), u"Tx Min"_qs, u"0"_qs));
    EXPECT_EQ(values(), QStringList({u"25.00"_qs, u"8.00"_qs, u"500.00"_qs}));
    EXPECT_TRUE(typeInto(screen.get(), u"DCS Max"_qs, u"0"_qs));
    EXPECT_EQ(type(kDcs, u"5"_qs), QStringList({QString(), QString(), u"5"_qs}));
}

// At a phone's width the long Russian square-root label wraps beside its box, read whole with
// its "(√)", in its text's own lines; the whole box toggles the square root.
TEST_F(TxCalculateScreenTest, TheSquareRootLabelWrapsWholeAtAPhonesWidth)
{
    localizationController().setLocale(Locale(u"ru"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"ru"_qs)));
    screen->retranslate();
    screen->resize(360, 800);
    testing_ui::settle();
    QCheckBox *box = sqrtBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(testing_ui::accessibleName(box), u"Извлечение квадратного корня на ТХ (√)"_qs);
    EXPECT_GT(box->height(), box->fontMetrics().height() * 2 - 2);
    EXPECT_EQ(box->height(), box->heightForWidth(box->width()));
    EXPECT_EQ(testing_ui::layoutProblems(screen.get()), QStringList());
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 20, box->height() / 2));
    EXPECT_NE(box->isChecked(), before);
    localizationController().setLocale(Locale(u"tr"_qs));
}
