#include "screens/metal/welding_filler_guide_screen.h"

#include "core/release_later.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/store/preferences.h"
#include "ui/frame/app_bar.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/first_paint.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/lazy_pages.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"
#include "screens/metal/welding_repo.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

using welding::BaseMaterial;
using welding::WeldProcess;

namespace {

constexpr int kWideFrom = 980;

enum State { Loading, Failed, Loaded };

// A timer that runs `then` once at the next turn of the event loop each time it is started.
template<class Then>
QTimer *nextTurn(QObject *owner, Then then)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(then));
    return timer;
}

QString shortLabel(const AppLocalizations &l, WeldProcess p)
{
    switch (p) {
    case WeldProcess::smaw:
        return l.weld_proc_short_smaw();
    case WeldProcess::gtaw:
        return l.weld_proc_short_gtaw();
    case WeldProcess::gmaw:
        return l.weld_proc_short_gmaw();
    case WeldProcess::fcaw:
        return l.weld_proc_short_fcaw();
    case WeldProcess::saw:
        return l.weld_proc_short_saw();
    }
    return {};
}

QColor dimmedColor(QColor c)
{
    c.setAlphaF(0.7f);
    return c;
}

} // namespace

// ---- Screen ---------------------------------------------------------------------------------

WeldingFillerGuideScreen::WeldingFillerGuideScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    m_tabBar = new ui::TabBar(this);
    m_tabBar->addTab(QString());
    m_tabBar->addTab(QString());
    m_tabBar->addTab(QString());
    m_tabBar->setBackgroundColor(theme::colors().appBar);
    m_tabBar->setColors(theme::colors().onAppBar, dimmedColor(theme::colors().onAppBar), theme::colors().onAppBar);

    m_states = new QStackedWidget(this);
    // Loading: a centred progress indicator.
    auto *loading = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loading);
    auto *busy = new QProgressBar;
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(160);
    loadingLayout->addStretch(1);
    loadingLayout->addWidget(busy, 0, Qt::AlignHCenter);
    loadingLayout->addStretch(1);
    m_states->addWidget(loading);
    m_states->addWidget(buildErrorPage());
    // The pair and machine tabs are built when first shown.
    m_tabs = new ui::LazyPages(m_states);
    // The material tab is made when its data comes: the page opens on its loading state.
    m_tabs->addLazyPage([this](QWidget *holder) {
        m_materialTab = new QWidget(holder);
        return m_materialTab;
    });
    m_tabs->addLazyPage([this](QWidget *holder) {
        QWidget *tab = buildDissimilarTab(holder);
        retranslateDissimilar();
        if (m_db)
            refreshDissimilar();
        return tab;
    });
    m_tabs->addLazyPage([this](QWidget *holder) {
        QWidget *tab = buildMachineTab(holder);
        retranslateMachine();
        if (m_db)
            refreshMachine();
        return tab;
    });
    m_states->addWidget(m_tabs);
    connect(m_tabBar, &ui::TabBar::currentChanged, m_tabs, &ui::LazyPages::showPage);
    ui::swipeBetweenTabs(m_tabs, m_tabBar);
    setPage({m_appBar, m_tabBar}, m_states);
    retranslate();
    m_moreRows = nextTurn(this, [this] {
        if (m_db)
            addRows();
    });
    m_detailsLater = nextTurn(this, [this] {
        if (m_db)
            refreshDetails();
    });
    m_showLoaded = nextTurn(this, [this] { showLoaded(); });
    ui::afterFirstPaint(this, [this] {
        m_painted = true;
        if (m_db)
            addRows();
    });
    for (const platform::PrefKey key : {platform::PrefKey::WeldFavourites, platform::PrefKey::WeldRecent})
        platform::preferences().whenChangedElsewhere(this, key, [this] { takeStoredLists(); });
}

WeldingFillerGuideScreen::~WeldingFillerGuideScreen()
{
    *m_alive = false;
    // Freeing lists of a million would be a long last step of the page.
    core::releaseLater(std::move(m_favs));
    core::releaseLater(std::move(m_recents));
}

QString WeldingFillerGuideScreen::currentCode() const
{
    return localizationController().locale().languageCode.toLower();
}

void WeldingFillerGuideScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.weld_screen_title());
    m_tabBar->setTabText(0, l.weld_tab_material());
    m_tabBar->setTabText(1, l.weld_tab_dissimilar());
    m_tabBar->setTabText(2, l.weld_tab_machine());

    m_errorTitle->setText(l.weld_db_load_failed_title());
    m_errorHint->setText(l.weld_db_load_failed_hint());
    m_retry->setText(l.weld_retry());
    m_copyError->setText(l.weld_copy_error_text());

    retranslateMaterial();
    retranslateDissimilar();
    retranslateMachine();

    // The dependency step: load when the language differs from the loaded one, or when nothing
    // is loaded and no load runs.
    const QString code = currentCode();
    if (code != m_loadedLang || (!m_db && !m_loading))
        boot(code);
    rebuild();
}

void WeldingFillerGuideScreen::retranslateMaterial()
{
    if (!m_searchCtrl)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    m_searchCtrl->setHint(l.weld_search_hint());
    // Screen readers know the field as the search of the page its title names; the hint only
    // gives examples.
    m_searchCtrl->edit()->setAccessibleName(l.metal_search_label());
    m_procDrop->setLabel(l.weld_process());
    QStringList procTexts{l.weld_all()};
    for (WeldProcess p : welding::kAllProcesses)
        procTexts << shortLabel(l, p);
    m_procDrop->setItemTexts(procTexts);
    m_procInfo->setLabel(l.weld_process_info_tooltip());
    m_fieldSwitch->setText(l.weld_field_mode());
    m_fieldModeDesc->setText(l.weld_field_mode_desc());
    m_selectFromLeft->setText(l.weld_select_from_left());
    m_disclaimer->setText(l.weld_disclaimer_short());
}

void WeldingFillerGuideScreen::boot(const QString &code)
{
    if (m_loading)
        return;
    m_loading = true;
    m_loadError.reset();
    // The favourites are made ready while the database loads (where the store is read by now).
    platform::Preferences &store = platform::preferences();
    if (store.isReady() && store.contains(platform::PrefKey::WeldFavourites))
        if (std::optional<QStringList> favs = store.getStringList(platform::PrefKey::WeldFavourites))
            m_favsAhead.emplace(*favs, welding::SortedIds(*favs));
    showState();
    const std::weak_ptr<bool> alive = m_alive;
    welding::WeldingRepo::load(code, [this, alive, code](const welding::WeldingRepo::LoadResult &result) {
        const std::shared_ptr<bool> shown = alive.lock();
        if (!shown || !*shown)
            return;
        finishLoad(code, result.db, result.error, result.trace);
    });
}

void WeldingFillerGuideScreen::finishLoad(const QString &code, const std::shared_ptr<const welding::WeldingDb> &db,
                                          const QString &loadError, const QString &loadTrace)
{
    platform::Preferences &store = platform::preferences();
    // The stored lists come with the user's settings, read on a thread of their own: the page
    // stays busy until then.
    if (db && !store.isReady()) {
        const std::weak_ptr<bool> alive = m_alive;
        store.whenReady(this, [this, alive, code, db, loadError, loadTrace] {
            const std::shared_ptr<bool> shown = alive.lock();
            if (shown && *shown)
                finishLoad(code, db, loadError, loadTrace);
        });
        return;
    }
    QString error = loadError;
    QString trace = loadTrace;
    QStringList favs;
    QStringList recents;
    if (db) {
        // The stored lists: an absent key is an empty list, anything but a list of texts fails.
        for (const auto &[key, out] : {std::pair{platform::PrefKey::WeldFavourites, &favs},
                                       std::pair{platform::PrefKey::WeldRecent, &recents}}) {
            if (!store.contains(key))
                continue;
            const std::optional<QStringList> list = store.getStringList(key);
            if (!list) {
                error = u"type '"_qs + platform::prefKeyName(key) + u"' is not a List<String>"_qs;
                trace = u"WeldingFillerGuide._boot(\""_qs + code + u"\"): read "_qs + platform::prefKeyName(key);
                break;
            }
            *out = *list;
        }
    }
    if (db && error.isEmpty()) {
        m_db = db;
        // Both lists are made ready on a pool thread (the favourites' ahead, where the store
        // holds them still), and the lists they replace are freed there.
        const bool ahead = m_favsAhead && m_favsAhead->first.size() == favs.size()
                           && m_favsAhead->first.constData() == favs.constData();
        core::releaseLater(std::exchange(m_favs, ahead ? std::move(m_favsAhead->second)
                                                       : welding::SortedIds(std::move(favs))));
        auto known = std::make_shared<QSet<QString>>();
        for (const welding::BaseMaterial &m : db->materials)
            known->insert(m.id);
        core::releaseLater(std::exchange(m_recents, welding::RecentIds(std::move(recents), std::move(known))));
        const int count = int(m_db->materials.size());
        m_selected = count > 0 ? 0 : -1;
        m_matA = m_selected;
        m_matB = count > 1 ? 1 : m_matA;
        m_loadedLang = code;
    } else {
        qDebug().noquote() << u"WeldingRepo.load failed: "_qs + error + u"\n"_qs + trace;
        m_db.reset();
        m_loadError = error;
    }
    if (m_favsAhead)
        core::releaseLater(std::exchange(m_favsAhead, std::nullopt));
    m_finishedLang = code;
    if (m_sheet)
        m_sheet->dismiss();
    // The first data makes the material tab, styled here while it is hidden; the page shows it
    // at the next turn of the event loop, which keeps each step of the opening short.
    if (m_db && !m_searchCtrl) {
        buildMaterialTab(m_materialTab);
        retranslateMaterial();
        m_materialTab->ensurePolished();
        m_showLoaded->start();
        return;
    }
    m_loading = false;
    rebuild(Details::Later);
    catchUpLanguage();
}

void WeldingFillerGuideScreen::showLoaded()
{
    // After the tab, its content, made while it is hidden, and the page shown a turn later.
    if (m_showLoadedPart == ShowPart::Content && m_db) {
        m_showLoadedPart = ShowPart::Page;
        refreshContent(Details::Later);
        m_materialTab->ensurePolished();
        m_showLoaded->start();
        return;
    }
    m_showLoadedPart = ShowPart::Content;
    m_loading = false;
    showState();
    catchUpLanguage();
}

void WeldingFillerGuideScreen::catchUpLanguage()
{
    // A change of language while the load ran was dropped by the guard: catch up with it now.
    // (Only then: a failed load in the current language is not tried again by itself.)
    if (currentCode() != m_finishedLang)
        boot(currentCode());
}

void WeldingFillerGuideScreen::showState()
{
    const State state = m_loadError ? Failed : m_db ? Loaded : Loading;
    m_appBar->setVisible(state != Loading);
    m_tabBar->setVisible(state == Loaded);
    m_states->setCurrentIndex(state);
    if (m_loadError)
        m_errorText->setText(*m_loadError);
    if (state == Loaded)
        contentShown();
}

void WeldingFillerGuideScreen::rebuild(Details details)
{
    showState();
    refreshContent(details);
}

void WeldingFillerGuideScreen::refreshContent(Details details)
{
    if (!m_db)
        return;
    updateWideLayout();
    refreshMaterialTab(details);
    refreshDissimilar();
    refreshMachine();
}

int WeldingFillerGuideScreen::currentTab() const
{
    return m_tabBar->currentIndex();
}

void WeldingFillerGuideScreen::setCurrentTab(int index)
{
    m_tabBar->setCurrentIndex(index);
}

bool WeldingFillerGuideScreen::isWide() const
{
    return window()->width() >= kWideFrom;
}

void WeldingFillerGuideScreen::resizeEvent(QResizeEvent *event)
{
    ui::ToolScreen::resizeEvent(event);
    if (isWide() != m_wide && m_listColumn) {
        updateWideLayout();
        if (m_db)
            refreshDetails();
    }
}

int WeldingFillerGuideScreen::indexOf(const BaseMaterial *material) const
{
    if (!m_db || !material)
        return -1;
    for (int i = 0; i < m_db->materials.size(); ++i)
        if (&m_db->materials[i] == material)
            return i;
    return -1;
}

const BaseMaterial *WeldingFillerGuideScreen::selected() const
{
    return m_db && m_selected >= 0 ? &m_db->materials[m_selected] : nullptr;
}

const BaseMaterial *WeldingFillerGuideScreen::materialA() const
{
    return m_db && m_matA >= 0 ? &m_db->materials[m_matA] : nullptr;
}

const BaseMaterial *WeldingFillerGuideScreen::materialB() const
{
    return m_db && m_matB >= 0 ? &m_db->materials[m_matB] : nullptr;
}

// ---- Error page -----------------------------------------------------------------------------

QWidget *WeldingFillerGuideScreen::buildErrorPage()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::columnLayout(column, 16, 0);
    auto *card = new ui::Card;
    QVBoxLayout *c = card->contentLayout();
    c->setSpacing(10);
    m_errorTitle = ui::resultLabel(20, QFont::Black);
    c->addWidget(m_errorTitle);
    m_errorText = ui::resultLabel();
    m_errorText->setFont(ui::monospaceFont(13));
    ui::setTextColor(m_errorText, theme::colors().error);
    c->addWidget(m_errorText);
    m_errorHint = ui::plainLabel();
    c->addWidget(m_errorHint);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_retry = new ui::WrapButton;
    m_retry->setIcon(ui::Icon::qicon(u"refresh", 18, theme::colors().onPrimary));
    connect(m_retry, &QPushButton::clicked, this, [this] { boot(currentCode()); });
    row->addWidget(m_retry);
    m_copyError = new ui::WrapButton;
    ui::setButtonVariant(m_copyError, ui::ButtonVariant::Text);
    connect(m_copyError, &QPushButton::clicked, this, [this] {
        platform::clipboard().setText(m_loadError.value_or(QString()));
        ui::SnackBar::show(this, AppLocalizations::of().weld_error_copied());
    });
    row->addWidget(m_copyError);
    row->addStretch(1);
    c->addLayout(row);
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
    return ui::centredScrollPage(this, column, 760);
}
