// Every number field of every registered screen given the values a careless or curious
// technician types, the other fields as the screen opens, each computed as the calculate action
// computes it (support/result_walk.h): every result the page shows and copies keeps its
// quantity's rules by its unit (support/result_rules.h), no value shown is not finite, a field
// for an absolute temperature or pressure refuses a value below its zero under it, a rule takes
// its own bounds where it says so, and no grade or verdict stands on a page where a field shows
// a refusal (on a page whose verdicts each read their own values, none that reads it). In English
// each field takes every value not finite and a rotation of the edges; in German, which writes
// decimal commas, a rotation of values written with a comma.
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/input_walk.h"
#include "support/result_walk.h"
#include "support/screen_registry.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Results shown signed by design, as the tool computes them from a signed input: Ohm's law, the
// battery runtime, the RC/RL time constant and the reactances with a negative value typed
// (electronics calculators), the power triangle (a negative V or I gives a negative S and P), the
// LED resistor (a forward voltage of zero or below passes where the difference is positive), the
// Zener resistor (a negative Zener current gives a negative Pz), the heat power from a
// temperature difference (a negative ΔT is heat removed, a negative power) and the delta-star
// converter (delta sides -5, 10, 10 give star arms of -3.333333 Ω, as the tool is meant to). Their
// pages keep the sign, and the walk does not judge their units.
const QSet<QString> &signedByDesign()
{
    static const QSet<QString> screens = {
        u"OhmsLawScreen"_qs,
        u"BatteryRuntimeScreen"_qs,
        u"RcRlTimeConstantScreen"_qs,
        u"CapacitiveReactanceScreen"_qs,
        u"InductiveReactanceScreen"_qs,
        u"PowerTriangleScreen"_qs,
        u"LedResistorScreen"_qs,
        u"ZenerResistorScreen"_qs,
        u"HeatPowerDeltaTScreen"_qs,
        u"DeltaYildizTool"_qs,
    };
    return screens;
}

// Short-circuit currents taken with any sign: the array Isc screens accept a zero or negative Isc
// and give zero or negative currents. Only the current's sign goes unjudged there; a signed zero
// and the other rules still count.
const QSet<QString> &signedCurrentsByDesign()
{
    static const QSet<QString> screens = {u"PvArrayIscScreen"_qs, u"PvArrayShortCircuitCurrentScreen"_qs};
    return screens;
}

// Flows taken with a sign: on the ultrasonic flow meter check a negative Δt gives a negative
// velocity and flow (a reverse flow), and a negative target flow the negative Δt it expects.
// Only the flow's and the time's sign go unjudged there.
const QSet<QString> &signedFlowsByDesign()
{
    static const QSet<QString> screens = {u"UltrasonicFlowScreen"_qs};
    return screens;
}

// The unit converter converts a signed value in its linear categories (a length, a flow, a
// power typed negative reads negative in every unit): only the absolute temperatures have a floor
// there.
const QSet<QString> &convertsSignedValues()
{
    static const QSet<QString> screens = {u"UnitConverterScreen"_qs};
    return screens;
}

// Verdicts that each read their own values: on the safety valve sheet, the harmonics page, the
// hazardous-area helper and the gas detector a refused value withholds the verdicts that read it
// ("—"), and the others stand beside it (the pages' own tests hold each verdict to the values it
// reads: a refused demand current withholds the TDD's grade alone, a refused peak the crest
// factor's, a refused ambient its own echo, a refused calibration point no bump verdict). There the
// walk judges no verdict beside a refused field, still beside a value that is not finite.
const QSet<QString> &verdictsByValue()
{
    static const QSet<QString> screens = {u"PsvCombinedScreen"_qs, u"HarmonicsCalculatorScreen"_qs,
                                          u"AtexHelperScreen"_qs, u"GasDetectorCalibrationScreen"_qs};
    return screens;
}

// Where an infinity is the answer the tool gives, by screen: the lines that may show it. The cable
// compensation gives a cross-section of 0 (an open loop) both resistances and the drop as
// "Infinity"; no other tool gives an infinity as its answer (the reactances at 0 Hz show "-"),
// and where one came from a division by a range's or a rule's own bound (a zero raw span) the
// page gives the dash with its word or refuses the bound.
const QHash<QString, QList<QRegularExpression>> &infinityByDesign()
{
    static const QHash<QString, QList<QRegularExpression>> lines = {
        {u"CableCompensationCalculatorScreen"_qs, {QRegularExpression(uR"(: Infinity (Ω|V)$)"_qs)}},
    };
    return lines;
}

testing_ui::ResultWalkRules rulesOf(const QString &screen)
{
    testing_ui::ResultWalkRules rules;
    rules.signedResults = signedByDesign().contains(screen);
    if (signedCurrentsByDesign().contains(screen))
        rules.signedQuantities << u"a negative current"_qs;
    if (signedFlowsByDesign().contains(screen))
        rules.signedQuantities << u"a negative flow"_qs << u"a negative time"_qs;
    rules.convertsSigned = convertsSignedValues().contains(screen);
    rules.verdictsByValue = verdictsByValue().contains(screen);
    rules.infinityByDesign = infinityByDesign().value(screen);
    return rules;
}

void walk(testing_ui::WalkedWindow &window, const QString &screen, testing_ui::WalkSample sample)
{
    const QStringList faults = testing_ui::walkResultRules(window, screen, rulesOf(screen), sample);
    constexpr int kShown = 60;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << qPrintable(faults.mid(0, kShown).join(u'\n'));
}

// The walk in a language: the window made in it, English given back after.
class WalkInLanguage
{
public:
    explicit WalkInLanguage(QStringView language)
    {
        localizationController().setLocale(Locale(language.toString()));
        l10n::installCatalogue(lookupAppLocalizations(Locale(language.toString())));
        window = std::make_unique<testing_ui::WalkedWindow>();
    }
    ~WalkInLanguage()
    {
        window.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
    }
    std::unique_ptr<testing_ui::WalkedWindow> window;
};

// A suite of walks over every screen in the suite's language, in one window made as it starts.
template<class Suite>
class WalkSuite : public ::testing::TestWithParam<QString>
{
protected:
    static void SetUpTestSuite() { s_walk = std::make_unique<WalkInLanguage>(Suite::kLanguage); }
    static void TearDownTestSuite() { s_walk.reset(); }
    void walkHere() { walk(*s_walk->window, GetParam(), Suite::kSample); }
    static inline std::unique_ptr<WalkInLanguage> s_walk;
};

class RegistryResultRules : public WalkSuite<RegistryResultRules>
{
public:
    static constexpr QStringView kLanguage = u"en";
    static constexpr testing_ui::WalkSample kSample = testing_ui::WalkSample::Whole;
};

TEST_P(RegistryResultRules, ResultsKeepTheirQuantitysRules)
{
    walkHere();
}

// German writes decimal commas: the values typed with one, the page's words in German.
class RegistryResultRulesGerman : public WalkSuite<RegistryResultRulesGerman>
{
public:
    static constexpr QStringView kLanguage = u"de";
    static constexpr testing_ui::WalkSample kSample = testing_ui::WalkSample::Rotated;
};

TEST_P(RegistryResultRulesGerman, ResultsKeepTheirQuantitysRules)
{
    walkHere();
}

QStringList toolScreens()
{
    QStringList out = testing_ui::screenNames();
    out.removeAll(u"MainMenuScreen"_qs);
    return out;
}

const auto screenName = [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); };

INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryResultRules, ::testing::ValuesIn(toolScreens()), screenName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryResultRulesGerman, ::testing::ValuesIn(toolScreens()), screenName);

} // namespace
