#include "screens/calibration/load_cell_calibration.h"
#include "screens/calibration/load_cell_calibration_screen.h"

#include "calibration_test_support.h"
#include "level_sheets_fixture.h"
#include "ui/fields/text_field.h"

#include <limits>

namespace {

using level_sheets::SheetTest;

class LoadCellTest : public SheetTest<LoadCellCalibrationScreen>
{
protected:
    void set(const char *key, const QString &text) { screen->field(QString::fromLatin1(key))->setText(text); }
    // Points (0, 0), (50, 1.0001), (100, 2) with FS 100 and Vexc 10.
    void standardFit()
    {
        set("l1", u"0"_qs);
        set("y1", u"0"_qs);
        set("l2", u"50"_qs);
        set("y2", u"1.0001"_qs);
        set("l3", u"100"_qs);
        set("y3", u"2"_qs);
        set("fs_load", u"100"_qs);
        set("v_exc", u"10"_qs);
    }
    QString result()
    {
        press(u"Calculate"_qs);
        return screen->resultText();
    }
    QStringList lines() { return result().split(u'\n'); }
};

const QString kCornerNone = u"• Corner test: no data (optional)."_qs;
const QString kCreepNone = u"• Creep: no data (optional)."_qs;

} // namespace

TEST_F(LoadCellTest, FitBlock)
{
    standardFit();
    EXPECT_EQ(result(), u"**Load Cell (mV/V Verification)**\n"
                        "• Sensitivity (slope): 0.020000 mV/V / unit load\n"
                        "• Offset: 0.000033 mV/V\n"
                        "• Sensitivity ≈ 0.200000 mV / unit load (Vexc=10.000 V)\n"
                        "• RO (FS output) ≈ 2.000000 mV/V\n"
                        "• Max linearity deviation: 0.000067 mV/V (≈ %0.003 FSO)\n"
                        "• Corner test: no data (optional).\n"
                        "• Creep: no data (optional).\n"_qs);
    EXPECT_TRUE(shows(screen->resultText()));

    // Without FS and Vexc: no RO line, no Vexc line, no %FSO part.
    set("fs_load", QString());
    set("v_exc", QString());
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[3], u"• Max linearity deviation: 0.000067 mV/V"_qs);
}

TEST_F(LoadCellTest, FitFailures)
{
    for (int i = 1; i <= 5; ++i) {
        set(qPrintable(u"l%1"_qs.arg(i)), u"10"_qs);
        set(qPrintable(u"y%1"_qs.arg(i)), QString::number(i));
    }
    set("center_y", u"1"_qs);
    set("y_t1", u"1"_qs);
    set("t1_min", u"1"_qs);
    set("y_t2", u"1"_qs);
    set("t2_min", u"2"_qs);
    EXPECT_EQ(lines().mid(1), (QStringList{u"• Fit could not be calculated (denom too small)."_qs, kCornerNone,
                                           kCreepNone, QString()}));
    // A point that reads as not a number is left out: one point is too few.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    load_cell::Inputs in{nan, nan, {0, nan, nan, nan, nan}, {0, 1, nan, nan, nan}, nan, nan, {nan, nan, nan, nan},
                         nan, nan, nan, nan, nan};
    load_cell::Texts texts{};
    texts.tooFewPoints = u"too few"_qs;
    EXPECT_TRUE(load_cell::resultText(in, texts).contains(u"too few"_qs));
    // "NaN" is no number: the check refuses it under its field, as any unreadable text, and
    // the result before stays.
    const QString before = result();
    set("l2", u"NaN"_qs);
    EXPECT_EQ(result(), before);
    auto *l2 = qobject_cast<ui::TextField *>(screen->field(u"l2"_qs));
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->errorText(), u"Enter a valid number"_qs);
}

TEST_F(LoadCellTest, CornerTest)
{
    standardFit();
    set("test_load", u"50"_qs);
    set("center_y", u"1.0001"_qs);
    set("corner_a", u"1.0011"_qs);
    set("corner_b", u"0.9991"_qs);
    set("corner_c", u"1.0001"_qs);
    set("corner_d", u"1.0016"_qs);
    QStringList l = lines();
    EXPECT_EQ(l.mid(6, 5), (QStringList{u"• Corner A: 0.100 % (relative to applied load)"_qs,
                                        u"• Corner B: -0.100 % (relative to applied load)"_qs,
                                        u"• Corner C: 0.000 % (relative to applied load)"_qs,
                                        u"• Corner D: 0.150 % (relative to applied load)"_qs,
                                        u"• Worst corner: D (≈ 0.150 %)"_qs}));
    // The centre's load as the reference.
    set("test_load", QString());
    EXPECT_EQ(lines()[6], u"• Corner A: 0.100 % (relative to applied load)"_qs);
    // The test load as reference and base.
    set("test_load", u"50"_qs);
    set("center_y", QString());
    EXPECT_EQ(lines()[6], u"• Corner A: 0.107 % (relative to applied load)"_qs);
    // No reference at all.
    set("test_load", QString());
    EXPECT_EQ(lines()[6], u"• Corner test: reference load not determined."_qs);
    // A centre reading alone.
    for (const char *k : {"corner_a", "corner_b", "corner_c", "corner_d"})
        set(k, QString());
    set("center_y", u"1.0001"_qs);
    EXPECT_EQ(lines()[6], kCornerNone);
    // Equal magnitudes: the earlier corner is the worst.
    set("corner_b", u"1.0011"_qs);
    set("corner_c", u"1.0011"_qs);
    EXPECT_EQ(lines()[8], u"• Worst corner: B (≈ 0.100 %)"_qs);
}

TEST_F(LoadCellTest, Creep)
{
    standardFit();
    set("y_t1", u"2"_qs);
    set("t1_min", u"1"_qs);
    set("y_t2", u"2.001"_qs);
    set("t2_min", u"30"_qs);
    QStringList l = lines();
    EXPECT_EQ(l.mid(7, 3), (QStringList{u"• Creep (t1=1 dk → t2=30 dk): Δy=0.001000 mV/V"_qs,
                                        u"• Creep ≈ 0.050 % (relative to reading)"_qs,
                                        u"• Creep ≈ 0.050 % (relative to applied load)"_qs}));
    EXPECT_TRUE(result().endsWith(u"load)\n"_qs));
    // A zero reading: against the rated output with FS, the long dash without.
    set("y_t1", u"0"_qs);
    set("y_t2", u"0.002"_qs);
    EXPECT_EQ(lines()[8], u"• Creep ≈ 0.100 % (relative to reading)"_qs);
    set("fs_load", QString());
    EXPECT_EQ(lines()[7], u"• Creep ≈ — % (relative to reading)"_qs);
}

// The creep fields' minute unit is the page's; the creep line of the result says "dk" in every
// language.
TEST_F(LoadCellTest, MinuteWordOfTheFieldsAndOfTheResult)
{
    standardFit();
    set("y_t1", u"2"_qs);
    set("t1_min", u"1"_qs);
    set("y_t2", u"2.001"_qs);
    set("t2_min", u"30"_qs);
    for (const auto &[lang, unit] : {std::pair("tr", u"dk"), std::pair("en", u"min"), std::pair("uk", u"хв")}) {
        SCOPED_TRACE(lang);
        level_sheets::useLanguage(lang);
        screen->retranslate();
        EXPECT_EQ(screen->field(u"t1_min"_qs)->suffix(), QString::fromUtf16(unit));
        EXPECT_EQ(screen->field(u"t2_min"_qs)->suffix(), QString::fromUtf16(unit));
        press(AppLocalizations::of().load_msg_34());
        EXPECT_TRUE(screen->resultText().contains(u"• Creep (t1=1 dk → t2=30 dk): Δy=0.001000 mV/V"_qs))
            << qPrintable(screen->resultText());
    }
}

TEST_F(LoadCellTest, ValidationAndClear)
{
    standardFit();
    set("l2", QString());
    const QString before = screen->resultText();
    press(u"Calculate"_qs);
    EXPECT_EQ(screen->field(u"l2"_qs)->errorText(), u"Enter a valid number"_qs);
    EXPECT_EQ(screen->resultText(), before);
    set("l2", u"50"_qs);
    set("y2", u"1,0001"_qs);
    set("corner_a", u"x"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen->field(u"corner_a"_qs)->errorText(), u"Enter a valid number"_qs);
    EXPECT_EQ(screen->field(u"l2"_qs)->errorText(), QString());
    set("corner_a", QString());
    EXPECT_TRUE(result().contains(u"0.020000 mV/V"_qs));
    press(u"Clear"_qs);
    EXPECT_TRUE(screen->resultText().isEmpty());
    EXPECT_TRUE(screen->field(u"fs_load"_qs)->text().isEmpty());
}

// The rows of fields stand side by side at desktop widths as the sheet draws them, Test Load and
// Center mV/V among them and the three creep fields t1, y@t2 and t2, in English, German and
// Arabic; a hint too long for its share of the row shows whole below its field.
TEST_F(LoadCellTest, FieldRowsStayRowsAtDesktopWidthsWithTheirHintsWhole)
{
    const std::vector<std::vector<const char *>> rows = {
        {"fs_load", "v_exc"},       {"l1", "y1"},             {"l5", "y5"},           {"test_load", "center_y"},
        {"corner_a", "corner_b"}, {"corner_c", "corner_d"}, {"creep_load", "y_t1"}, {"t1_min", "y_t2", "t2_min"},
    };
    for (const char *language : {"en", "de", "ar"}) {
        level_sheets::useLanguage(language);
        screen->setLayoutDirection(QString::fromLatin1(language) == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        screen->retranslate();
        for (const int width : {900, 1400}) {
            screen->resize(width, 1800);
            testing_ui::settle();
            for (const std::vector<const char *> &keys : rows) {
                const QString where = QString::fromLatin1(language) + u' ' + QString::number(width) + u' '
                                      + QString::fromLatin1(keys.front());
                QList<ui::TextField *> row;
                for (const char *key : keys)
                    row << screen->field(QString::fromLatin1(key));
                level_sheets::expectFieldRow(page(), row, where);
            }
        }
    }
}
