// What the registry walk does not reach: the safety valve sheet's hidden tabs with several
// rows and results, and the radiometric sheet's manual mode and dialogs, at every width in
// every language.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/locale.h"
#include "l10n/localization_controller.h"
#include "screens/calibration/psv_combined_screen.h"
#include "screens/calibration/radioactive_calibration_pro.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/frame/modal_layer.h"
#include "ui/controls/wrap_button.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

const char *const kLanguages[] = {"es", "fr", "ru", "zh", "ar", "az", "de", "en", "hi", "it", "tr", "uk"};
constexpr int kWidths[] = {360, 800, 1400};

// Until the page (and the dialog over it) has done what it does after a change.
void settleLayouts(const QString &where)
{
    testing_ui::settleDone(where);
}

class SheetLayout : public ::testing::Test
{
protected:
    void TearDown() override { localizationController().setLocale(Locale(u"tr"_qs)); }

    // Layout problems of the page (and of the dialog over it) at each width and language.
    QStringList walk(VelmoraApp &root, QWidget *page, const std::function<void()> &each, const QString &state)
    {
        QStringList problems;
        for (const char *lang : kLanguages) {
            localizationController().setLocale(Locale(QString::fromLatin1(lang)));
            for (int width : kWidths) {
                root.resize(width, 800);
                const QString where = u"[%1 %2 %3]"_qs.arg(state, QString::fromLatin1(lang)).arg(width);
                settleLayouts(where);
                if (each)
                    each();
                settleLayouts(where);
                QWidget *checked = page;
                if (ui::ModalLayer *layer = ui::ModalLayer::top(&root))
                    checked = layer;
                // Buttons whose labels wrap are as tall as their lines.
                for (ui::WrapButton *b : checked->findChildren<ui::WrapButton *>())
                    if (b->isVisibleTo(checked) && b->height() + 3 < b->heightForWidth(b->width()))
                        problems << u"[%1 %2 %3] %4: %5 px high, its lines need %6"_qs.arg(state, QString::fromLatin1(lang))
                                        .arg(width)
                                        .arg(b->text())
                                        .arg(b->height())
                                        .arg(b->heightForWidth(b->width()));
                for (const QString &p : testing_ui::layoutProblems(checked))
                    problems << u"[%1 %2 %3] %4"_qs.arg(state, QString::fromLatin1(lang)).arg(width).arg(p);
            }
        }
        return problems;
    }
};

} // namespace

TEST_F(SheetLayout, SafetyValveTabsWithRowsAndResults)
{
    VelmoraApp root;
    root.resize(360, 800);
    root.show();
    localizationController().setLocale(Locale(u"en"_qs));
    auto *screen = new PsvCombinedScreen;
    root.navigator()->push(screen);
    settleLayouts(u"opened"_qs);
    screen->showTab(1);
    ASSERT_TRUE(testing_ui::typeInto(screen, u"Set 1"_qs, u"10,15"_qs));
    ASSERT_TRUE(testing_ui::typeInto(screen, u"Reseat 1"_qs, u"9.4"_qs));
    ASSERT_TRUE(testing_ui::typeInto(screen, u"Note 1"_qs, u"sealed; ring adjusted"_qs));
    for (int i = 0; i < 2; ++i)
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (b->text() == u"Add Row" && b->isVisibleTo(screen)) {
                b->click();
                break;
            }
    QStringList problems;
    for (int tab = 0; tab < 4; ++tab) {
        screen->showTab(tab);
        problems << walk(root, screen, {}, u"tab "_qs + QString::number(tab));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << qPrintable(problems.mid(0, 60).join(u'\n'));
}

TEST_F(SheetLayout, RadiometricManualModeAndDialogs)
{
    VelmoraApp root;
    root.resize(360, 800);
    root.show();
    auto *screen = new RadioactiveCalibrationPro;
    root.navigator()->push(screen);
    settleLayouts(u"opened"_qs);
    QStringList problems;
    problems << walk(root, screen, {}, u"auto"_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    ASSERT_TRUE(testing_ui::press(screen, u"Calculate time automatically (Install Date)"_qs));
    problems << walk(root, screen, {}, u"manual"_qs);
    const auto open = [&](void (RadioactiveCalibrationPro::*action)()) {
        return [&root, screen, action] {
            if (ui::ModalLayer *layer = ui::ModalLayer::top(&root))
                layer->dismiss();
            settleLayouts(u"opened"_qs);
            (screen->*action)();
        };
    };
    problems << walk(root, screen, open(&RadioactiveCalibrationPro::addCalPointDialog), u"add point"_qs);
    problems << walk(root, screen, open(&RadioactiveCalibrationPro::showAbbrev), u"abbreviations"_qs);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << qPrintable(problems.mid(0, 60).join(u'\n'));
}
