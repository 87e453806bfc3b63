// Pictures of the process tools with a computed result, for looking at by hand:
//   shots ProcessToolShots
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "l10n/app_localizations.h"
#include "platform/camera.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/locale.h"
#include "l10n/localization_controller.h"
#include "platform/store/settings_preferences.h"
#include "screens/process/atex_helper_screen.h"
#include "screens/process/atex_substances.h"
#include "screens/process/catalyst_pro_suite_screen.h"
#include "screens/process/chemical_density_table_screen.h"
#include "screens/process/dead_time_screen.h"
#include "screens/process/density_compensation_screen.h"
#include "screens/process/dp_sqrt_scaling_screen.h"
#include "screens/process/fraction_coeff_screen.h"
#include "screens/process/heat_power_delta_t_screen.h"
#include "screens/process/partial_pressure_vent_screen.h"
#include "screens/process/pid_tuning_wizard_screen.h"
#include "screens/process/pipe_pressure_drop_screen.h"
#include "screens/process/psv_relief_field_check_screen.h"
#include "screens/process/pump_hydraulic_power_screen.h"
#include "screens/process/radioactive_decay_screen.h"
#include "screens/process/refinery_safety_screen.h"
#include "screens/process/scale_factor_screen.h"
#include "screens/process/steam_condens_quick_calc_screen.h"
#include "screens/process/time_constant_response_screen.h"
#include "support/ui_driver.h"
#include "tools/shots/tool_shots.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"

#include <QAbstractButton>

#include <QAbstractButton>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;
using testing_ui::pressAt;
using testing_ui::typeAt;

void checkAt(ui::ToolScreen *screen, int index)
{
    const QList<ui::Switch *> boxes = screen->findChildren<ui::Switch *>();
    ASSERT_LT(index, boxes.size());
    boxes[index]->setChecked(true);
}

void calculate(ui::ToolScreen *screen)
{
    ASSERT_FALSE(screen->calculateActions().isEmpty());
    screen->calculateActions().first()->click();
}

// Tall enough at 360 px for the whole page.
void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill)
{
    testing_ui::shoot(name, make, fill, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400},
                      [](int width) { return width < 800 ? 2600 : 1500; });
}

} // namespace

TEST(ProcessToolShots, DpSqrtScaling)
{
    shoot(u"DPSqrtScaling"_qs, [] { return new DPSqrtScalingScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 4, QString()); // an empty flow unit
        pressAt(s, 0);
    });
}

TEST(ProcessToolShots, PidTuningWizard)
{
    shoot(u"PidTuningWizard"_qs, [] { return new PidTuningWizardScreen; }, [](ui::ToolScreen *s) {
        for (int i = 0; i < 5; ++i)
            typeAt(s, i, QStringList{u"9.5"_qs, u"6.5"_qs, u"1.6"_qs, u"10"_qs, u"8"_qs}[i]);
        pressAt(s, 0);
        pressAt(s, 1);
    });
}

TEST(ProcessToolShots, DeadTime)
{
    static dead_time::Micros now = 0;
    shoot(u"DeadTime"_qs,
          [] {
              now = 0;
              return new DeadTimeScreen({[] { return now; }, [] { return QTime(9, 15, 0).addMSecs(int(now / 1000)); }});
          },
          [](ui::ToolScreen *s) {
              pressAt(s, 0);
              now += 3200000;
              pressAt(s, 2);
              checkAt(s, 0);
              checkAt(s, 1);
              typeAt(s, 0, u"30"_qs);
              typeAt(s, 1, u"1.5"_qs);
          });
}

TEST(ProcessToolShots, HeatPower)
{
    shoot(u"HeatPower"_qs, [] { return new HeatPowerDeltaTScreen; }, [](ui::ToolScreen *s) { pressAt(s, 0); });
}

TEST(ProcessToolShots, AtexHelperDecoder)
{
    shoot(u"AtexHelperDecoder"_qs, [] { return new AtexHelperScreen; }, [](ui::ToolScreen *s) {
        s->findChild<ui::TabBar *>()->setCurrentIndex(1);
        s->calculateActions().first()->click();
    });
}

TEST(ProcessToolShots, AtexHelperSubstances)
{
    shoot(u"AtexHelperSubstances"_qs, [] { return new AtexHelperScreen; }, [](ui::ToolScreen *s) {
        for (ui::IconButton *b : s->findChildren<ui::IconButton *>())
            if (b->label() == AppLocalizations::of().atex_manage_subst())
                b->click();
    });
}

TEST(ProcessToolShots, AtexHelperNewSubstance)
{
    shoot(u"AtexHelperNewSubstance"_qs, [] { return new AtexHelperScreen; }, [](ui::ToolScreen *s) {
        for (ui::IconButton *b : s->findChildren<ui::IconButton *>())
            if (b->label() == AppLocalizations::of().atex_manage_subst())
                b->click();
        testing_ui::settle();
        testing_ui::press(s->window(), AppLocalizations::of().atex_btn_new_subst());
    });
}

// Label recognition where the system lacks the camera's support: the snack bar names the package.
TEST(ProcessToolShots, AtexHelperNoCameraSupport)
{
    platform::FakeCamera camera;
    camera.setSupportMissing();
    const platform::ScopedCamera installed(camera);
    shoot(u"AtexHelperNoCameraSupport"_qs, [] { return new AtexHelperScreen; }, [](ui::ToolScreen *s) {
        EXPECT_TRUE(testing_ui::press(s, AppLocalizations::of().atex_ocr_cam()));
    });
}

// The fraction coefficient and scale factor pages compute when they open.
TEST(ProcessToolShots, FractionCoeff)
{
    shoot(u"FractionCoeff"_qs, [] { return new FractionCoeffScreen; }, [](ui::ToolScreen *) {});
}

TEST(ProcessToolShots, PipePressureDrop)
{
    shoot(u"PipePressureDrop"_qs, [] { return new PipePressureDropScreen; }, [](ui::ToolScreen *s) { calculate(s); });
}

TEST(ProcessToolShots, ScaleFactor)
{
    shoot(u"ScaleFactor"_qs, [] { return new ScaleFactorScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 6, u"20"_qs);
        typeAt(s, 7, u"t/h"_qs);
        calculate(s);
    });
}

TEST(ProcessToolShots, ChemicalDensityTable)
{
    shoot(u"ChemicalDensityTable"_qs, [] { return new ChemicalDensityTableScreen; }, [](ui::ToolScreen *) {});
}

TEST(ProcessToolShots, DensityCompensation)
{
    shoot(u"DensityCompensation"_qs, [] { return new DensityCompensationScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        calculate(s);
    });
}

TEST(ProcessToolShots, PumpHydraulicPower)
{
    shoot(u"PumpHydraulicPower"_qs, [] { return new PumpHydraulicPowerScreen; }, [](ui::ToolScreen *s) { calculate(s); });
}

TEST(ProcessToolShots, SteamCondensQuickCalc)
{
    shoot(u"SteamCondensQuickCalc"_qs, [] { return new SteamCondensQuickCalcScreen; },
          [](ui::ToolScreen *s) { calculate(s); });
}

TEST(ProcessToolShots, TimeConstantResponse)
{
    shoot(u"TimeConstantResponse"_qs, [] { return new TimeConstantResponseScreen; },
          [](ui::ToolScreen *s) { calculate(s); });
}

TEST(ProcessToolShots, PsvReliefFieldCheck)
{
    shoot(u"PsvReliefFieldCheck"_qs, [] { return new PsvReliefFieldCheckScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"PSV-101"_qs);
        s->calculateActions().first()->click();
    });
}

TEST(ProcessToolShots, RadioactiveDecay)
{
    shoot(u"RadioactiveDecay"_qs, [] { return new RadioactiveDecayScreen; }, [](ui::ToolScreen *) {});
}

TEST(ProcessToolShots, PartialPressureVent)
{
    shoot(u"PartialPressureVent"_qs, [] { return new PartialPressureVentScreen; }, [](ui::ToolScreen *s) {
        s->calculateActions().first()->click();
    });
}

TEST(ProcessToolShots, CatalystProSuite)
{
    shoot(u"CatalystProSuite"_qs, [] { return new CatalystProSuiteScreen; }, [](ui::ToolScreen *s) {
        s->calculateActions().first()->click();
    });
}

TEST(ProcessToolShots, RefinerySafety)
{
    for (int tab : {0, 1}) {
        shoot(u"RefinerySafety_tab"_qs + QString::number(tab), [] { return new RefinerySafetyScreen; },
              [tab](ui::ToolScreen *s) {
                  s->findChild<ui::TabBar *>()->setCurrentIndex(tab);
                  testing_ui::settle();
              });
    }
}

// The helper opened again right after a long substance list was saved, grabbed while its list
// is still read: /tmp/shots/AtexHelperReading_360_<language>.png.
TEST(ProcessToolShots, AtexHelperReading)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    const QTemporaryDir dir;
    platform::SettingsPreferences store(dir.filePath(u"Velmora.conf"_qs));
    const platform::ScopedPreferences useStore(store);
    ASSERT_TRUE(testing_ui::waitUntil([&] { return store.isReady(); }));
    std::vector<atex::SubstancePreset> list;
    for (int i = 0; i < 20000; ++i)
        list.push_back({u"custom:%1"_qs.arg(1000000 + i), u"Solvent %1"_qs.arg(i), 200.0 + i % 300});
    for (const QString &lang : {u"zh"_qs, u"de"_qs, u"ar"_qs}) {
        localizationController().setLocale(Locale(lang));
        store.setString(platform::PrefKey::AtexSubstances, atex::substancesToJson(list, {}));
        ASSERT_TRUE(store.flush());
        {
            // Saved again from the page's own manager, as a user saves it.
            VelmoraApp first;
            first.resize(360, 900);
            first.show();
            auto *before = new AtexHelperScreen;
            first.navigator()->push(before);
            ASSERT_TRUE(testing_ui::waitUntil([&] { return !before->readingSubstances(); }));
            ASSERT_TRUE(testing_ui::press(before, AppLocalizations::of().atex_manage_subst()));
            testing_ui::settle();
            QWidget *sheet = first.findChild<QWidget *>(u"substanceManager"_qs);
            ASSERT_TRUE(sheet);
            ASSERT_TRUE(testing_ui::press(sheet, AppLocalizations::of().atex_btn_save_close()));
        }
        VelmoraApp root;
        root.resize(360, 900);
        root.show();
        auto *page = new AtexHelperScreen;
        root.navigator()->push(page);
        // Reading, or the whole list where it was read at once: never an empty one.
        std::printf("%s: %s\n", qPrintable(lang), page->readingSubstances() ? "reading" : "read");
        root.grab().save(u"/tmp/shots/AtexHelperReading_360_%1.png"_qs.arg(lang));
        ASSERT_TRUE(testing_ui::waitUntil([&] { return !page->readingSubstances(); }));
        list.pop_back();
        testing_ui::settle();
    }
    localizationController().setLocale(Locale(u"tr"_qs));
}
