// Pictures of measurement screens with a computed result, for looking at by hand:
//   shots ResistorShot TankShot ModbusShot IpTransducerShot InstrumentErrorShot AnalogSignalShot
//         FieldbusAddressShot CapacitorShot RawScalingShot ValveLeakageShots
// writes /tmp/shots/<name>_<width>_<language>.png (the valve leakage sheet also its reports).
#include "l10n/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "platform/print_service.h"
#include "screens/measurement/address_converter_screen.h"
#include "screens/measurement/analog_signal_simulator.h"
#include "screens/measurement/analog_signal_simulator_screen.h"
#include "screens/measurement/capacitor_calculator_screen.h"
#include "screens/measurement/instrument_error_uncertainty_screen.h"
#include "screens/measurement/ip_transducer_ma_psi_screen.h"
#include "screens/measurement/modbus_address_converter_screen.h"
#include "screens/measurement/raw_to_engineering_converter_screen.h"
#include "screens/measurement/resistor_calculator_screen.h"
#include "screens/measurement/tank_calculator_screen.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "tools/hold.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/switch.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using screen_test::setLanguage;
using testing_ui::press;
using testing_ui::typeInto;

// A step of the pictures of one screen: what is done to it, and the end of the picture's name.
template<class Screen>
using Step = std::pair<std::function<void(Screen &)>, QString>;

// The screen by itself at 360 and 1200 px in English, Arabic and Russian: after each step a
// picture /tmp/shots/<name>_<width>_<language><suffix>.png.
template<class Screen>
void shootAlone(const QString &name, int height, const std::vector<Step<Screen>> &steps)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"en"_qs, u"ar"_qs, u"ru"_qs}) {
        for (int width : {360, 1200}) {
            setLanguage(lang);
            QApplication::setLayoutDirection(lang == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
            Screen screen;
            screen.resize(width, height);
            screen.show();
            tools::hold(50);
            for (const auto &[step, suffix] : steps) {
                step(screen);
                tools::hold(100);
                screen.grab().save(u"/tmp/shots/%1_%2_%3%4.png"_qs.arg(name).arg(width).arg(lang, suffix));
            }
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    setLanguage(u"tr"_qs);
}

template<class Screen>
void shootAlone(const QString &name, int height, const std::function<void(Screen &)> &fill)
{
    shootAlone<Screen>(name, height, {{fill, QString()}});
}

} // namespace

TEST(ResistorShot, WithResults)
{
    shootAlone<ResistorColorCodeScreen>(u"Resistor"_qs, 1300, [](ResistorColorCodeScreen &screen) {
        const AppLocalizations &l10n = AppLocalizations::of();
        testing_ui::choose(&screen, l10n.res_msg_9(), l10n.res_msg_12());
        press(&screen, l10n.res_msg_7());
        typeInto(&screen, l10n.res_msg_8(), u"4.7"_qs);
        for (QComboBox *c : screen.findChildren<QComboBox *>())
            if (c->findText(u"kΩ"_qs) >= 0)
                c->setCurrentIndex(1);
    });
}

TEST(TankShot, WithResults)
{
    shootAlone<TankCalculatorScreen>(u"Tank"_qs, 1000, [](TankCalculatorScreen &screen) {
        const AppLocalizations &l10n = AppLocalizations::of();
        screen.findChild<QComboBox *>()->setCurrentIndex(2);
        typeInto(&screen, l10n.tank_msg_18(), u"2"_qs);
        typeInto(&screen, l10n.tank_msg_19(), u"5"_qs);
        screen.findChild<ui::Switch *>()->setChecked(true);
        typeInto(&screen, l10n.tank_msg_20(), u"12"_qs);
        typeInto(&screen, l10n.tank_msg_24(), u"2"_qs);
        typeInto(&screen, l10n.tank_msg_29(), u"998"_qs);
        press(&screen, l10n.tank_msg_30());
    });
}

TEST(ModbusShot, WithResults)
{
    shootAlone<ModbusAddressConverterScreen>(u"Modbus"_qs, 800, [](ModbusAddressConverterScreen &screen) {
        const AppLocalizations &l10n = AppLocalizations::of();
        typeInto(&screen, l10n.modbus_msg_3(), u"247"_qs);
        typeInto(&screen, l10n.modbus_msg_11(), u"30005"_qs);
        for (QPushButton *b : screen.findChildren<QPushButton *>())
            b->click();
    });
}

TEST(IpTransducerShot, WithResults)
{
    shootAlone<IpTransducerMaPsiScreen>(
        u"IpTransducer"_qs, 800,
        {{[](IpTransducerMaPsiScreen &screen) {
              typeInto(&screen, AppLocalizations::of().ip_ma_input(), u"21"_qs);
              typeInto(&screen, AppLocalizations::of().ip_p_urv(), u"3"_qs);
          },
          QString()},
         {[](IpTransducerMaPsiScreen &screen) {
              typeInto(&screen, AppLocalizations::of().ip_p_urv(), u"15"_qs);
              screen.setCurrentTab(1);
              typeInto(&screen, AppLocalizations::of().ip_psi_input(), u"9"_qs);
          },
          u"_psi"_qs}});
}

TEST(InstrumentErrorShot, WithResults)
{
    shootAlone<InstrumentErrorUncertaintyScreen>(u"InstrumentError"_qs, 2600, [](InstrumentErrorUncertaintyScreen &screen) {
        for (QPushButton *b : screen.findChildren<QPushButton *>())
            if (b->text() == AppLocalizations::of().inst_msg_44())
                b->click();
    });
}

TEST(AnalogSignalShot, WithResults)
{
    shootAlone<AnalogSignalSimulatorScreen>(u"AnalogSignal"_qs, 800, [](AnalogSignalSimulatorScreen &screen) {
        screen.findChild<QComboBox *>()->setCurrentIndex(analog_signal::kCustomIndex);
        const AppLocalizations &l10n = AppLocalizations::of();
        typeInto(&screen, l10n.analog_msg_7(), u"0"_qs);
        typeInto(&screen, l10n.analog_msg_8(), u"100"_qs);
        typeInto(&screen, l10n.analog_msg_9(), u"25"_qs);
        press(&screen, l10n.analog_msg_11());
    });
}

TEST(FieldbusAddressShot, WithResults)
{
    shootAlone<AddressConverterScreen>(u"FieldbusAddress"_qs, 700, [](AddressConverterScreen &screen) {
        const AppLocalizations &l10n = AppLocalizations::of();
        typeInto(&screen, l10n.addr_msg_7(u"HART"_qs), u"100"_qs);
        press(&screen, l10n.addr_msg_8());
    });
}

TEST(CapacitorShot, WithResults)
{
    shootAlone<CapacitorCalculatorScreen>(u"Capacitor"_qs, 1100, [](CapacitorCalculatorScreen &screen) {
        press(&screen, AppLocalizations::of().res_msg_7());
        testing_ui::find<QLineEdit>(&screen, AppLocalizations::of().cap_capacitance_label())->setText(u"4.7"_qs);
        testing_ui::choose(&screen, AppLocalizations::of().cap_msg_6(), AppLocalizations::of().cap_msg_21());
    });
}

TEST(RawScalingShot, WithResults)
{
    shootAlone<RawToEngineeringConverterScreen>(u"RawScaling"_qs, 800, [](RawToEngineeringConverterScreen &screen) {
        const AppLocalizations &l10n = AppLocalizations::of();
        typeInto(&screen, l10n.raw_msg_6(), u"16384"_qs);
        press(&screen, l10n.raw_msg_7());
    });
}

// The valve leakage sheet after Calculate, at its top and scrolled to its end, and its report.
TEST(ValveLeakageShots, Screens)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    platform::FakePrintService printer;
    platform::ScopedPrintService usePrinter(printer);
    for (const QString &lang : {u"en"_qs, u"ar"_qs, u"tr"_qs, u"zh"_qs, u"hi"_qs}) {
        for (int width : {360, 800, 1400}) {
            for (const char *measured : {"0.3", "0.6"}) {
                VelmoraApp root;
                root.resize(width, 1000);
                root.show();
                auto *screen = new ValveLeakageScreen;
                root.navigator()->push(screen);
                localizationController().setLocale(Locale(lang));
                tools::hold(50);
                const auto edits = screen->findChildren<QLineEdit *>();
                edits[0]->setText(u"6-XCV-505-B"_qs);
                edits[1]->setText(u"Q.V.R. Valve"_qs);
                edits[2]->setText(u"12345"_qs);
                for (ui::DropDown *d : screen->findChildren<ui::DropDown *>())
                    if (d->currentData() == u"IV"_qs)
                        d->setCurrentData(u"VI"_qs);
                edits[5]->setText(u"2"_qs);
                edits[8]->setText(QString::fromLatin1(measured));
                screen->calculate();
                tools::hold(200);
                root.grab().save(u"/tmp/shots/Valve_%1_%2_%3.png"_qs.arg(width).arg(lang, QString::fromLatin1(measured)));
                for (QScrollArea *area : screen->findChildren<QScrollArea *>())
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                tools::hold(50);
                root.grab().save(u"/tmp/shots/Valve_%1_%2_%3_end.png"_qs.arg(width).arg(lang, QString::fromLatin1(measured)));
                if (width == 800) {
                    screen->exportToPdf();
                    QFile f(u"/tmp/shots/Valve_%1_%2.pdf"_qs.arg(lang, QString::fromLatin1(measured)));
                    if (f.open(QIODevice::WriteOnly))
                        f.write(printer.jobs().last().bytes);
                }
                localizationController().setLocale(Locale(u"tr"_qs));
            }
        }
    }
}
