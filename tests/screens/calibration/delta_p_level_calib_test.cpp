#include "screens/calibration/delta_p_level_calib.h"
#include "screens/calibration/delta_p_level_calib_screen.h"

#include "level_sheets_fixture.h"
#include "platform/clipboard.h"
#include "support/number_field.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

using namespace delta_p_level;

namespace {

// percent / level / ΔP / output of every row, as the page writes them.
QStringList texts(const std::vector<CalRow> &rows)
{
    QStringList out;
    for (const CalRow &r : rows)
        out << fmt(1, r.percent) + u" / "_qs + fmt(3, r.levelM) + u" / "_qs + fmt(1, r.dpInUnit) + u" / "_qs
                   + fmt(2, r.outputMa);
    return out;
}

Inputs with(QString percents)
{
    Inputs in;
    in.percents = std::move(percents);
    return in;
}

} // namespace

TEST(DeltaPLevelModel, TablesOfTheStartValues)
{
    Inputs in;
    EXPECT_EQ(texts(buildTable(in)),
              (QStringList{u"0,0 / 0,000 / -1000,0 / 4,00"_qs, u"25,0 / 0,500 / -500,0 / 8,00"_qs,
                           u"50,0 / 1,000 / 0,0 / 12,00"_qs, u"75,0 / 1,500 / 500,0 / 16,00"_qs,
                           u"100,0 / 2,000 / 1000,0 / 20,00"_qs}));
    const Summary s = *summary(buildTable(in));
    EXPECT_EQ(fmt(1, s.min), u"-1000,0"_qs);
    EXPECT_EQ(fmt(1, s.max), u"1000,0"_qs);
    EXPECT_EQ(fmt(1, s.span), u"2000,0"_qs);

    for (TankType t : {TankType::closedDry, TankType::open}) {
        in.tankType = t;
        QStringList dp;
        for (const CalRow &r : buildTable(in))
            dp << fmt(1, r.dpInUnit);
        EXPECT_EQ(dp, (QStringList{u"0,0"_qs, u"500,0"_qs, u"1000,0"_qs, u"1500,0"_qs, u"2000,0"_qs}));
    }

    in = Inputs();
    in.unit = UnitDP::kPa;
    QStringList dp, ma;
    for (const CalRow &r : buildTable(in)) {
        dp << fmt(1, r.dpInUnit);
        ma << fmt(2, r.outputMa);
    }
    EXPECT_EQ(dp, (QStringList{u"-9,8"_qs, u"-4,9"_qs, u"0,0"_qs, u"4,9"_qs, u"9,8"_qs}));
    EXPECT_EQ(ma, (QStringList{u"4,00"_qs, u"8,00"_qs, u"12,00"_qs, u"16,00"_qs, u"20,00"_qs}));
}

TEST(DeltaPLevelModel, PercentagesOutsideTheRangeAndLists)
{
    EXPECT_EQ(texts(buildTable(with(u"110"_qs))), QStringList{u"110,0 / 2,200 / 1200,0 / 21,60"_qs});
    EXPECT_EQ(texts(buildTable(with(u"-10"_qs))), QStringList{u"-10,0 / -0,200 / -1000,0 / 4,00"_qs});
    EXPECT_EQ(texts(buildTable(with(u"250"_qs))), QStringList{u"200,0 / 4,000 / 3000,0 / 36,00"_qs});
    EXPECT_EQ(buildTable(with(u"-120"_qs)).at(0).percent, -100);
    EXPECT_EQ(percentages(u"abc; 50"_qs), std::vector<double>{50});
    EXPECT_EQ(percentages(u"100,0,50"_qs), (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(percentages(u"50 50"_qs), (std::vector<double>{50, 50}));
    EXPECT_EQ(percentages(u"12,5"_qs), (std::vector<double>{5, 12}));
    EXPECT_EQ(percentages(u"12.5;;  NaN"_qs), (std::vector<double>{12.5, 200}));
    EXPECT_TRUE(buildTable(with(u""_qs)).empty());
    EXPECT_FALSE(summary({}).has_value());
}

TEST(DeltaPLevelModel, FallbacksAndSpecialInputs)
{
    Inputs in;
    in.urvLevel = u"2.000"_qs;
    in.lrvLevel = u"2"_qs;
    QStringList ma;
    for (const CalRow &r : buildTable(in))
        ma << fmt(2, r.outputMa) + u' ' + fmt(3, r.levelM);
    EXPECT_EQ(ma, (QStringList{u"4,00 2,000"_qs, u"8,00 2,000"_qs, u"12,00 2,000"_qs, u"16,00 2,000"_qs,
                               u"20,00 2,000"_qs}));

    in = Inputs();
    in.urvLevel = u""_qs;
    in.tankHeight = u"3"_qs;
    EXPECT_EQ(buildTable(in).back().levelM, 3);
    in.tankHeight = u"x"_qs;
    EXPECT_EQ(buildTable(in).back().levelM, 1);

    in = Inputs();
    in.wetLegHeight = u"-2"_qs;
    Inputs zero;
    zero.wetLegHeight = u"0"_qs;
    EXPECT_EQ(texts(buildTable(in)), texts(buildTable(zero)));

    // A comma in a number field is a decimal separator.
    EXPECT_EQ(toDouble(u"1,000"_qs, 1000), 1);
    EXPECT_EQ(toDouble(u" 5e1 "_qs, 0), 50);
    EXPECT_EQ(toDouble(u"5 kg"_qs, 7), 7);

    // What is not finite runs through the model and is written as the long dash.
    in = Inputs();
    in.density = u"NaN"_qs;
    const auto rows = buildTable(in);
    EXPECT_EQ(fmt(1, rows[1].dpInUnit), u"—"_qs);
    EXPECT_FALSE(finite(rows[1]));
    EXPECT_EQ(fmt(1, summary(rows)->min), u"—"_qs);
    in.density = u"1e400"_qs;
    EXPECT_EQ(fmt(1, buildTable(in)[4].dpInUnit), u"—"_qs);
    EXPECT_TRUE(finite(buildTable(Inputs())[0]));
}

namespace {

class DeltaPLevelScreenTest : public level_sheets::SheetTest<DeltaPLevelCalibScreen>
{
protected:
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scoped{clipboard};
};

} // namespace

TEST_F(DeltaPLevelScreenTest, ShowsTheTableAtOnceAndCopiesIt)
{
    EXPECT_EQ(screen->chipTexts(), (QStringList{u"ΔP Min: -1000,0 mmH₂O"_qs, u"ΔP Max: 1000,0 mmH₂O"_qs,
                                                u"Span: 2000,0 mmH₂O"_qs}));
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(tables()[0]->header(),
              (QStringList{u"Percent (%)"_qs, u"Level (m)"_qs, u"ΔP"_qs, u"Output (mA)"_qs}));
    EXPECT_EQ(tableRows()[0], (QStringList{u"0,0"_qs, u"0,000"_qs, u"-1000,0 mmH₂O"_qs, u"4,00"_qs}));
    EXPECT_TRUE(shows(u"Example: 0,25,50,75,100"_qs));

    ASSERT_TRUE(testing_ui::press(page(), u"Copy table to clipboard (CSV)"_qs));
    EXPECT_EQ(clipboard.text(), u"Percent (%);Level (m);ΔP (mmH₂O);Output (mA)\n0,0;0,000;-1000,0;4,00\n"
                                u"25,0;0,500;-500,0;8,00\n50,0;1,000;0,0;12,00\n75,0;1,500;500,0;16,00\n"
                                u"100,0;2,000;1000,0;20,00\n"_qs);
    EXPECT_EQ(snack(), u"Text Copied to Clipboard!"_qs);
}

TEST_F(DeltaPLevelScreenTest, EmptyListLeavesOnlyTheHeading)
{
    type(u"Calibration Percentages (%)"_qs, u""_qs);
    EXPECT_TRUE(screen->chipTexts().isEmpty());
    EXPECT_TRUE(tableRows().empty());
    ASSERT_TRUE(testing_ui::press(page(), u"Copy table to clipboard (CSV)"_qs));
    EXPECT_EQ(clipboard.text(), u"Percent (%);Level (m);ΔP (mmH₂O);Output (mA)\n"_qs);
    EXPECT_EQ(snack(), u"Text Copied to Clipboard!"_qs);
}

TEST_F(DeltaPLevelScreenTest, UnitAndTankTypeRecompute)
{
    choose(u"ΔP Unit"_qs, u"Pa"_qs);
    EXPECT_EQ(screen->chipTexts().at(0), u"ΔP Min: -9806,6 Pa"_qs);
    EXPECT_EQ(column(3), (QStringList{u"4,00"_qs, u"8,00"_qs, u"12,00"_qs, u"16,00"_qs, u"20,00"_qs}));
    ASSERT_TRUE(testing_ui::press(page(), u"Copy table to clipboard (CSV)"_qs));
    EXPECT_TRUE(clipboard.text().startsWith(u"Percent (%);Level (m);ΔP (Pa);Output (mA)\n0,0;0,000;-9806,6;4,00\n"_qs));

    choose(u"ΔP Unit"_qs, u"mmH₂O"_qs);
    type(u"Wet Leg Height H_w (m)"_qs, u"0.5"_qs);
    choose(u"Tank Type"_qs, u"Dry Leg (Low Side)"_qs);
    EXPECT_FALSE(fieldShown(u"Wet Leg Height H_w (m)"_qs));
    EXPECT_EQ(column(2).first(), u"0,0 mmH₂O"_qs);
    choose(u"Tank Type"_qs, u"Wet Leg (Low Side)"_qs);
    EXPECT_TRUE(fieldShown(u"Wet Leg Height H_w (m)"_qs));
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"Wet Leg Height H_w (m)"_qs)->text(), u"0.5"_qs);
    EXPECT_EQ(column(2).first(), u"-500,0 mmH₂O"_qs);

    // Every edit recomputes; an unreadable field takes its fallback.
    type(u"Output Max (mA)"_qs, u"abc"_qs);
    EXPECT_EQ(column(3).last(), u"20,00"_qs);
    type(u"Output Max (mA)"_qs, u"24"_qs);
    EXPECT_EQ(column(3).last(), u"24,00"_qs);
}

TEST_F(DeltaPLevelScreenTest, AValueNotFiniteIsRefusedUnderItsFieldAndWithholdsTheTable)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
    };
    const Case cases[] = {
        {u"LRV Level (m)", u"NaN"},           {u"URV Level (m)", u"Infinity"},
        {u"Liquid Density ρ (kg/m³)", u"1e400"}, {u"Gravity g (m/s²)", u"-1e400"},
        {u"Wet Leg Height H_w (m)", u"-Infinity"}, {u"Wet Leg Density ρ_w (kg/m³)", u"NaN"},
        {u"Output Min (mA)", u"Infinity"},    {u"Output Max (mA)", u"1e400"},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        const QString start = testing_ui::find<QLineEdit>(page(), field)->text();
        type(field, QString::fromUtf16(c.text));
        ui::NumberField *number = testing_ui::numberField(page(), field);
        ASSERT_TRUE(number) << field.toStdString();
        EXPECT_EQ(number->errorText(), u"Must be a valid number."_qs) << field.toStdString();
        EXPECT_TRUE(tableRows().empty()) << field.toStdString();
        EXPECT_TRUE(screen->chipTexts().isEmpty()) << field.toStdString();
        screen->copyCsv();
        EXPECT_EQ(clipboard.text(), u"Percent (%);Level (m);ΔP (mmH₂O);Output (mA)\n"_qs) << field.toStdString();
        type(field, start);
        EXPECT_TRUE(number->errorText().isEmpty()) << field.toStdString();
        EXPECT_EQ(tableRows().size(), 5u) << field.toStdString();
    }
    // The tank height counts only where the URV level takes it; the wet leg only for its tank.
    type(u"Tank Height H (m)"_qs, u"NaN"_qs);
    EXPECT_EQ(tableRows().size(), 5u);
    type(u"URV Level (m)"_qs, u""_qs);
    EXPECT_TRUE(tableRows().empty());
    type(u"Tank Height H (m)"_qs, u"2.000"_qs);
    type(u"URV Level (m)"_qs, u"2.000"_qs);
    type(u"Wet Leg Density ρ_w (kg/m³)"_qs, u"NaN"_qs);
    choose(u"Tank Type"_qs, u"Dry Leg (Low Side)"_qs);
    EXPECT_EQ(column(2).last(), u"2000,0 mmH₂O"_qs);
}

TEST_F(DeltaPLevelScreenTest, AnOverflowShowsTheDashWithItsWord)
{
    type(u"Liquid Density ρ (kg/m³)"_qs, u"1e300"_qs);
    type(u"Gravity g (m/s²)"_qs, u"1e300"_qs);
    EXPECT_EQ(column(2).last(), u"—"_qs);
    EXPECT_EQ(screen->chipTexts().at(1), u"ΔP Max: — (too large to compute)"_qs);
    EXPECT_TRUE(shows(u"— (too large to compute)"_qs));
    screen->copyCsv();
    EXPECT_TRUE(clipboard.text().endsWith(u"100,0;2,000;—;—\n"_qs)) << clipboard.text().toStdString();
    type(u"Gravity g (m/s²)"_qs, u"9.80665"_qs);
    type(u"Liquid Density ρ (kg/m³)"_qs, u"1000"_qs);
    EXPECT_FALSE(shows(u"— (too large to compute)"_qs));
}

TEST_F(DeltaPLevelScreenTest, LanguageSwitchKeepsNumbersAndCopiesNewHeadings)
{
    level_sheets::useLanguage("de");
    screen->retranslate();
    EXPECT_EQ(tableRows()[4], (QStringList{u"100,0"_qs, u"2,000"_qs, u"1000,0 mmH₂O"_qs, u"20,00"_qs}));
    screen->copyCsv();
    const AppLocalizations &de = AppLocalizations::of();
    EXPECT_TRUE(clipboard.text().startsWith(de.dp_msg_20() + u';' + de.dp_msg_21() + u';'));
}

TEST_F(DeltaPLevelScreenTest, FieldIconsStandAtTheStartOfTheReadingDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        screen->setLayoutDirection(direction);
        testing_ui::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int fields = 0;
        for (QLineEdit *edit : screen->findChildren<QLineEdit *>()) {
            const QList<QToolButton *> icons = edit->findChildren<QToolButton *>();
            if (icons.isEmpty())
                continue;
            ++fields;
            ASSERT_EQ(icons.size(), 1);
            EXPECT_EQ(icons[0]->geometry().center().x() > edit->width() / 2, direction == Qt::RightToLeft)
                << edit->accessibleName().toStdString();
            EXPECT_FALSE(icons[0]->accessibleName().isEmpty());
        }
        EXPECT_GE(fields, 5);
    }
}
