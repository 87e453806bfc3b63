// Pictures of the tool screens for looking at by hand, in sets (a set: some screens filled in,
// each in a few languages and widths):
//   shots --list          the sets and their pictures
//   shots <set>...        these sets; <set>.<picture> for one picture of a set
//   shots all             every set
// They go to /tmp/shots as <Screen>_<width>_<language>.png (the calibration sheets to
// $VELMORA_SHOTS_DIR when set). The sets are GoogleTest cases, so that their checks (a field
// not found, a widget past the window's edge) report as a test's would; ctest does not run them.
#include "platform/system_fonts.h"
#include "ui/frame/popup_look.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Whether a set or one of its pictures has this name.
bool known(const std::string &name)
{
    const ::testing::UnitTest &all = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite &set = *all.GetTestSuite(i);
        if (name == set.name())
            return true;
        for (int j = 0; j < set.total_test_count(); ++j)
            if (name == std::string(set.name()) + '.' + set.GetTestInfo(j)->name())
                return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        std::fprintf(stderr, "usage: shots --list | all | <set>[.<picture>]...\n");
        return 2;
    }
    std::string filter;
    bool list = false;
    for (const std::string &name : names) {
        if (name == "--list") {
            list = true;
            continue;
        }
        if (name != "all" && !known(name)) {
            std::fprintf(stderr, "no set or picture %s (shots --list names them)\n", name.c_str());
            return 2;
        }
        filter += (filter.empty() ? "" : ":") + (name == "all" ? "*" : name.find('.') == std::string::npos ? name + ".*" : name);
    }
    std::vector<std::string> args{argv[0], "--gtest_filter=" + (filter.empty() ? std::string("*") : filter)};
    if (list)
        args.emplace_back("--gtest_list_tests");
    std::vector<char *> gtestArgv;
    for (std::string &arg : args)
        gtestArgv.push_back(arg.data());
    int gtestArgc = int(gtestArgv.size());
    gtestArgv.push_back(nullptr);
    ::testing::InitGoogleTest(&gtestArgc, gtestArgv.data());

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Never read or write the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    theme::setSystemFonts(&platform::systemFonts());
    theme::applyTheme(app);
    ui::installPopupLook();
    return RUN_ALL_TESTS();
}
