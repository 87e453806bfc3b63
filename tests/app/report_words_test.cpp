// Every report a page makes, on every screen, where it cannot be made, printed or written: its
// fonts cannot be read, the print dialog cannot open or print, the file goes to a folder that
// takes no file or a disk with no room. The page says so, and every word it says is in its
// language.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/font_source.h"
#include "platform/pdf_preview.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/temp_folder.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/welding_filler_guide_screen.h"
#include "support/failing_store.h"
#include "support/input_walk.h"
#include "support/report_examples.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"
#include "ui/fields/text_field.h"
#include "ui/page/expansion_tile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(u"[^\\W\\d_]+"_qs, QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    for (auto m = word.globalMatch(text); m.hasNext();)
        out << m.next().captured().toLower();
    return out;
}

// The words of English a page could let through: every word of the English catalogue and of the
// C library's error messages (the system's own words), but "PDF", which every language writes.
const QSet<QString> &englishWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> out;
        const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(Locale(u"en"_qs));
        for (int i = 0; i < AppLocalizations::keyCount; ++i)
            for (const QString &w : wordsOf(en->text(i)))
                out.insert(w);
        for (int e = 1; e < 134; ++e)
            for (const QString &w : wordsOf(QString::fromLocal8Bit(std::strerror(e))))
                out.insert(w);
        out.remove(u"pdf"_qs);
        return out;
    }();
    return words;
}

// The English words of a text; a path in it (where a file was written) is the user's.
QStringList englishIn(const QString &text)
{
    static const QRegularExpression path(u"\\S*[/\\\\]\\S*"_qs);
    QStringList out;
    for (const QString &w : wordsOf(QString(text).remove(path)))
        if (englishWords().contains(w))
            out << w;
    return out;
}

// Every snack bar shown while this lives.
class SaidOnThePage : public QObject
{
public:
    SaidOnThePage() { qApp->installEventFilter(this); }
    ~SaidOnThePage() override { qApp->removeEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *bar = qobject_cast<ui::SnackBar *>(watched))
                said << bar->text();
        return false;
    }
};

// The Save dialog's part: what it is handed is written into a folder under the name offered.
class FolderShare : public platform::ShareService
{
public:
    QString folder;
    int handed = 0;
    int written = 0;

    platform::ShareResult shareText(const QString &text, const QString &subject) override
    {
        return save(text.toUtf8(), platform::DesktopShareService::fileNameFor(subject, u"txt"_qs));
    }
    platform::ShareResult shareFile(const QByteArray &bytes, const QString &fileName, const QString &) override
    {
        return save(bytes, fileName);
    }

private:
    platform::ShareResult save(const QByteArray &bytes, const QString &fileName)
    {
        ++handed;
        const platform::ShareResult result = platform::DesktopShareService::write(QDir(folder).filePath(fileName), bytes);
        written += result.shared();
        return result;
    }
};

// The print dialog as the fake takes it; a PDF saved goes through the share service.
class Printer : public platform::FakePrintService
{
public:
    platform::ShareResult sharePdf(const QByteArray &bytes, const QString &fileName) override
    {
        return platform::shareService().shareFile(bytes, fileName, u"application/pdf"_qs);
    }
};

// The texts of the current language whose English names a PDF, a print or a share.
QStringList reportNames()
{
    static const QRegularExpression english(u"\\b(pdf|print|share)"_qs, QRegularExpression::CaseInsensitiveOption);
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(Locale(u"en"_qs));
    QStringList out;
    for (int i = 0; i < AppLocalizations::keyCount; ++i)
        if (const QString text = AppLocalizations::of().text(i).trimmed();
            text.size() >= 3 && !text.contains(u'{') && en->text(i).contains(english))
            out << text;
    out.removeDuplicates();
    return out;
}

// A report action of a page: a button below or in its app bar, or an entry of a menu a button
// opens; what a preview page it opens offers is run as well.
struct ReportAction
{
    QString name;
    QPointer<QAbstractButton> button;
    int menuEntry = -1;
};

// What a screen needs before its reports can be made, beyond its calculate actions: example
// rows, a saved record, a material shown, the tab that holds them.
using Preparation = std::function<void(ui::ToolScreen *)>;

void expectExample(const QString &problem)
{
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

const std::map<QString, Preparation> &preparations()
{
    static const std::map<QString, Preparation> steps = {
        {u"AlarmSwitchCalibrationScreen"_qs, [](ui::ToolScreen *s) { expectExample(testing_ui::alarmSwitchExample(s)); }},
        {u"GeneralLinearityCalibrationScreen"_qs, [](ui::ToolScreen *s) { expectExample(testing_ui::linearityExample(s)); }},
        {u"DeviationCalibrationScreen"_qs, [](ui::ToolScreen *s) { expectExample(testing_ui::deviationExample(s)); }},
        {u"ValveStrokeCalibrationScreen"_qs, [](ui::ToolScreen *s) { expectExample(testing_ui::valveStrokeExample(s)); }},
        {u"FlangeBoltedJointIntegrityScreen"_qs,
         [](ui::ToolScreen *s) {
             // A record saved, open on the records tab with its PDF and share buttons.
             auto *flange = static_cast<FlangeBoltedJointIntegrityScreen *>(s);
             flange->field(FlangeBoltedJointIntegrityScreen::Tag)->edit()->setText(u"P-101"_qs);
             flange->field(FlangeBoltedJointIntegrityScreen::Gasket)->edit()->setText(u"SW"_qs);
             EXPECT_TRUE(testing_ui::press(s, AppLocalizations::of().flange_bji_btn_save()));
             flange->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::RecordsTab);
             testing_ui::settle();
             ASSERT_FALSE(flange->recordTiles().isEmpty());
             flange->recordTiles().first()->setExpanded(true);
         }},
        {u"HarmonicsCalculatorScreen"_qs,
         [](ui::ToolScreen *s) {
             // The preview tab with its print and share actions.
             static_cast<HarmonicsCalculatorScreen *>(s)->tabBar()->setCurrentIndex(4);
         }},
        {u"WeldingFillerGuideScreen"_qs,
         [](ui::ToolScreen *s) {
             auto *guide = static_cast<WeldingFillerGuideScreen *>(s);
             // The database loads after the first frame.
             ASSERT_TRUE(testing_ui::waitUntil([guide] { return !guide->isLoading(); }));
             ASSERT_TRUE(guide->database() && !guide->database()->materials.empty());
             guide->openDetails(guide->database()->materials.front());
         }},
    };
    return steps;
}

// The screens that make reports; every other screen makes none.
const QSet<QString> kReporting = {
    u"AlarmSwitchCalibrationScreen"_qs, u"AtexHelperScreen"_qs, u"BatteryRuntimeScreen"_qs,
    u"CapacitiveReactanceScreen"_qs, u"CompensationCalculatorScreen"_qs, u"DeviationCalibrationScreen"_qs,
    u"FlangeBoltedJointIntegrityScreen"_qs, u"FreqDutyScreen"_qs, u"GeneralLinearityCalibrationScreen"_qs,
    u"HarmonicsCalculatorScreen"_qs, u"InductiveReactanceScreen"_qs, u"LcResonanceScreen"_qs, u"LedResistorScreen"_qs,
    u"LevelSwitchCalibrationScreen"_qs, u"OhmsLawScreen"_qs, u"PowerTriangleScreen"_qs, u"PsvCombinedScreen"_qs,
    u"PsvReliefFieldCheckScreen"_qs, u"PvAcCableBreakerScreen"_qs, u"PvAcCableDropScreen"_qs, u"PvAirMassScreen"_qs,
    u"PvArrayShortCircuitCurrentScreen"_qs, u"PvCellTemperatureScreen"_qs, u"PvCombinerBuilderScreen"_qs,
    u"PvDcCableStringScreen"_qs, u"PvEnergyYieldAdvancedScreen"_qs, u"PvFaultDiagnosisAssistantScreen"_qs,
    u"PvFillFactorScreen"_qs, u"PvInverterSizingScreen"_qs, u"PvMaintenanceChecklistReportScreen"_qs,
    u"PvOccupiedAreaScreen"_qs, u"PvOptimalTiltScreen"_qs, u"PvPanelDegradationScreen"_qs,
    u"PvPanelEfficiencyScreen"_qs, u"PvRowSpacingScreen"_qs, u"PvSolarPositionScreen"_qs,
    u"PvSpdFuseCombinerAssistantScreen"_qs, u"PvSpdSelectorScreen"_qs, u"PvStringShortCircuitCurrentScreen"_qs,
    u"PvStringSizingVocScreen"_qs, u"PvSunHoursScreen"_qs, u"PvTemperatureEffectScreen"_qs,
    u"PvTiltedIrradianceScreen"_qs, u"PvYearlyDaylightHoursScreen"_qs, u"PvYieldPrScreen"_qs,
    u"RadioactiveCalibrationPro"_qs, u"RcRlTimeConstantScreen"_qs, u"RlcQBandwidthScreen"_qs, u"Timer555Screen"_qs,
    u"ValveLeakageScreen"_qs, u"ValveStrokeCalibrationScreen"_qs, u"VoltageDividerScreen"_qs,
    u"WeldingFillerGuideScreen"_qs, u"ZenerResistorScreen"_qs,
};

// How a report fails.
enum class Failure {
    FontsUnreadable, // no bundled report font can be read; printing and saving work
    NoDialogReadOnly, // the print dialog cannot open; the Save dialog's folder takes no file
    NotPrintedNoRoom, // the printer takes no document; no file grows past a few bytes
};

const char *failureName(Failure failure)
{
    switch (failure) {
    case Failure::FontsUnreadable:
        return "fonts unreadable";
    case Failure::NoDialogReadOnly:
        return "no print dialog, a read-only folder";
    case Failure::NotPrintedNoRoom:
        return "not printed, no room";
    }
    return "";
}

constexpr int kParts = 4;

class ReportWords : public ::testing::TestWithParam<int>
{
protected:
    ReportWords()
    {
        root.resize(1200, 900);
        root.show();
        share.folder = written.path();
        testing_ui::settle();
    }
    ~ReportWords() override
    {
        testing_ui::dismissSnack();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    // How many reports went to the print dialog, a preview or the Save dialog so far.
    int handedOn() const { return printer.dialogs().size() + printer.previews().size() + share.handed; }
    // How many of them were printed, previewed or written.
    int made() const { return printer.jobs().size() + printer.previews().size() + share.written; }

    // Runs the action; true when a report was handed on or a preview page opened.
    bool run(const ReportAction &action, ui::ToolScreen *page)
    {
        const int before = handedOn();
        bool previewed = false;
        if (action.menuEntry < 0) {
            walk.press(action.button, page, [&previewed](ui::ToolScreen *opened) {
                if (auto *preview = opened->findChild<platform::PdfPreview *>()) {
                    previewed = true;
                    preview->print();
                    preview->share();
                }
            });
        } else {
            // The menu may open at once or run until it closes: its entry is taken once it shows.
            bool taken = false;
            QTimer taker;
            taker.setInterval(10);
            QObject::connect(&taker, &QTimer::timeout, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                taker.stop();
                taken = true;
                QAction *entry = menu->actions().value(action.menuEntry);
                menu->close();
                if (entry)
                    entry->trigger();
            });
            taker.start();
            QTest::mouseClick(action.button, Qt::LeftButton);
            EXPECT_TRUE(testing_ui::waitUntil([&taken] { return taken; })) << action.name.toStdString();
            walk.closeAll();
        }
        testing_ui::settle();
        return previewed || handedOn() > before;
    }

    // The page's report actions: those of its buttons named as a text whose English names a PDF,
    // a print or a share (and of the entries of the menus they open) that hand a report on, once
    // its calculate actions have run.
    QList<ReportAction> reportActions(ui::ToolScreen *page)
    {
        for (QAbstractButton *action : page->calculateActions())
            if (action->isVisibleTo(page) && action->isEnabled())
                action->click();
        testing_ui::settle();
        QList<QPointer<QAbstractButton>> buttons = testing_ui::InputWalk::buttonsOf(page);
        for (ui::AppBar *bar : page->findChildren<ui::AppBar *>())
            for (QAbstractButton *b : bar->findChildren<QAbstractButton *>())
                if (b != static_cast<QAbstractButton *>(bar->backButton()))
                    buttons << b;
        const QStringList names = reportNames();
        QList<ReportAction> out;
        for (const QPointer<QAbstractButton> &button : buttons) {
            if (!button || !button->isVisibleTo(page) || !button->isEnabled())
                continue;
            const QString name = testing_ui::accessibleName(button);
            if (std::none_of(names.cbegin(), names.cend(), [&name](const QString &n) { return name.contains(n); }))
                continue;
            if (QMenu *menu = button->findChild<QMenu *>()) {
                for (int i = 0; i < menu->actions().size(); ++i)
                    if (const ReportAction entry{name + u" / "_qs + menu->actions()[i]->text(), button, i}; run(entry, page))
                        out << entry;
                continue;
            }
            if (const ReportAction action{name, button}; run(action, page))
                out << action;
        }
        testing_ui::dismissSnack();
        return out;
    }

    // Runs the action where its report fails; the page says so (or, its fonts lacking, makes
    // the report in the stand-in face), the way on it offers taken too, in words of its language
    // alone.
    void expectSaidInTheLanguage(const ReportAction &action, ui::ToolScreen *page, Failure failure)
    {
        SCOPED_TRACE(action.name.toStdString() + ", " + failureName(failure));
        platform::FakeFontSource fonts;
        for (const char16_t *file : {u"OpenSans-Regular.ttf", u"OpenSans-Bold.ttf", u"NotoSans-Regular.ttf",
                                     u"NotoSans-Bold.ttf", u"NotoSansSymbols2-Regular.ttf"})
            if (failure == Failure::FontsUnreadable)
                fonts.setMissingAsset(QString::fromUtf16(file));
        platform::ScopedFontSource scopedFonts(fonts);
        printer.setUnavailable(failure == Failure::NoDialogReadOnly);
        printer.setFailure(failure == Failure::NotPrintedNoRoom ? platform::ReportFailure::NotPrinted
                                                                : platform::ReportFailure::None);
        std::optional<testing_ui::FailingStoreFile> faulty;
        if (failure == Failure::NoDialogReadOnly)
            faulty.emplace(testing_ui::StoreFault::ReadOnlyFolder);
        else if (failure == Failure::NotPrintedNoRoom)
            faulty.emplace(testing_ui::StoreFault::NoRoom);
        if (faulty && !faulty->available())
            GTEST_SKIP() << "this system cannot make the fault";
        share.folder = faulty ? QFileInfo(faulty->path()).absolutePath() : written.path();

        const int madeBefore = made();
        SaidOnThePage told;
        ASSERT_TRUE(action.button);
        run(action, page);
        // The way on the page offers (the PDF saved where the print dialog cannot open).
        if (ui::SnackBar *bar = ui::SnackBar::current(); bar && bar->actionButton()) {
            QTest::mouseClick(bar->actionButton(), Qt::LeftButton);
            testing_ui::settle();
        }
        faulty.reset();
        share.folder = written.path();
        testing_ui::dismissSnack();

        if (failure == Failure::FontsUnreadable)
            EXPECT_TRUE(!told.said.isEmpty() || made() > madeBefore) << "neither said nor made";
        else
            EXPECT_FALSE(told.said.isEmpty()) << "nothing said";
        for (const QString &text : std::as_const(told.said))
            EXPECT_TRUE(englishIn(text).isEmpty())
                << text.toStdString() << " (" << englishIn(text).join(u", "_qs).toStdString() << ")";
    }

    VelmoraApp root;
    // Its doubles of every service first, the print, share and temporary folder ones over them.
    testing_ui::InputWalk walk{root};
    QTemporaryDir written;
    FolderShare share;
    platform::ScopedShareService scopedShare{share};
    Printer printer;
    platform::ScopedPrintService scopedPrinter{printer};
    platform::FakeTempFolder temporary{written.path()};
    platform::ScopedTempFolder scopedTemporary{temporary};
};

} // namespace

// Over every screen (a part of them per case), in Turkish and in Arabic: every report action
// found in a page that works, run where its fonts cannot be read, where the print dialog cannot
// open and the folder takes no file, and where the printer takes no document and the disk has
// no room.
TEST_P(ReportWords, EveryFailureIsSaidInWordsOfThePageLanguage)
{
    Navigator *nav = root.navigator();
    for (const char16_t *language : {u"tr", u"ar"}) {
        localizationController().setLocale(Locale(QString::fromUtf16(language)));
        for (const QString &name : testing_ui::screenNames(GetParam(), kParts)) {
            SCOPED_TRACE(name.toStdString() + " in " + QString::fromUtf16(language).toStdString());
            QPointer<ui::ToolScreen> page = testing_ui::createScreen(name);
            nav->push(page);
            testing_ui::settle();
            if (const auto prepare = preparations().find(name); prepare != preparations().end())
                prepare->second(page);
            testing_ui::settle();
            const QList<ReportAction> actions = reportActions(page);
            EXPECT_EQ(!actions.isEmpty(), kReporting.contains(name));
            for (const ReportAction &action : actions)
                for (const Failure failure : {Failure::FontsUnreadable, Failure::NoDialogReadOnly, Failure::NotPrintedNoRoom})
                    if (page)
                        expectSaidInTheLanguage(action, page, failure);
            while (nav->depth() > 1)
                nav->pop();
            testing_ui::settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReportWords, ::testing::Range(0, kParts));
