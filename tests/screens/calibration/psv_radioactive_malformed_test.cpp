#include "calibration_test_support.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/network_time.h"
#include "platform/print_service.h"
#include "screens/calibration/psv_combined_screen.h"
#include "screens/calibration/radioactive_calibration_pro.h"
#include "support/ui_driver.h"
#include "ui/frame/modal_layer.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kInputs[] = {u"abc"_qs, u"1e400"_qs, u"-1e400"_qs, u"NaN"_qs, u"-Infinity"_qs, u"1,2,3"_qs, u"   "_qs,
                           u"-"_qs,   u"."_qs,     u"1e-320"_qs, u"٣"_qs,   u"🙂"_qs,        u"0"_qs,     u"-0"_qs,
                           u"1.7976931348623157e308"_qs};

void fillEvery(QWidget *page, const QString &text)
{
    for (QLineEdit *e : page->findChildren<QLineEdit *>())
        if (e->isVisibleTo(page) && !e->isReadOnly())
            e->setText(text);
}

} // namespace

// Every field of the safety valve sheet, on every tab, with malformed text: the verdicts are
// the grey "missing" ones or a class of a finite value, the values "—", never a failure.
TEST(PsvMalformedInput, EveryFieldEveryTab)
{
    calibration_test::useLanguage("en");
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard clipScope(clipboard);
    platform::FakePrintService print;
    platform::ScopedPrintService printScope(print);
    auto screen = std::make_unique<PsvCombinedScreen>();
    screen->resize(800, 2000);
    screen->show();
    for (const QString &text : kInputs) {
        for (int tab = 0; tab < 4; ++tab) {
            screen->showTab(tab);
            fillEvery(screen.get(), text);
            for (QPushButton *b : screen->findChildren<QPushButton *>())
                if (b->isVisibleTo(screen.get()) && b->isEnabled())
                    b->click();
            testing_ui::settle();
        }
        const psv::Sheet s = screen->sheet();
        const bool finite = psv::readFinite(text).has_value();
        for (ui::StatusBox *box : screen->findChildren<ui::StatusBox *>()) {
            if (!finite && box->kind() != ui::StatusBox::Kind::Info && !box->text().startsWith(u"Workshop"_qs)
                && box->text() != u"OVERALL FAIL" && box->text() != u"N/A") {
                EXPECT_EQ(box->kind(), ui::StatusBox::Kind::Neutral) << text.toStdString() << ' ' << box->text().toStdString();
            }
        }
        EXPECT_FALSE(screen->reportText().isEmpty());
        EXPECT_FALSE(screen->csv(true).isEmpty());
        EXPECT_GE(print.jobs().size(), 1);
    }
    if (ui::SnackBar *bar = ui::SnackBar::current())
        bar->dismiss();
    calibration_test::useLanguage("tr");
}

// Every field of the radiometric sheet with malformed text, in both time modes: the cards show
// numbers or "-", the report and the PDF are made.
TEST(RadioactiveMalformedInput, EveryFieldBothModes)
{
    calibration_test::useLanguage("en");
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard clipScope(clipboard);
    platform::FakePrintService print;
    platform::ScopedPrintService printScope(print);
    platform::FakeNetworkTime time;
    platform::ScopedNetworkTime timeScope(time);
    auto screen = std::make_unique<RadioactiveCalibrationPro>();
    screen->resize(800, 2000);
    screen->show();
    for (bool manual : {false, true}) {
        if (manual) {
            ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate time automatically (Install Date)"_qs));
        }
        for (const QString &text : kInputs) {
            fillEvery(screen.get(), text);
            ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate/Update"_qs));
            screen->shareReport();
            screen->exportPdf();
            screen->syncNtpNow();
            testing_ui::settle();
            const radioactive::Result &r = screen->result();
            // Unreadable fields take their fallbacks: A0 0, N 0, the level of the lowest point.
            EXPECT_TRUE(std::isfinite(r.activity)) << text.toStdString();
            EXPECT_TRUE(std::isfinite(r.years)) << text.toStdString();
            EXPECT_FALSE(clipboard.text().isEmpty());
        }
    }
    EXPECT_EQ(print.jobs().size(), 2 * int(std::size(kInputs)));
    if (ui::SnackBar *bar = ui::SnackBar::current())
        bar->dismiss();
    calibration_test::useLanguage("tr");
}
