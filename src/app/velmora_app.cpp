#include "app/velmora_app.h"

#include "app/navigator.h"
#include "app/report_outcomes.h"
#include "app/start_faces.h"
#include "app/store_outcomes.h"
#include "core/hyphenation.h"
#include "l10n/localization_controller.h"
#include "ui/theme/theme.h"
#include "app/toolkit_translations.h"
#include "app/undrawn_notice.h"
#include "l10n/loader.h"
#include "platform/compositing.h"
#include "platform/store/preferences.h"
#include "platform/process_memory.h"
#include "screens/main_menu_screen.h"
#include "ui/kernel/first_paint.h"
#include "ui/kernel/picture_file.h"
#include "ui/frame/popup_look.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 4> kIconSizes{48, 64, 128, 256};

QString iconFile(int side)
{
    return u":/icons/app_icon_%1.png"_qs.arg(side);
}

} // namespace

namespace {

// The program's icon in the sizes its icon set has, for the window manager's title bar, task bar
// and switcher. A picture is read from its file when it is asked for and not kept: the window
// system takes its copy when it is handed the icon, and held pictures would stay in memory all
// along (the largest alone is 256 KB).
class ProgramIconEngine final : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        if (wanted <= 0)
            return {};
        // The smallest picture at least as large, else the largest; shrunk to fit, never grown.
        int side = kIconSizes.back();
        for (const int s : kIconSizes)
            if (s >= wanted) {
                side = s;
                break;
            }
        QImage image = ui::readPicture(iconFile(side));
        if (image.isNull())
            return {};
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        if (picture.isNull())
            return;
        const QSizeF drawn = QSizeF(picture.size()) / ratio;
        const QPointF at = QRectF(rect).center() - QPointF(drawn.width(), drawn.height()) / 2;
        painter->drawPixmap(QRectF(at, drawn), picture, QRectF(picture.rect()));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), kIconSizes.back()});
        return side > 0 ? QSize(side, side) : QSize();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int s : kIconSizes)
            sizes.append(QSize(s, s));
        return sizes;
    }

    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return u"VelmoraProgramIcon"_qs; }
};

} // namespace

VelmoraApp::VelmoraApp(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new Navigator(this))
    , m_toolkit(new ToolkitTranslations(this))
{
    setWindowTitle(u"Velmora"_qs);
    setObjectName(u"velmoraApp"_qs);
    resize(1000, 760);
    // No narrower than the pages are laid out for: below it the date picker's seven day columns
    // no longer hold their numbers whole (Windows lets a window shrink to 138 px).
    setMinimumWidth(360);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        const QString language = localizationController().locale().languageCode;
        // The native window draws no text: made while the start's faces are registered.
        create();
        // The accessibility bridge too (on Linux a connection to the session bus, which the first
        // text set would otherwise make and wait for).
        QAccessible::isActive();
        // And the theme's style, palette and style sheet, which need no font.
        theme::applyLook(*app);
        start_faces::wait();
        theme::applyTheme(*app, language);
        ui::installPopupLook();
        ui::layOutBeforeEveryFrame();
        // Once the first frame is on screen, a turn after it so that what else waits for that
        // frame goes first: the program's icon (its pictures, a few hundred KB, would hold the
        // frame back), the application's so that Qt's own dialogs carry it too and the window,
        // having none of its own, takes it from there: handed to the window system once. Then the
        // user's settings start to be read on the store's thread (no part of the first frame
        // reads them: a thread and a file read started before it only compete with the window
        // for the processor and the heap; a screen that keeps a list waits for them), the fonts
        // of the other scripts; then the heap's pages the start no longer uses go back to the system.
        ui::afterFirstPaint(this, [this] {
            QTimer::singleShot(0, this, [this] {
                platform::preferences();
                QApplication::setWindowIcon(QIcon(new ProgramIconEngine));
                // Popups (none opens before the first frame) drawn for the window system as it
                // is, and again when a compositor starts or stops.
                platform::Compositing &compositing = platform::Compositing::instance();
                ui::setPopupsComposited(compositing.active());
                connect(&compositing, &platform::Compositing::changed, this, [](bool active) { ui::setPopupsComposited(active); });
                theme::registerTextFonts();
                QTimer::singleShot(0, this, [] { platform::releaseFreedHeap(); });
            });
        });
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);

    // The locale must be in place before the home page reads its texts.
    updateLocale(localizationController().locale());
    // Watching every field from the first page on.
    m_undrawnNotice = std::make_unique<UndrawnNotice>(m_navigator);
    // Made inside the stack: a page made without a parent would have its style worked out twice,
    // once alone and again in the window.
    m_navigator->push(new MainMenuScreen(m_navigator));
    m_reportOutcomes = std::make_unique<ReportOutcomes>(m_navigator);
    m_storeOutcomes = std::make_unique<StoreOutcomes>(m_navigator);
    connect(&localizationController(), &LocalizationController::localeChanged, this, &VelmoraApp::updateLocale);
}

VelmoraApp::~VelmoraApp() = default;

void VelmoraApp::closeEvent(QCloseEvent *event)
{
    if (m_quitConfirmed || m_storeOutcomes->allSaved()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    m_storeOutcomes->beforeQuit([this] {
        m_quitConfirmed = true;
        close();
    });
}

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
    // The direction before Qt's texts: set, it is not asked of their translation, which is then
    // read only when one of them shows.
    QApplication::setLayoutDirection(layoutDirectionFor(m_language));
    m_toolkit->install(m_language);
    // Pickers and other locale-aware toolkit widgets: new ones take the default, open ones the
    // window's locale, which reaches every child without a locale of its own.
    QLocale::setDefault(QLocale(m_language));
    setLocale(QLocale(m_language));
    m_navigator->retranslateAll();
}
