#include "screens/green_energy/pv_panel_degradation_screen.h"

#include "pdf/document.h"
#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/page/data_table.h"


namespace {

const QString kP0 = u"Initial power (kW)"_qs;
const QString kRate = u"Degradation (%/year)"_qs;
const QString kYears = u"Years"_qs;
const QString kNote = u"Note: This only models power decrease. Failures, PID, hotspots, LID/LeTID etc. must be "
                      u"evaluated separately."_qs;
const QString kTypical = u"Typical module degradation is ~0.3–0.8%/year. (Check your input)"_qs;
const QString kLinearLong = u"Linear model can be too rough/optimistic for long horizons. Choose according to "
                            u"datasheet warranty wording."_qs;

class PvDegradationTest : public pv_test::PvScreenTest
{
protected:
    void SetUp() override
    {
        PvScreenTest::SetUp();
        open<PvPanelDegradationScreen>();
    }
    PvPanelDegradationScreen *screen() const { return static_cast<PvPanelDegradationScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    void model(const QString &name) { ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Model"_qs, name)); }
    double powerAt(int year) const { return screen()->points().value(year).power; }
    ui::DataTable *table() const { return m_screen->findChild<ui::DataTable *>(); }
};

} // namespace

TEST_F(PvDegradationTest, DefaultsBothModels)
{
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    calc();
    ASSERT_EQ(screen()->points().size(), 26);
    EXPECT_TRUE(shows(u"Pn: 88.22 kW"_qs));
    EXPECT_TRUE(shows(u"Remaining: 88.22 %"_qs));
    EXPECT_TRUE(shows(kNote));
    EXPECT_FALSE(shows(u"No calculation yet."_qs));
    EXPECT_EQ(snack(), u"Calculated"_qs);
    EXPECT_EQ(screen()->warningsText(), QString());
    ASSERT_EQ(table()->rowCount(), 26);
    EXPECT_EQ(table()->headerText(1), u"Power (kW)"_qs);
    EXPECT_EQ(table()->cellText(0, 1), u"100.00"_qs);
    EXPECT_EQ(table()->cellText(0, 2), u"100.00%"_qs);
    EXPECT_EQ(table()->cellText(1, 1), u"99.50"_qs);
    EXPECT_EQ(table()->cellText(25, 0), u"25"_qs);

    // A new model waits for the next Calculate, while the report names it at once.
    model(u"Linear"_qs);
    EXPECT_TRUE(shows(u"Pn: 88.22 kW"_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"\nModel: Linear\n---\nPn: 88.22 kW (Remaining: 88.22%)\n"_qs));
    calc();
    EXPECT_TRUE(shows(u"Pn: 87.50 kW"_qs));
    EXPECT_TRUE(shows(u"Remaining: 87.50 %"_qs));
}

TEST_F(PvDegradationTest, ModelEdges)
{
    using pv_deg::DegradationModel;
    using pv_deg::pAtYear;
    for (DegradationModel m : {DegradationModel::compounded, DegradationModel::linear}) {
        EXPECT_EQ(pAtYear(m, 100, 150, 0), 100);
        EXPECT_EQ(pAtYear(m, 100, 150, 1), 0);
        EXPECT_EQ(pAtYear(m, 100, 100, 0), 100);
        EXPECT_EQ(pAtYear(m, 7, 0.5, 0), 7);
    }
    EXPECT_EQ(pAtYear(DegradationModel::linear, 100, 1, 100), 0);
    EXPECT_EQ(pAtYear(DegradationModel::linear, 100, 2, 50), 0);
    EXPECT_EQ(pAtYear(DegradationModel::linear, 100, 2, 80), 0); // never negative
    EXPECT_EQ(pAtYear(DegradationModel::linear, 100, -5, 10), 100); // the rate counts from 0

    // Years 0: one row, the finals are P0 and 100 %.
    type(kYears, u"0"_qs);
    calc();
    ASSERT_EQ(screen()->points().size(), 1);
    EXPECT_TRUE(shows(u"Pn: 100.00 kW"_qs));
    EXPECT_TRUE(shows(u"Remaining: 100.00 %"_qs));
    // Years 100 gives 101 rows; linear 1 %/year ends at exactly 0.00.
    type(kYears, u"100"_qs);
    type(kRate, u"1"_qs);
    model(u"Linear"_qs);
    calc();
    ASSERT_EQ(screen()->points().size(), 101);
    EXPECT_TRUE(shows(u"Pn: 0.00 kW"_qs));
    EXPECT_EQ(table()->cellText(100, 2), u"0.00%"_qs);
    // 150 %/year: 0.00 from year 1 on, in both models.
    type(kRate, u"150"_qs);
    type(kYears, u"3"_qs);
    calc();
    EXPECT_EQ(powerAt(0), 100);
    EXPECT_EQ(powerAt(1), 0);
    model(u"Compounded"_qs);
    calc();
    EXPECT_EQ(powerAt(0), 100);
    EXPECT_EQ(powerAt(3), 0);
}

TEST_F(PvDegradationTest, Warnings)
{
    struct Case
    {
        QString rate, years, model, warnings;
    };
    const Case cases[] = {
        {u"2"_qs, u"25"_qs, u"Compounded"_qs, {}},
        {u"2.01"_qs, u"25"_qs, u"Compounded"_qs, kTypical},
        {u"0.5"_qs, u"34"_qs, u"Linear"_qs, {}},
        {u"0.5"_qs, u"35"_qs, u"Linear"_qs, kLinearLong},
        {u"0.5"_qs, u"100"_qs, u"Compounded"_qs, {}},
        {u"3"_qs, u"40"_qs, u"Linear"_qs, kTypical + u'\n' + kLinearLong},
    };
    for (const Case &c : cases) {
        type(kRate, c.rate);
        type(kYears, c.years);
        model(c.model);
        calc();
        EXPECT_EQ(screen()->warningsText(), c.warnings) << c.rate.toStdString() << " " << c.years.toStdString();
        if (!c.warnings.isEmpty()) {
            EXPECT_TRUE(shows(c.warnings));
            EXPECT_TRUE(screen()->reportText().contains(u"---\nWarnings\n"_qs + c.warnings + u"\n---\n"_qs + kNote));
        }
    }
}

TEST_F(PvDegradationTest, ValidatorsReadingAndReset)
{
    const QString required = u"Required"_qs;
    const QString positive = u"Must be > 0"_qs;
    struct Case
    {
        QString field, text, message;
    };
    const Case cases[] = {
        {kP0, u""_qs, required},
        {kP0, u"-"_qs, required},
        {kP0, u"0"_qs, positive},
        {kP0, u"-5"_qs, positive},
        {kP0, QString(400, u'9'), u"Invalid"_qs},
        {kRate, u"0"_qs, positive},
        {kRate, u"1..5"_qs, required},
        {kYears, u""_qs, required},
        {kYears, u"10.5"_qs, required},
        {kYears, u"1,0"_qs, required},
        {kYears, u"-1"_qs, u"Years must be >= 0"_qs},
        {kYears, u"101"_qs, u"Years too high (<=100 recommended)"_qs},
    };
    for (const Case &c : cases) {
        open<PvPanelDegradationScreen>();
        calc();
        ASSERT_FALSE(screen()->points().isEmpty());
        type(c.field, c.text);
        calc();
        EXPECT_EQ(errorOf(c.field), c.message) << c.field.toStdString() << " " << c.text.toStdString();
        EXPECT_TRUE(screen()->points().isEmpty());
        EXPECT_TRUE(shows(u"No calculation yet."_qs));
    }
    // A comma is a point, blanks are dropped.
    open<PvPanelDegradationScreen>();
    type(kRate, u"1,5"_qs);
    type(kP0, u"1 000"_qs);
    type(kYears, u"2"_qs);
    calc();
    EXPECT_EQ(errorOf(kP0), QString());
    EXPECT_DOUBLE_EQ(powerAt(1), 985);
    EXPECT_TRUE(screen()->reportText().contains(u"\nP0: 1000.00 kW\nDegradation: 1.500 %/yr\nDuration (years): 2\n"_qs));

    model(u"Linear"_qs);
    type(kYears, u"-1"_qs);
    calc();
    press(u"Reset"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kP0)->text(), u"100"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kRate)->text(), u"0.5"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kYears)->text(), u"25"_qs);
    EXPECT_EQ(errorOf(kYears), QString());
    EXPECT_TRUE(screen()->reportText().contains(u"\nModel: Compounded\n"_qs));
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}

TEST_F(PvDegradationTest, ReportsAndPdf)
{
    // Before any calculation: the input lines, the no-calculation line and no table.
    type(kYears, u"x"_qs);
    type(kYears, u"abc"_qs);
    type(kYears, u""_qs);
    EXPECT_EQ(screen()->reportText(), u"PV – Panel Degradation Over Years\n---\nP0: 100.00 kW\nDegradation: 0.500 %/yr\n"
                                      u"Duration (years): 0\nModel: Compounded\n---\nNo calculation yet.\n---\n"_qs
                                          + kNote + u'\n');
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    type(kYears, u"25"_qs);
    calc();
    const QString report = screen()->reportText();
    EXPECT_TRUE(report.startsWith(u"PV – Panel Degradation Over Years\n---\nP0: 100.00 kW\nDegradation: 0.500 %/yr\n"
                                  u"Duration (years): 25\nModel: Compounded\n---\nPn: 88.22 kW (Remaining: 88.22%)\n\n"
                                  u"Year-by-year table\n- Year 0: 100.00 kW (100.00%)\n- Year 1: 99.50 kW (99.50%)\n"_qs))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(u"- Year 25: 88.22 kW (88.22%)\n---\n"_qs + kNote + u'\n'));
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Degradation"_qs);

    // A hundred years flow over more than one page.
    type(kYears, u"100"_qs);
    calc();
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 2);
    EXPECT_EQ(m_print.jobs()[1].name, QString());
    EXPECT_GE(m_print.jobs()[1].pages, 2);
    const QString pdf = poppler::text(m_print.jobs()[1].bytes);
    EXPECT_TRUE(pdf.startsWith(u"PV – Panel Degradation\n"_qs)) << pdf.left(200).toStdString();
    EXPECT_TRUE(pdf.contains(u"- Year 100: 60.58 kW (60.58%)"_qs));
    EXPECT_FALSE(pdf.contains(u"Velmora"_qs));

    m_fonts.setMissingAsset(u"OpenSans-Regular.ttf"_qs);
    auto *fresh = open<PvPanelDegradationScreen>();
    press(u"PDF"_qs);
    EXPECT_EQ(m_print.jobs().size(), 2);
    EXPECT_FALSE(fresh->pdfDocument());
}

TEST_F(PvDegradationTest, LanguageSwitch)
{
    type(kRate, u"3"_qs);
    calc();
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    // Labels, results and report follow; the warnings keep the language of their calculation.
    EXPECT_TRUE(shows(l.pv_deg_pn() + u": 46.70 kW"_qs));
    EXPECT_EQ(table()->headerText(0), l.pv_deg_year());
    EXPECT_EQ(screen()->warningsText(), kTypical);
    EXPECT_TRUE(screen()->reportText().startsWith(l.pv_deg_reportTitle() + u"\n---\n"_qs + l.pv_deg_p0()));
    EXPECT_TRUE(screen()->reportText().contains(l.pv_deg_model() + u": "_qs + l.pv_deg_model_compounded()));
}
