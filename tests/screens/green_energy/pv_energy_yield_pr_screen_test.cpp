#include "screens/green_energy/pv_energy_yield_pr_screen.h"

#include "core/decimal_text.h"
#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "support/result_rules.h"
#include "ui/page/result_value.h"
#include "ui/page/comparison_bar_chart.h"
#include "ui/controls/switch.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace pv_energy_yield;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The tool's initial inputs: Istanbul, 10 kWp, automatic PR from the default losses.
Inputs initialInputs()
{
    Inputs in;
    in.pdc = 10;
    in.losses = {2, 1, 2, 1.5, 2, 1, 0};
    const std::array<double, 12> psh = *cityPreset(u"istanbul"_qs);
    for (int i = 0; i < 12; ++i)
        in.psh[i] = psh[i];
    in.geometry = {true, 30, 0, 30};
    return in;
}

std::vector<long long> rounded(const Result &r)
{
    std::vector<long long> out;
    for (const Month &m : r.months)
        out.push_back(std::llround(m.expected));
    return out;
}

} // namespace

TEST(PvEnergyYieldModel, InitialInputsAndTheHuldModel)
{
    Result r = calculate(initialInputs());
    ASSERT_EQ(r.refusal, Refusal::None);
    EXPECT_NEAR(r.pr, 0.908625, 1e-6);
    EXPECT_DOUBLE_EQ(r.geometry, 1);
    EXPECT_EQ(rounded(r), (std::vector<long long>{479, 585, 930, 1199, 1577, 1690, 1831, 1690, 1281, 901, 572, 451}));
    EXPECT_EQ(std::llround(r.annual), 13187);
    EXPECT_FALSE(r.measured);
    EXPECT_FALSE(r.totalDeviation);

    Inputs huld = initialInputs();
    huld.model = PvYieldModel::huldTemp;
    huld.ambient = 20;
    r = calculate(huld);
    EXPECT_NEAR(r.tempFactor, 0.863876, 1e-9);
    EXPECT_NEAR(r.months[0].expected, 413.66, 0.005);
}

TEST(PvEnergyYieldModel, GeometryFactorExamples)
{
    struct Case
    {
        double tilt, azimuth, reference, factor;
    };
    const Case cases[] = {{30, 0, 30, 1.000},  {30, 45, 30, 0.812}, {30, -30, 30, 0.917}, {40, 0, 30, 0.750},
                          {35, 20, 30, 0.903}, {30, 90, 30, 0.600}, {30, -180, 30, 0.600}, {60, 0, 30, 0.600}};
    for (const Case &c : cases)
        EXPECT_NEAR(geomFactor({true, c.tilt, c.azimuth, c.reference}), c.factor, 0.0005)
            << c.tilt << " " << c.azimuth << " " << c.reference;
    // Off gives 1; missing angles take 30, 0 and 30; out-of-range angles are clamped.
    EXPECT_DOUBLE_EQ(geomFactor({false, 60, 90, 0}), 1);
    EXPECT_DOUBLE_EQ(geomFactor({true, std::nullopt, std::nullopt, std::nullopt}), 1);
    EXPECT_DOUBLE_EQ(geomFactor({true, 95, 0, 90}), 1);
}

TEST(PvEnergyYieldModel, HuldTemperatureFactorTableAndBounds)
{
    struct Case
    {
        double ambient, csi, cis, cdte;
    };
    const Case cases[] = {{-10, 1.000, 1.006, 1.000},
                          {0, 0.954, 0.969, 0.981},
                          {20, 0.864, 0.895, 0.929},
                          {25, 0.842, 0.877, 0.913},
                          {40, 0.778, 0.822, 0.859}};
    for (const Case &c : cases) {
        EXPECT_NEAR(huldTechTempFactor(u"csi"_qs, c.ambient), c.csi, 0.0005) << c.ambient;
        EXPECT_NEAR(huldTechTempFactor(u"cis"_qs, c.ambient), c.cis, 0.0005) << c.ambient;
        EXPECT_NEAR(huldTechTempFactor(u"cdte"_qs, c.ambient), c.cdte, 0.0005) << c.ambient;
    }
    EXPECT_DOUBLE_EQ(huldTechTempFactor(u"csi"_qs, -21), 1.05);
    EXPECT_DOUBLE_EQ(huldTechTempFactor(u"csi"_qs, 59), 0.7);
    EXPECT_DOUBLE_EQ(huldTechTempFactor(u"csi"_qs, kNaN), 0.7);
    EXPECT_DOUBLE_EQ(huldTechTempFactor(u"other"_qs, std::nullopt), huldTechTempFactor(u"csi"_qs, 20));
    EXPECT_DOUBLE_EQ(huldPowerPerKwpW(huldByKey(u"csi"_qs), kInf), 0);
}

TEST(PvEnergyYieldModel, LossesAndPerformanceRatioBounds)
{
    EXPECT_DOUBLE_EQ(lossToFactor(std::nullopt), 1);
    EXPECT_DOUBLE_EQ(lossToFactor(-5), 1);
    EXPECT_DOUBLE_EQ(lossToFactor(90), 0.2);
    EXPECT_DOUBLE_EQ(autoPrValue({}), 0.98);
    EXPECT_DOUBLE_EQ(autoPrValue({80, 80, 80, 80, 80, 80, 80}), 0.4);
    // A loss that is not a number makes the PR none: refused like a manual one.
    Inputs in = initialInputs();
    in.losses[3] = kNaN;
    EXPECT_EQ(calculate(in).refusal, Refusal::Pr);
}

TEST(PvEnergyYieldModel, RefusedPowerAndPerformanceRatio)
{
    for (std::optional<double> pdc : {std::optional<double>(), std::optional<double>(0), std::optional<double>(-1),
                                      std::optional<double>(kNaN), std::optional<double>(kInf)}) {
        Inputs in = initialInputs();
        in.pdc = pdc;
        const Result r = calculate(in);
        EXPECT_EQ(r.refusal, Refusal::Pdc);
        EXPECT_TRUE(r.months.empty());
    }
    struct Case
    {
        std::optional<double> pr;
        Refusal refusal;
    };
    const Case cases[] = {{1, Refusal::None},   {1.01, Refusal::Pr},        {0, Refusal::Pr},
                          {-0.5, Refusal::Pr},  {std::nullopt, Refusal::Pr}, {kNaN, Refusal::Pr},
                          {kInf, Refusal::Pr},  {0.000001, Refusal::None}};
    for (const Case &c : cases) {
        Inputs in = initialInputs();
        in.autoPr = false;
        in.manualPr = c.pr;
        EXPECT_EQ(calculate(in).refusal, c.refusal) << c.pr.value_or(-99);
    }
    // Pdc is checked first.
    Inputs both = initialInputs();
    both.pdc = 0;
    both.autoPr = false;
    both.manualPr = 2;
    EXPECT_EQ(calculate(both).refusal, Refusal::Pdc);
}

TEST(PvEnergyYieldModel, DeviationsFlagsAndMeasuredMonths)
{
    Inputs in = initialInputs();
    in.actual[0] = 400;
    in.actual[1] = 600 * 585.0 / 479; // about +25 %
    in.actual[2] = 0;                 // valid: -100 %
    in.actual[3] = -5;                // kept, not measured
    in.actual[4] = kInf;              // kept, not measured
    in.psh[5] = std::nullopt;         // 0 kWh
    in.actual[5] = 50;                // counted, no deviation
    const Result r = calculate(in);
    EXPECT_NEAR(*r.months[0].deviation, -16.466, 0.001);
    EXPECT_EQ(r.months[0].flag, Flag::WarnDown);
    EXPECT_EQ(r.months[1].flag, Flag::CriticalUp);
    EXPECT_DOUBLE_EQ(*r.months[2].deviation, -100);
    EXPECT_EQ(r.months[2].flag, Flag::CriticalDown);
    EXPECT_EQ(r.months[3].actual, -5);
    EXPECT_FALSE(r.months[3].deviation);
    EXPECT_FALSE(r.months[4].deviation);
    EXPECT_DOUBLE_EQ(r.months[5].expected, 0);
    EXPECT_FALSE(r.months[5].deviation);
    EXPECT_TRUE(r.measured);
    EXPECT_NEAR(r.actualSum, 400 + 600 * 585.0 / 479 + 50, 1e-9);
    EXPECT_NEAR(*r.totalDeviation, (r.actualSum - r.annual) / r.annual * 100, 1e-12);

    // Every month measured but nothing expected: a sum, no total deviation.
    Inputs dark = initialInputs();
    for (int i = 0; i < 12; ++i) {
        dark.psh[i] = 0;
        dark.actual[i] = 10;
    }
    const Result d = calculate(dark);
    EXPECT_TRUE(d.measured);
    EXPECT_DOUBLE_EQ(d.actualSum, 120);
    EXPECT_FALSE(d.totalDeviation);
}

TEST(PvEnergyYieldModel, ThresholdsAreReachedOnTheirDecimalValue)
{
    // 1 kWp, PR 1, no geometry: January 1.1 × 31 = 34.1 kWh, February 1.3 × 28 = 36.4 kWh.
    Inputs in;
    in.pdc = 1;
    in.autoPr = false;
    in.manualPr = 1;
    in.geometry.applied = false;
    in.psh[0] = 1.1;
    in.actual[0] = 37.51; // +10 % exactly; 9.99999999999999 in double
    in.psh[2] = 1.3;
    in.actual[2] = 48.36; // +20 % exactly; 19.999999999999986 in double
    in.psh[3] = 1.1;
    in.actual[3] = 36.9; // +11.8 %
    Result r = calculate(in);
    EXPECT_LT(*r.months[0].deviation, 10);
    EXPECT_EQ(r.months[0].flag, Flag::WarnUp);
    EXPECT_LT(*r.months[2].deviation, 20);
    EXPECT_EQ(r.months[2].flag, Flag::CriticalUp);
    EXPECT_EQ(r.months[3].flag, Flag::WarnUp);

    // A warning threshold above the critical one: at or above critical is critical.
    in.warnThreshold = 30;
    in.critThreshold = 11;
    r = calculate(in);
    EXPECT_EQ(r.months[0].flag, Flag::None);
    EXPECT_EQ(r.months[3].flag, Flag::CriticalUp);
    // A threshold that is not a number flags nothing.
    in.warnThreshold = kNaN;
    in.critThreshold = kNaN;
    r = calculate(in);
    EXPECT_EQ(r.months[2].flag, Flag::None);
    EXPECT_TRUE(r.months[2].deviation);
}

TEST(PvEnergyYieldModel, NonFiniteExpectedEnergyGivesNoDeviation)
{
    Inputs in = initialInputs();
    in.psh[0] = kInf;
    in.actual[0] = 400;
    in.psh[1] = kNaN;
    in.actual[1] = 400;
    const Result r = calculate(in);
    EXPECT_FALSE(r.months[0].deviation);
    EXPECT_EQ(r.months[0].flag, Flag::None);
    EXPECT_FALSE(r.months[1].deviation);
    EXPECT_FALSE(r.totalDeviation);
}

namespace {

class PvEnergyYieldAdvancedTest : public pv_test::PvScreenTest
{
protected:
    PvEnergyYieldAdvancedScreen *screen() const { return static_cast<PvEnergyYieldAdvancedScreen *>(m_screen.get()); }
    PvEnergyYieldAdvancedScreen *openScreen() { return open<PvEnergyYieldAdvancedScreen>(); }
    void calc() { press(u"Calculate"_qs); }
    QString text(const QString &field) const { return testing_ui::find<QLineEdit>(m_screen.get(), field)->text(); }
    bool fieldShown(const QString &field) const
    {
        QLineEdit *e = testing_ui::find<QLineEdit>(m_screen.get(), field);
        return e && e->isVisibleTo(m_screen.get());
    }
    void choose(const QString &dropDown, const QString &entry)
    {
        ASSERT_TRUE(testing_ui::choose(m_screen.get(), dropDown, entry)) << entry.toStdString();
    }
    ui::Switch *toggle(int index) const { return m_screen->findChildren<ui::Switch *>()[index]; }
    ui::ComparisonBarChart *chart() const { return m_screen->findChild<ui::ComparisonBarChart *>(); }
    bool resultsShown() const { return chart()->isVisibleTo(m_screen.get()); }
    QStringList pshTexts() const
    {
        QStringList out;
        for (const char16_t *m : {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct",
                                  u"Nov", u"Dec"})
            out << text(QString::fromUtf16(m) + u" PSH"_qs);
        return out;
    }
    // The report with its date line's minute replaced by a fixed mark.
    QString reportWithoutDate() const
    {
        QString r = screen()->reportText();
        r.replace(QRegularExpression(u"Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\\n"_qs), u"Date: <now>\n"_qs);
        return r;
    }
};

const QString kInitialSummary = u"City: Istanbul\nPdc: 10.00 kWp\nModel: Simple (PR × PSH)\nPR: 0.909 (Auto)\n"_qs
                                u"Tilt/azimuth factor: 1.000\nExpected annual energy: 13187 kWh\n"_qs
                                u"Enter actual production to generate monthly deviation and alerts.\n"_qs;

} // namespace

TEST_F(PvEnergyYieldAdvancedTest, InitialCalculationShowsSummaryMonthsAndChart)
{
    openScreen();
    EXPECT_EQ(pshTexts(), (QStringList{u"1.70"_qs, u"2.30"_qs, u"3.30"_qs, u"4.40"_qs, u"5.60"_qs, u"6.20"_qs,
                                       u"6.50"_qs, u"6.00"_qs, u"4.70"_qs, u"3.20"_qs, u"2.10"_qs, u"1.60"_qs}));
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(shows(u"Copy"_qs));
    calc();
    EXPECT_EQ(screen()->summary(), kInitialSummary);
    ASSERT_EQ(screen()->rows().size(), 12);
    EXPECT_TRUE(testing_ui::visibleTexts(m_screen.get())
                    .join(u'\n')
                    .contains(u"Jan: Expected 479 kWh | Actual - | Deviation -\nFeb: Expected 585 kWh | Actual - | Deviation -\n"_qs));
    EXPECT_TRUE(resultsShown());
    ASSERT_EQ(chart()->bars().size(), 12);
    EXPECT_NEAR(chart()->bars()[6].reference, 1831, 0.5);
    EXPECT_FALSE(chart()->bars()[6].compared);
    EXPECT_EQ(screen()->notes(), AppLocalizations::of().pv_adv_notes());
}

TEST_F(PvEnergyYieldAdvancedTest, ActualValuesGiveDeviationsFlagsAndTotals)
{
    openScreen();
    type(u"Jan Actual (kWh)"_qs, u"400"_qs);
    type(u"Feb Actual (kWh)"_qs, u"-20"_qs);
    type(u"Mar Actual (kWh)"_qs, u"1 165,2"_qs); // blanks go, the comma is a point
    type(u"Apr Actual (kWh)"_qs, u"lots"_qs);
    calc();
    const QList<PvEnergyYieldAdvancedScreen::MonthRow> &rows = screen()->rows();
    EXPECT_EQ(screen()->outLine(rows[0]), u"Jan: Expected 479 kWh | Actual 400 | Deviation -16.5% (WARNING ↓)"_qs);
    EXPECT_EQ(screen()->outLine(rows[1]), u"Feb: Expected 585 kWh | Actual -20 | Deviation -"_qs);
    EXPECT_EQ(screen()->outLine(rows[2]), u"Mar: Expected 930 kWh | Actual 1165 | Deviation 25.4% (CRITICAL ↑)"_qs);
    EXPECT_EQ(screen()->outLine(rows[3]), u"Apr: Expected 1199 kWh | Actual - | Deviation -"_qs);
    EXPECT_TRUE(screen()->summary().endsWith(u"Expected annual energy: 13187 kWh\nTotal actual input: 1565 kWh\n"_qs
                                             u"Total deviation: -88.1 %\n"_qs))
        << screen()->summary().toStdString();
    EXPECT_TRUE(testing_ui::visibleTexts(m_screen.get()).join(u'\n').contains(screen()->outLine(rows[0])));
    ASSERT_EQ(chart()->bars().size(), 12);
    EXPECT_EQ(chart()->bars()[0].compared, 400);
    EXPECT_EQ(chart()->bars()[1].compared, -20);

    // 479 kWh deviates by 0.0 % and has no flag.
    type(u"Jan Actual (kWh)"_qs, u"479"_qs);
    calc();
    EXPECT_EQ(screen()->outLine(screen()->rows()[0]), u"Jan: Expected 479 kWh | Actual 479 | Deviation 0.0%"_qs);
}

TEST_F(PvEnergyYieldAdvancedTest, CityPresetsAndTheCustomName)
{
    openScreen();
    type(u"Jan Actual (kWh)"_qs, u"321"_qs);
    EXPECT_FALSE(fieldShown(u"City name"_qs));
    choose(u"City preset"_qs, u"Ankara"_qs);
    EXPECT_EQ(pshTexts(), (QStringList{u"1.90"_qs, u"2.60"_qs, u"3.80"_qs, u"5.00"_qs, u"6.20"_qs, u"6.80"_qs,
                                       u"7.10"_qs, u"6.60"_qs, u"5.10"_qs, u"3.60"_qs, u"2.40"_qs, u"1.80"_qs}));
    EXPECT_EQ(text(u"Jan Actual (kWh)"_qs), u"321"_qs);
    choose(u"City preset"_qs, u"Custom"_qs);
    EXPECT_EQ(pshTexts()[0], u"1.90"_qs);
    ASSERT_TRUE(fieldShown(u"City name"_qs));
    EXPECT_EQ(text(u"City name"_qs), u"Custom"_qs);
    calc();
    EXPECT_TRUE(screen()->summary().startsWith(u"City: Custom\n"_qs));
    type(u"City name"_qs, u"   "_qs);
    calc();
    EXPECT_TRUE(screen()->summary().startsWith(u"City: Custom\n"_qs));
    type(u"City name"_qs, u"  Bursa  "_qs);
    calc();
    EXPECT_TRUE(screen()->summary().startsWith(u"City: Bursa\n"_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"\nCity: Bursa\n"_qs));
}

TEST_F(PvEnergyYieldAdvancedTest, HuldModelAndManualPr)
{
    openScreen();
    calc();
    EXPECT_FALSE(fieldShown(u"Ambient temperature (avg)"_qs));
    choose(u"Calculation model"_qs, u"PVGIS-Huld (temperature-aware - local)"_qs);
    ASSERT_TRUE(fieldShown(u"Ambient temperature (avg)"_qs));
    EXPECT_EQ(screen()->summary(), kInitialSummary); // not recomputed
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"\nModel: PVGIS-Huld (temperature-aware - local)\n"_qs
                                             u"Tech / Temperature: CSI | Ambient temperature (avg): 20°C | f=0.864\n"_qs));
    EXPECT_EQ(core::toFixed(screen()->rows()[0].expected, 0), u"414"_qs);
    choose(u"PV technology"_qs, u"CdTe (Thin-film)"_qs);
    type(u"Ambient temperature (avg)"_qs, u"x"_qs);
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"Tech / Temperature: CDTE | Ambient temperature (avg): x°C | f=0.929\n"_qs));

    EXPECT_FALSE(fieldShown(u"PR (manual)"_qs));
    toggle(0)->click();
    ASSERT_TRUE(fieldShown(u"PR (manual)"_qs));
    EXPECT_EQ(text(u"PR (manual)"_qs), u"0.80"_qs);
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"\nPR: 0.800 (Manual)\n"_qs));
    toggle(1)->click(); // geometry off
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"\nTilt/azimuth factor: 1.000 (off)\n"_qs));
}

TEST_F(PvEnergyYieldAdvancedTest, RefusalsReplaceEarlierResults)
{
    openScreen();
    calc();
    ASSERT_TRUE(resultsShown());
    struct Case
    {
        const char16_t *field, *text, *message;
        bool manual;
    };
    const Case cases[] = {
        {u"Pdc (DC installed power)", u"", u"Pdc (kWp) must be greater than 0.", false},
        {u"Pdc (DC installed power)", u"0", u"Pdc (kWp) must be greater than 0.", false},
        {u"Pdc (DC installed power)", u"-3", u"Pdc (kWp) must be greater than 0.", false},
        {u"Pdc (DC installed power)", u"1e400", u"Pdc (kWp) must be greater than 0.", false},
        {u"PR (manual)", u"1.01", u"PR must be within 0..1.", true},
        {u"PR (manual)", u"0", u"PR must be within 0..1.", true},
        {u"PR (manual)", u"abc", u"PR must be within 0..1.", true},
    };
    for (const Case &c : cases) {
        openScreen();
        if (c.manual)
            toggle(0)->click();
        calc();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        calc();
        EXPECT_TRUE(screen()->summary().isEmpty());
        EXPECT_TRUE(screen()->rows().isEmpty());
        EXPECT_EQ(screen()->notes(), QString::fromUtf16(c.message));
        EXPECT_TRUE(shows(QString::fromUtf16(c.message)));
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(shows(u"PDF"_qs));
    }
    // PR 1 is accepted.
    type(u"PR (manual)"_qs, u"1"_qs);
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"PR: 1.000 (Manual)"_qs));
    EXPECT_FALSE(shows(u"PR must be within 0..1."_qs));
}

TEST_F(PvEnergyYieldAdvancedTest, UnreadableFieldsTakeTheirDefaults)
{
    // Each unreadable field falls back; the annual total tells which value was used.
    struct Case
    {
        const char16_t *field;
        const char16_t *annual;
    };
    const Case cases[] = {
        {u"Soiling", u"Expected annual energy: 13456 kWh"},   // 0 % instead of 2 %
        {u"Tilt", u"Expected annual energy: 13187 kWh"},      // 30°
        {u"Azimuth (0=south)", u"Expected annual energy: 13187 kWh"},
        {u"Tilt opt (reference)", u"Expected annual energy: 13187 kWh"},
        {u"Warning threshold", u"Expected annual energy: 13187 kWh"},
        {u"Jan PSH", u"Expected annual energy: 12708 kWh"}, // January 0 kWh
    };
    for (const Case &c : cases) {
        openScreen();
        type(QString::fromUtf16(c.field), u"1..2x"_qs);
        calc();
        EXPECT_TRUE(screen()->summary().contains(QString::fromUtf16(c.annual) + u'\n'))
            << QString::fromUtf16(c.field).toStdString() << "\n" << screen()->summary().toStdString();
    }
    // Out-of-range angles are clamped, not refused: 90° from south gives the floor 0.6.
    openScreen();
    type(u"Azimuth (0=south)"_qs, u"-250"_qs);
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"Tilt/azimuth factor: 0.600\n"_qs));
}

TEST_F(PvEnergyYieldAdvancedTest, LanguageSwitchKeepsTheTextsOfTheCalculation)
{
    openScreen();
    type(u"Jan Actual (kWh)"_qs, u"400"_qs);
    calc();
    const QString summary = screen()->summary();
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    const PvEnergyYieldAdvancedScreen::MonthRow &jan = screen()->rows()[0];
    EXPECT_EQ(screen()->outLine(jan), u"Jan: "_qs + l.pv_adv_out_expected() + u" 479 kWh | "_qs + l.pv_adv_out_actual()
                                          + u" 400 | "_qs + l.pv_adv_out_dev() + u" -16.5% (WARNING ↓)"_qs);
    EXPECT_NE(l.pv_adv_out_expected(), u"Expected"_qs);
    EXPECT_TRUE(testing_ui::visibleTexts(m_screen.get()).join(u'\n').contains(screen()->outLine(jan)));
    EXPECT_EQ(screen()->summary(), summary);
    EXPECT_TRUE(shows(l.pv_adv_section_results()));
    EXPECT_TRUE(screen()->reportText().startsWith(l.pv_adv_report_title() + u"\n—\n"_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"\nJan: PSH=1.70  exp=479 kWh  act=400  dev=-16.5%  [WARNING ↓]\n"_qs));
    m_screen->calculateActions()[0]->click();
    EXPECT_NE(screen()->summary(), summary);
    EXPECT_EQ(screen()->rows()[0].label, l.pv_month_jan());
}

TEST_F(PvEnergyYieldAdvancedTest, ReportCopyShareAndPdf)
{
    openScreen();
    type(u"Jan Actual (kWh)"_qs, u"400"_qs);
    calc();
    type(u"Pdc (DC installed power)"_qs, u"12"_qs);
    const QString expected =
        u"PV Energy Yield Report (Advanced)\n—\nCity: Istanbul\nPdc: 12 kWp\nModel: Simple (PR × PSH)\nPR mode: Auto\n"_qs
        u"Tilt/Azimuth: tilt=30°, az=0°, tiltOpt=30°\n"_qs
        u"Losses: soiling=2%, shading=1%, mismatch=2%, wiring=1.5%, inverter=2%, availability=1%, degradation=0%\n"_qs
        u"Thresholds: warn=10%, critical=20%\nDate: <now>\n—\n"_qs
        u"City: Istanbul\nPdc: 10.00 kWp\nModel: Simple (PR × PSH)\nPR: 0.909 (Auto)\nTilt/azimuth factor: 1.000\n"_qs
        u"Expected annual energy: 13187 kWh\nTotal actual input: 400 kWh\nTotal deviation: -97.0 %\n—\n"_qs
        u"Monthly table:\n"_qs
        u"Jan: PSH=1.70  exp=479 kWh  act=400  dev=-16.5%  [WARNING ↓]\n"_qs
        u"Feb: PSH=2.30  exp=585 kWh  act=-  dev=-\nMar: PSH=3.30  exp=930 kWh  act=-  dev=-\n"_qs
        u"Apr: PSH=4.40  exp=1199 kWh  act=-  dev=-\nMay: PSH=5.60  exp=1577 kWh  act=-  dev=-\n"_qs
        u"Jun: PSH=6.20  exp=1690 kWh  act=-  dev=-\nJul: PSH=6.50  exp=1831 kWh  act=-  dev=-\n"_qs
        u"Aug: PSH=6.00  exp=1690 kWh  act=-  dev=-\nSep: PSH=4.70  exp=1281 kWh  act=-  dev=-\n"_qs
        u"Oct: PSH=3.20  exp=901 kWh  act=-  dev=-\nNov: PSH=2.10  exp=572 kWh  act=-  dev=-\n"_qs
        u"Dec: PSH=1.60  exp=451 kWh  act=-  dev=-\n—\n"_qs
        + AppLocalizations::of().pv_adv_notes() + u'\n';
    EXPECT_EQ(reportWithoutDate(), expected) << screen()->reportText().toStdString();
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(screen()->reportText().contains(u"Date: "_qs + now.toString(u"yyyy-MM-dd"_qs)));

    // Manual PR and the Huld model add their lines.
    toggle(0)->click();
    choose(u"Calculation model"_qs, u"PVGIS-Huld (temperature-aware - local)"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"\nModel: PVGIS-Huld (temperature-aware - local)\n"_qs
                                                u"PV technology: CSI\nAmbient temperature: 20 °C\n"_qs
                                                u"PR mode: Manual\nPR (manual): 0.80\n"_qs));

    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), screen()->reportText());
    EXPECT_EQ(snack(), u"Copied"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].text, m_clipboard.text());
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Energy Yield (Advanced)"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"PV Energy Yield (Advanced)"_qs));
    EXPECT_TRUE(pdf.contains(u"Velmora"_qs));
    EXPECT_TRUE(pdf.contains(u"Jan: PSH=1.70 exp=479 kWh act=400 dev=-16.5% [WARNING ↓]"_qs)
                || pdf.contains(u"Jan: PSH=1.70  exp=479 kWh  act=400  dev=-16.5%  [WARNING ↓]"_qs))
        << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(u"—"_qs));
    EXPECT_TRUE(pdf.contains(u"\n-\n"_qs)) << pdf.toStdString();
}

// The temperature model refuses an ambient temperature at or below absolute zero under its field:
// no summary, no months, no chart and no report; just above it, and -0, the factor stands. Not a
// number, it takes the factor's floor as the model says.
TEST_F(PvEnergyYieldAdvancedTest, AmbientBelowAbsoluteZeroIsRefusedUnderTheField)
{
    const QString ambient = u"Ambient temperature (avg)"_qs;
    const QString pdc = u"Pdc (DC installed power)"_qs;
    const QString absoluteZero = u"Must be above absolute zero (-273.15 °C)."_qs;
    struct Case
    {
        const char16_t *ambient, *pdc;
        QString error;
        QString summaryLine; // empty: refused, no summary
        QString notes;
    };
    const Case cases[] = {
        {u"-273.16", u"10", absoluteZero, {}, {}},
        {u"-273.15", u"10", absoluteZero, {}, {}},
        {u"-1000", u"10", absoluteZero, {}, {}},
        {u"-1e300", u"10", absoluteZero, {}, {}},
        {u"-1e400", u"10", absoluteZero, {}, {}},
        {u"-1000", u"0", absoluteZero, {}, u"Pdc (kWp) must be greater than 0."_qs},
        {u"-273.14", u"10", {}, u"Ambient temperature (avg): -273.14°C | f=1.050\n"_qs, {}},
        {u"-0", u"10", {}, u"Ambient temperature (avg): 0°C | f=0.954\n"_qs, {}},
        // Not a number: refused like any value that is no number (the factor's floor, 0.700, before).
        {u"NaN", u"10", u"Must be a valid number."_qs, {}, {}},
        {u"Infinity", u"10", u"Must be a valid number."_qs, {}, {}},
        {u"1e300", u"10", {}, u"Ambient temperature (avg): 1e300°C | f=0.700\n"_qs, {}},
    };
    openScreen();
    choose(u"Calculation model"_qs, u"PVGIS-Huld (temperature-aware - local)"_qs);
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.ambient).toStdString());
        type(ambient, u"20"_qs);
        type(pdc, u"10"_qs);
        calc();
        ASSERT_TRUE(resultsShown());
        type(ambient, QString::fromUtf16(c.ambient));
        type(pdc, QString::fromUtf16(c.pdc));
        calc();
        EXPECT_EQ(errorOf(ambient), c.error);
        if (c.summaryLine.isEmpty()) {
            EXPECT_EQ(screen()->summary(), QString());
            EXPECT_TRUE(screen()->rows().isEmpty());
            EXPECT_EQ(screen()->notes(), c.notes);
            EXPECT_FALSE(resultsShown());
            EXPECT_FALSE(shows(u"PDF"_qs));
        } else {
            EXPECT_TRUE(screen()->summary().contains(c.summaryLine)) << screen()->summary().toStdString();
            EXPECT_TRUE(resultsShown());
            press(u"Copy"_qs);
            EXPECT_TRUE(m_clipboard.text().contains(c.summaryLine));
        }
    }
    // The report echoes "-0" as the zero it is, in its own line and in the summary; the PDF the same.
    type(ambient, u"-0"_qs);
    calc();
    EXPECT_TRUE(screen()->reportText().contains(u"\nAmbient temperature: 0 °C\n"_qs)) << screen()->reportText().toStdString();
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"Ambient temperature (avg): 0°C | f=0.954"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Ambient temperature: 0 °C"_qs));
    EXPECT_FALSE(pdf.contains(u": -0"_qs));

    // The simple model does not read the temperature: no message, a result.
    type(ambient, u"-300"_qs);
    calc();
    EXPECT_EQ(errorOf(ambient), absoluteZero);
    choose(u"Calculation model"_qs, u"Simple (PR × PSH)"_qs);
    calc();
    EXPECT_EQ(errorOf(ambient), QString());
    EXPECT_EQ(screen()->summary(), kInitialSummary);

    // The message follows the language.
    choose(u"Calculation model"_qs, u"PVGIS-Huld (temperature-aware - local)"_qs);
    calc();
    ASSERT_EQ(errorOf(ambient), absoluteZero);
    pv_test::setLanguage(u"hi"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_adv_tamb_label()),
              ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)));
    EXPECT_NE(errorOf(l.pv_adv_tamb_label()), absoluteZero);
    EXPECT_FALSE(resultsShown());
}

// A negative month of peak sun hours is refused under its field, and so is any value that is not
// finite; each leaves no result. Energies past the largest number read as the dash with its
// word on the page, in the copy and the PDF, with no flag and no chart. Nothing reads "NaN" or
// "Infinity".
TEST_F(PvEnergyYieldAdvancedTest, NegativeSunHoursAndValuesThatAreNotFiniteAreRefused)
{
    const QString notNegative = u"Must not be negative."_qs;
    const QString valid = u"Must be a valid number."_qs;
    struct Case
    {
        const char16_t *field, *text;
        QString error;
        bool manual = false;
    };
    const Case cases[] = {
        {u"Jan PSH", u"-0.01", notNegative},
        {u"Jun PSH", u"-3", notNegative},
        {u"Dec PSH", u"-1e400", notNegative},
        {u"Mar PSH", u"Infinity", valid},
        {u"Mar PSH", u"NaN", valid},
        {u"Jan Actual (kWh)", u"Infinity", valid},
        {u"Feb Actual (kWh)", u"NaN", valid},
        {u"Soiling", u"NaN", valid},
        {u"Tilt", u"Infinity", valid},
        {u"Azimuth (0=south)", u"-Infinity", valid},
        {u"Tilt opt (reference)", u"1e400", valid},
        {u"Warning threshold", u"NaN", valid},
        {u"Critical threshold", u"Infinity", valid},
        {u"PR (manual)", u"NaN", valid, true},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE((field + u" = "_qs + QString::fromUtf16(c.text)).toStdString());
        openScreen();
        if (c.manual)
            toggle(0)->click();
        calc();
        ASSERT_TRUE(resultsShown());
        type(field, QString::fromUtf16(c.text));
        calc();
        EXPECT_EQ(errorOf(field), c.error);
        EXPECT_TRUE(screen()->summary().isEmpty()) << screen()->summary().toStdString();
        EXPECT_TRUE(screen()->rows().isEmpty());
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(shows(u"PDF"_qs));
    }
    // Zero peak sun hours and a value just inside the rule compute.
    openScreen();
    type(u"Jan PSH"_qs, u"0"_qs);
    type(u"Feb PSH"_qs, u"-0"_qs);
    calc();
    EXPECT_EQ(errorOf(u"Jan PSH"_qs), QString());
    EXPECT_EQ(errorOf(u"Feb PSH"_qs), QString());
    EXPECT_TRUE(screen()->summary().contains(u"Expected annual energy: 12123 kWh\n"_qs)) << screen()->summary().toStdString();

    // Energies past the largest number.
    const QString tooLarge = u"— (too large to compute)"_qs;
    openScreen();
    type(u"Pdc (DC installed power)"_qs, u"1e300"_qs);
    type(u"Jan PSH"_qs, u"1e10"_qs);
    type(u"Jan Actual (kWh)"_qs, u"400"_qs);
    calc();
    EXPECT_TRUE(screen()->summary().contains(u"Expected annual energy: "_qs + tooLarge + u'\n'))
        << screen()->summary().toStdString();
    EXPECT_FALSE(screen()->summary().contains(u"Total deviation"_qs)) << screen()->summary().toStdString();
    const QString jan = screen()->outLine(screen()->rows()[0]);
    EXPECT_EQ(jan, u"Jan: Expected "_qs + tooLarge + u" | Actual 400 | Deviation -"_qs);
    EXPECT_FALSE(chart()->isVisibleTo(m_screen.get()));
    press(u"Copy"_qs);
    EXPECT_TRUE(m_clipboard.text().contains(u"Jan: PSH=10000000000.00  exp="_qs + tooLarge + u"  act=400  dev=-\n"_qs))
        << m_clipboard.text().toStdString();
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    for (const QString &text : {screen()->summary(), m_clipboard.text(), pdf}) {
        EXPECT_FALSE(text.contains(u"Infinity"_qs) || text.contains(u"NaN"_qs) || text.contains(u"inf"_qs))
            << text.toStdString();
    }
    EXPECT_TRUE(pdf.contains(u"too large to compute"_qs)) << pdf.toStdString();
}

// The same on the German page: a negative month or a value that is not finite refused under its
// field in German, with no result; the energies past the largest number read as the dash with its
// German word. Nothing reads "NaN" or "Infinity".
TEST_F(PvEnergyYieldAdvancedTest, RefusalsAndOverflowsOnTheGermanPage)
{
    struct Case
    {
        const char16_t *field, *text;
        bool notNegative; // else the plea for a valid number
    };
    const Case cases[] = {
        {u"Jan PSH", u"-3", true}, {u"Dec PSH", u"-0,01", true}, {u"Mar PSH", u"NaN", false},
        {u"Jun PSH", u"1e400", false}, {u"Feb Actual (kWh)", u"Infinity", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        pv_test::setLanguage(u"en"_qs);
        openScreen();
        ui::TextField *field = screen_test::fieldNamed(m_screen.get(), QString::fromUtf16(c.field));
        auto *calculate = testing_ui::find<QAbstractButton>(m_screen.get(), u"Calculate"_qs);
        ASSERT_TRUE(field && calculate);
        pv_test::setLanguage(u"de"_qs);
        m_screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        testing_ui::replaceText(field->edit(), QString::fromUtf16(c.text), false);
        calculate->click();
        EXPECT_EQ(field->errorText(), ui::ruleMessage(l, c.notNegative ? core::FieldRule::notNegative()
                                                                        : core::FieldRule::finite()));
        EXPECT_TRUE(screen()->summary().isEmpty()) << screen()->summary().toStdString();
        EXPECT_FALSE(resultsShown());
        for (const QString &line : testing_ui::visibleTexts(m_screen.get()))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
    pv_test::setLanguage(u"en"_qs);
    openScreen();
    ui::TextField *pdc = screen_test::fieldNamed(m_screen.get(), u"Pdc (DC installed power)"_qs);
    ui::TextField *jan = screen_test::fieldNamed(m_screen.get(), u"Jan PSH"_qs);
    auto *calculate = testing_ui::find<QAbstractButton>(m_screen.get(), u"Calculate"_qs);
    ASSERT_TRUE(pdc && jan && calculate);
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    testing_ui::replaceText(pdc->edit(), u"1e300"_qs, false);
    testing_ui::replaceText(jan->edit(), u"1e10"_qs, false);
    calculate->click();
    EXPECT_TRUE(screen()->summary().contains(ui::tooLargeResult(AppLocalizations::of()))) << screen()->summary().toStdString();
    for (const QString &line : testing_ui::visibleTexts(m_screen.get()) + screen()->summary().split(u'\n'))
        EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
}
