#include "screens/metal/welding_filler_guide_screen.h"

#include "core/decimal_text.h"
#include "core/release_later.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/preferences.h"
#include "platform/share_service.h"
#include "screens/saved_lists.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/controls/chevron.h"
#include "ui/controls/chip.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/first_paint.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/lazy_pages.h"
#include "ui/page/list_tile.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/search_icon.h"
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
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using welding::BaseMaterial;
using welding::FillerRec;
using welding::WeldProcess;

namespace {

constexpr int kWideFrom = 980;
constexpr int kSideBySideFrom = 720;
constexpr int kMaxRecents = 25;
// The rows of the list made in one step (a row takes a millisecond or more): a screenful at
// first, then a few more per turn of the event loop.
constexpr int kFirstRows = 8;
constexpr int kRowBatch = 4;

enum State { Loading, Failed, Loaded };

// The fixed order of the process groups in the details pane and the material text.
constexpr WeldProcess kGroupOrder[] = {WeldProcess::gtaw, WeldProcess::gmaw, WeldProcess::smaw, WeldProcess::fcaw,
                                       WeldProcess::saw};

// A material group's name in the current language ("weld_group_" and its code); a code the
// catalogue does not name shows as it is. Rules keep matching the code.
QString materialGroupName(const QString &code)
{
    const int key = AppLocalizations::keyIndex(QString(u"weld_group_"_qs + code));
    return key < 0 || code.isEmpty() ? code : AppLocalizations::of().text(key);
}

// The group headings, the same in every language.
QString groupLabel(WeldProcess p)
{
    switch (p) {
    case WeldProcess::smaw:
        return u"SMAW (Örtülü)"_qs;
    case WeldProcess::gtaw:
        return u"GTAW (TIG)"_qs;
    case WeldProcess::gmaw:
        return u"GMAW (MIG/MAG)"_qs;
    case WeldProcess::fcaw:
        return u"FCAW (Özlü Tel)"_qs;
    case WeldProcess::saw:
        return u"SAW (Tozaltı)"_qs;
    }
    return {};
}

QString processLabel(const AppLocalizations &l, WeldProcess p)
{
    switch (p) {
    case WeldProcess::smaw:
        return l.weld_process_smaw();
    case WeldProcess::gtaw:
        return l.weld_process_gtaw();
    case WeldProcess::gmaw:
        return l.weld_process_gmaw();
    case WeldProcess::fcaw:
        return l.weld_process_fcaw();
    case WeldProcess::saw:
        return l.weld_process_saw();
    }
    return {};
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

std::pair<QString, QString> processHelp(const AppLocalizations &l, WeldProcess p)
{
    switch (p) {
    case WeldProcess::smaw:
        return {l.weld_proc_smaw_title(), l.weld_proc_smaw_body()};
    case WeldProcess::gtaw:
        return {l.weld_proc_gtaw_title(), l.weld_proc_gtaw_body()};
    case WeldProcess::gmaw:
        return {l.weld_proc_gmaw_title(), l.weld_proc_gmaw_body()};
    case WeldProcess::fcaw:
        return {l.weld_proc_fcaw_title(), l.weld_proc_fcaw_body()};
    case WeldProcess::saw:
        return {l.weld_proc_saw_title(), l.weld_proc_saw_body()};
    }
    return {};
}

// The gas line of the details pane and the material text: none for an empty gas or "-".
bool showsGas(const FillerRec &r)
{
    const QString gas = r.gas.trimmed();
    return !gas.isEmpty() && r.gas != u"-";
}

QColor dimmedColor(QColor c)
{
    c.setAlphaF(0.7f);
    return c;
}

QLabel *dimLabel(QLabel *label)
{
    ui::setTextColor(label, theme::colors().onSurfaceVariant);
    return label;
}

// The look of the guide's flat, outlined cards, their items this far apart.
ui::CardStyle outlinedLook(int spacing = 0)
{
    return {.radius = 12, .elevation = 0, .padding = 12, .spacing = spacing, .border = theme::colors().outlineVariant};
}

// An action chip: a chip that runs its action and keeps no selection.
ui::Chip *actionChip(const QString &label = {})
{
    auto *chip = new ui::Chip(label);
    chip->setCheckable(false);
    return chip;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Hidden now: until it is deleted it would still be drawn where it stood.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

// A switch row for a form grid: its minimum height is the one of its text at its preferred
// width, not at the narrow width of its minimum size, which would leave a tall empty cell.
class RowSwitch : public ui::Switch
{
public:
    QSize minimumSizeHint() const override
    {
        const QSize least = ui::Switch::minimumSizeHint();
        return {least.width(), heightForWidth(sizeHint().width())};
    }
};

// "⭐ Favorites (3)", "🕘 Recents (2)".
QString listTitle(bool favourites, const QString &word, int count)
{
    return (favourites ? u"⭐ "_qs : u"🕘 "_qs) + word + u" ("_qs + QString::number(count) + u")"_qs;
}

// A switch row with its subtitle in small dimmed text below it.
QWidget *switchTile(ui::Switch *toggle, QLabel **subtitle)
{
    auto *tile = new QWidget;
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(toggle);
    *subtitle = ui::textLabel(ui::TextRole::BodySmall);
    ui::setTextColor(*subtitle, theme::colors().onSurfaceVariant);
    column->addWidget(*subtitle);
    return tile;
}

// Designations keep their own reading order on a right-to-left page ("254 SMO / 6Mo" keeps its
// number in front, "Ar + 18% CO₂ (M21)" its brackets): isolated while the page is Arabic.
QString shownDesignation(const QString &text, bool rightToLeft)
{
    return rightToLeft ? QChar(0x2068) + text + QChar(0x2069) : text;
}

QString shownList(const QStringList &texts, bool rightToLeft)
{
    QStringList shown;
    for (const QString &t : texts)
        shown << shownDesignation(t, rightToLeft);
    return shown.join(u", "_qs);
}

} // namespace

namespace weld_page {

// The details of one material: name, group, alias and action chips, warnings and the
// recommendations grouped by process.
class DetailsPane : public QWidget
{
public:
    DetailsPane(const BaseMaterial &m, bool favourite, std::function<void()> toggle, std::function<void()> copy,
                std::function<void()> share)
        : m_material(m)
    {
        const AppLocalizations &l = AppLocalizations::of();
        const bool rtl = localizationController().locale().languageCode == u"ar";
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(0);
        QLabel *name = ui::resultLabel(22, QFont::Black);
        name->setText(shownDesignation(m.name, rtl));
        column->addWidget(name);
        column->addSpacing(6);
        QLabel *group = ui::resultLabel();
        group->setText(materialGroupName(m.group));
        column->addWidget(group);
        column->addSpacing(10);

        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, 8, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const QString &alias : m.aliases) {
            ui::Chip *chip = actionChip(alias);
            chip->setFocusPolicy(Qt::NoFocus);
            // A name the material is also known by: text, not a button.
            ui::markStaticText(chip);
            flow->addWidget(chip);
        }
        m_favChip = actionChip();
        connect(m_favChip, &QPushButton::clicked, this, std::move(toggle));
        flow->addWidget(m_favChip);
        ui::Chip *copyChip = actionChip(l.weld_copy());
        connect(copyChip, &QPushButton::clicked, this, std::move(copy));
        flow->addWidget(copyChip);
        ui::Chip *shareChip = actionChip(l.weld_share());
        connect(shareChip, &QPushButton::clicked, this, std::move(share));
        flow->addWidget(shareChip);
        column->addWidget(chips);
        setFavourite(favourite);

        if (!m.cautions.isEmpty()) {
            column->addSpacing(12);
            ui::Card *card = ui::card(outlinedLook());
            card->setColor(theme::colors().warningContainer);
            QLabel *title = ui::resultLabel(16, QFont::Bold);
            title->setText(l.weld_warnings_title());
            card->contentLayout()->addWidget(title);
            for (const QString &caution : m.cautions) {
                QLabel *line = ui::resultLabel();
                line->setText(u"• "_qs + caution);
                card->contentLayout()->addSpacing(4);
                card->contentLayout()->addWidget(line);
            }
            column->addWidget(card);
        }
        column->addSpacing(10);

        for (WeldProcess p : kGroupOrder) {
            QList<const FillerRec *> group;
            for (const FillerRec &r : m.recs)
                if (r.process == p)
                    group.append(&r);
            if (group.isEmpty())
                continue;
            column->addSpacing(10);
            QLabel *heading = ui::resultLabel(16, QFont::Bold);
            heading->setText(groupLabel(p));
            column->addWidget(heading);
            column->addSpacing(6);
            for (const FillerRec *r : group) {
                ui::Card *card = ui::card(outlinedLook());
                QVBoxLayout *c = card->contentLayout();
                QLabel *aws = ui::resultLabel(18, QFont::Bold);
                aws->setText(shownDesignation(r->aws, rtl));
                c->addWidget(aws);
                if (showsGas(*r)) {
                    c->addSpacing(6);
                    QLabel *gas = ui::resultLabel();
                    gas->setText(l.weld_gas() + u": "_qs + shownDesignation(r->gas, rtl));
                    c->addWidget(gas);
                }
                c->addSpacing(8);
                QLabel *why = ui::resultLabel();
                why->setText(r->why);
                c->addWidget(why);
                if (!r->alternatives.isEmpty()) {
                    c->addSpacing(10);
                    QLabel *alt = ui::resultLabel();
                    alt->setText(l.weld_alternatives() + u": "_qs + shownList(r->alternatives, rtl));
                    c->addWidget(alt);
                }
                column->addWidget(card);
                column->addSpacing(8);
            }
        }
        column->addStretch(1);
    }

    void setFavourite(bool favourite)
    {
        const AppLocalizations &l = AppLocalizations::of();
        m_favChip->setLabel(favourite ? l.weld_remove_fav() : l.weld_add_fav());
    }
    const QString &materialId() const { return m_material.id; }

private:
    BaseMaterial m_material;
    ui::Chip *m_favChip = nullptr;
};

// A row of the material list: a tap opens the details, a long press toggles the favourite.
class MaterialRow : public ui::ListTile
{
public:
    MaterialRow(int index, std::function<void(int)> open, std::function<void(int)> longPress)
        : m_index(index)
    {
        m_hold.setSingleShot(true);
        m_hold.setInterval(500);
        connect(&m_hold, &QTimer::timeout, this, [this, longPress] {
            m_held = true;
            longPress(m_index);
        });
        connect(this, &QAbstractButton::pressed, this, [this] {
            m_held = false;
            m_hold.start();
        });
        connect(this, &QAbstractButton::released, this, [this] { m_hold.stop(); });
        connect(this, &QAbstractButton::clicked, this, [this, open] {
            if (!m_held)
                open(m_index);
            m_held = false;
        });
        setTrailingWidget(new ui::Chevron(theme::colors().onSurfaceVariant));
    }

    int index() const { return m_index; }
    void setSelectedRow(bool selected)
    {
        if (m_selected != selected) {
            m_selected = selected;
            update();
        }
    }
    bool isSelectedRow() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_selected) {
            QPainter p(this);
            QColor tint = theme::colors().primaryContainer;
            p.fillRect(rect(), tint);
        }
        ui::ListTile::paintEvent(event);
    }

private:
    int m_index;
    QTimer m_hold;
    bool m_held = false;
    bool m_selected = false;
};

} // namespace weld_page

using weld_page::DetailsPane;
using weld_page::MaterialRow;

namespace {

void markFavourite(MaterialRow *row, bool favourite)
{
    static const QColor star = theme::toColor(0xFFFFB300);
    row->setLeadingIcon(ui::Icon::material(favourite ? u"star" : u"star_border"),
                        favourite ? star : theme::colors().onSurfaceVariant);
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
    m_tabs->addLazyPage([this](QWidget *holder) { return buildMaterialTab(holder); });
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
    m_moreRows = new QTimer(this);
    m_moreRows->setSingleShot(true);
    m_moreRows->setInterval(0);
    connect(m_moreRows, &QTimer::timeout, this, [this] {
        if (m_db)
            addRows();
    });
    ui::afterFirstPaint(this, [this] {
        m_painted = true;
        if (m_db)
            addRows();
    });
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

    retranslateDissimilar();
    retranslateMachine();

    // The dependency step: load when the language differs from the loaded one, or when nothing
    // is loaded and no load runs.
    const QString code = currentCode();
    if (code != m_loadedLang || (!m_db && !m_loading))
        boot(code);
    rebuild();
}

void WeldingFillerGuideScreen::retranslateDissimilar()
{
    if (!m_pickA)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    m_pickA->setLabel(l.weld_material_a());
    m_pickB->setLabel(l.weld_material_b());
}

void WeldingFillerGuideScreen::retranslateMachine()
{
    if (!m_whatTitle)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    m_whatTitle->setText(l.weld_current_what_changes_title());
    m_whatBody->setText(l.weld_current_what_changes_body());
    m_dutyTitle->setText(l.weld_duty_title());
    m_dutyDesc->setText(l.weld_duty_desc());
    m_ratedAmpCtrl->setLabel(l.weld_rated_current());
    m_ratedDutyCtrl->setLabel(l.weld_rated_duty());
    m_desiredAmpCtrl->setLabel(l.weld_wanted_current());
    m_smawTitle->setText(l.weld_smaw_title());
    m_electrodeDrop->setLabel(l.weld_electrode_type());
    m_smawDiaDrop->setLabel(l.weld_diameter_mm());
    m_smawNote->setText(l.weld_smaw_note());
    m_gtawTitle->setText(l.weld_gtaw_title());
    m_acSwitch->setText(l.weld_ac_aluminum());
    m_acDesc->setText(l.weld_off_is_dcen());
    m_tungstenDrop->setLabel(l.weld_tungsten_dia());
    m_gtawNote->setText(l.weld_gtaw_note());
    m_tinyTitle->setText(l.weld_tiny_notes_title());
    m_tinyBody->setText(l.weld_tiny_notes_body());
}

void WeldingFillerGuideScreen::boot(const QString &code)
{
    if (m_loading)
        return;
    m_loading = true;
    m_loadError.reset();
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
        m_favs = welding::SortedIds(std::move(favs));
        m_recents = recents;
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
    m_loading = false;
    if (m_sheet)
        m_sheet->dismiss();
    rebuild();
    // A change of language while the load ran was dropped by the guard: catch up with it now.
    // (Only then: a failed load in the current language is not tried again by itself.)
    if (currentCode() != code)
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

void WeldingFillerGuideScreen::rebuild()
{
    showState();
    if (!m_db)
        return;
    updateWideLayout();
    refreshMaterialTab();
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
    if (isWide() != m_wide) {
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

// ---- Material tab ---------------------------------------------------------------------------

QWidget *WeldingFillerGuideScreen::buildMaterialTab(QWidget *parent)
{
    auto *tab = new QWidget(parent);
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_listColumn = new QWidget;
    auto *column = new QVBoxLayout(m_listColumn);
    column->setContentsMargins(12, 12, 12, 6);
    column->setSpacing(0);

    // The search header.
    m_searchCtrl = new ui::TextField;
    ui::addSearchIcon(m_searchCtrl->edit());
    // It shows no caption of its own: the page's title captions it ("Search", of that page).
    ui::captionBy(m_searchCtrl->edit(), {m_appBar->titleLabel()});
    connect(m_searchCtrl, &ui::TextField::textChanged, this, [this] { refreshList(); });
    column->addWidget(m_searchCtrl);
    column->addSpacing(10);

    auto *header = new ui::FormGrid(kSideBySideFrom);
    header->setSpacing(12, 8);
    auto *pickerCell = new QWidget;
    auto *pickerRow = new QHBoxLayout(pickerCell);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->setSpacing(6);
    m_procDrop = new ui::DropDown;
    m_procDrop->addItem(QString(), -1);
    for (WeldProcess p : welding::kAllProcesses)
        m_procDrop->addItem(QString(), int(p));
    connect(m_procDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const int v = m_procDrop->currentData().toInt();
        m_procFilter = v < 0 ? std::nullopt : std::optional<WeldProcess>(WeldProcess(v));
        refreshList();
    });
    pickerRow->addWidget(m_procDrop, 1);
    auto *info = new ui::IconButton(ui::Icon::material(u"info_outline"));
    m_procInfo = info;
    connect(info, &QToolButton::clicked, this,
            [this] { showProcessHelp(m_procFilter.value_or(WeldProcess::gtaw)); });
    pickerRow->addWidget(info, 0, Qt::AlignBottom);
    header->addCell(pickerCell);
    m_fieldSwitch = new RowSwitch;
    m_fieldSwitch->setCheckable(true);
    m_fieldSwitch->setTextSide(ui::Switch::TextSide::Before);
    connect(m_fieldSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        m_fieldMode = on;
        refreshList();
    });
    header->addCell(switchTile(m_fieldSwitch, &m_fieldModeDesc));
    column->addWidget(header);
    column->addSpacing(10);

    // The favourites and recents bar: each chip on one line, the second below the first where
    // the two do not fit side by side.
    auto *bar = new QWidget;
    auto *barFlow = new ui::FlowLayout(bar, 10, 8);
    m_favsChip = actionChip();
    connect(m_favsChip, &QPushButton::clicked, this, &WeldingFillerGuideScreen::openFavs);
    barFlow->addWidget(m_favsChip);
    m_recentsChip = actionChip();
    connect(m_recentsChip, &QPushButton::clicked, this, &WeldingFillerGuideScreen::openRecents);
    barFlow->addWidget(m_recentsChip);
    column->addWidget(bar);
    column->addSpacing(8);

    // The list.
    auto *listContent = new QWidget;
    m_listLayout = new QVBoxLayout(listContent);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_listLayout->addStretch(1);
    column->addWidget(ui::scrollPage(this, listContent), 1);
    m_disclaimer = ui::textLabel(ui::TextRole::BodySmall);
    m_disclaimer->setAlignment(Qt::AlignCenter);
    m_disclaimer->setContentsMargins(0, 6, 0, 0);
    column->addWidget(m_disclaimer);
    m_listColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Alone on the tab, the list fills it up to its greatest width and the room left over
    // stands evenly on both sides: an alignment would hold it at its size hint instead.
    row->addStretch(0);
    row->addWidget(m_listColumn, 1);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(1);
    divider->setStyleSheet(QString());
    divider->setObjectName(u"divider"_qs);
    m_divider = divider;
    row->addWidget(divider);

    m_detailsArea = new QStackedWidget;
    m_selectFromLeft = ui::plainLabel();
    m_selectFromLeft->setAlignment(Qt::AlignCenter);
    m_detailsArea->addWidget(m_selectFromLeft);
    auto *holder = new QWidget;
    new QVBoxLayout(holder);
    holder->layout()->setContentsMargins(0, 0, 0, 0);
    m_detailsScroll = ui::scrollPage(this, holder);
    m_detailsArea->addWidget(m_detailsScroll);
    row->addWidget(m_detailsArea, 1);
    row->addStretch(0);

    return tab;
}

QList<const BaseMaterial *> WeldingFillerGuideScreen::filtered() const
{
    QList<const BaseMaterial *> out;
    if (!m_db)
        return out;
    const QString q = norm(m_searchCtrl->text().trimmed());
    for (const BaseMaterial &m : m_db->materials) {
        // The group by its code and by the name shown for it.
        bool text = q.isEmpty() || norm(m.name).contains(q) || norm(m.group).contains(q)
            || norm(materialGroupName(m.group)).contains(q);
        for (int i = 0; !text && i < m.aliases.size(); ++i)
            text = norm(m.aliases[i]).contains(q);
        if (!text)
            continue;
        bool process = !m_procFilter;
        for (int i = 0; !process && i < m.recs.size(); ++i)
            process = m.recs[i].process == *m_procFilter;
        if (process)
            out.append(&m);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const BaseMaterial *a, const BaseMaterial *b) { return a->name < b->name; });
    return out;
}

void WeldingFillerGuideScreen::refreshMaterialTab()
{
    const AppLocalizations &l = AppLocalizations::of();
    {
        const QSignalBlocker blockDrop(m_procDrop);
        m_procDrop->setCurrentData(m_procFilter ? int(*m_procFilter) : -1);
        const QSignalBlocker block(m_fieldSwitch);
        m_fieldSwitch->setChecked(m_fieldMode);
    }
    m_favsChip->setText(listTitle(true, l.weld_favorites(), int(m_favs.size())));
    m_recentsChip->setText(listTitle(false, l.weld_recents(), int(m_recents.size())));
    refreshList();
    refreshDetails();
}

void WeldingFillerGuideScreen::refreshList()
{
    m_rows.clear();
    clearLayout(m_listLayout);
    addRows();
}

void WeldingFillerGuideScreen::addRows()
{
    // The stretch below the rows goes, and comes back below the new ones.
    if (const int last = m_listLayout->count() - 1; last >= 0 && m_listLayout->itemAt(last)->spacerItem())
        delete m_listLayout->takeAt(last);
    const QString selectedId = selected() ? selected()->id : QString();
    const bool rtl = currentCode() == u"ar";
    const QList<const BaseMaterial *> shown = filtered();
    // A batch per step: the first screenful with the page's first frame, the rest a batch per
    // turn of the event loop after it.
    const qsizetype end = std::min<qsizetype>(shown.size(), m_rows.size() + (m_rows.isEmpty() ? kFirstRows : kRowBatch));
    for (qsizetype i = m_rows.size(); i < end; ++i) {
        const BaseMaterial *m = shown[i];
        auto *row = new MaterialRow(
            indexOf(m), [this](int i) { openDetails(m_db->materials[i]); },
            [this](int i) { toggleFav(m_db->materials[i].id); });
        markFavourite(row, m_favs.contains(m->id));
        row->setTitle(shownDesignation(m->name, rtl));
        row->setAccessibleName(m->name);
        row->setSubtitle(m_fieldMode ? QString() : materialGroupName(m->group));
        // Field mode: dense rows.
        if (m_fieldMode)
            if (QMargins m = row->layout()->contentsMargins(); m.top() > 2)
                row->layout()->setContentsMargins(m.left(), 2, m.right(), 2);
        row->setSelectedRow(selected() && m->id == selectedId);
        QFrame *line = ui::divider();
        m_listLayout->addWidget(row);
        m_listLayout->addWidget(line);
        row->show();
        line->show();
        m_rows.append(row);
    }
    m_listLayout->addStretch(1);
    if (m_painted && end < shown.size())
        m_moreRows->start();
}

DetailsPane *WeldingFillerGuideScreen::makePane(int index)
{
    const BaseMaterial &m = m_db->materials[index];
    const std::shared_ptr<const welding::WeldingDb> db = m_db;
    return new DetailsPane(
        m, m_favs.contains(m.id), [this, id = m.id] { toggleFav(id); },
        [this, db, index] { copyMaterial(db->materials[index]); },
        [this, db, index] { shareMaterial(db->materials[index]); });
}

void WeldingFillerGuideScreen::refreshDetails()
{
    QLayout *holder = m_detailsScroll->widget()->layout();
    clearLayout(holder);
    m_pane = nullptr;
    // Beside the list only: below the wide layout the details open in a sheet of their own.
    if (m_selected < 0 || !m_wide) {
        m_detailsArea->setCurrentIndex(0);
        return;
    }
    m_pane = makePane(m_selected);
    holder->addWidget(m_pane);
    m_pane->show();
    m_detailsArea->setCurrentIndex(1);
}

void WeldingFillerGuideScreen::updateWideLayout()
{
    m_wide = isWide();
    if (m_wide) {
        m_listColumn->setFixedWidth(460);
    } else {
        // Alone on the tab: the page's centred column.
        m_listColumn->setMinimumWidth(0);
        m_listColumn->setMaximumWidth(760);
    }
    auto *row = static_cast<QBoxLayout *>(m_listColumn->parentWidget()->layout());
    row->setStretchFactor(m_listColumn, m_wide ? 0 : 1);
    m_divider->setVisible(m_wide);
    m_detailsArea->setVisible(m_wide);
    // Laid out now: while the tab waits hidden behind the loading state, the request to lay it
    // out again is dropped, and shown at the same size it would keep the details' share.
    row->activate();
}

void WeldingFillerGuideScreen::openDetails(const BaseMaterial &material)
{
    const int index = indexOf(&material);
    if (index < 0)
        return;
    m_selected = index;
    for (MaterialRow *row : m_rows)
        row->setSelectedRow(row->index() == index);
    refreshDetails();
    pushRecent(material.id);
    if (isWide())
        return;
    if (m_sheet)
        m_sheet->dismiss();
    ui::BottomSheet *sheet = ui::BottomSheet::open(this);
    sheet->setObjectName(u"weldDetailsSheet"_qs);
    sheet->setHeightFraction(0.8);
    m_sheetPane = makePane(index);
    m_sheetIndex = index;
    sheet->setBody(m_sheetPane);
    m_sheet = sheet;
}

void WeldingFillerGuideScreen::pushRecent(const QString &id)
{
    platform::Preferences &store = platform::preferences();
    // A longer list (a store that came with more) keeps its size: only its oldest entry goes.
    const qsizetype limit = qMax<qsizetype>(kMaxRecents, m_recents.size());
    m_recents.removeOne(id);
    m_recents.prepend(id);
    while (m_recents.size() > limit)
        m_recents.removeLast();
    m_recentsChip->setText(listTitle(false, AppLocalizations::of().weld_recents(), int(m_recents.size())));
    store.setStringList(platform::PrefKey::WeldRecent, m_recents);
    saved_lists::whenSaved(this);
}

void WeldingFillerGuideScreen::toggleFav(const QString &id)
{
    platform::Preferences &store = platform::preferences();
    m_favs.toggle(id);
    // The rows stay (one of them may be under the pressed mouse): only their stars change.
    m_favsChip->setText(listTitle(true, AppLocalizations::of().weld_favorites(), int(m_favs.size())));
    for (MaterialRow *row : m_rows)
        markFavourite(row, m_favs.contains(m_db->materials[row->index()].id));
    if (m_pane)
        m_pane->setFavourite(m_favs.contains(m_pane->materialId()));
    if (m_sheetPane)
        m_sheetPane->setFavourite(m_favs.contains(m_sheetPane->materialId()));
    store.setStringList(platform::PrefKey::WeldFavourites, m_favs.list());
    saved_lists::whenSaved(this);
}

void WeldingFillerGuideScreen::openFavs()
{
    openMaterialDialog(true);
}

void WeldingFillerGuideScreen::openRecents()
{
    openMaterialDialog(false);
}

void WeldingFillerGuideScreen::openMaterialDialog(bool favourites)
{
    if (!m_db)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    QList<int> listed;
    if (favourites) {
        for (int i = 0; i < m_db->materials.size(); ++i)
            if (m_favs.contains(m_db->materials[i].id))
                listed.append(i);
        std::stable_sort(listed.begin(), listed.end(),
                         [this](int a, int b) { return m_db->materials[a].name < m_db->materials[b].name; });
    } else {
        QHash<QString, int> byId;
        for (int i = 0; i < m_db->materials.size(); ++i)
            byId.insert(m_db->materials[i].id, i);
        for (const QString &id : m_recents)
            if (const auto it = byId.constFind(id); it != byId.constEnd())
                listed.append(it.value());
    }
    auto *dialog = new ui::Dialog(this);
    dialog->setObjectName(favourites ? u"weldFavouritesDialog"_qs : u"weldRecentsDialog"_qs);
    dialog->setHeadline(listTitle(favourites, favourites ? l.weld_favorites() : l.weld_recents(), int(listed.size())));
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const QPointer<ui::Dialog> guard(dialog);
    const std::shared_ptr<const welding::WeldingDb> db = m_db;
    for (int i = 0; i < listed.size(); ++i) {
        if (i > 0)
            rows->addWidget(ui::divider());
        const BaseMaterial &m = m_db->materials[listed[i]];
        auto *tile = new ui::ListTile;
        tile->setTitle(shownDesignation(m.name, currentCode() == u"ar"));
        tile->setAccessibleName(m.name);
        tile->setSubtitle(materialGroupName(m.group));
        tile->setTrailingWidget(new ui::Chevron(theme::colors().onSurfaceVariant));
        const int index = listed[i];
        connect(tile, &QAbstractButton::clicked, this, [this, guard, db, index] {
            if (guard)
                guard->dismiss();
            if (db == m_db)
                openDetails(m_db->materials[index]);
        });
        rows->addWidget(tile);
    }
    QScrollArea *scroll = ui::scrollPage(dialog, content);
    scroll->setMinimumHeight(qMin(360, int(listed.size()) * 64));
    dialog->contentLayout()->addWidget(scroll);
    dialog->addAction(l.weld_close(), 0);
    dialog->openDialog();
}

QString WeldingFillerGuideScreen::materialText(const BaseMaterial &m) const
{
    const AppLocalizations &l = AppLocalizations::of();
    QString out;
    const auto line = [&out](const QString &text) { out += text + u'\n'; };
    line(l.weld_material_text_header());
    line(m.name);
    line(l.weld_group() + u": "_qs + materialGroupName(m.group));
    if (!m.aliases.isEmpty())
        line(l.weld_alias() + u": "_qs + m.aliases.join(u" | "_qs));
    line(QString());
    for (WeldProcess p : kGroupOrder) {
        bool any = false;
        for (const FillerRec &r : m.recs) {
            if (r.process != p)
                continue;
            if (!any)
                line(u"- "_qs + groupLabel(p));
            any = true;
            line(u"  • "_qs + r.aws);
            if (showsGas(r))
                line(u"    "_qs + l.weld_gas() + u": "_qs + r.gas);
            if (!r.alternatives.isEmpty())
                line(u"    "_qs + l.weld_alternatives() + u": "_qs + r.alternatives.join(u", "_qs));
            line(u"    "_qs + l.weld_note() + u": "_qs + r.why);
        }
        if (any)
            line(QString());
    }
    if (!m.cautions.isEmpty()) {
        line(l.weld_warning() + u":"_qs);
        for (const QString &c : m.cautions)
            line(u"- "_qs + c);
    }
    return out;
}

void WeldingFillerGuideScreen::copyMaterial(const BaseMaterial &material)
{
    platform::clipboard().setText(materialText(material));
    ui::SnackBar::show(this, AppLocalizations::of().weld_copied());
}

void WeldingFillerGuideScreen::shareMaterial(const BaseMaterial &material)
{
    platform::shareService().shareText(materialText(material));
}

void WeldingFillerGuideScreen::showProcessHelp(WeldProcess process)
{
    const AppLocalizations &l = AppLocalizations::of();
    const auto [title, body] = processHelp(l, process);
    auto *dialog = new ui::Dialog(this);
    dialog->setObjectName(u"weldProcessHelp"_qs);
    dialog->setHeadline(title);
    QLabel *text = ui::resultLabel();
    text->setText(body);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(text);
    dialog->contentLayout()->addWidget(ui::scrollPage(dialog, content));
    dialog->addAction(l.weld_close(), 0);
    dialog->openDialog();
}

// ---- Dissimilar tab -------------------------------------------------------------------------

QWidget *WeldingFillerGuideScreen::buildDissimilarTab(QWidget *parent)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::columnLayout(column, 12, 12);
    auto *pickers = new ui::FormGrid(kSideBySideFrom);
    const auto picker = [this, pickers](ui::DropDown **drop, QLabel **group, void (WeldingFillerGuideScreen::*choose)(int)) {
        auto *cell = new QWidget;
        auto *c = new QVBoxLayout(cell);
        c->setContentsMargins(0, 0, 0, 0);
        c->setSpacing(4);
        *drop = new ui::DropDown;
        (*drop)->combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        (*drop)->combo()->setMinimumContentsLength(8);
        (*drop)->setChoiceElided(true);
        connect(*drop, &ui::DropDown::currentIndexChanged, this, [this, drop, choose] {
            const QVariant v = (*drop)->currentData();
            if (v.isValid())
                (this->*choose)(v.toInt());
        });
        c->addWidget(*drop);
        *group = dimLabel(ui::textLabel(ui::TextRole::BodySmall));
        (*group)->setWordWrap(false);
        c->addWidget(*group);
        pickers->addCell(cell);
    };
    picker(&m_pickA, &m_groupA, &WeldingFillerGuideScreen::chooseMaterialA);
    picker(&m_pickB, &m_groupB, &WeldingFillerGuideScreen::chooseMaterialB);
    layout->addWidget(pickers);

    auto *panel = new ui::Card;
    panel->setElevation(1);
    panel->setRadius(12);
    panel->setPadding(12);
    m_notes = ui::resultLabel();
    panel->contentLayout()->addWidget(m_notes);
    layout->addWidget(panel);
    m_recCards = new QVBoxLayout;
    m_recCards->setSpacing(10);
    layout->addLayout(m_recCards);
    layout->addSpacing(24);
    layout->addStretch(1);
    return ui::centredScrollPage(parent, column, 1100);
}

void WeldingFillerGuideScreen::chooseMaterialA(int index)
{
    if (m_db && index >= 0 && index < m_db->materials.size())
        m_matA = index;
    refreshDissimilar();
}

void WeldingFillerGuideScreen::chooseMaterialB(int index)
{
    if (m_db && index >= 0 && index < m_db->materials.size())
        m_matB = index;
    refreshDissimilar();
}

WeldingFillerGuideScreen::PairAdvice WeldingFillerGuideScreen::currentAdvice() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const BaseMaterial *a = materialA();
    const BaseMaterial *b = materialB();
    if (!a || !b)
        return {l.weld_dissimilar_pick_hint(), {}};
    if (const welding::WeldingRule *rule = m_db->findRule(*a, *b))
        return {rule->notes, rule->recs};
    return fallbackAdvice(l, *a, *b);
}

void WeldingFillerGuideScreen::refreshDissimilar()
{
    if (!m_pickA)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    QList<ui::DropDown::Item> items;
    if (m_db)
        for (int i = 0; i < m_db->materials.size(); ++i)
            items.append({shownDesignation(m_db->materials[i].name, currentCode() == u"ar"), i});
    for (auto [drop, group, index] : {std::tuple{m_pickA, m_groupA, m_matA}, std::tuple{m_pickB, m_groupB, m_matB}}) {
        const QSignalBlocker block(drop);
        // New items only after a load or a language change, never while a choice is signalled.
        bool same = drop->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = drop->combo()->itemText(i) == items[i].first;
        if (!same)
            drop->setItems(items);
        if (index >= 0)
            drop->setCurrentData(index);
        else
            drop->setCurrentIndex(-1);
        group->setText(index >= 0 ? materialGroupName(m_db->materials[index].group) : QString());
        group->setVisible(index >= 0);
    }

    const PairAdvice advice = currentAdvice();
    const bool rtl = currentCode() == u"ar";
    m_notes->setText(advice.notes);
    clearLayout(m_recCards);
    for (const FillerRec &r : advice.recs) {
        ui::Card *card = ui::card(outlinedLook());
        QVBoxLayout *c = card->contentLayout();
        c->setSpacing(6);
        auto *titleRow = new QHBoxLayout;
        titleRow->setSpacing(8);
        QLabel *title = ui::resultLabel(15, QFont::Bold);
        title->setText(processLabel(l, r.process) + u" — "_qs + shownDesignation(r.aws, rtl));
        titleRow->addWidget(title, 1);
        ui::Chip *chip = actionChip(welding::canonicalText(r.process));
        chip->setFocusPolicy(Qt::NoFocus);
        ui::markStaticText(chip);
        titleRow->addWidget(chip, 0, Qt::AlignTop);
        c->addLayout(titleRow);
        const QString gas = r.gas.trimmed();
        if (!gas.isEmpty() && gas != u"-" && gas.toLower() != u"n/a") {
            QLabel *g = ui::resultLabel();
            g->setText(l.weld_gas() + u": "_qs + shownDesignation(gas, rtl));
            c->addWidget(g);
        }
        QLabel *why = dimLabel(ui::resultLabel());
        why->setText(r.why);
        c->addWidget(why);
        QStringList alternatives;
        for (const QString &a : r.alternatives)
            if (!a.trimmed().isEmpty())
                alternatives << a;
        if (!alternatives.isEmpty()) {
            QLabel *alt = dimLabel(ui::resultLabel());
            alt->setText(l.weld_alternatives() + u": "_qs + shownList(alternatives, rtl));
            c->addWidget(alt);
        }
        m_recCards->addWidget(card);
        card->show();
    }
}

// ---- Machine tab ----------------------------------------------------------------------------

namespace {

QString rangeLine(const AppLocalizations &l, const std::optional<WeldingFillerGuideScreen::Range> &range)
{
    return l.weld_recommended_range() + u": "_qs
           + (range ? QString::number(range->low) + u"–"_qs + QString::number(range->high) + u" A"_qs : u"-"_qs);
}

} // namespace

ui::DropDown *WeldingFillerGuideScreen::diameterDrop(std::initializer_list<double> diameters, double *chosen)
{
    auto *drop = new ui::DropDown;
    for (double d : diameters)
        drop->addItem(core::toFixed(d, 1), d);
    drop->setCurrentData(*chosen);
    connect(drop, &ui::DropDown::currentIndexChanged, this, [this, drop, chosen] {
        // A drop-down that reports no value leaves the choice as it is.
        if (const QVariant v = drop->currentData(); v.isValid())
            *chosen = v.toDouble();
        refreshMachine();
    });
    return drop;
}

QWidget *WeldingFillerGuideScreen::buildMachineTab(QWidget *parent)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::columnLayout(column, 12, 12);
    ui::Card *what = ui::titledCard(m_whatTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(6));
    what->contentLayout()->addWidget(m_whatBody = ui::plainLabel());
    layout->addWidget(what);

    ui::Card *duty = ui::titledCard(m_dutyTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(10));
    m_dutyDesc = ui::plainLabel();
    duty->contentLayout()->addWidget(m_dutyDesc);
    auto *fields = new ui::FormGrid(kSideBySideFrom, kSideBySideFrom);
    for (auto [ctrl, text] : {std::pair{&m_ratedAmpCtrl, u"200"_qs}, std::pair{&m_ratedDutyCtrl, u"35"_qs},
                              std::pair{&m_desiredAmpCtrl, u"160"_qs}}) {
        *ctrl = new ui::NumberField(ui::NumberField::Filter::None);
        (*ctrl)->setText(text);
        connect(*ctrl, &ui::TextField::textChanged, this, [this] { refreshMachine(); });
        fields->addCell(*ctrl);
    }
    duty->contentLayout()->addWidget(fields);
    m_dutyResult = ui::resultLabel(0, QFont::DemiBold);
    duty->contentLayout()->addWidget(m_dutyResult);
    layout->addWidget(duty);

    ui::Card *smaw = ui::titledCard(m_smawTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(10));
    auto *smawFields = new ui::FormGrid(kSideBySideFrom);
    m_electrodeDrop = new ui::DropDown;
    for (const QString &e : {u"E6013"_qs, u"E7018"_qs, u"E6010/11"_qs})
        m_electrodeDrop->addItem(e, e);
    m_electrodeDrop->setCurrentData(m_smawElectrode);
    connect(m_electrodeDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const QVariant v = m_electrodeDrop->currentData();
        if (v.isValid())
            m_smawElectrode = v.toString();
        refreshMachine();
    });
    smawFields->addCell(m_electrodeDrop);
    m_smawDiaDrop = diameterDrop({1.6, 2.0, 2.5, 3.2, 4.0, 5.0}, &m_smawDia);
    smawFields->addCell(m_smawDiaDrop);
    smaw->contentLayout()->addWidget(smawFields);
    m_smawRange = ui::resultLabel(0, QFont::DemiBold);
    smaw->contentLayout()->addWidget(m_smawRange);
    m_smawNote = dimLabel(ui::textLabel(ui::TextRole::BodySmall));
    smaw->contentLayout()->addWidget(m_smawNote);
    layout->addWidget(smaw);

    ui::Card *gtaw = ui::titledCard(m_gtawTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(10));
    auto *gtawFields = new ui::FormGrid(kSideBySideFrom);
    ui::Card *switchCard = ui::card(outlinedLook());
    m_acSwitch = new RowSwitch;
    m_acSwitch->setCheckable(true);
    m_acSwitch->setTextSide(ui::Switch::TextSide::Before);
    connect(m_acSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        m_useAc = on;
        refreshMachine();
    });
    switchCard->contentLayout()->addWidget(switchTile(m_acSwitch, &m_acDesc));
    gtawFields->addCell(switchCard);
    m_tungstenDrop = diameterDrop({1.0, 1.6, 2.4, 3.2, 4.0}, &m_tungstenDia);
    gtawFields->addCell(m_tungstenDrop);
    gtaw->contentLayout()->addWidget(gtawFields);
    m_tigRange = ui::resultLabel(0, QFont::DemiBold);
    gtaw->contentLayout()->addWidget(m_tigRange);
    m_gtawNote = dimLabel(ui::textLabel(ui::TextRole::BodySmall));
    gtaw->contentLayout()->addWidget(m_gtawNote);
    layout->addWidget(gtaw);

    ui::Card *tiny = ui::titledCard(m_tinyTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(6));
    tiny->contentLayout()->addWidget(m_tinyBody = ui::plainLabel());
    layout->addWidget(tiny);
    layout->addStretch(1);
    return ui::centredScrollPage(parent, column, 1100);
}

QString WeldingFillerGuideScreen::dutyLines() const
{
    // The fields live on the machine tab.
    m_tabs->page(2);
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> x = estimateDuty(m_ratedAmpCtrl->text(), m_ratedDutyCtrl->text(), m_desiredAmpCtrl->text());
    if (!x)
        return l.weld_enter_values();
    const double work = *x / 100.0 * 10.0;
    const double rest = 10.0 - work;
    return l.weld_estimated_duty() + u": "_qs + core::toFixed(*x, 0) + u"%\n"_qs + l.weld_in_10min() + u": "_qs
           + l.weld_work() + u" "_qs + core::toFixed(work, 1) + u" dk / "_qs + l.weld_rest() + u" "_qs
           + core::toFixed(rest, 1) + u" dk"_qs;
}

QString WeldingFillerGuideScreen::smawRangeLine() const
{
    return rangeLine(AppLocalizations::of(), smawRange(m_smawElectrode, m_smawDia));
}

QString WeldingFillerGuideScreen::tigRangeLine() const
{
    return rangeLine(AppLocalizations::of(), tigRange(m_useAc, m_tungstenDia));
}

void WeldingFillerGuideScreen::refreshMachine()
{
    if (!m_dutyResult)
        return;
    ui::showResultLines(m_dutyResult, dutyLines());
    m_smawRange->setText(smawRangeLine());
    m_tigRange->setText(tigRangeLine());
}
