#include "app/velmora_app.h"

#include "app/navigator.h"
#include "app/report_outcomes.h"
#include "core/hyphenation.h"
#include "l10n/localization_controller.h"
#include "ui/theme/theme.h"
#include "app/toolkit_translations.h"
#include "l10n/loader.h"
#include "screens/main_menu_screen.h"
#include "ui/first_paint.h"
#include "ui/popup_look.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The program's icon in the sizes its icon set has, for the window manager's title bar, task bar
// and switcher.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(u":/icons/app_icon_%1.png"_qs.arg(size), QSize(size, size));
    return icon;
}

} // namespace

VelmoraApp::VelmoraApp(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new Navigator(this))
    , m_toolkit(new ToolkitTranslations(this))
{
    setWindowTitle(u"Velmora"_qs);
    setWindowIcon(programIcon());
    setObjectName(u"velmoraApp"_qs);
    resize(1000, 760);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // The fonts of the other scripts once the first frame is on screen, a turn after it so that
        // what else waits for that frame goes first.
        theme::applyTheme(*app, localizationController().locale().languageCode);
        // Also the windows of Qt's own dialogs.
        QApplication::setWindowIcon(windowIcon());
        ui::installPopupLook();
        ui::afterFirstPaint(this, [this] { QTimer::singleShot(0, this, [] { theme::registerTextFonts(); }); });
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);

    // The locale must be in place before the home page reads its texts.
    updateLocale(localizationController().locale());
    // Made inside the stack: a page made without a parent would have its style worked out twice,
    // once alone and again in the window.
    m_navigator->push(new MainMenuScreen(m_navigator));
    m_reportOutcomes = std::make_unique<ReportOutcomes>(m_navigator);
    connect(&localizationController(), &LocalizationController::localeChanged, this, &VelmoraApp::updateLocale);
}

VelmoraApp::~VelmoraApp() = default;

Qt::LayoutDirection VelmoraApp::layoutDirectionFor(const QString &languageCode)
{
    return languageCode == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
}

void VelmoraApp::updateLocale(const Locale &locale)
{
    // A notification that keeps the language changes nothing visible.
    if (locale.languageCode == m_language)
        return;
    const AppLocalizationsDelegate delegate;
    if (!delegate.isSupported(locale))
        return;
    m_language = locale.languageCode;
    core::prepareHyphenation(m_language);
    theme::registerStartFonts(m_language);
    l10n::installCatalogue(delegate.load(locale));
    m_toolkit->install(m_language);
    // Pickers and other locale-aware toolkit widgets: new ones take the default, open ones the
    // window's locale, which reaches every child without a locale of its own.
    QLocale::setDefault(QLocale(m_language));
    setLocale(QLocale(m_language));
    QApplication::setLayoutDirection(layoutDirectionFor(m_language));
    m_navigator->retranslateAll();
}
