#include "screens/green_energy/pv_temperature_effect_screen.h"

#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/page/result_value.h"

#include <QMap>

namespace {

const QString kTcell = u"Cell temperature Tcell (°C)"_qs;
const QString kGamma = u"Pmax γ (%/°C)"_qs;
const QString kBeta = u"Voc β (%/°C)"_qs;
const QString kAlpha = u"Isc α (%/°C)"_qs;
const QString kWarnGamma = u"⚠ Pmax coefficient is usually negative (e.g., -0.35)."_qs;
const QString kWarnGammaRange = u"⚠ Typical γ range is roughly -0.60 .. -0.20 %/°C (varies by module)."_qs;
const QString kWarnBeta = u"⚠ Voc coefficient is usually negative (e.g., -0.29)."_qs;
const QString kWarnBetaRange = u"⚠ Typical β range is roughly -0.40 .. -0.20 %/°C."_qs;
const QString kWarnAlpha = u"⚠ Isc coefficient is usually slightly positive (e.g., +0.05)."_qs;
const QString kWarnAlphaRange = u"⚠ Typical α range is roughly +0.00 .. +0.10 %/°C."_qs;
const QString kOptional = u"Note: Vmp/Imp are optional. If provided, an approximate adjustment is computed."_qs;

class PvTemperatureEffectTest : public pv_test::PvScreenTest
{
protected:
    PvTemperatureEffectScreen *screen() const { return static_cast<PvTemperatureEffectScreen *>(m_screen.get()); }
};

} // namespace

TEST_F(PvTemperatureEffectTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(27));
    EXPECT_TRUE(qobject_cast<PvTemperatureEffectScreen *>(page.get()));
}

TEST_F(PvTemperatureEffectTest, TheExamples)
{
    open<PvTemperatureEffectScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->resultText(), u"Cell temperature (Tcell): 45.0 °C  (ΔT=20.0°C)\n\n"
                                      u"Pmax: 550.0 W → 511.5 W  (-7.00%)\n"
                                      u"Voc:  49.50 V → 46.63 V  (-5.80%)\n"
                                      u"Isc:  14.00 A → 14.14 A  (1.00%)\n\n"
                                      u"Vmp (approx.): 41.50 V → 39.33 V\n"
                                      u"Imp (approx.): 13.20 A → 13.29 A\n"
                                      u"P(Vmp×Imp): 522.8 W\n"_qs);
    EXPECT_EQ(screen()->warningsText(), QString());
    EXPECT_EQ(snack(), u"Calculated"_qs);

    type(kTcell, u"25"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->resultText().contains(u"(ΔT=0.0°C)"_qs));
    EXPECT_TRUE(screen()->resultText().contains(u"Pmax: 550.0 W → 550.0 W  (0.00%)\nVoc:  49.50 V → 49.50 V  (0.00%)\n"
                                                u"Isc:  14.00 A → 14.00 A  (0.00%)\n"_qs));
    type(kTcell, u"-10"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->resultText().contains(u"(ΔT=-35.0°C)\n\nPmax: 550.0 W → 617.4 W  (12.25%)\n"
                                                u"Voc:  49.50 V → 54.52 V  (10.15%)\nIsc:  14.00 A → 13.76 A  (-1.75%)\n"_qs));
    type(u"Imp(STC) (opt.)"_qs, QString());
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->resultText().endsWith(u"(-1.75%)\n\n"_qs + kOptional + u'\n'));
    type(u"Vmp(STC) (opt.)"_qs, u"1-2"_qs);
    type(u"Imp(STC) (opt.)"_qs, u"13.2"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->resultText().endsWith(kOptional + u'\n'));
}

TEST_F(PvTemperatureEffectTest, WarningsAndRanges)
{
    struct Case
    {
        const char16_t *gamma, *beta, *alpha;
        QStringList warnings;
    };
    const Case cases[] = {
        {u"0.1", u"-0.29", u"0.05", {kWarnGamma}},
        {u"0.3", u"-0.29", u"0.05", {kWarnGamma, kWarnGammaRange}},
        {u"-1.2", u"-0.29", u"0.05", {kWarnGammaRange}},
        {u"-1", u"-0.29", u"0.05", {}},
        {u"0.2", u"-0.29", u"0.05", {kWarnGamma}},
        {u"-0.35", u"0.3", u"0.05", {kWarnBeta, kWarnBetaRange}},
        {u"-0.35", u"-0.29", u"-0.1", {kWarnAlpha}},
        {u"-0.35", u"-0.29", u"-0.3", {kWarnAlpha, kWarnAlphaRange}},
        {u"-0.35", u"-0.29", u"0.35", {kWarnAlphaRange}},
        {u"0.3", u"-0.29", u"-0.3", {kWarnGamma, kWarnAlpha, kWarnGammaRange, kWarnAlphaRange}},
        {u"2", u"-2", u"0.05", {kWarnGamma, kWarnGammaRange, kWarnBetaRange}},
    };
    open<PvTemperatureEffectScreen>();
    for (const Case &c : cases) {
        type(kGamma, QString::fromUtf16(c.gamma));
        type(kBeta, QString::fromUtf16(c.beta));
        type(kAlpha, QString::fromUtf16(c.alpha));
        press(u"Calculate"_qs);
        EXPECT_EQ(screen()->warningsText(), c.warnings.join(u'\n')) << QString::fromUtf16(c.gamma).toStdString();
    }
    struct Bad
    {
        QString field;
        QString text;
        QString message;
    };
    const Bad bad[] = {
        {kGamma, u"2.1"_qs, u"Coefficient range: -2 .. +2 (%/°C)"_qs},
        {kAlpha, u"-2.1"_qs, u"Coefficient range: -2 .. +2 (%/°C)"_qs},
        {u"Pmax(STC) (W)"_qs, u"0"_qs, u"Must be > 0"_qs},
        {u"Voc(STC) (V)"_qs, u"-1"_qs, u"Must be > 0"_qs},
        {u"Isc(STC) (A)"_qs, u" "_qs, u"Required"_qs},
        {kTcell, u"-"_qs, u"Required"_qs},
        {kTcell, QString(400, u'9'), u"Invalid"_qs},
    };
    for (const Bad &b : bad) {
        press(u"Reset"_qs);
        press(u"Calculate"_qs);
        ASSERT_FALSE(screen()->resultText().isEmpty());
        type(b.field, b.text);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(b.field), b.message) << b.field.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
    }
}

TEST_F(PvTemperatureEffectTest, ReportsAndReset)
{
    open<PvTemperatureEffectScreen>();
    press(u"Copy"_qs);
    const QString note = u"\n—\n"_qs;
    EXPECT_TRUE(m_clipboard.text().startsWith(u"PV – Temperature Effect on Module\n—\nNo calculation yet.\n—\nNote: "_qs));
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    type(kGamma, u"0.1"_qs);
    press(u"Calculate"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Temperature Effect"_qs);
    EXPECT_TRUE(m_share.texts()[0].text.startsWith(u"PV – Temperature Effect on Module\n—\n"_qs + screen()->resultText() +
                                                   note + u"Warnings\n"_qs + kWarnGamma + note + u"Note: "_qs));
    pv_test::setLanguage(u"tr"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"Pmax: 550.0 W → "_qs));
    EXPECT_FALSE(screen()->reportText().startsWith(u"PV – Temperature Effect on Module\n"_qs));
    pv_test::setLanguage(u"en"_qs);
    press(u"Reset"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kGamma)->text(), u"-0.35"_qs);
    EXPECT_EQ(screen()->resultText(), QString());
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}

TEST_F(PvTemperatureEffectTest, TemperaturesOutsideTheLinearModelAreRefusedUnderTheField)
{
    const QString vmp = u"Vmp(STC) (opt.)"_qs;
    const QString imp = u"Imp(STC) (opt.)"_qs;
    const QString linear = u"Outside the coefficients' linear range: at this temperature a value would fall below zero."_qs;
    const QString absoluteZero =
        ui::ruleMessage(AppLocalizations::of(), core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    const QString notNegative = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::notNegative());
    struct Case
    {
        QList<std::pair<QString, QString>> typed;
        QMap<QString, QString> errors;
    };
    const Case cases[] = {
        {{{kTcell, u"400"_qs}}, {{kTcell, linear}}}, // Pmax -171.9 W, Voc -4.33 V before
        {{{kTcell, u"1e300"_qs}}, {{kTcell, linear}}}, // -Infinity W
        {{{kTcell, u"311"_qs}}, {{kTcell, linear}}}, // γ: 1 - 0.35/100 × 286 is below 0
        {{{kTcell, u"-300"_qs}}, {{kTcell, absoluteZero}}},
        {{{kTcell, u"-273.16"_qs}}, {{kTcell, absoluteZero}}},
        {{{kTcell, u"-30"_qs}, {kAlpha, u"2"_qs}}, {{kTcell, linear}}}, // Isc × (1 + 2/100 × -55)
        {{{vmp, u"-41.5"_qs}}, {{vmp, notNegative}}}, // a negative voltage and P(Vmp×Imp) -522.8 W
        {{{imp, u"-0.01"_qs}}, {{imp, notNegative}}},
        {{{vmp, u"Infinity"_qs}}, {{vmp, ui::ruleMessage(AppLocalizations::of(), core::FieldRule::finite())}}},
        {{{imp, u"1e400"_qs}}, {{imp, ui::ruleMessage(AppLocalizations::of(), core::FieldRule::finite())}}},
        {{{imp, u"-1e400"_qs}}, {{imp, notNegative}}},
    };
    open<PvTemperatureEffectScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE((c.typed[0].first + u' ' + c.typed[0].second).toStdString());
        press(u"Reset"_qs);
        press(u"Calculate"_qs);
        ASSERT_FALSE(screen()->resultText().isEmpty());
        for (const auto &[field, text] : c.typed)
            type(field, text);
        press(u"Calculate"_qs);
        for (const QString &f : {kTcell, u"Pmax(STC) (W)"_qs, u"Voc(STC) (V)"_qs, u"Isc(STC) (A)"_qs, vmp, imp, kGamma, kBeta, kAlpha})
            EXPECT_EQ(errorOf(f), c.errors.value(f)) << f.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_EQ(screen()->warningsText(), QString());
        EXPECT_TRUE(shows(u"No calculation yet."_qs));
        press(u"Copy"_qs);
        EXPECT_TRUE(m_clipboard.text().startsWith(u"PV – Temperature Effect on Module\n—\nNo calculation yet.\n—\nNote: "_qs));
    }
    // A power too large for a double reads as the dash with its word.
    press(u"Reset"_qs);
    type(vmp, u"1"_qs + QString(200, u'0'));
    type(imp, u"1"_qs + QString(200, u'0'));
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(vmp), QString());
    EXPECT_TRUE(screen()->resultText().endsWith(u"P(Vmp×Imp): "_qs + ui::tooLargeResult(AppLocalizations::of()) + u'\n'))
        << screen()->resultText().toStdString();
    EXPECT_FALSE(screen()->resultText().contains(u"inf"_qs, Qt::CaseInsensitive));

    // Just inside the model, and on its bound (-2 %/°C × 50 K takes Pmax to exactly zero);
    // Reset takes the messages away.
    press(u"Reset"_qs);
    type(kTcell, u"310"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kTcell), QString());
    EXPECT_TRUE(screen()->resultText().contains(u"550.0 W → 1.4 W  (-99.75%)"_qs)) << screen()->resultText().toStdString();
    type(kTcell, u"75"_qs);
    type(kGamma, u"-2"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kTcell), QString());
    EXPECT_TRUE(screen()->resultText().contains(u"Pmax: 550.0 W → 0.0 W  (-100.00%)\n"_qs)) << screen()->resultText().toStdString();
    type(kTcell, u"75.01"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kTcell), linear);
    press(u"Reset"_qs);
    type(kTcell, u"-300"_qs);
    type(vmp, u"-1"_qs);
    press(u"Calculate"_qs);
    press(u"Reset"_qs);
    EXPECT_EQ(errorOf(kTcell), QString());
    EXPECT_EQ(errorOf(vmp), QString());

    // The messages follow the language.
    type(kTcell, u"-300"_qs);
    type(vmp, u"-1"_qs);
    press(u"Calculate"_qs);
    pv_test::setLanguage(u"uk"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_temp_effect_tcellField()),
              ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)));
    EXPECT_EQ(errorOf(l.pv_temp_effect_vmpFieldOpt()), ui::ruleMessage(l, core::FieldRule::notNegative()));
    type(l.pv_temp_effect_tcellField(), u"400"_qs);
    type(l.pv_temp_effect_vmpFieldOpt(), u"41.5"_qs);
    press(l.pv_common_calculate());
    EXPECT_EQ(errorOf(l.pv_temp_effect_tcellField()),
              u"Поза лінійним діапазоном коефіцієнтів: за цієї температури значення впаде нижче нуля."_qs);
    EXPECT_EQ(errorOf(l.pv_temp_effect_vmpFieldOpt()), QString());
}

// Every case the tool is documented to compute does so: the initial inputs, a cell at 25 °C and
// at -10 °C, Vmp or Imp left out, empty, unreadable or zero (the optional fields are never
// flagged for those), the coefficients' warnings and their bounds, and a coefficient of ±2.
TEST_F(PvTemperatureEffectTest, DocumentedCasesCompute)
{
    const QString vmp = u"Vmp(STC) (opt.)"_qs;
    const QString imp = u"Imp(STC) (opt.)"_qs;
    const QString initial = u"Cell temperature (Tcell): 45.0 °C  (ΔT=20.0°C)\n\n"
                            u"Pmax: 550.0 W → 511.5 W  (-7.00%)\n"
                            u"Voc:  49.50 V → 46.63 V  (-5.80%)\n"
                            u"Isc:  14.00 A → 14.14 A  (1.00%)\n\n"_qs;
    const QString approx = u"Vmp (approx.): 41.50 V → 39.33 V\nImp (approx.): 13.20 A → 13.29 A\nP(Vmp×Imp): 522.8 W\n"_qs;
    struct Case
    {
        const char *what;
        QList<std::pair<QString, QString>> typed;
        QStringList shown; // parts of the result, in order
        QStringList warnings;
    };
    const Case cases[] = {
        {"initial inputs", {}, {initial + approx}, {}},
        {"25 °C",
         {{kTcell, u"25"_qs}},
         {u"(ΔT=0.0°C)\n\nPmax: 550.0 W → 550.0 W  (0.00%)\nVoc:  49.50 V → 49.50 V  (0.00%)\n"
          u"Isc:  14.00 A → 14.00 A  (0.00%)\n\nVmp (approx.): 41.50 V → 41.50 V\n"_qs},
         {}},
        {"-10 °C",
         {{kTcell, u"-10"_qs}},
         {u"(ΔT=-35.0°C)\n\nPmax: 550.0 W → 617.4 W  (12.25%)\nVoc:  49.50 V → 54.52 V  (10.15%)\n"
          u"Isc:  14.00 A → 13.76 A  (-1.75%)\n"_qs},
         {}},
        {"no Vmp", {{vmp, QString()}}, {initial + kOptional + u'\n'}, {}},
        {"no Imp", {{imp, QString()}}, {initial + kOptional + u'\n'}, {}},
        {"neither", {{vmp, QString()}, {imp, QString()}}, {initial + kOptional + u'\n'}, {}},
        {"an unreadable Vmp", {{vmp, u"1-2"_qs}}, {initial + kOptional + u'\n'}, {}},
        {"Vmp 0",
         {{vmp, u"0"_qs}},
         {initial + u"Vmp (approx.): 0.00 V → 0.00 V\nImp (approx.): 13.20 A → 13.29 A\nP(Vmp×Imp): 0.0 W\n"_qs},
         {}},
        {"Imp 0",
         {{imp, u"0"_qs}},
         {initial + u"Vmp (approx.): 41.50 V → 39.33 V\nImp (approx.): 0.00 A → 0.00 A\nP(Vmp×Imp): 0.0 W\n"_qs},
         {}},
        {"γ 0.1", {{kGamma, u"0.1"_qs}}, {u"Pmax: 550.0 W → 561.0 W  (2.00%)\n"_qs}, {kWarnGamma}},
        {"γ 0.3", {{kGamma, u"0.3"_qs}}, {}, {kWarnGamma, kWarnGammaRange}},
        {"γ -1.2", {{kGamma, u"-1.2"_qs}}, {}, {kWarnGammaRange}},
        {"γ -1", {{kGamma, u"-1"_qs}}, {}, {}},
        {"γ 0.2", {{kGamma, u"0.2"_qs}}, {}, {kWarnGamma}},
        {"β 0.1", {{kBeta, u"0.1"_qs}}, {}, {kWarnBeta}},
        {"β -1.2", {{kBeta, u"-1.2"_qs}}, {}, {kWarnBetaRange}},
        {"α -0.1", {{kAlpha, u"-0.1"_qs}}, {}, {kWarnAlpha}},
        {"α -0.3", {{kAlpha, u"-0.3"_qs}}, {}, {kWarnAlpha, kWarnAlphaRange}},
        {"α 0.35", {{kAlpha, u"0.35"_qs}}, {}, {kWarnAlphaRange}},
        {"γ 0.3 and α -0.3",
         {{kGamma, u"0.3"_qs}, {kAlpha, u"-0.3"_qs}},
         {},
         {kWarnGamma, kWarnAlpha, kWarnGammaRange, kWarnAlphaRange}},
        {"γ 2 and β -2",
         {{kGamma, u"2"_qs}, {kBeta, u"-2"_qs}},
         {u"Pmax: 550.0 W → 770.0 W  (40.00%)\nVoc:  49.50 V → 29.70 V  (-40.00%)\n"_qs},
         {kWarnGamma, kWarnGammaRange, kWarnBetaRange}},
    };
    open<PvTemperatureEffectScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        press(u"Reset"_qs);
        for (const auto &[field, text] : c.typed)
            type(field, text);
        press(u"Calculate"_qs);
        for (const QString &f : {kTcell, u"Pmax(STC) (W)"_qs, u"Voc(STC) (V)"_qs, u"Isc(STC) (A)"_qs, vmp, imp, kGamma, kBeta, kAlpha})
            EXPECT_EQ(errorOf(f), QString()) << f.toStdString();
        const QString result = screen()->resultText();
        ASSERT_FALSE(result.isEmpty());
        EXPECT_TRUE(shows(result.chopped(1)));
        for (const QString &part : c.shown)
            EXPECT_TRUE(result.contains(part)) << result.toStdString();
        EXPECT_EQ(screen()->warningsText(), c.warnings.join(u'\n'));
        EXPECT_TRUE(c.warnings.isEmpty() || shows(c.warnings.join(u'\n')));
        press(u"Copy"_qs);
        EXPECT_TRUE(m_clipboard.text().contains(result)) << m_clipboard.text().toStdString();
    }
}
