// Every registered screen with what a careless paste brings into every field: a 32k-character
// text, a 400-digit number and a text of mixed direction, typed and pasted, then every button of
// the page pressed. No step hangs (a ceiling only a frozen page reaches) and the page still takes
// input. The times of the steps are the input benchmark's.
#include "app/velmora_app.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/input_walk.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Seconds, not a timing target: an action on a long text froze a page for minutes.
constexpr double kHangMs = 20000;

class RegistryInput : public ::testing::TestWithParam<QString>
{
protected:
    static void SetUpTestSuite()
    {
        localizationController().setLocale(Locale(u"en"_qs));
        s_root = std::make_unique<VelmoraApp>();
        s_root->resize(800, 800);
        s_root->show();
        s_walk = std::make_unique<testing_ui::InputWalk>(*s_root);
        testing_ui::settle();
    }
    static void TearDownTestSuite()
    {
        s_walk.reset();
        s_root.reset();
    }

    static std::unique_ptr<VelmoraApp> s_root;
    static std::unique_ptr<testing_ui::InputWalk> s_walk;
};

std::unique_ptr<VelmoraApp> RegistryInput::s_root;
std::unique_ptr<testing_ui::InputWalk> RegistryInput::s_walk;

TEST_P(RegistryInput, NoInputFreezesThePage)
{
    QStringList hangs;
    QString problem;
    const bool usable = s_walk->run(GetParam(), [&](const testing_ui::InputStep &step) {
        if (step.ms > kHangMs)
            hangs << u"%1: %2 s"_qs.arg(step.what).arg(step.ms / 1000, 0, 'f', 1);
    }, &problem);
    EXPECT_TRUE(hangs.isEmpty()) << qPrintable(hangs.join(u'\n'));
    EXPECT_TRUE(usable) << qPrintable(problem);
}

QStringList toolScreens()
{
    QStringList out = testing_ui::screenNames();
    // The menu is the root page and has no fields.
    out.removeAll(u"MainMenuScreen"_qs);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryInput, ::testing::ValuesIn(toolScreens()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
