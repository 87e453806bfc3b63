// Pictures of the process tools with a computed result, for looking at by hand:
//   test_screens_proses --gtest_also_run_disabled_tests --gtest_filter='*ProcessToolShots*'
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "app/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/proses/dead_time_screen.h"
#include "screens/proses/dp_sqrt_scaling_screen.h"
#include "screens/proses/heat_power_delta_t_screen.h"
#include "screens/proses/pid_tuning_wizard_screen.h"
#include "support/ui_driver.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;

// Fields and buttons are found by their position, so that the same steps work in every language.
void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen))
            edits << e;
    ASSERT_LT(index, edits.size());
    edits[index]->setText(text);
}

void pressAt(ui::ToolScreen *screen, int index)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (!b->inherits("QToolButton") && !b->inherits("QCheckBox") && b->isVisibleTo(screen))
            buttons << b;
    ASSERT_LT(index, buttons.size());
    buttons[index]->click();
}

void checkAt(ui::ToolScreen *screen, int index)
{
    const QList<QCheckBox *> boxes = screen->findChildren<QCheckBox *>();
    ASSERT_LT(index, boxes.size());
    boxes[index]->setChecked(true);
}

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"tr"_qs, u"zh"_qs, u"ar"_qs}) {
        for (int width : {360, 1400}) {
            VelmoraApp root;
            root.resize(width, width < 800 ? 2600 : 1500);
            root.show();
            ui::ToolScreen *screen = make();
            root.navigator()->push(screen);
            localizationController().setLocale(Locale(lang));
            testing_ui::settle(50);
            fill(screen);
            testing_ui::settle(300);
            root.grab().save(u"/tmp/shots/%1_%2_%3.png"_qs.arg(name).arg(width).arg(lang));
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace

TEST(ProcessToolShots, DISABLED_DpSqrtScaling)
{
    shoot(u"DPSqrtScaling"_qs, [] { return new DPSqrtScalingScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 4, QString()); // an empty flow unit
        pressAt(s, 0);
    });
}

TEST(ProcessToolShots, DISABLED_PidTuningWizard)
{
    shoot(u"PidTuningWizard"_qs, [] { return new PidTuningWizardScreen; }, [](ui::ToolScreen *s) {
        for (int i = 0; i < 5; ++i)
            typeAt(s, i, QStringList{u"9.5"_qs, u"6.5"_qs, u"1.6"_qs, u"10"_qs, u"8"_qs}[i]);
        pressAt(s, 0);
        pressAt(s, 1);
    });
}

TEST(ProcessToolShots, DISABLED_DeadTime)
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

TEST(ProcessToolShots, DISABLED_HeatPower)
{
    shoot(u"HeatPower"_qs, [] { return new HeatPowerDeltaTScreen; }, [](ui::ToolScreen *s) { pressAt(s, 0); });
}
