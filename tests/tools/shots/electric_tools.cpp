// Pictures of the electric tools with a computed result, for looking at by hand:
//   shots ElectricToolShots
// writes /tmp/shots/<Screen>_<width>_<language>.png; and the harmonics and compensation screens
// on each tab with a result, and their reports:
//   shots ElectricShots
// writes /tmp/shots/<Screen>_<tab>_<width>_<language>.png.
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "pdf/poppler.h"
#include "platform/print_service.h"
#include "screens/electric/cable_compensation_calculator_screen.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/delta_yildiz_tool_screen.h"
#include "screens/electric/electric_formulas_screen.h"
#include "screens/electric/groundingmultiscreen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/electric/iletken_kesit_converter_screen.h"
#include "screens/electric/motor_calculators_screen.h"
#include "screens/electric/resistivity_conductivity_screen.h"
#include "screens/electric/vfd_motor_speed_screen.h"
#include "support/ui_driver.h"
#include "tools/hold.h"
#include "tools/shots/tool_shots.h"
#include "ui/overlays/dialog.h"
#include "ui/page/expansion_tile.h"
#include "ui/frame/tab_bar.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;
using testing_ui::pressAt;
using testing_ui::typeAt;

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill, int height = 0)
{
    testing_ui::shoot(name, make, fill, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400},
                      [height](int) { return height > 0 ? height : 900; });
}

} // namespace

TEST(ElectricToolShots, CableCompensation)
{
    shoot(u"CableCompensation"_qs, [] { return new CableCompensationCalculatorScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        typeAt(s, 1, u"1.5"_qs);
        typeAt(s, 2, u"60"_qs);
        typeAt(s, 3, u"20"_qs);
        pressAt(s, 0);
    });
}

TEST(ElectricToolShots, DeltaYildiz)
{
    shoot(u"DeltaYildiz"_qs, [] { return new DeltaYildizTool; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"30"_qs);
        typeAt(s, 1, u"20"_qs);
        typeAt(s, 2, u"10"_qs);
        pressAt(s, 0);
    }, 1000);
}

TEST(ElectricToolShots, Conductor)
{
    shoot(u"Conductor"_qs, [] { return new IletkenKesitConverterScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"16"_qs);
        pressAt(s, 0);
    });
}

TEST(ElectricToolShots, Grounding)
{
    shoot(u"Grounding"_qs, [] { return new GroundingMultiScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 2, u"2.4"_qs);
        pressAt(s, 1);
    }, 1500);
}

TEST(ElectricToolShots, Resistivity)
{
    shoot(u"Resistivity"_qs, [] { return new ResistivityConductivityScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"75"_qs);
        pressAt(s, 0);
    });
}

TEST(ElectricToolShots, Vfd)
{
    shoot(u"Vfd"_qs, [] { return new VfdMotorSpeedScreen; }, [](ui::ToolScreen *s) { pressAt(s, 1); }, 1900);
}

TEST(ElectricToolShots, Motor)
{
    shoot(u"Motor"_qs, [] { return new MotorCalculatorsScreen; }, [](ui::ToolScreen *s) { typeAt(s, 0, u"11"_qs); }, 1200);
}

TEST(ElectricToolShots, Catalogue)
{
    const auto make = [] { return new CalcHomeScreen; };
    const auto list = [](ui::ToolScreen *s) { typeAt(s, 0, u"Ω"_qs); };
    const auto card = [](ui::ToolScreen *s) {
        typeAt(s, 0, u"ρ·L/A"_qs);
        pressAt(s, 0);
        tools::hold(50);
        for (DetailScreen *d : s->window()->findChildren<DetailScreen *>())
            for (ui::ExpansionTile *tile : d->findChildren<ui::ExpansionTile *>())
                tile->setExpanded(true);
    };
    shoot(u"CatalogueList"_qs, make, list);
    shoot(u"CatalogueCard"_qs, make, card);
    testing_ui::shoot(u"CatalogueCard"_qs, make, card, {u"de"_qs}, {360, 1400}, [](int) { return 900; });
}

TEST(ElectricShots, Tabs)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter(printer);
    for (const char *lang : {"tr", "zh", "ar", "en"}) {
        for (int width : {360, 1400}) {
            l10n::installCatalogue(lookupAppLocalizations(Locale(QString::fromLatin1(lang))));
            const Qt::LayoutDirection direction = QString::fromLatin1(lang) == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
            {
                HarmonicsCalculatorScreen screen;
                screen.setLayoutDirection(direction);
                screen.resize(width, 1000);
                screen.show();
                screen.retranslate();
                QList<QLineEdit *> edits = screen.findChildren<QLineEdit *>();
                edits[0]->setText(u"100"_qs);
                edits[6]->setText(u"20"_qs);
                edits[8]->setText(u"14"_qs);
                for (int t = 0; t < 5; ++t) {
                    screen.tabBar()->setCurrentIndex(t);
                    tools::hold(30);
                    screen.grab().save(u"/tmp/shots/Harmonics_%1_%2_%3.png"_qs.arg(t).arg(width).arg(QString::fromLatin1(lang)));
                }
                if (width == 360) {
                    const QByteArray bytes = screen.buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()).save();
                    poppler::render(bytes, 1, 60).save(u"/tmp/shots/HarmonicsPdf_%1.png"_qs.arg(QString::fromLatin1(lang)));
                }
            }
            {
                CompensationCalculatorScreen screen;
                screen.setLayoutDirection(direction);
                screen.resize(width, 1000);
                screen.show();
                screen.retranslate();
                for (int t = 0; t < 6; ++t) {
                    screen.tabBar()->setCurrentIndex(t);
                    tools::hold(30);
                    screen.grab().save(u"/tmp/shots/Compensation_%1_%2_%3.png"_qs.arg(t).arg(width).arg(QString::fromLatin1(lang)));
                }
                if (width == 360) {
                    const pdf::Document document = screen.buildPdf(AppLocalizations::of(), pdf::PageFormat::a4());
                    poppler::render(document.save(), 1, 60).save(u"/tmp/shots/CompensationPdf_%1.png"_qs.arg(QString::fromLatin1(lang)));
                    screen.showReportDialog();
                    tools::hold(30);
                    if (screen.reportDialog())
                        screen.reportDialog()->grab().save(u"/tmp/shots/CompensationDialog_%1.png"_qs.arg(QString::fromLatin1(lang)));
                }
            }
        }
    }
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
}
