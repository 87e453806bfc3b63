/*
 * Runs the hub pages, which are lists of buttons that each open a tool, inside a real application
 * window. A table gives each of five hubs its factory, button form, titles, labels and the classes
 * its buttons open, and several tests loop over it. The fixture builds the window in Turkish, and
 * open() pushes a hub onto the navigator above the main page, so a tool opened from the first hub
 * stands at depth 3. Tests then resize the window, change the language or click, and call settle()
 * before reading the result. Pushed pages stay on the stack until they are popped, which is why
 * the loops pop what they open.
 */
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "screens/calibration/calibration.h"
#include "screens/electric/electric_calculators_screen.h"
#include "screens/electronic/electronic_hub_screen.h"
#include "screens/measurement/measurement_screen.h"
#include "screens/metal/metal_mekanik_screen.h"
#include "screens/process/process_screen.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/frame/language_menu_action.h"
#include "ui/kernel/shadow.h"
#include "ui/theme/theme.h"

#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testing_ui::settle;
using Form = ui::HubButton::Form;

namespace {

// One hub and what it must show. The table fills this by position, so the order of the members
// matters; english and screens both follow the order of the buttons and must have one item per
// button.
struct HubCase
{
    const char *name;
    // A factory and not a page: a popped page is gone, and the tests need a new one for each
    // language or round.
    std::function<HubScreen *()> make;
    Form form;
    const char16_t *englishTitle;
    // The complete list is given in English only; in Turkish the first and last label and the
    // count are checked.
    QStringList english;
    const char16_t *turkishTitle;
    const char16_t *turkishFirst;
    const char16_t *turkishLast;
    // The class of the page each entry opens, in the order of the entries.
    QStringList screens;
};

// The table is built on the first call and kept for the whole run, so the returned reference stays
// valid. A new button in a hub needs its label and its class inserted at the same position here,
// otherwise the comparisons shift.
const QList<HubCase> &hubCases()
{
    static const QList<HubCase> cases = {
        {"Measurement", [] { return new MeasurementScreen; }, Form::Pill, u"Measurement / Calculation",
         {u"4-20mA / Process / % Calculator"_qs, u"I/P Transducer (mA ↔ PSI)"_qs, u"Thermocouple Converter"_qs,
          u"PT100 Conversion Tool"_qs, u"Resistor Calculator"_qs, u"Capacitor Calculator"_qs,
          u"Orifice/Nozzle Flow Calculator"_qs, u"Tank Volume Calculator"_qs, u"Valve Leakage Test"_qs,
          u"Kv/Kvs Control Valve Calculator"_qs, u"Instrument Error & Uncertainty"_qs, u"Analog Signal Converter"_qs,
          u"HART/Profibus/Fieldbus Addresses"_qs, u"Modbus Slave/Register Addresses"_qs,
          u"RAW ↔ Engineering Converter"_qs},
         u"Ölçüm / Hesaplama", u"4-20mA / Proses / Yüzde Hesaplayıcı", u"RAW ↔ Engineering Çevirici",
         {u"TxCalculateScreen"_qs, u"IpTransducerMaPsiScreen"_qs, u"ThermocoupleConverterScreen"_qs, u"Pt100UI"_qs,
          u"ResistorColorCodeScreen"_qs, u"CapacitorCalculatorScreen"_qs, u"OrificeFlowCalculatorScreen"_qs,
          u"TankCalculatorScreen"_qs, u"ValveLeakageScreen"_qs, u"ControlValveCalculatorScreen"_qs,
          u"InstrumentErrorUncertaintyScreen"_qs, u"AnalogSignalSimulatorScreen"_qs, u"AddressConverterScreen"_qs,
          u"ModbusAddressConverterScreen"_qs, u"RawToEngineeringConverterScreen"_qs}},
        {"Calibration", [] { return new CalibrationScreen; }, Form::Pill, u"Calibration",
         {u"Tx & DCS Range Calculator"_qs, u"Displacer Level Calibration"_qs, u"ΔP Level Calibration"_qs,
          u"Radar Level Calibration"_qs, u"Level Switch Calibration"_qs, u"Mass & Volumetric Flow Calibration"_qs,
          u"Temperature Deviation Calibration"_qs, u"Control Valve Stroke Calibration"_qs,
          u"Radioactive Level Calibration"_qs, u"Pressure / Level Alarm Switch"_qs,
          u"pH Electrode 2/3 Point Calibration"_qs, u"Analyzer Calibrations"_qs, u"Load Cell (mV/V)"_qs,
          u"Speed / Tacho – PPR Verification"_qs, u"Pressure Gauge – Deadweight"_qs, u"Gas Detector Calibration"_qs,
          u"Ultrasonic Flow Calibration"_qs, u"PSV / PRV (As-Found / As-Left)"_qs,
          u"General Linearity / Calibration"_qs},
         u"Kalibrasyon", u"Tx & DCS Range Hesaplayıcı", u"Genel Lineerlik / Kalibrasyon",
         {u"TxDcsRangeScreen"_qs, u"DisplacerCalibrationScreen"_qs, u"DeltaPLevelCalibScreen"_qs,
          u"RadarCalibrationScreen"_qs, u"LevelSwitchCalibrationScreen"_qs, u"MassFlowCalibrationScreen"_qs,
          u"DeviationCalibrationScreen"_qs, u"ValveStrokeCalibrationScreen"_qs, u"RadioactiveCalibrationPro"_qs,
          u"AlarmSwitchCalibrationScreen"_qs, u"PhCalibrationScreen"_qs, u"AnalyzerCalibrationScreen"_qs,
          u"LoadCellCalibrationScreen"_qs, u"TachoPprValidationScreen"_qs, u"PressureGaugeDeadweightScreen"_qs,
          u"GasDetectorCalibrationScreen"_qs, u"UltrasonicFlowScreen"_qs, u"PsvCombinedScreen"_qs,
          u"GeneralLinearityCalibrationScreen"_qs}},
        {"Process", [] { return new ProcessScreen; }, Form::Row, u"Process Calculators",
         {u"PID (Ziegler–Nichols) Calc"_qs, u"Time Constant / Response Time"_qs, u"DP / Square-Root Scaling"_qs,
          u"Dead Time"_qs, u"Partial Pressure / Vent"_qs, u"Density Compensated Flow"_qs, u"Capacity Scale Factor"_qs,
          u"Fraction Coefficient"_qs, u"Catalyst PRO"_qs, u"Chemical Density Table"_qs,
          u"Steam / Condensate Quick Calc"_qs, u"Thermal Power – ΔT Calc"_qs, u"Pump Hydraulic Power / Efficiency"_qs,
          u"Pipe Pressure Drop Calculator"_qs, u"Radioactive Decay Calculator"_qs, u"PSV Relief Field Check"_qs,
          u"ATEX"_qs, u"Process Safety (Refinery)"_qs},
         u"Proses Hesaplayıcılar", u"PID (Ziegler–Nichols) Hesapla", u"Proses Emniyeti (Rafineri)",
         {u"PidTuningWizardScreen"_qs, u"TimeConstantResponseScreen"_qs, u"DPSqrtScalingScreen"_qs,
          u"DeadTimeScreen"_qs, u"PartialPressureVentScreen"_qs, u"DensityCompensationScreen"_qs,
          u"ScaleFactorScreen"_qs, u"FractionCoeffScreen"_qs, u"CatalystProSuiteScreen"_qs,
          u"ChemicalDensityTableScreen"_qs, u"SteamCondensQuickCalcScreen"_qs, u"HeatPowerDeltaTScreen"_qs,
          u"PumpHydraulicPowerScreen"_qs, u"PipePressureDropScreen"_qs, u"RadioactiveDecayScreen"_qs,
          u"PsvReliefFieldCheckScreen"_qs, u"AtexHelperScreen"_qs, u"RefinerySafetyScreen"_qs}},
        {"Electric", [] { return new ElectricCalculatorsScreen; }, Form::Row, u"Electrical Calculations",
         {u"Resistivity & Conductivity"_qs, u"Delta (Δ) ↔ Star (Y) Converter"_qs, u"Compensation Calc (PRO)"_qs,
          u"Harmonic Calculator"_qs, u"Cable Compensation Calculation"_qs, u"Conductor Section Converter"_qs,
          u"Motor Power & Current Calculator"_qs, u"Grounding Calculator"_qs, u"VFD / Motor Speed Calc"_qs,
          u"Electrical Calculation Formulas"_qs, u"Electronics"_qs},
         u"Elektrik Hesaplamaları", u"Özdirenç & Öziletkenlik", u"Elektronik Hesaplar",
         {u"ResistivityConductivityScreen"_qs, u"DeltaYildizTool"_qs, u"CompensationCalculatorScreen"_qs,
          u"HarmonicsCalculatorScreen"_qs, u"CableCompensationCalculatorScreen"_qs, u"IletkenKesitConverterScreen"_qs,
          u"MotorCalculatorsScreen"_qs, u"GroundingMultiScreen"_qs, u"VfdMotorSpeedScreen"_qs, u"CalcHomeScreen"_qs,
          u"ElectronicHubScreen"_qs}},
        {"Mechanic", [] { return new MetalMekanikScreen; }, Form::Row, u"Metal & Mechanical Tools",
         {u"Bolt & Thread Assistant"_qs, u"Torque Tables"_qs, u"Weight Calculator"_qs, u"Flange Tightening (BJI)"_qs,
          u"Metallurgy"_qs, u"Welding Assistant"_qs},
         u"Metal & Mekanik Araçlar", u"Civata & Diş Asistanı", u"Kaynak Asistanı",
         {u"WrenchThreadAllInOneScreen"_qs, u"TorqueTablesScreen"_qs, u"WeightCalculatorScreen"_qs,
          u"FlangeBoltedJointIntegrityScreen"_qs, u"MetalurgyHubScreen"_qs, u"WeldingFillerGuideScreen"_qs}},
    };
    return cases;
}

// The labels as they read now, from top to bottom; a list taken before a language change is not
// updated by it.
QStringList labelsOf(const HubScreen *hub)
{
    QStringList out;
    for (const ui::HubButton *b : hub->buttons())
        out << b->label();
    return out;
}

// Triggers the entry of this language code in the language menu of a page's app bar.
void switchFromAppBar(ui::ToolScreen *page, const QString &code)
{
    // The search starts at the given page, so with several pages on the stack it is this page's
    // own menu that is used. The fatal checks leave only this helper: the calling test goes on and
    // fails at its next comparison.
    auto *menu = page->findChild<ui::LanguageMenuAction *>();
    ASSERT_TRUE(menu);
    for (QAction *a : menu->languageMenu()->actions())
        if (a->data().toString() == code) {
            a->trigger();
            settle();
            return;
        }
    FAIL() << "no language " << code.toStdString();
}

// Gives each test its own application window, and a known language before and after, since the
// language is held outside the window and would otherwise carry over into the next test.
class HubsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language is set before the window is built, so its first pages are created in
        // Turkish and need no retranslation.
        localizationController().setLocale(Locale(u"tr"_qs));
        m_app = std::make_unique<VelmoraApp>();
        m_app->resize(800, 900);
        m_app->show();
        settle();
    }

    void TearDown() override
    {
        // The window goes first, so no page is left to follow the language change on the next
        // line.
        m_app.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    // Makes the window the wanted size before pushing the page, so that it is first laid out at
    // that size. The navigator takes over the page; the returned pointer is for looking at it and
    // is good only until the page is popped. Calling this twice stacks the second hub on the
    // first.
    HubScreen *open(HubScreen *hub, int width = 800, int height = 900)
    {
        m_app->resize(width, height);
        m_app->navigator()->push(hub);
        settle();
        return hub;
    }

    void resize(int width, int height)
    {
        m_app->resize(width, height);
        settle();
    }

    std::unique_ptr<VelmoraApp> m_app;
};

// The shape of a button, its shadow's room left out.
int shapeWidth(const ui::HubButton *b, int elevation)
{
    // A button's widget is larger than the shape drawn in it, because the shadow needs room at the
    // sides. The elevation passed in has to be the one the button is drawn with, or the wrong
    // margins are taken off.
    const QMargins m = ui::shadowMargins(elevation);
    return b->width() - m.left() - m.right();
}

} // namespace

TEST_F(HubsTest, EveryHubListsItsEntriesInOrderInTwoLanguages)
{
    for (const HubCase &c : hubCases()) {
        SCOPED_TRACE(c.name);
        // The previous round ended in English, so each hub is put back to Turkish before it is
        // made.
        localizationController().setLocale(Locale(u"tr"_qs));
        HubScreen *hub = open(c.make());
        EXPECT_EQ(hub->appBar()->title(), QString::fromUtf16(c.turkishTitle));
        const QStringList turkish = labelsOf(hub);
        // This must stop the test on a mismatch: first() and last() below may not be called on an
        // empty list.
        ASSERT_EQ(turkish.size(), c.english.size());
        EXPECT_EQ(turkish.first(), QString::fromUtf16(c.turkishFirst));
        EXPECT_EQ(turkish.last(), QString::fromUtf16(c.turkishLast));
        for (const ui::HubButton *b : hub->buttons()) {
            EXPECT_EQ(b->form(), c.form);
            EXPECT_FALSE(b->glyph().isNull()) << b->label().toStdString();
            EXPECT_EQ(testing_ui::accessibleName(b), b->label());
        }

        // The language changes while the page is open and nothing is called on the page itself, so
        // this also shows that an open hub follows the change on its own.
        localizationController().setLocale(Locale(u"en"_qs));
        EXPECT_EQ(hub->appBar()->title(), QString::fromUtf16(c.englishTitle));
        EXPECT_EQ(labelsOf(hub), c.english);
        // Removes the hub so that pages do not pile up from one round to the next.
        m_app->navigator()->pop();
        settle();
    }
}

TEST_F(HubsTest, EntriesKeepTheIconsOfTheirRows)
{
    using ui::Icon;
    auto *calibration = open(new CalibrationScreen);
    // The numbers used as indexes below are places in the table above, counted from 0: 1 is the
    // displacer entry, 2 the ΔP level, 3 the radar and 10 the pH electrode. Reordering the buttons
    // means changing these too.
    const auto &cal = calibration->buttons();
    EXPECT_EQ(cal[1]->glyph(), Icon::material(u"straighten"));
    EXPECT_EQ(cal[3]->glyph(), Icon::material(u"straighten"));
    EXPECT_EQ(cal[2]->glyph(), Icon::material(u"water_drop"));
    EXPECT_EQ(cal[10]->glyph(), Icon::material(u"water_drop"));
    // The valve stroke and radiometric entries draw glyphs of the second icon font.
    EXPECT_EQ(cal[7]->glyph(), Icon::fontAwesome(0xF7D9));
    EXPECT_EQ(cal[8]->glyph(), Icon::fontAwesome(0xF7B9));
    EXPECT_EQ(cal[0]->glyph().style(), Icon::Style::Outlined);

    auto *process = open(new ProcessScreen);
    // Places 8 and 9 are the catalyst and the chemical density entries, which share one icon.
    EXPECT_EQ(process->buttons()[8]->glyph(), Icon::material(u"science_outlined"));
    EXPECT_EQ(process->buttons()[9]->glyph(), Icon::material(u"science_outlined"));

    auto *electric = open(new ElectricCalculatorsScreen);
    const auto &el = electric->buttons();
    // Places 1 and 5 are the delta-star and the conductor section entries.
    EXPECT_EQ(el[1]->glyph(), Icon::material(u"straighten"));
    EXPECT_EQ(el[5]->glyph(), Icon::material(u"straighten"));
    // The grounding entry shows the text glyph instead of an icon.
    EXPECT_EQ(el[7]->glyph().source(), Icon::Source::Text);
    EXPECT_EQ(el[7]->glyph().glyphText(), u"⏚"_qs);
}

TEST_F(HubsTest, ColumnIsAtMost500WideAndCentred)
{
    // The window is made tall here and the width is the subject; the second half of the test
    // lowers it to force scrolling.
    auto *hub = open(new MeasurementScreen, 800, 1200);
    QWidget *column = hub->column();
    // The scroll bar floats over the page: the column's width is the window's.
    const QWidget *viewport = hub->scrollArea()->viewport();
    // A scroll bar that took space of its own would make the viewport narrower than the window.
    EXPECT_EQ(viewport->width(), 800);
    EXPECT_EQ(column->width(), 500);
    // Half of the width left over on each side: (800 - 500) / 2 = 150.
    EXPECT_EQ(column->mapTo(viewport, QPoint(0, 0)).x(), (800 - 500) / 2);
    // The column pads its buttons by 16 on each side, so 500 leaves 468, and the 400 wide window
    // below leaves 368.
    for (const ui::HubButton *b : hub->buttons())
        EXPECT_EQ(shapeWidth(b, 2), 468);
    // A narrower window gives the column its whole width, the bar standing in its padding.
    resize(400, 1200);
    EXPECT_EQ(hub->column()->width(), 400);
    EXPECT_EQ(shapeWidth(hub->buttons().first(), 2), 368);
    const QScrollBar *bar = hub->findChild<QScrollBar *>(u"overlayScrollBar"_qs);
    ASSERT_TRUE(bar);
    // The bar may be no wider than the 16 of padding, or it would cover the buttons' edge.
    EXPECT_LE(bar->width(), 16);

    // The Calibration hub's nineteen buttons are taller than the window: the column scrolls,
    // centred in the width under the floating bar.
    auto *calibration = open(new CalibrationScreen, 800, 600);
    QScrollArea *area = calibration->scrollArea();
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // A column that overflows starts at the very top. Were it centred vertically like a short one,
    // its first buttons would lie out of reach above the scroll range.
    EXPECT_EQ(calibration->column()->y(), 0);
    EXPECT_EQ(calibration->column()->width(), 500);
    EXPECT_EQ(calibration->column()->x(), (area->viewport()->width() - 500) / 2);
}

TEST_F(HubsTest, ShortColumnStandsInTheMiddleOfATallWindow)
{
    auto *hub = open(new MetalMekanikScreen, 800, 1200);
    QWidget *column = hub->column();
    const QWidget *viewport = hub->scrollArea()->viewport();
    // The space above and below the column is measured inside the viewport, so the app bar does
    // not count.
    const int top = column->mapTo(viewport, QPoint(0, 0)).y();
    const int bottom = viewport->height() - top - column->height();
    EXPECT_GT(top, 100);
    // One pixel of difference is allowed because an odd remainder cannot be split evenly: 401 left
    // over gives 200 and 201.
    EXPECT_NEAR(top, bottom, 1);
    EXPECT_EQ(hub->scrollArea()->verticalScrollBar()->maximum(), 0);
}

TEST_F(HubsTest, LongLabelsEllipsisInPillsAndWrapInRows)
{
    localizationController().setLocale(Locale(u"en"_qs));
    // Narrower than a phone, below the window's own smallest width: the longest label no longer
    // fits.
    m_app->setMinimumWidth(0);
    auto *measurement = open(new MeasurementScreen, 280, 900);
    // Place 12 is the HART/Profibus/Fieldbus entry, a long label; place 4 is the resistor
    // calculator, a short one.
    const ui::HubButton *hart = measurement->buttons()[12];
    const ui::HubButton *short_ = measurement->buttons()[4];
    EXPECT_TRUE(hart->isLabelElided());
    EXPECT_FALSE(short_->isLabelElided());
    // Equal heights show that the pill cuts its long label and does not wrap it.
    EXPECT_EQ(hart->height(), short_->height());

    resize(800, 900);
    // The ellipsis depends on the current width and goes away once there is room again.
    EXPECT_FALSE(hart->isLabelElided());

    auto *process = open(new ProcessScreen, 360, 900);
    // Place 12 is the pump power entry, which needs more than one line at 360, and place 16 is
    // ATEX, which fits on one.
    const ui::HubButton *pump = process->buttons()[12];
    const ui::HubButton *atex = process->buttons()[16];
    EXPECT_GT(pump->height(), atex->height());
    EXPECT_FALSE(pump->isLabelElided());
    // Every button is as tall as its wrapped label needs, and they stand 12 apart.
    const QMargins shadow = ui::shadowMargins(1);
    for (qsizetype i = 0; i < process->buttons().size(); ++i) {
        const ui::HubButton *b = process->buttons()[i];
        // A layout that ignored the wrapped height would squeeze the button and clip its second
        // line.
        EXPECT_EQ(b->height(), b->heightForWidth(b->width())) << b->label().toStdString();
        if (i > 0) {
            const ui::HubButton *above = process->buttons()[i - 1];
            // The gap is measured between the drawn shapes, not the widgets, whose shadow margins
            // lie in it. QRect::bottom() is the last row inside, hence the + 1. Say the button
            // above spans rows 0 to 59, the next starts at 68, and the margins are 1 at the top
            // and 3 at the bottom: (68 + 1) - (59 + 1 - 3) = 12.
            EXPECT_EQ((b->y() + shadow.top()) - (above->geometry().bottom() + 1 - shadow.bottom()), 12);
        }
    }
    resize(800, 900);
    // With room for the whole label in one line, the tall button shrinks back to the height of the
    // others.
    EXPECT_EQ(pump->height(), atex->height());
}

// Every pill label fits its button whole in every language at 360 px and in the full 500 px
// column; the ellipsis is left for windows narrower than that.
TEST_F(HubsTest, PillLabelsFitWholeInEveryLanguage)
{
    // Misfits are gathered and reported together at the end, with language, width, label and the
    // pixels missing, so one run shows every label that has to be shortened.
    QStringList cut;
    for (const HubCase &c : hubCases()) {
        if (c.form != Form::Pill)
            continue;
        for (const QString &code : supportedLocaleCodes()) {
            localizationController().setLocale(Locale(code));
            // A new page is made for each language, then measured at both widths; at 800 the
            // column stands at its full 500.
            HubScreen *hub = open(c.make(), 360, 900);
            for (const int width : {360, 800}) {
                resize(width, 900);
                for (const ui::HubButton *b : hub->buttons())
                    if (b->isLabelElided())
                        cut << u"%1 %2 %3: %4 (%5 px over)"_qs.arg(QString::fromLatin1(c.name), code).arg(width)
                                   .arg(b->label()).arg(b->labelOverflow(), 0, 'f', 1);
            }
            m_app->navigator()->pop();
            settle();
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST_F(HubsTest, WideTitleShrinksInsteadOfWrapping)
{
    localizationController().setLocale(Locale(u"en"_qs));
    // Below the window's own smallest width, where the title no longer fits at its size.
    m_app->setMinimumWidth(0);
    // The title gives way by scaling its type down, and it may not be cut while it does.
    auto *hub = open(new MeasurementScreen, 300, 700);
    const ui::FitLabel *title = hub->appBar()->titleLabel();
    EXPECT_LT(title->scale(), 1.0);
    EXPECT_FALSE(title->isElided());
    resize(800, 700);
    // The scale is worked out again on resizing, so the title returns to its full size and does
    // not keep the smaller one.
    EXPECT_DOUBLE_EQ(title->scale(), 1.0);

    // Narrower still: never under the smallest type; past it the title takes a second line.
    localizationController().setLocale(Locale(u"ru"_qs));
    // A long Russian title in 240 pixels is the hard case: scaling alone is not enough, so a
    // second line is allowed, but still no ellipsis.
    hub = open(new ProcessScreen, 240, 700);
    title = hub->appBar()->titleLabel();
    EXPECT_LE(title->lineCount(), 2);
    // The lowest scale allowed is the smallest readable size divided by the normal title size. The
    // 1e-9 keeps rounding in that division from failing a title that sits exactly on the limit.
    EXPECT_GE(title->scale(), qreal(theme::metrics::readableTitleSize) / theme::metrics::appBarTitleSize - 1e-9);
    EXPECT_FALSE(title->isElided());
    // The alignment may be stored as leading, default or absolute; visualAlignment() turns it into
    // an actual side for left-to-right text, and the mask drops the vertical flags before the
    // comparison.
    EXPECT_EQ(QStyle::visualAlignment(Qt::LeftToRight, title->alignment()) & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter),
              Qt::AlignLeft);
}

TEST_F(HubsTest, EveryTapPushesAFreshPage)
{
    auto *hub = open(new MeasurementScreen);
    Navigator *nav = m_app->navigator();
    QTest::mouseClick(hub->buttons().first(), Qt::LeftButton);
    settle();
    // The main page, the hub and the tool make three.
    ASSERT_EQ(nav->depth(), 3);
    // A QPointer becomes null when its object is destroyed, which makes it possible to check below
    // that popping deletes the tool and does not merely hide it. A plain pointer would dangle
    // there.
    QPointer<ui::ToolScreen> first = nav->top();
    nav->pop();
    settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(nav->top(), hub);
    // The second click must open the tool again from the same, still living hub, back at the same
    // depth.
    QTest::mouseClick(hub->buttons().first(), Qt::LeftButton);
    settle();
    EXPECT_EQ(nav->depth(), 3);

    // The Electric hub's last entry is the Electronics hub, the main menu's Electronics page.
    auto *electric = open(new ElectricCalculatorsScreen);
    QTest::mouseClick(electric->buttons().last(), Qt::LeftButton);
    settle();
    // The cast gives null for a page of any other class, so the assertion checks what was opened
    // before the title is read. The depth is not checked here, since the earlier hub and its tool
    // are still on the stack.
    auto *electronics = qobject_cast<ElectronicHubScreen *>(nav->top());
    ASSERT_TRUE(electronics);
    EXPECT_EQ(electronics->appBar()->title(), AppLocalizations::of().elec_title());
}

TEST_F(HubsTest, LanguageSwitchFromTheHubOrFromAToolAboveIt)
{
    auto *hub = open(new ProcessScreen);
    switchFromAppBar(hub, u"en"_qs);
    EXPECT_EQ(hub->appBar()->title(), u"Process Calculators"_qs);
    EXPECT_EQ(labelsOf(hub)[8], u"Catalyst PRO"_qs);

    QTest::mouseClick(hub->buttons()[1], Qt::LeftButton);
    settle();
    ui::ToolScreen *tool = m_app->navigator()->top();
    // If the click had opened nothing, the top page would still be the hub, and the rest would
    // only repeat the first half of the test.
    ASSERT_NE(tool, hub);
    // The language is changed from the tool while the hub lies hidden beneath it; once the tool is
    // popped, the hub must appear in German without having been on top during the change.
    switchFromAppBar(tool, u"de"_qs);
    m_app->navigator()->pop();
    settle();
    EXPECT_EQ(m_app->navigator()->top(), hub);
    EXPECT_EQ(hub->appBar()->title(), AppLocalizations::of().proc_msg_1());
    EXPECT_EQ(labelsOf(hub)[0], u"PID (Ziegler–Nichols) berechnen"_qs);
}

TEST_F(HubsTest, EveryEntryOpensItsOwnTool)
{
    // Pairs each hub's factory with the classes its buttons should open, in button order. The
    // Electronics hub is added by hand because the table has no entry for it.
    std::vector<std::pair<std::function<HubScreen *()>, QStringList>> hubs;
    for (const HubCase &c : hubCases())
        hubs.push_back({c.make, c.screens});
    hubs.push_back({[] { return new ElectronicHubScreen; },
                    {u"RcRlTimeConstantScreen"_qs, u"OhmsLawScreen"_qs, u"CapacitiveReactanceScreen"_qs,
                     u"InductiveReactanceScreen"_qs, u"LcResonanceScreen"_qs, u"RlcQBandwidthScreen"_qs,
                     u"VoltageDividerScreen"_qs, u"ZenerResistorScreen"_qs, u"LedResistorScreen"_qs,
                     u"PowerTriangleScreen"_qs, u"Timer555Screen"_qs, u"BatteryRuntimeScreen"_qs,
                     u"BatteryMenuScreen"_qs, u"FreqDutyScreen"_qs}});
    Navigator *nav = m_app->navigator();
    for (const auto &[make, screens] : hubs) {
        auto *hub = open(make());
        SCOPED_TRACE(hub->metaObject()->className());
        QStringList opened;
        for (ui::HubButton *button : hub->buttons()) {
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            // Depth 3 shows that the click opened exactly one page. It is fatal because at depth 2
            // the class read next would be the hub's own, and the pop after it would remove the
            // hub whose buttons are being walked.
            ASSERT_EQ(nav->depth(), 3) << button->label().toStdString();
            // The meta-object names the actual class of the page, although top() is used here only
            // as a general page.
            opened << QString::fromLatin1(nav->top()->metaObject()->className());
            nav->pop();
            settle();
        }
        // The names are joined into one string on each side, so a failure prints both full lists
        // and a swapped or missing tool stands out.
        EXPECT_EQ(opened.join(u' ').toStdString(), screens.join(u' ').toStdString());
        // The hub itself goes too; the next one has to stand directly on the main page for the
        // depth check to hold.
        nav->pop();
        settle();
    }
}
