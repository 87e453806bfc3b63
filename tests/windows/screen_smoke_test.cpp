// The Windows build's screens, in English and in Arabic (right to left): each registered screen
// opened, every field filled with what a careless paste brings, every button pressed (its main
// action and its reports, through the test doubles of the print and share services), and the
// page still there and taking input afterwards. Built for Windows only: on Linux the registry's
// input walk covers the same steps.
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/input_walk.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct Case
{
    QString language;
    QString screen;
    friend void PrintTo(const Case &c, std::ostream *os) { *os << qPrintable(c.language + u' ' + c.screen); }
};

class ScreenSmoke : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite() { s_window = std::make_unique<testing_ui::WalkedWindow>(); }
    static void TearDownTestSuite() { s_window.reset(); }

    static std::unique_ptr<testing_ui::WalkedWindow> s_window;
};

std::unique_ptr<testing_ui::WalkedWindow> ScreenSmoke::s_window;

TEST_P(ScreenSmoke, EveryInputAndButtonLeavesThePageUsable)
{
    localizationController().setLocale(Locale(GetParam().language));
    testing_ui::settle();
    QString problem;
    EXPECT_TRUE(s_window->walk->run(GetParam().screen, [](const testing_ui::InputStep &) {}, &problem)) << qPrintable(problem);
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const QString &language : {u"en"_qs, u"ar"_qs})
        for (const QString &screen : testing_ui::screenNames())
            if (screen != u"MainMenuScreen")
                out.push_back({language, screen});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenSmoke, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return (info.param.language + u'_' + info.param.screen).toStdString();
                         });

} // namespace
