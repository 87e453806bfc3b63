// Pictures of more photovoltaic tools with a computed result, and the maintenance checklist's
// report, for looking at by hand:
//   shots PvToolShots
// writes /tmp/shots/<Screen>_<width>_<language>.png and PvMaintenanceReport_<language>.pdf.
#include "l10n/app_localizations.h"
#include "platform/file_picker.h"
#include "platform/print_service.h"
#include "screens/green_energy/pv_maintenance_checklist_report_screen.h"
#include "screens/green_energy/pv_occupied_area_screen.h"
#include "screens/green_energy/pv_panel_degradation_screen.h"
#include "screens/green_energy/pv_test_support.h"
#include "screens/green_energy/pv_yearly_daylight_hours_screen.h"
#include "support/ui_driver.h"
#include "tools/shots/tool_shots.h"
#include "ui/controls/chip.h"
#include "ui/fields/text_field.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <utility>

TEST(PvToolShots, OccupiedArea)
{
    testing_ui::shoot(
        u"PvOccupiedArea"_qs, [] { return new PvOccupiedAreaScreen; },
        [](ui::ToolScreen *s) {
            for (QAbstractButton *b : s->calculateActions())
                b->click();
        },
        {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int width) { return width < 800 ? 2000 : 1200; });
}

TEST(PvToolShots, YearlyDaylightHours)
{
    testing_ui::shoot(
        u"PvYearlyDaylightHours"_qs, [] { return new PvYearlyDaylightHoursScreen; },
        [](ui::ToolScreen *s) {
            s->findChildren<QLineEdit *>().value(0)->setText(u"70"_qs);
            for (QAbstractButton *b : s->calculateActions())
                b->click();
        },
        {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int width) { return width < 800 ? 1400 : 1000; });
}

TEST(PvToolShots, PanelDegradation)
{
    testing_ui::shoot(
        u"PvPanelDegradation"_qs, [] { return new PvPanelDegradationScreen; },
        [](ui::ToolScreen *s) {
            for (QAbstractButton *b : s->calculateActions())
                b->click();
        },
        {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int) { return 2400; });
}

// With photos and marked items.
TEST(PvToolShots, MaintenanceChecklist)
{
    QImage sky(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            sky.setPixel(x, y, qRgb(40 + x / 3, 120 + y / 3, 200));
    QByteArray webp;
    QBuffer buffer(&webp);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "webp").write(sky);
    platform::FakeFilePicker picker;
    platform::ScopedFilePicker scoped(picker);
    testing_ui::shoot(
        u"PvMaintenanceChecklist"_qs, [] { return new PvMaintenanceChecklistReportScreen; },
        [&](ui::ToolScreen *s) {
            for (const QString &name : {u"roof-east.webp"_qs, u"a-very-long-file-name-of-the-inverter.webp"_qs,
                                        u"combiner.webp"_qs}) {
                picker.setFile(name, webp);
                testing_ui::press(s, AppLocalizations::of().pv_maint_photos_btn_files());
            }
            const auto chips = s->findChildren<ui::Chip *>();
            chips[1]->click();
            chips[5]->click();
            testing_ui::settle();
        },
        {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int width) { return width < 800 ? 3600 : 2400; });
}

// The checklist's report in three languages, with two photos, the first item not OK and a note.
TEST(PvToolShots, MaintenanceChecklistReport)
{
    platform::FakeFilePicker picker;
    platform::ScopedFilePicker scopedPicker(picker);
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter(printer);
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &code : {u"tr"_qs, u"zh"_qs, u"ar"_qs}) {
        pv_test::setLanguage(code);
        const AppLocalizations &l = AppLocalizations::of();
        PvMaintenanceChecklistReportScreen screen;
        screen.resize(800, 1000);
        screen.show();
        testing_ui::settle();
        for (const auto &[name, bytes] : {std::pair{u"a.webp"_qs, pv_test::encoded(QColor(0, 120, 200), "webp", {300, 200})},
                                          std::pair{u"b.png"_qs, pv_test::encoded(QColor(200, 120, 0), "png", {100, 300})}}) {
            picker.setFile(name, bytes);
            ASSERT_TRUE(testing_ui::press(&screen, l.pv_maint_photos_btn_files()));
        }
        // The first "not OK" chip is the first item's.
        for (ui::Chip *chip : screen.findChildren<ui::Chip *>())
            if (chip->label() == l.pv_maint_state_not_ok()) {
                chip->click();
                break;
            }
        testing_ui::settle();
        for (ui::TextField *field : screen.findChildren<ui::TextField *>())
            if (field->label() == l.pv_maint_note_optional()) {
                field->setText(u"MC4"_qs);
                break;
            }
        const qsizetype before = printer.jobs().size();
        ASSERT_TRUE(testing_ui::press(&screen, l.pv_maint_btn_pdf()));
        ASSERT_EQ(printer.jobs().size(), before + 1);
        QFile out(u"/tmp/shots/PvMaintenanceReport_"_qs + code + u".pdf"_qs);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(printer.jobs().back().bytes);
    }
    pv_test::setLanguage(u"tr"_qs);
}
