// The welding guide's favourites and recents: the two lists kept between runs, and the
// dialogs that list them.
#include "screens/metal/welding_filler_guide_screen.h"

#include "core/release_later.h"
#include "l10n/app_localizations.h"
#include "platform/store/preferences.h"
#include "screens/saved_lists.h"
#include "ui/controls/chevron.h"
#include "ui/overlays/dialog.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"
#include "screens/metal/welding_filler_guide_parts.h"

#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

using welding::BaseMaterial;
using namespace weld_page;

void WeldingFillerGuideScreen::pushRecent(const QString &id)
{
    platform::Preferences &store = platform::preferences();
    // A longer list (a store that came with more) keeps its size: only its oldest entry goes.
    const qsizetype limit = qMax<qsizetype>(welding::kMaxRecents, m_recents.size());
    m_recents.push(id, limit);
    if (m_recentsChip)
        m_recentsChip->setText(listTitle(false, AppLocalizations::of().weld_recents(), int(m_recents.size())));
    // The writer makes the list from the blocks: no pass over it here.
    store.setStringListFrom(platform::PrefKey::WeldRecent, m_recents.writer());
    saved_lists::whenSaved(this, platform::PrefKey::WeldRecent);
}

void WeldingFillerGuideScreen::toggleFav(const QString &id)
{
    platform::Preferences &store = platform::preferences();
    m_favs.toggle(id);
    showFavourites();
    store.setStringListFrom(platform::PrefKey::WeldFavourites, m_favs.writer());
    saved_lists::whenSaved(this, platform::PrefKey::WeldFavourites);
}

void WeldingFillerGuideScreen::showFavourites()
{
    // The rows stay (one of them may be under the pressed mouse): only their stars change.
    if (m_favsChip)
        m_favsChip->setText(listTitle(true, AppLocalizations::of().weld_favorites(), int(m_favs.size())));
    for (MaterialRow *row : m_rows)
        markFavourite(row, m_favs.contains(m_db->materials[row->index()].id));
    if (m_pane)
        m_pane->setFavourite(m_favs.contains(m_pane->materialId()));
    if (m_sheetPane)
        m_sheetPane->setFavourite(m_favs.contains(m_sheetPane->materialId()));
}

void WeldingFillerGuideScreen::takeStoredLists()
{
    // A load under way reads them as they are now (a load that has ended, its page shown at the
    // next turn, has read them).
    if (!m_db || (m_loading && !m_showLoaded->isActive()))
        return;
    platform::Preferences &store = platform::preferences();
    // A list that cannot be read leaves the page's as it is.
    const auto read = [&store](platform::PrefKey key) -> std::optional<QStringList> {
        return store.contains(key) ? store.getStringList(key) : QStringList();
    };
    if (std::optional<QStringList> favs = read(platform::PrefKey::WeldFavourites)) {
        core::releaseLater(std::exchange(m_favs, welding::SortedIds(std::move(*favs))));
        showFavourites();
    }
    if (std::optional<QStringList> recents = read(platform::PrefKey::WeldRecent)) {
        auto known = std::make_shared<QSet<QString>>();
        for (const welding::BaseMaterial &m : m_db->materials)
            known->insert(m.id);
        core::releaseLater(std::exchange(m_recents, welding::RecentIds(std::move(*recents), std::move(known))));
        m_recentsChip->setText(listTitle(false, AppLocalizations::of().weld_recents(), int(m_recents.size())));
    }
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
        // Only the recents of this database's materials: not the whole list.
        for (const QString &id : m_recents.known())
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
