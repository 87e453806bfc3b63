#include "screens/green_energy/pv_occupied_area_screen.h"

#include "pdf/document.h"
#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/page/result_value.h"

#include <QRegularExpression>

namespace {

const QString kDefaults = u"Layout: 4 rows × 18 modules = 72 modules\n"
                          u"Module: 1.75 m × 1.10 m (area/module: 1.925 m²)\n"
                          u"Tilt Angle: 25.0° - ground-projected length ≈ 1.586 m\n"
                          u"Module power (W) (e.g. 550): 550 W - Total Pdc ≈ 39.60 kWp\n"
                          u"\n"
                          u"Width ≈ 20.140 m\n"
                          u"Depth ≈ 9.086 m\n"
                          u"Occupied area ≈ 182.99 m²\n"
                          u"\n"
                          u"Total module area (glass) ≈ 138.60 m²\n"
                          u"GCR (module area / occupied area) ≈ 0.757\n"
                          u"Land power density ≈ 216.4 W/m²\n"
                          u"Land need ≈ 4.6 m²/kWp\n"
                          u"Land yield ≈ 2164.0 kWp/ha\n"_qs;
const QString kGcrHigh = u"High GCR. Check winter shading and maintenance spacing."_qs;
const QString kPitch = u"Row pitch seems smaller than the module ground projection. (Potential shading/layout issue)"_qs;
const QString kDensity = u"Land power density is very high. Recheck pitch/gap/layout inputs."_qs;

const QString kLen = u"Module length (m)"_qs;
const QString kWid = u"Module width (m)"_qs;
const QString kTilt = u"Tilt Angle"_qs;
const QString kPerRow = u"Modules per row"_qs;
const QString kRows = u"Number of rows"_qs;
const QString kGap = u"Gap between modules (m)"_qs;
const QString kPitchField = u"Row pitch (m)"_qs;
const QString kPower = u"Module power (W) (e.g. 550)"_qs;

class PvOccupiedAreaTest : public pv_test::PvScreenTest
{
protected:
    void SetUp() override
    {
        PvScreenTest::SetUp();
        open<PvOccupiedAreaScreen>();
    }
    PvOccupiedAreaScreen *screen() const { return static_cast<PvOccupiedAreaScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    QString line(const QString &start) const
    {
        for (const QString &l : screen()->resultText().split(u'\n'))
            if (l.startsWith(start))
                return l;
        return {};
    }
    // The report with its date replaced, after checking the date's form.
    QString reportBody() const
    {
        QString r = screen()->reportText();
        const QRegularExpression date(u"\nDate: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?\n"_qs);
        EXPECT_TRUE(date.match(r).hasMatch()) << r.toStdString();
        r.replace(date, u"\nDate: *\n"_qs);
        return r;
    }
};

} // namespace

TEST_F(PvOccupiedAreaTest, DefaultsGiveTheExampleFiguresAndTheGcrWarning)
{
    EXPECT_FALSE(shows(u"Results"_qs));
    EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"PDF"_qs)->isVisible());
    calc();
    EXPECT_EQ(screen()->resultText(), kDefaults);
    EXPECT_EQ(screen()->messageText(), kGcrHigh);
    EXPECT_TRUE(shows(u"Results"_qs));
    EXPECT_TRUE(shows(kGcrHigh));
    EXPECT_TRUE(shows(kDefaults.chopped(1)));
    EXPECT_TRUE(testing_ui::find<QPushButton>(m_screen.get(), u"PDF"_qs)->isVisible());

    // Editing keeps the shown results until the next Calculate.
    type(kRows, u"1"_qs);
    EXPECT_EQ(screen()->resultText(), kDefaults);
}

TEST_F(PvOccupiedAreaTest, LayoutEdges)
{
    // One row: the depth is the projected length, a tiny pitch raises no warning.
    type(kRows, u"1"_qs);
    type(kGap, u"0.2"_qs);
    type(kPitchField, u"0.01"_qs);
    calc();
    EXPECT_EQ(line(u"Depth"_qs), u"Depth ≈ 1.586 m"_qs);
    EXPECT_EQ(line(u"GCR"_qs), u"GCR (module area / occupied area) ≈ 0.942"_qs);
    EXPECT_FALSE(screen()->messageText().contains(kPitch));

    // Two rows with a pitch below the projection; a dense block warns of the density too.
    type(kRows, u"2"_qs);
    type(kGap, u"1"_qs);
    type(kPitchField, u"0.5"_qs);
    calc();
    EXPECT_EQ(line(u"GCR"_qs), u"GCR (module area / occupied area) ≈ 0.903"_qs);
    EXPECT_EQ(screen()->messageText(), kPitch + u'\n' + kGcrHigh + u'\n' + kDensity);

    // Tilt 90 projects to nothing; -25 gives the figures of 25.
    open<PvOccupiedAreaScreen>();
    type(kTilt, u"90"_qs);
    calc();
    EXPECT_EQ(line(u"Tilt"_qs), u"Tilt Angle: 90.0° - ground-projected length ≈ 0.000 m"_qs);
    EXPECT_EQ(line(u"Depth"_qs), u"Depth ≈ 7.500 m"_qs);
    type(kTilt, u"-25"_qs);
    calc();
    QString expected = kDefaults;
    expected.replace(u"Tilt Angle: 25.0°"_qs, u"Tilt Angle: -25.0°"_qs);
    EXPECT_EQ(screen()->resultText(), expected);
}

TEST_F(PvOccupiedAreaTest, ReadingAndMessages)
{
    // A comma is a point and blanks are dropped.
    type(kLen, u"1,75"_qs);
    type(kPower, u" 5 50 "_qs);
    calc();
    EXPECT_EQ(screen()->resultText(), kDefaults);

    const QString invalid = u"Missing/invalid inputs."_qs;
    const QString positive = u"All sizes and counts must be > 0."_qs;
    struct Case
    {
        QString field;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {kLen, u"1,000.5"_qs, invalid},  {kGap, u""_qs, invalid},         {kTilt, u"-"_qs, invalid},
        {kPitchField, u"1..2"_qs, invalid}, {kPower, QString(400, u'9'), invalid},
        {kLen, u"0"_qs, positive},       {kWid, u"-1"_qs, positive},      {kPerRow, u"0"_qs, positive},
        {kRows, u"-2"_qs, positive},     {kPitchField, u"0"_qs, positive}, {kPower, u"0"_qs, positive},
    };
    for (const Case &c : cases) {
        open<PvOccupiedAreaScreen>();
        type(c.field, c.text);
        calc();
        EXPECT_EQ(screen()->messageText(), c.message) << c.field.toStdString() << " " << c.text.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_TRUE(shows(c.message));
        EXPECT_TRUE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
    }
    // The missing field is reported before a non-positive one; the tilt may be 0 or below, the gap 0.
    open<PvOccupiedAreaScreen>();
    type(kLen, u"0"_qs);
    type(kGap, u"x"_qs);
    type(kGap, QString());
    calc();
    EXPECT_EQ(screen()->messageText(), invalid);
    open<PvOccupiedAreaScreen>();
    type(kGap, u"0"_qs);
    type(kTilt, u"0"_qs);
    calc();
    EXPECT_EQ(line(u"Width"_qs), u"Width ≈ 19.800 m"_qs);
    // A product too large for a double reads as the dash with its word, never "inf" or "NaN".
    open<PvOccupiedAreaScreen>();
    type(kPerRow, u"1"_qs + QString(200, u'0'));
    type(kRows, u"1"_qs + QString(200, u'0'));
    calc();
    const QString tooLarge = ui::tooLargeResult(AppLocalizations::of());
    EXPECT_EQ(line(u"Layout"_qs), u"Layout: 1e+200 rows × 1e+200 modules = "_qs + tooLarge + u" modules"_qs);
    EXPECT_EQ(line(u"GCR"_qs), u"GCR (module area / occupied area) ≈ "_qs + tooLarge);
    EXPECT_EQ(line(u"Width"_qs), u"Width ≈ 1.12e+200 m"_qs);
    EXPECT_FALSE(screen()->resultText().contains(u"NaN"_qs));
    EXPECT_FALSE(screen()->resultText().contains(u"Infinity"_qs));
    EXPECT_EQ(screen()->messageText(), QString());
    // A value that is not finite is refused as unreadable, and under a count's field.
    for (const QString &text : {u"Infinity"_qs, u"NaN"_qs, u"1e400"_qs, u"-1e400"_qs}) {
        type(kPerRow, text);
        calc();
        EXPECT_EQ(screen()->messageText(), invalid) << text.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_FALSE(errorOf(kPerRow).isEmpty()) << text.toStdString();
    }
}

TEST_F(PvOccupiedAreaTest, ReportsAndPdf)
{
    calc();
    EXPECT_EQ(reportBody(), u"PV – Occupied Area\n—\nDate: *\n—\n"_qs + kDefaults + u"\n—\nWarnings:\n"_qs + kGcrHigh + u'\n');
    press(u"Copy"_qs);
    EXPECT_TRUE(m_clipboard.text().startsWith(u"PV – Occupied Area\n—\nDate: "_qs));
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Occupied Area"_qs);

    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    EXPECT_EQ(m_print.jobs()[0].pages, 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"Occupied area ≈ 182.99 m²"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Warnings:"_qs));
    EXPECT_TRUE(pdf.contains(kGcrHigh));
    EXPECT_EQ(pdf.count(u"PV – Occupied Area"_qs), 2); // the PDF title, then the report's
    EXPECT_FALSE(pdf.contains(u"Velmora"_qs));

    // A failed calculation: the not-calculated line and the message.
    type(kLen, u"0"_qs);
    calc();
    EXPECT_EQ(reportBody(), u"PV – Occupied Area\n—\nDate: *\n—\n(Not calculated)\n—\nWarnings:\n"
                            u"All sizes and counts must be > 0.\n"_qs);

    // A missing font builds no document and is tried again on the next press.
    m_fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    auto *fresh = open<PvOccupiedAreaScreen>();
    calc();
    press(u"PDF"_qs);
    EXPECT_EQ(m_print.jobs().size(), 1);
    EXPECT_FALSE(fresh->pdfDocument());
}

TEST_F(PvOccupiedAreaTest, ResultKeepsTheLanguageOfItsCalculation)
{
    calc();
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    EXPECT_EQ(screen()->resultText(), kDefaults);
    EXPECT_EQ(screen()->messageText(), kGcrHigh);
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_TRUE(screen()->reportText().startsWith(l.pv_occupied_area_report_title() + u"\n—\n"_qs + l.pv_common_date()));
    EXPECT_TRUE(shows(l.pv_occ_mod_len()));
    press(l.pv_common_calculateBtn());
    EXPECT_TRUE(screen()->resultText().startsWith(l.pv_occ_layout() + u": 4 "_qs));
}

namespace {

// The result text of a layout of the default 1.75 × 1.10 m, 550 W modules.
struct Figures
{
    const char16_t *layout, *tilt, *projected, *kwp, *width, *depth, *area, *moduleArea, *gcr, *density, *need, *yield;
};

QString resultOf(const Figures &f)
{
    const auto q = [](const char16_t *s) { return QString::fromUtf16(s); };
    return u"Layout: "_qs + q(f.layout) + u"\nModule: 1.75 m × 1.10 m (area/module: 1.925 m²)\nTilt Angle: "_qs + q(f.tilt)
           + u"° - ground-projected length ≈ "_qs + q(f.projected) + u" m\nModule power (W) (e.g. 550): 550 W - Total Pdc ≈ "_qs
           + q(f.kwp) + u" kWp\n\nWidth ≈ "_qs + q(f.width) + u" m\nDepth ≈ "_qs + q(f.depth) + u" m\nOccupied area ≈ "_qs
           + q(f.area) + u" m²\n\nTotal module area (glass) ≈ "_qs + q(f.moduleArea)
           + u" m²\nGCR (module area / occupied area) ≈ "_qs + q(f.gcr) + u"\nLand power density ≈ "_qs + q(f.density)
           + u" W/m²\nLand need ≈ "_qs + q(f.need) + u" m²/kWp\nLand yield ≈ "_qs + q(f.yield) + u" kWp/ha\n"_qs;
}

} // namespace

// Every layout the tool is documented to compute does so, with its warnings: one row (its depth
// the projected length, no pitch warning however small the pitch, a ground cover ratio of
// 1/cos(tilt) above 1 where the gap is small), one module, two rows closer than the projection
// (the pitch warning), a vertical tilt, a negative tilt, a count with decimals rounded, a
// decimal comma and blanks inside a number.
TEST_F(PvOccupiedAreaTest, DocumentedLayoutsCompute)
{
    const Figures defaults{u"4 rows × 18 modules = 72 modules", u"25.0", u"1.586", u"39.60", u"20.140", u"9.086",
                           u"182.99", u"138.60", u"0.757", u"216.4", u"4.6", u"2164.0"};
    const Figures oneRow{u"1 rows × 18 modules = 18 modules", u"25.0", u"1.586", u"9.90", u"20.140", u"1.586",
                         u"31.94", u"34.65", u"1.085", u"309.9", u"3.2", u"3099.3"};
    Figures minusTilt = defaults;
    minusTilt.tilt = u"-25.0";
    struct Case
    {
        const char *what;
        QList<std::pair<QString, QString>> typed;
        Figures figures;
        QStringList warnings;
    };
    const Case cases[] = {
        {"defaults", {}, defaults, {kGcrHigh}},
        {"one row, a tiny pitch", {{kRows, u"1"_qs}, {kPitchField, u"0.01"_qs}}, oneRow, {kGcrHigh, kDensity}},
        {"one row, no gap", {{kRows, u"1"_qs}, {kGap, u"0"_qs}},
         {u"1 rows × 18 modules = 18 modules", u"25.0", u"1.586", u"9.90", u"19.800", u"1.586", u"31.40", u"34.65",
          u"1.103", u"315.3", u"3.2", u"3152.5"},
         {kGcrHigh, kDensity}},
        {"one module", {{kPerRow, u"1"_qs}, {kRows, u"1"_qs}},
         {u"1 rows × 1 modules = 1 modules", u"25.0", u"1.586", u"0.55", u"1.100", u"1.586", u"1.74", u"1.93", u"1.103",
          u"315.3", u"3.2", u"3152.5"},
         {kGcrHigh, kDensity}},
        {"two rows closer than the projection", {{kRows, u"2"_qs}, {kPitchField, u"1.0"_qs}},
         {u"2 rows × 18 modules = 36 modules", u"25.0", u"1.586", u"19.80", u"20.140", u"2.586", u"52.08", u"69.30",
          u"1.331", u"380.2", u"2.6", u"3801.6"},
         {kPitch, kGcrHigh, kDensity}},
        {"tilt 90", {{kTilt, u"90"_qs}},
         {u"4 rows × 18 modules = 72 modules", u"90.0", u"0.000", u"39.60", u"20.140", u"7.500", u"151.05", u"138.60",
          u"0.918", u"262.2", u"3.8", u"2621.6"},
         {kGcrHigh, kDensity}},
        {"tilt -25", {{kTilt, u"-25"_qs}}, minusTilt, {kGcrHigh}},
        {"18.4 modules per row", {{kPerRow, u"18.4"_qs}}, defaults, {kGcrHigh}},
        {"1.5 rows", {{kRows, u"1.5"_qs}},
         {u"2 rows × 18 modules = 36 modules", u"25.0", u"1.586", u"19.80", u"20.140", u"4.086", u"82.29", u"69.30",
          u"0.842", u"240.6", u"4.2", u"2406.0"},
         {kGcrHigh}},
        {"0.5 modules per row", {{kPerRow, u"0.5"_qs}},
         {u"4 rows × 1 modules = 4 modules", u"25.0", u"1.586", u"2.20", u"1.100", u"9.086", u"9.99", u"7.70", u"0.770",
          u"220.1", u"4.5", u"2201.2"},
         {kGcrHigh}},
        {"a comma and blanks", {{kLen, u"1,75"_qs}, {kPower, u" 5 50 "_qs}}, defaults, {kGcrHigh}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open<PvOccupiedAreaScreen>();
        for (const auto &[field, text] : c.typed)
            type(field, text);
        calc();
        const QString expected = resultOf(c.figures);
        EXPECT_EQ(screen()->resultText(), expected);
        EXPECT_TRUE(shows(expected.chopped(1)));
        EXPECT_EQ(screen()->messageText(), c.warnings.join(u'\n'));
        EXPECT_TRUE(shows(c.warnings.join(u'\n')));
        for (const QString &f : {kLen, kWid, kTilt, kPerRow, kRows, kGap, kPitchField, kPower})
            EXPECT_EQ(errorOf(f), QString()) << f.toStdString();
        EXPECT_EQ(reportBody(), u"PV – Occupied Area\n—\nDate: *\n—\n"_qs + expected + u"\n—\nWarnings:\n"_qs
                                    + c.warnings.join(u'\n') + u'\n');
        press(u"PDF"_qs);
        ASSERT_FALSE(m_print.jobs().isEmpty());
        const QString pdf = poppler::text(m_print.jobs().last().bytes).simplified();
        EXPECT_TRUE(pdf.contains(u"GCR (module area / occupied area) ≈ "_qs + QString::fromUtf16(c.figures.gcr)))
            << pdf.toStdString();
    }
}

// What no layout can be is refused under its field: a count that rounds to no module or row (the
// formula's width would be -gap, its area not positive) and a negative gap (modules overlapping).
TEST_F(PvOccupiedAreaTest, WhatNoLayoutCanBeIsRefusedUnderItsField)
{
    const QString invalid = u"Missing/invalid inputs."_qs;
    const QString roundsToNone = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::atLeast(0.5));
    const QString notNegative = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::notNegative());
    EXPECT_EQ(roundsToNone, u"Must be at least 0.5."_qs);
    struct Case
    {
        QString field, text, error;
    };
    const Case cases[] = {
        {kPerRow, u"0.4"_qs, roundsToNone}, // a width of -0.02 m and no area before
        {kPerRow, u"0.49999999999999994"_qs, roundsToNone},
        {kPerRow, u"1e-12"_qs, roundsToNone},
        {kRows, u"0.4"_qs, roundsToNone},
        {kGap, u"-1000"_qs, notNegative}, // -154282.75 m² before
        {kGap, u"-0.5"_qs, notNegative},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.field + u' ' + c.text).toStdString());
        open<PvOccupiedAreaScreen>();
        type(c.field, c.text);
        calc();
        for (const QString &f : {kLen, kWid, kTilt, kPerRow, kRows, kGap, kPitchField, kPower})
            EXPECT_EQ(errorOf(f), f == c.field ? c.error : QString()) << f.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_EQ(screen()->messageText(), invalid);
        EXPECT_TRUE(shows(invalid));
        EXPECT_EQ(reportBody(), u"PV – Occupied Area\n—\nDate: *\n—\n(Not calculated)\n—\nWarnings:\n"_qs + invalid + u'\n');
        press(u"PDF"_qs);
        ASSERT_FALSE(m_print.jobs().isEmpty());
        const QString pdf = poppler::text(m_print.jobs().last().bytes).simplified();
        EXPECT_TRUE(pdf.contains(u"(Not calculated)"_qs)) << pdf.toStdString();
        EXPECT_FALSE(pdf.contains(u"m²"_qs));
    }

    // The message follows the language; mended, the field computes and clears it.
    type(kGap, u"-0.5"_qs);
    calc();
    pv_test::setLanguage(u"ru"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_occ_gap_in_row()), ui::ruleMessage(l, core::FieldRule::notNegative()));
    type(l.pv_occ_gap_in_row(), u"0"_qs);
    type(l.pv_occ_per_row(), u"0.4"_qs);
    press(l.pv_common_calculateBtn());
    EXPECT_EQ(errorOf(l.pv_occ_per_row()), ui::ruleMessage(l, core::FieldRule::atLeast(0.5)));
    EXPECT_EQ(errorOf(l.pv_occ_gap_in_row()), QString());
    EXPECT_EQ(screen()->messageText(), l.pv_common_invalid_inputs());
    type(l.pv_occ_per_row(), u"18"_qs);
    press(l.pv_common_calculateBtn());
    EXPECT_EQ(errorOf(l.pv_occ_per_row()), QString());
    EXPECT_FALSE(screen()->resultText().isEmpty());
}

// One row standing vertical covers no ground: its footprint is 0, and the ratios to it have no
// value (a dash, and a warning that says why), never a ratio of 0 or of a rounding error.
TEST_F(PvOccupiedAreaTest, AVerticalSingleRowHasNoRatiosToItsFootprint)
{
    const QString word = u"A single vertical row covers no ground: GCR, land power density and land yield have no value."_qs;
    for (const QString &tilt : {u"90"_qs, u"-90"_qs, u"270"_qs, u"450"_qs}) {
        SCOPED_TRACE(tilt.toStdString());
        open<PvOccupiedAreaScreen>();
        type(kRows, u"1"_qs);
        type(kTilt, tilt);
        calc();
        EXPECT_EQ(line(u"Depth"_qs), u"Depth ≈ 0.000 m"_qs);
        EXPECT_EQ(line(u"Occupied area"_qs), u"Occupied area ≈ 0.00 m²"_qs);
        EXPECT_EQ(line(u"GCR"_qs), u"GCR (module area / occupied area) ≈ —"_qs);
        EXPECT_EQ(line(u"Land power density"_qs), u"Land power density ≈ — W/m²"_qs);
        EXPECT_EQ(line(u"Land need"_qs), u"Land need ≈ 0.0 m²/kWp"_qs);
        EXPECT_EQ(line(u"Land yield"_qs), u"Land yield ≈ — kWp/ha"_qs);
        EXPECT_EQ(screen()->messageText(), word);
        EXPECT_TRUE(shows(word));
        EXPECT_TRUE(screen()->reportText().endsWith(u"Warnings:\n"_qs + word + u'\n'));
        press(u"PDF"_qs);
        ASSERT_FALSE(m_print.jobs().isEmpty());
        const QString pdf = poppler::text(m_print.jobs().last().bytes).simplified();
        EXPECT_TRUE(pdf.contains(u"GCR (module area / occupied area) ≈ —"_qs)) << pdf.toStdString();
    }
    // Two vertical rows keep a footprint: their depth is the pitch.
    type(kRows, u"2"_qs);
    calc();
    EXPECT_EQ(line(u"Depth"_qs), u"Depth ≈ 2.500 m"_qs);
    EXPECT_EQ(line(u"GCR"_qs), u"GCR (module area / occupied area) ≈ 1.376"_qs);
    EXPECT_FALSE(screen()->messageText().contains(word));
}
