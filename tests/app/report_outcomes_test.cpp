// What a report's page says when its PDF cannot be printed or saved, in the whole window: the
// level switch sheet's EXPORT PDF on a system whose print dialog cannot open, the offer to save
// the PDF instead, and how that save went.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/process/atex_helper_screen.h"
#include "screens/process/psv_relief_field_check_screen.h"
#include "support/ui_driver.h"
#include "ui/frame/snack_bar.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The language the page is made in, set before the page.
struct English
{
    English() { localizationController().setLocale(Locale(u"en"_qs)); }
};

struct Window
{
    English english;
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter{printer};
    VelmoraApp app;
    LevelSwitchCalibrationScreen *screen = new LevelSwitchCalibrationScreen;

    Window()
    {
        app.resize(800, 700);
        app.navigator()->push(screen);
        app.show();
        EXPECT_TRUE(testing_ui::press(screen, u"CALCULATE"_qs));
    }
    ~Window()
    {
        testing_ui::dismissSnack();
        localizationController().setLocale(Locale(u"tr"_qs));
    }
    QString snack() const { return testing_ui::snackOver(app.window()); }
};

} // namespace

TEST(ReportOutcomesOnThePage, ExportWithNoPrintDialogSaysSoAndOffersTheSave)
{
    const struct
    {
        const char *name;
        platform::ShareResult share;
        QString told; // after SAVE PDF
    } cases[] = {
        {"saved", {platform::ShareResult::Status::Shared, {}, u"/home/tech/Documents/LEVEL SWITCH CALIBRATION REPORT.pdf"_qs},
         u"Saved to "_qs + QDir::toNativeSeparators(u"/home/tech/Documents/LEVEL SWITCH CALIBRATION REPORT.pdf"_qs)},
        {"refused", {platform::ShareResult::Status::Failed, platform::ReportFailure::ReadOnly},
         u"The file was not written: the folder or the file is read-only"_qs},
        {"cancelled", {platform::ShareResult::Status::Cancelled, {}}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.printer.setUnavailable(true);
        w.printer.setShareResult(c.share);
        ASSERT_TRUE(testing_ui::press(w.screen, u"EXPORT PDF"_qs));
        EXPECT_EQ(w.snack(), AppLocalizations::of().report_print_unavailable());
        ui::SnackBar *bar = ui::SnackBar::current();
        ASSERT_TRUE(bar && bar->actionButton());
        EXPECT_EQ(bar->actionButton()->text(), u"SAVE PDF"_qs);
        EXPECT_TRUE(w.printer.shared().isEmpty());
        QTest::mouseClick(bar->actionButton(), Qt::LeftButton);
        ASSERT_EQ(w.printer.shared().size(), 1);
        // Under the report's own title.
        EXPECT_EQ(w.printer.shared()[0].fileName, u"LEVEL SWITCH CALIBRATION REPORT.pdf"_qs);
        EXPECT_TRUE(w.printer.shared()[0].bytes.startsWith("%PDF-"));
        EXPECT_EQ(w.snack(), c.told);
    }
}

// Without a printer the page says so and what to do, in its language, and offers the save.
TEST(ReportOutcomesOnThePage, NoPrinterSaysWhyAndOffersTheSaveInThePageLanguage)
{
    Window w;
    w.printer.setNoPrinter(true);
    w.printer.setShareResult({platform::ShareResult::Status::Cancelled, {}});
    for (const char16_t *lang : {u"en", u"de", u"ar", u"zh"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
        localizationController().setLocale(Locale(QString::fromUtf16(lang)));
        ASSERT_TRUE(testing_ui::press(w.screen, AppLocalizations::of().sw_msg_11()));
        EXPECT_EQ(w.snack(), AppLocalizations::of().report_no_printer());
        ui::SnackBar *bar = ui::SnackBar::current();
        ASSERT_TRUE(bar && bar->actionButton());
        EXPECT_EQ(bar->actionButton()->text(), AppLocalizations::of().report_save_pdf());
    }
    localizationController().setLocale(Locale(u"en"_qs));
    EXPECT_EQ(AppLocalizations::of().report_no_printer(), u"No printer is installed: save the report as a PDF."_qs);
}

TEST(ReportOutcomesOnThePage, AFailedJobSaysWhyInThePageLanguage)
{
    Window w;
    w.printer.setFailure(platform::ReportFailure::NotPrinted);
    localizationController().setLocale(Locale(u"de"_qs));
    ASSERT_TRUE(testing_ui::press(w.screen, AppLocalizations::of().sw_msg_11()));
    EXPECT_EQ(w.snack(), u"Der Bericht wurde nicht gedruckt: Das Drucksystem hat das Dokument nicht angenommen"_qs);
    // A print that went out and a cancelled dialog say nothing of their own.
    for (const bool cancel : {false, true}) {
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
        w.printer.setFailure(platform::ReportFailure::None);
        w.printer.setCancelled(cancel);
        w.screen->exportPdf();
        EXPECT_EQ(w.snack(), QString()) << (cancel ? "cancelled" : "printed");
    }
}

// A report whose font files cannot be read is not made, and the page says so in every word of its
// language: a shared report (the hazardous-area helper's) and a printed one (the relief check's).
TEST(ReportOutcomesOnThePage, FontsThatCannotBeReadAreToldWhollyInThePageLanguage)
{
    platform::FakeFontSource fonts;
    fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    fonts.setMissingAsset(u"NotoSans-Bold.ttf"_qs);
    platform::ScopedFontSource scopedFonts(fonts);
    English inEnglish;
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(Locale(u"en"_qs));
    const QString english = en->report_not_made(en->report_why_fonts());
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter(printer);
    VelmoraApp app;
    app.resize(800, 700);
    app.show();
    struct Page
    {
        const char *name;
        std::function<ui::ToolScreen *()> open;
        std::function<QString()> pdfButton;
    };
    const Page pages[] = {
        {"hazardous-area helper", [] { return new AtexHelperScreen; }, [] { return AppLocalizations::of().atex_pdf_report(); }},
        {"relief check", [] { return new PsvReliefFieldCheckScreen; }, [] { return AppLocalizations::of().psv_btn_pdf(); }},
    };
    for (const Page &page : pages) {
        ui::ToolScreen *screen = page.open();
        app.navigator()->push(screen);
        testing_ui::settle();
        for (const QString &code : supportedLocaleCodes()) {
            SCOPED_TRACE(std::string(page.name) + ", " + code.toStdString());
            testing_ui::dismissSnack();
            localizationController().setLocale(Locale(code));
            ASSERT_TRUE(testing_ui::press(screen, page.pdfButton()));
            const QString told = testing_ui::snackOver(app.window());
            EXPECT_EQ(told, AppLocalizations::of().report_not_made(AppLocalizations::of().report_why_fonts()));
            if (code != u"en") {
                EXPECT_FALSE(told.contains(u"font"_qs) || told.contains(u"could not"_qs) || told == english)
                    << told.toStdString();
            }
        }
        EXPECT_TRUE(printer.jobs().isEmpty());
        EXPECT_TRUE(printer.shared().isEmpty());
        testing_ui::dismissSnack();
        app.navigator()->pop();
        testing_ui::settle();
        localizationController().setLocale(Locale(u"en"_qs));
    }
    localizationController().setLocale(Locale(u"tr"_qs));
}
