// The device module loads with the first page that can use it, and with no other.
#include "app/velmora_app.h"
#include "platform/device_module.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/kernel/first_paint.h"
#include "ui/frame/tool_screen.h"

#include <QSet>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The pages with an action that needs the module: a print dialog, the network time, the camera
// and label recognition.
const QSet<QString> &devicePages()
{
    static const QSet<QString> pages{
        u"AlarmSwitchCalibrationScreen"_qs,
        u"AtexHelperScreen"_qs,
        u"CompensationCalculatorScreen"_qs,
        u"FlangeBoltedJointIntegrityScreen"_qs,
        u"GeneralLinearityCalibrationScreen"_qs,
        u"LevelSwitchCalibrationScreen"_qs,
        u"PsvCombinedScreen"_qs,
        u"PsvReliefFieldCheckScreen"_qs,
        u"PvAcCableBreakerScreen"_qs,
        u"PvAcCableDropScreen"_qs,
        u"PvCombinerBuilderScreen"_qs,
        u"PvEnergyYieldAdvancedScreen"_qs,
        u"PvFaultDiagnosisAssistantScreen"_qs,
        u"PvInverterSizingScreen"_qs,
        u"PvMaintenanceChecklistReportScreen"_qs,
        u"PvOccupiedAreaScreen"_qs,
        u"PvPanelDegradationScreen"_qs,
        u"PvSolarPositionScreen"_qs,
        u"PvSpdFuseCombinerAssistantScreen"_qs,
        u"PvSpdSelectorScreen"_qs,
        u"PvStringShortCircuitCurrentScreen"_qs,
        u"PvStringSizingVocScreen"_qs,
        u"RadioactiveCalibrationPro"_qs,
        u"ValveLeakageScreen"_qs,
        u"ValveStrokeCalibrationScreen"_qs,
    };
    return pages;
}

// Shows the widget and runs the event loop past its first frame; how many loads of the module
// were asked for meanwhile.
int loadRequestsWithFirstFrame(QWidget *widget)
{
    const int before = platform::deviceModuleLoadRequests();
    bool painted = false;
    ui::afterFirstPaint(widget, [&painted] { painted = true; });
    widget->resize(800, 1000);
    widget->show();
    EXPECT_TRUE(testing_ui::waitUntil([&painted] { return painted; }));
    // What the page itself runs after its first frame is due in the same turn or the next.
    testing_ui::settle();
    return platform::deviceModuleLoadRequests() - before;
}

class DevicePages : public ::testing::TestWithParam<QString>
{
};

TEST_P(DevicePages, TheModuleLoadsFromTheFirstFrameOfAPageThatUsesIt)
{
    const QString name = GetParam();
    std::unique_ptr<ui::ToolScreen> page(testing_ui::createScreen(name));
    ASSERT_TRUE(page);
    const int requests = loadRequestsWithFirstFrame(page.get());
    if (devicePages().contains(name))
        EXPECT_EQ(requests, 1) << name.toStdString() << " prints, asks the time or reads a label";
    else
        EXPECT_EQ(requests, 0) << name.toStdString() << " has no action that needs the device module";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DevicePages, ::testing::ValuesIn(testing_ui::screenNames()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

TEST(DevicePagesTable, NamesOnlyRegisteredScreens)
{
    const QStringList names = testing_ui::screenNames();
    for (const QString &name : devicePages())
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
}

TEST(DeviceModuleAtStart, TheWindowWithItsMenuLeavesTheModuleAlone)
{
    VelmoraApp root;
    EXPECT_EQ(loadRequestsWithFirstFrame(&root), 0);
}

} // namespace
