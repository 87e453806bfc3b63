#include "app/font_notices.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "support/report_walk.h"
#include "support/screen_fixture.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"
#include "ui/overlays/dialog.h"
#include "ui/theme/theme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// What reaches the terminal: the messages handed on past the program's own handler.
QStringList terminal;
QtMessageHandler handlerBefore = nullptr;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    terminal << message;
    if (handlerBefore && !message.contains(u"OpenType support missing"))
        handlerBefore(type, context, message);
}

} // namespace

// Which of Qt's messages are the notices of faces passed over on the way to a script's own face
// in the program's chains.
TEST(FontNotices, PassedOverFacesAreThoseBeforeTheScriptsOwnFace)
{
    theme::registerTextFonts();
    const QString devanagari = QString::number(int(QChar::Script_Devanagari));
    const auto notice = [](const QString &family, const QString &script) {
        return u"  OpenType support missing for \"%1\", script %2"_qs.arg(family, script);
    };
    const struct
    {
        QString message;
        bool passedOver;
    } cases[] = {
        {notice(theme::robotoFamily(), devanagari), true},
        {notice(theme::openSansFamily(), devanagari), true},
        {notice(theme::robotoFamily().toLower(), devanagari), true},
        {notice(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), devanagari), true},
        {notice(theme::fallbackFamilies().first(), devanagari), true},
        {notice(theme::scriptFamily(QChar::Script_Arabic), devanagari), true},
        // The script's own face, and faces after it: Qt found the face before those.
        {notice(theme::scriptFamily(QChar::Script_Devanagari), devanagari), false},
        {notice(theme::scriptFamily(QChar::Script_Han), devanagari), false},
        // A face no chain of the program holds, and a script with no face of its own there.
        {notice(u"Some Other Sans"_qs, devanagari), false},
        {notice(theme::robotoFamily(), QString::number(int(QChar::Script_Tamil))), false},
        {notice(theme::robotoFamily(), u"9999"_qs), false},
        {notice(theme::robotoFamily(), devanagari) + u" and more"_qs, false},
        {u"QFont::setPixelSize: Pixel size <= 0 (0)"_qs, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_notices::isPassedOverFace(c.message), c.passedOver) << c.message.toStdString();
}

// A window switched to Hindi and pages and a dialog opened in it print no notice of a face
// without the OpenType tables of Devanagari on the terminal; every other message goes on.
TEST(FontNotices, SwitchingToHindiPrintsNoFontNotice)
{
    terminal.clear();
    handlerBefore = qInstallMessageHandler(keep);
    font_notices::filterPassedOverFaces();
    {
        localizationController().setLocale(Locale(u"en"_qs));
        VelmoraApp root;
        root.resize(800, 700);
        root.show();
        testing_ui::settle();
        Navigator *nav = root.navigator();
        for (const char16_t *code : {u"hi", u"ar", u"hi"}) {
            localizationController().setLocale(Locale(QString::fromUtf16(code)));
            testing_ui::settle();
            EXPECT_FALSE(root.grab().isNull());
            // The pages set in Open Sans and in a fixed-pitch face too.
            for (const char16_t *name : {u"Pt100UI", u"ValveLeakageScreen", u"PvFaultDiagnosisAssistantScreen",
                                         u"WeldingFillerGuideScreen", u"ChemicalDensityTableScreen"}) {
                ui::ToolScreen *screen = testing_ui::createScreen(QString::fromUtf16(name));
                ASSERT_TRUE(screen) << QString::fromUtf16(name).toStdString();
                nav->push(screen);
                testing_ui::settle();
                EXPECT_FALSE(root.grab().isNull());
                const AppLocalizations &l = AppLocalizations::of();
                ui::Dialog *dialog = ui::confirm(screen, l.store_quit_unsaved_title(), l.store_quit_unsaved_body(l.drawer_language()),
                                                 l.store_quit_unsaved_stay(), l.store_quit_unsaved_quit(), [](bool) {});
                testing_ui::settle();
                EXPECT_FALSE(root.grab().isNull());
                dialog->answer(0);
                testing_ui::settle();
                nav->pop();
                testing_ui::settle();
            }
        }
        qWarning("a message of the program's own");
    }
    qInstallMessageHandler(handlerBefore);
    QStringList notices;
    for (const QString &line : std::as_const(terminal))
        if (line.contains(u"OpenType support missing"))
            notices << line;
    EXPECT_TRUE(notices.isEmpty()) << notices.size() << " lines:\n" << qPrintable(notices.join(u'\n'));
    EXPECT_TRUE(terminal.contains(u"a message of the program's own"_qs));
}

namespace {

// The index of each report page's PDF button, found once in English (-1: none), where the page
// makes its report behind one.
const std::map<QString, int> &pdfButtons()
{
    static const std::map<QString, int> buttons = [] {
        std::map<QString, int> out;
        screen_test::setLanguage(u"en"_qs);
        for (const testing_ui::ReportPage &page : testing_ui::reportPages()) {
            if (page.build)
                continue;
            std::unique_ptr<ui::ToolScreen> screen(testing_ui::calculatedPage(page.screen));
            if (screen && (!page.steps || page.steps(screen.get()).isEmpty()))
                out[page.screen] = testing_ui::ReportOutlets::pdfButton(screen.get());
            screen.reset();
            testing_ui::settle();
        }
        return out;
    }();
    return buttons;
}

class ReportNotices : public ::testing::TestWithParam<const char *>
{
};

} // namespace

// Every report a page makes, in each language, prints nothing on the terminal where the program's
// filter stands: a report's own faces (a symbol face before the script faces) are passed over
// for Devanagari as the window's are, and nothing else is said.
TEST_P(ReportNotices, ReportsPrintNothing)
{
    const QString lang = QString::fromLatin1(GetParam());
    const std::map<QString, int> &buttons = pdfButtons();
    screen_test::setLanguage(lang);
    QGuiApplication::setLayoutDirection(lang == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
    testing_ui::ReportOutlets outlets;
    QStringList printed;
    for (const testing_ui::ReportPage &page : testing_ui::reportPages()) {
        const auto button = buttons.find(page.screen);
        const bool pressed = button != buttons.end() && button->second >= 0;
        std::unique_ptr<ui::ToolScreen> screen(testing_ui::calculatedPage(page.screen));
        EXPECT_TRUE(screen && (page.build || pressed)) << qPrintable(page.screen) << ": no page or no PDF button";
        if (!screen || !(page.build || pressed))
            continue;
        const QString problem = page.steps ? page.steps(screen.get()) : QString();
        EXPECT_TRUE(problem.isEmpty()) << qPrintable(page.screen) << ": " << qPrintable(problem);
        testing_ui::settle();
        // What the report says while it is made and written.
        terminal.clear();
        handlerBefore = qInstallMessageHandler(keep);
        font_notices::filterPassedOverFaces();
        QByteArray bytes;
        if (!page.build)
            bytes = outlets.press(screen.get(), button->second);
        else if (const std::optional<pdf::Document> document = page.build(screen.get()))
            bytes = document->save();
        qInstallMessageHandler(handlerBefore);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << qPrintable(page.screen);
        for (const QString &line : std::as_const(terminal))
            printed << page.screen + u": "_qs + line;
        screen.reset();
        testing_ui::settle();
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    screen_test::setLanguage(u"en"_qs);
    EXPECT_TRUE(printed.isEmpty()) << printed.size() << " lines:\n" << qPrintable(printed.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ReportNotices,
                         ::testing::Values("tr", "en", "es", "fr", "de", "it", "uk", "az", "hi", "ar", "ru", "zh"),
                         [](const auto &info) { return std::string(info.param); });
