#include "screens/green_energy/pv_occupied_area_screen.h"

#include "pdf/document.h"
#include "pdf/poppler.h"
#include "pv_test_support.h"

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
    // A product too large for a double is refused too.
    open<PvOccupiedAreaScreen>();
    type(kPerRow, u"1"_qs + QString(200, u'0'));
    type(kRows, u"1"_qs + QString(200, u'0'));
    calc();
    EXPECT_EQ(screen()->messageText(), invalid);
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

TEST_F(PvOccupiedAreaTest, CountsGapsAndRatiosOutsideTheirRulesAreRefusedUnderTheirFields)
{
    const QString invalid = u"Missing/invalid inputs."_qs;
    const QString whole = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::wholeAtLeastOne());
    const QString notNegative = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::notNegative());
    const QString gcr = u"The modules would cover more than the occupied area (GCR above 1): widen the row pitch or the gap."_qs;
    struct Case
    {
        QList<std::pair<QString, QString>> typed;
        QString refusedUnder;
        QString error;
        QString message;
    };
    const Case cases[] = {
        {{{kPerRow, u"0.4"_qs}}, kPerRow, whole, invalid}, // rounded to no module before
        {{{kPerRow, u"2.5"_qs}}, kPerRow, whole, invalid},
        {{{kPerRow, u"1e-12"_qs}}, kPerRow, whole, invalid},
        {{{kRows, u"1.5"_qs}}, kRows, whole, invalid},
        {{{kGap, u"-1000"_qs}}, kGap, notNegative, invalid}, // -154282.75 m² before
        {{{kGap, u"-0.5"_qs}}, kGap, notNegative, invalid},  // a ground cover ratio of 1.350
        {{{kPitchField, u"1.0"_qs}}, kPitchField, gcr, gcr},
        {{{kRows, u"1"_qs}}, kGap, gcr, gcr}, // one tilted row covers more than its projection
        {{{kRows, u"2"_qs}, {kPitchField, u"1.5"_qs}}, kPitchField, gcr, gcr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.typed[0].first + u' ' + c.typed[0].second).toStdString());
        open<PvOccupiedAreaScreen>();
        for (const auto &[field, text] : c.typed)
            type(field, text);
        calc();
        for (const QString &f : {kLen, kWid, kTilt, kPerRow, kRows, kGap, kPitchField, kPower})
            EXPECT_EQ(errorOf(f), f == c.refusedUnder ? c.error : QString()) << f.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_EQ(screen()->messageText(), c.message);
        EXPECT_TRUE(shows(c.message));
        EXPECT_FALSE(shows(kGcrHigh));
        EXPECT_EQ(reportBody(), u"PV – Occupied Area\n—\nDate: *\n—\n(Not calculated)\n—\nWarnings:\n"_qs + c.message + u'\n');
        press(u"PDF"_qs);
        ASSERT_FALSE(m_print.jobs().isEmpty());
        const QString pdf = poppler::text(m_print.jobs().last().bytes).simplified();
        EXPECT_TRUE(pdf.contains(u"(Not calculated)"_qs)) << pdf.toStdString();
        EXPECT_FALSE(pdf.contains(u"m²"_qs));
    }
    // A whole count written with decimals, a gap of 0 and a ratio of exactly 1 stand.
    open<PvOccupiedAreaScreen>();
    type(kPerRow, u"18.0"_qs);
    type(kTilt, u"0"_qs);
    type(kGap, u"0"_qs);
    type(kRows, u"1"_qs);
    calc();
    EXPECT_EQ(line(u"GCR"_qs), u"GCR (module area / occupied area) ≈ 1.000"_qs);
    EXPECT_EQ(errorOf(kGap), QString());

    // The messages follow the language; the card's keeps the language of its calculation.
    type(kTilt, u"25"_qs);
    calc();
    EXPECT_EQ(errorOf(kGap), gcr);
    pv_test::setLanguage(u"ru"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_occ_gap_in_row()),
              u"Модули закрыли бы больше занимаемой площади (GCR больше 1): увеличьте шаг рядов или зазор."_qs);
    EXPECT_EQ(screen()->messageText(), gcr);
    type(l.pv_occ_per_row(), u"0.4"_qs);
    press(l.pv_common_calculateBtn());
    EXPECT_EQ(errorOf(l.pv_occ_per_row()), ui::ruleMessage(l, core::FieldRule::wholeAtLeastOne()));
    EXPECT_EQ(errorOf(l.pv_occ_gap_in_row()), QString());
    EXPECT_EQ(screen()->messageText(), l.pv_common_invalid_inputs());
}
