#include "support/report_walk.h"

#include "l10n/app_localizations.h"
#include "platform/font_source.h"
#include "platform/pdf_preview.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "support/report_examples.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QGuiApplication>

#include <memory>

namespace testing_ui {

const std::vector<ReportPage> &reportPages()
{
    static const std::vector<ReportPage> pages = {
        {u"CompensationCalculatorScreen"_qs, {},
         [](ui::ToolScreen *s) {
             return static_cast<CompensationCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(), pdf::PageFormat::a4());
         }},
        {u"HarmonicsCalculatorScreen"_qs, {},
         [](ui::ToolScreen *s) {
             return std::optional(static_cast<HarmonicsCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()));
         }},
        {u"FlangeBoltedJointIntegrityScreen"_qs, {},
         [](ui::ToolScreen *s) {
             platform::FontSource &fonts = platform::fontSource();
             return std::optional(FlangeBoltedJointIntegrityScreen::reportDocument(
                 static_cast<FlangeBoltedJointIntegrityScreen *>(s)->buildRecordFromForm(), AppLocalizations::of(),
                 fonts.assetFont(u"OpenSans-Regular.ttf"_qs), fonts.assetFont(u"OpenSans-Bold.ttf"_qs),
                 QGuiApplication::layoutDirection()));
         }},
        {u"PsvReliefFieldCheckScreen"_qs},
        {u"PsvCombinedScreen"_qs},
        {u"RadioactiveCalibrationPro"_qs},
        {u"PvAcCableDropScreen"_qs},
        {u"PvAcCableBreakerScreen"_qs},
        {u"PvCombinerBuilderScreen"_qs},
        {u"PvDcCableStringScreen"_qs},
        {u"PvEnergyYieldAdvancedScreen"_qs},
        {u"PvFaultDiagnosisAssistantScreen"_qs},
        {u"PvInverterSizingScreen"_qs},
        {u"PvMaintenanceChecklistReportScreen"_qs},
        {u"PvOccupiedAreaScreen"_qs},
        {u"PvPanelDegradationScreen"_qs},
        {u"PvSolarPositionScreen"_qs},
        {u"PvSpdFuseCombinerAssistantScreen"_qs},
        {u"PvSpdSelectorScreen"_qs},
        {u"PvStringShortCircuitCurrentScreen"_qs},
        {u"PvStringSizingVocScreen"_qs},
        {u"PvYieldPrScreen"_qs},
        {u"ValveLeakageScreen"_qs},
        {u"AtexHelperScreen"_qs},
        {u"AlarmSwitchCalibrationScreen"_qs, [](ui::ToolScreen *s) { return alarmSwitchExample(s); }},
        {u"GeneralLinearityCalibrationScreen"_qs, linearityExample},
        {u"LevelSwitchCalibrationScreen"_qs, levelSwitchExample},
        {u"DeviationCalibrationScreen"_qs, deviationExample},
        {u"ValveStrokeCalibrationScreen"_qs, valveStrokeExample},
    };
    return pages;
}

ui::ToolScreen *calculatedPage(const QString &name)
{
    ui::ToolScreen *screen = createScreen(name);
    if (!screen)
        return nullptr;
    screen->setLayoutDirection(QGuiApplication::layoutDirection());
    screen->resize(420, 1000);
    screen->show();
    settle();
    for (QAbstractButton *action : screen->calculateActions())
        if (action->isVisibleTo(screen) && action->isEnabled())
            action->click();
    settle();
    return screen;
}

int ReportOutlets::pdfButton(ui::ToolScreen *screen)
{
    const auto buttons = screen->findChildren<QAbstractButton *>();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isVisibleTo(screen) && buttons[i]->isEnabled() && accessibleName(buttons[i]).contains(u"PDF"_qs))
            return int(i);
    return -1;
}

QByteArray ReportOutlets::press(ui::ToolScreen *screen, int button)
{
    const auto buttons = screen->findChildren<QAbstractButton *>();
    if (button < 0 || button >= buttons.size())
        return {};
    const qsizetype jobs = m_print.jobs().size(), shared = m_print.shared().size(), previews = m_print.previews().size(),
                    files = m_share.files().size();
    std::unique_ptr<ui::ToolScreen> opened;
    const QMetaObject::Connection pushed = QObject::connect(
        screen, &ui::ToolScreen::pushRequested, screen, [&opened](ui::ToolScreen *page) { opened.reset(page); });
    buttons[button]->click();
    QObject::disconnect(pushed);
    settle();
    if (opened)
        if (auto *preview = opened->findChild<platform::PdfPreview *>())
            preview->share();
    if (m_print.jobs().size() > jobs)
        return m_print.jobs().last().bytes;
    if (m_print.shared().size() > shared)
        return m_print.shared().last().bytes;
    if (m_print.previews().size() > previews)
        return m_print.previews().last().bytes;
    if (m_share.files().size() > files)
        return m_share.files().last().bytes;
    return {};
}

} // namespace testing_ui
