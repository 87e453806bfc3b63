#include "screens/process/atex_helper_screen.h"

#include "core/decimal_text.h"
#include "core/release_later.h"
#include "core/text_cut.h"
#include "l10n/app_localizations.h"
#include "platform/store/preferences.h"
#include "screens/process/atex_helper_screen_parts.h"
#include "screens/saved_lists.h"
#include "ui/kernel/accessibility.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/growing_rows.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/lazy_pages.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

using atex::SubstancePreset;
using atex_page::shownSubstLabel;

namespace {

QString substLabel(const AppLocalizations &l, const SubstancePreset &p)
{
    if (p.id.startsWith(u"custom:")) {
        const QString name = p.customName.value_or(QString()).trimmed();
        return name.isEmpty() ? l.atex_subst_custom() : name;
    }
    static const QMap<QString, QString (AppLocalizations::*)() const> keys{
        {u"manual"_qs, &AppLocalizations::atex_subst_manual},
        {u"hydrogen"_qs, &AppLocalizations::atex_subst_hydrogen},
        {u"acetylene"_qs, &AppLocalizations::atex_subst_acetylene},
        {u"methane"_qs, &AppLocalizations::atex_subst_methane},
        {u"propane"_qs, &AppLocalizations::atex_subst_propane},
        {u"ethanol"_qs, &AppLocalizations::atex_subst_ethanol},
        {u"gasoline"_qs, &AppLocalizations::atex_subst_gasoline},
        {u"toluene"_qs, &AppLocalizations::atex_subst_toluene},
        {u"flour_dust"_qs, &AppLocalizations::atex_subst_flour_dust},
        {u"sugar_dust"_qs, &AppLocalizations::atex_subst_sugar_dust},
        {u"coal_dust"_qs, &AppLocalizations::atex_subst_coal_dust},
        {u"aluminum_dust"_qs, &AppLocalizations::atex_subst_aluminum_dust},
        {u"wood_dust"_qs, &AppLocalizations::atex_subst_wood_dust},
    };
    if (const auto it = keys.find(p.id); it != keys.end())
        return (l.*(it.value()))();
    return p.customName.value_or(p.id);
}

// A name as a drop-down entry or a card shows it: no more than a wide line holds, "…" after a
// longer one (a store may hold a name of megabytes), kept whole in the list.
constexpr int kShownNameChars = 160;

} // namespace

namespace atex_page {

QString shownSubstLabel(const AppLocalizations &l, const SubstancePreset &p)
{
    return core::cutText(substLabel(l, p), kShownNameChars);
}

} // namespace atex_page

namespace {

QString wholeDegrees(const std::optional<double> &v)
{
    return v ? core::toFixed(*v, 0) : u"-"_qs;
}

} // namespace

namespace atex_page {

// The substance manager: the page's list, shown until the first edit makes a working copy of it,
// which is handed back on Save & Close. The list is put in order (the manual entry first) and
// stays so.
class SubstanceSheet : public QWidget
{
public:
    using Save = std::function<bool(const atex::SubstanceList &)>;
    using Label = std::function<QString(const SubstancePreset &)>;

    SubstanceSheet(atex::SubstanceList items, bool inOrder, Save onSave, Label labelOf, const AppLocalizations &l)
        : m_list(std::move(items))
        , m_onSave(std::move(onSave))
        , m_labelOf(std::move(labelOf))
    {
        setObjectName(u"substanceManager"_qs);
        if (!inOrder)
            atex::sortPresets(edited());
        else if (m_list->size() >= kCopiedAhead)
            copyAhead();
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 8, 16, 16);
        layout->setSpacing(12);
        QLabel *title = ui::titleLabel(18, QFont::Black);
        title->setText(l.atex_subst_list_title());
        layout->addWidget(title);
        // Two equal columns, each as high as its wrapped label needs.
        auto *buttons = new ui::FormGrid(1);
        buttons->setSpacing(10, 10);
        auto *add = new ui::WrapButton(ui::escapeMnemonic(l.atex_btn_new_subst()));
        add->setIcon(ui::Icon::qicon(u"add", 18, Qt::white));
        auto *save = new ui::WrapButton(ui::escapeMnemonic(l.atex_btn_save_close()));
        ui::setButtonVariant(save, ui::ButtonVariant::Outlined);
        save->setIcon(ui::Icon::qicon(u"save", 18, theme::colors().primary));
        buttons->addCell(add);
        buttons->addCell(save);
        layout->addWidget(buttons);
        m_cards = new QVBoxLayout;
        m_cards->setSpacing(6);
        layout->addLayout(m_cards);
        // A long list makes its cards as the sheet scrolls to them.
        m_rows = new ui::GrowingRows(m_cards, this);
        layout->addStretch(1);
        m_texts = {l.atex_new_subst_title(), l.atex_edit_subst_title(), l.atex_subst_name(), l.atex_ait_gas(),
                   l.atex_ait_cloud(), l.atex_ait_layer()};
        connect(add, &QPushButton::clicked, this, [this] { addOrEdit(nullptr); });
        connect(save, &QPushButton::clicked, this, [this] {
            if (!m_onSave(m_list))
                return; // the page has ended
            // The page holds the list now: a later edit works on a copy of it.
            m_own.reset();
            if (m_close)
                m_close();
        });
        rebuild();
    }

    ~SubstanceSheet() override
    {
        // The last holder of a list of 100,000s frees it off this thread.
        core::releaseLater(std::move(m_own));
        core::releaseLater(std::move(m_list));
        core::releaseLater(std::move(m_ahead));
    }

    void setCloser(std::function<void()> close) { m_close = std::move(close); }

private:
    void rebuild()
    {
        m_rows->reset(int(m_list->size()), [this](int i) { return QWidgetList{card((*m_list)[size_t(i)])}; });
    }

    // A copy of a long list made on a pool thread while the sheet opens, for the first edit.
    struct Ahead
    {
        std::mutex mutex;
        std::condition_variable made;
        std::shared_ptr<std::vector<SubstancePreset>> copy;
    };
    static constexpr std::size_t kCopiedAhead = 20000;
    static constexpr std::size_t kRoom = 64;

    void copyAhead()
    {
        m_ahead = std::make_shared<Ahead>();
        QThreadPool::globalInstance()->start([ahead = m_ahead, list = m_list] {
            // Room for a new entry: its insertion moves half the list, not all of it into a new one.
            auto copy = std::make_shared<std::vector<SubstancePreset>>();
            copy->reserve(list->size() + kRoom);
            copy->assign(list->begin(), list->end());
            {
                const std::lock_guard lock(ahead->mutex);
                ahead->copy = std::move(copy);
            }
            ahead->made.notify_all();
        });
    }

    // The working copy, made at the first edit (where it was not made ahead: a long step).
    std::vector<SubstancePreset> &edited()
    {
        if (!m_own) {
            if (const std::shared_ptr<Ahead> ahead = std::exchange(m_ahead, nullptr)) {
                std::unique_lock lock(ahead->mutex);
                ahead->made.wait(lock, [&ahead] { return ahead->copy != nullptr; });
                m_own = std::move(ahead->copy);
            } else {
                m_own = std::make_shared<std::vector<SubstancePreset>>(*m_list);
            }
            core::releaseLater(std::exchange(m_list, m_own));
        }
        return *m_own;
    }

    QWidget *card(const SubstancePreset &p)
    {
        auto *card = new ui::Card;
        card->setElevation(0);
        card->setRadius(12);
        card->setPadding(10);
        card->setBorderColor(theme::colors().outlineVariant);
        auto *row = new QHBoxLayout;
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // Plain texts of a list, not results: labels of the same text measure once for all cards.
        QLabel *name = ui::styledLabel({.weight = QFont::Bold});
        name->setText(m_labelOf(p));
        QLabel *line = ui::plainLabel();
        line->setText(u"G:"_qs + wholeDegrees(p.gasAitC) + u" | C:"_qs + wholeDegrees(p.dustCloudAitC) + u" | L:"_qs
                      + wholeDegrees(p.dustLayerAitC));
        texts->addWidget(name);
        texts->addWidget(line);
        row->addLayout(texts, 1);
        // Each row's buttons say which substance they act on.
        const AppLocalizations &l10n = AppLocalizations::of();
        auto *edit = new ui::IconButton(ui::Icon::material(u"edit"), ui::itemName(l10n.atex_edit_subst_title(), name->text()));
        auto *remove = new ui::IconButton(ui::Icon::material(u"delete"), ui::itemName(l10n.part_msg_8(), name->text()));
        const bool manual = p.id == atex::kManualId;
        edit->setEnabled(!manual);
        remove->setEnabled(!manual);
        row->addWidget(edit);
        row->addWidget(remove);
        card->contentLayout()->addLayout(row);
        const QString id = p.id;
        connect(edit, &QToolButton::clicked, this, [this, id] {
            const auto it = std::find_if(m_list->begin(), m_list->end(), [&id](const SubstancePreset &s) { return s.id == id; });
            if (it != m_list->end()) {
                const SubstancePreset copy = *it;
                addOrEdit(&copy);
            }
        });
        connect(remove, &QToolButton::clicked, this, [this, id] {
            std::vector<SubstancePreset> &list = edited();
            const auto it = std::find_if(list.begin(), list.end(), [&id](const SubstancePreset &s) { return s.id == id; });
            if (it != list.end())
                list.erase(it);
            QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
        });
        return card;
    }

    void addOrEdit(const SubstancePreset *edit)
    {
        auto *dialog = new ui::Dialog(this);
        dialog->setHeadline(edit ? m_texts[1] : m_texts[0]);
        auto *column = new QWidget;
        auto *fields = new QVBoxLayout(column);
        fields->setContentsMargins(0, 0, 0, 0);
        fields->setSpacing(8);
        auto *name = new ui::TextField(m_texts[2]);
        name->setText(edit ? edit->customName.value_or(QString()) : QString());
        const auto number = [](const QString &label, const std::optional<double> &v) {
            ui::NumberField *f = ui::numberField(v ? core::toFixed(*v, 0) : QString());
            f->setLabel(label);
            return f;
        };
        ui::NumberField *gas = number(m_texts[3], edit ? edit->gasAitC : std::nullopt);
        ui::NumberField *cloud = number(m_texts[4], edit ? edit->dustCloudAitC : std::nullopt);
        ui::NumberField *layer = number(m_texts[5], edit ? edit->dustLayerAitC : std::nullopt);
        for (QWidget *w : std::initializer_list<QWidget *>{name, gas, cloud, layer})
            fields->addWidget(w);
        dialog->contentLayout()->addWidget(ui::scrollPage(dialog, column));
        dialog->addAction(u"Cancel"_qs, 0);
        dialog->addAction(u"Save"_qs, 1, true);
        const std::optional<SubstancePreset> original = edit ? std::optional<SubstancePreset>(*edit) : std::nullopt;
        connect(dialog, &ui::Dialog::answered, this, [this, original, name, gas, cloud, layer](int result) {
            if (result != 1)
                return;
            const QString trimmed = name->text().trimmed();
            if (trimmed.isEmpty())
                return;
            SubstancePreset p;
            p.id = original ? original->id : atex::newCustomId();
            if (!original || original->id.startsWith(u"custom:"))
                p.customName = trimmed;
            p.gasAitC = atex::readNumber(gas->text());
            p.dustCloudAitC = atex::readNumber(cloud->text());
            p.dustLayerAitC = atex::readNumber(layer->text());
            if (original)
                p.otherMembers = original->otherMembers;
            std::vector<SubstancePreset> &list = edited();
            if (!original) {
                // Where a stable sort would put it, after any entry of the same id.
                list.insert(std::upper_bound(list.begin(), list.end(), p, atex::presetBefore), p);
            } else {
                // The same id: the entry keeps its place.
                const auto it = std::find_if(list.begin(), list.end(), [&p](const SubstancePreset &s) { return s.id == p.id; });
                if (it != list.end())
                    *it = p;
            }
            rebuild();
        });
        dialog->openDialog();
    }

    atex::SubstanceList m_list;
    std::shared_ptr<std::vector<SubstancePreset>> m_own;
    std::shared_ptr<Ahead> m_ahead; // until the first edit
    Save m_onSave;
    Label m_labelOf;
    std::function<void()> m_close;
    QVBoxLayout *m_cards = nullptr;
    ui::GrowingRows *m_rows = nullptr;
    QStringList m_texts;
};

} // namespace atex_page

// ---- Substances ----------------------------------------------------------------------------

namespace {

// A stored list of more characters than this is read off the window thread: a list of 100,000s
// takes longer to read than a frame lasts.
constexpr qsizetype kReadApartFrom = 8 * 1024 * 1024;

} // namespace

struct AtexHelperScreen::ReadSubstances
{
    atex::StoredSubstances loaded;
    // The text to store again: the list as it would be written, where the stored one differs.
    std::optional<QString> rewrite;
};

AtexHelperScreen::ReadSubstances AtexHelperScreen::readSubstances(const std::optional<QString> &text, bool otherKind)
{
    ReadSubstances out{atex::readStoredSubstances(text), std::nullopt};
    // A value of another kind under the key is left alone, as unreadable text is.
    if (otherKind)
        out.loaded.writeBack = false;
    if (out.loaded.writeBack) {
        // A list stored as it would be written is not written again.
        QString written = atex::substancesToJson(out.loaded.presets, out.loaded.kept);
        if (!text || written != *text)
            out.rewrite = std::move(written);
    }
    return out;
}

void AtexHelperScreen::loadSubstances(bool late)
{
    platform::Preferences &store = platform::preferences();
    std::optional<QString> text = store.getString(platform::PrefKey::AtexSubstances);
    const bool otherKind = !text && store.contains(platform::PrefKey::AtexSubstances);
    if (!text || text->size() <= kReadApartFrom) {
        takeSubstances(readSubstances(text, otherKind), late);
        return;
    }
    // The list cannot be managed until it is read, so that no edit is made to a list not yet read.
    m_manageAction->setEnabled(false);
    if (!std::exchange(m_readingSubstances, true) && late)
        refresh();
    QThreadPool::globalInstance()->start([page = QPointer<AtexHelperScreen>(this), text = std::move(text), otherKind]() mutable {
        auto read = std::make_shared<ReadSubstances>(readSubstances(text, otherKind));
        core::releaseLater(std::move(text));
        QMetaObject::invokeMethod(
            qApp,
            [page = std::move(page), read]() mutable {
                if (page)
                    page->takeSubstances(std::move(*read), true);
                else
                    core::releaseLater(std::move(read));
            },
            Qt::QueuedConnection);
    });
}

void AtexHelperScreen::takeSubstances(ReadSubstances read, bool late)
{
    atex::StoredSubstances &loaded = read.loaded;
    // Stored again in the form written now: the program's own write, not the user's change, so
    // neither told nor asked about at quit (where it fails, the stored list stays as it was).
    if (read.rewrite) {
        platform::preferences().setString(platform::PrefKey::AtexSubstances, *read.rewrite);
        saved_lists::whenOwnWriteDone();
    }
    m_keptSubstances = loaded.kept;
    m_readingSubstances = false;
    m_storedUnreadable = !loaded.writeBack;
    if (m_storedUnreadable && !std::exchange(m_unreadableTold, true))
        saved_lists::tellUnreadable(this);
    // The built-ins alone come in their table order.
    m_substancesInOrder = std::is_sorted(loaded.presets.begin(), loaded.presets.end(), atex::presetBefore);
    core::releaseLater(
        std::exchange(m_substances, std::make_shared<const std::vector<SubstancePreset>>(std::move(loaded.presets))));
    if (read.rewrite)
        core::releaseLater(std::move(*read.rewrite));
    if (!substanceById(m_builderSubstId) || substanceById(m_builderSubstId)->id != m_builderSubstId)
        m_builderSubstId = atex::kManualId;
    if (!substanceById(m_parserSubstId) || substanceById(m_parserSubstId)->id != m_parserSubstId)
        m_parserSubstId = atex::kManualId;
    if (late) {
        m_manageAction->setEnabled(true);
        refresh();
    }
}

bool AtexHelperScreen::saveSubstances(atex::SubstanceList list)
{
    platform::Preferences &store = platform::preferences();
    // A stored value that could not be read is kept aside first, written with the list or before it.
    if (std::exchange(m_storedUnreadable, false))
        platform::keepUnreadableCopy(store, platform::PrefKey::AtexSubstances);
    // The text of a long list is made on the store's thread, from the list the page holds.
    return store.setStringFrom(
        platform::PrefKey::AtexSubstances,
        [list = std::move(list), kept = m_keptSubstances] { return atex::substancesToJson(*list, kept); });
}

int AtexHelperScreen::substanceIndex(const QString &id) const
{
    const std::vector<SubstancePreset> &list = *m_substances;
    if (!m_substancesInOrder) {
        const auto it = std::find_if(list.begin(), list.end(), [&id](const SubstancePreset &p) { return p.id == id; });
        return it != list.end() ? int(it - list.begin()) : -1;
    }
    const auto it = std::lower_bound(list.begin(), list.end(), SubstancePreset{id}, atex::presetBefore);
    return it != list.end() && it->id == id ? int(it - list.begin()) : -1;
}

const SubstancePreset *AtexHelperScreen::substanceById(const QString &id) const
{
    const std::vector<SubstancePreset> &list = *m_substances;
    const int i = substanceIndex(id);
    if (i >= 0)
        return &list[std::size_t(i)];
    return list.empty() ? nullptr : &list.front();
}

void AtexHelperScreen::applySubstance(const QString &id, bool builder)
{
    const SubstancePreset *p = substanceById(id);
    if (!p)
        return;
    (builder ? m_builderSubstId : m_parserSubstId) = id;
    if (!builder)
        m_pages->page(1);
    ui::NumberField *gas = builder ? m_aitGasCtrl : m_pAitGasCtrl;
    ui::NumberField *cloud = builder ? m_aitCloudCtrl : m_pAitCloudCtrl;
    ui::NumberField *layer = builder ? m_aitLayerCtrl : m_pAitLayerCtrl;
    const SubstancePreset preset = *p;
    m_refreshing = true;
    if (preset.gasAitC)
        gas->setText(core::toFixed(std::round(*preset.gasAitC), 0));
    if (preset.dustCloudAitC)
        cloud->setText(core::toFixed(std::round(*preset.dustCloudAitC), 0));
    if (preset.dustLayerAitC)
        layer->setText(core::toFixed(std::round(*preset.dustLayerAitC), 0));
    m_refreshing = false;
    refresh();
}

// The drop-down reads the list's labels as it shows them, and measures the few longest for the
// list's width: a list of 100,000s is no long step.
void AtexHelperScreen::refreshSubstanceDropDown(ui::DropDown *dd, const QString &selected)
{
    const int count = int(m_substances->size());
    const int found = substanceIndex(selected);
    const int current = found >= 0 ? found : count > 0 ? 0 : -1;
    const QSignalBlocker block(dd->combo());
    // The page's list at the time of asking: a list replaced is read no more.
    const auto preset = [this](int i) {
        return std::size_t(i) < m_substances->size() ? &(*m_substances)[std::size_t(i)] : nullptr;
    };
    dd->setItemSource(
        count,
        [preset](int i) {
            const SubstancePreset *p = preset(i);
            return p ? shownSubstLabel(AppLocalizations::of(), *p) : QString();
        },
        [preset](int i) {
            const SubstancePreset *p = preset(i);
            return p ? QVariant(p->id) : QVariant();
        },
        current,
        [this] {
            // A named custom entry shows its name, cut: the widest label is among the longest
            // names and the other entries' labels, which are counted without making the names'.
            constexpr std::size_t kCandidates = 64;
            const std::vector<SubstancePreset> &list = *m_substances;
            std::vector<std::pair<qsizetype, int>> lengths;
            lengths.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                const SubstancePreset &p = list[i];
                const bool named = p.customName && !p.customName->isEmpty() && p.id.startsWith(u"custom:");
                const qsizetype length = named ? p.customName->size() : shownSubstLabel(AppLocalizations::of(), p).size();
                lengths.emplace_back(qMin(length, qsizetype(kShownNameChars) + 1), int(i));
            }
            const auto last = lengths.begin() + qsizetype(std::min(kCandidates, lengths.size()));
            std::partial_sort(lengths.begin(), last, lengths.end(), std::greater<>());
            std::vector<int> rows;
            for (auto it = lengths.begin(); it != last; ++it)
                rows.push_back(it->second);
            return rows;
        });
    dd->setEnabled(count > 0 || m_readingSubstances);
    dd->setBusy(m_readingSubstances);
    dd->combo()->setMaxVisibleItems(12);
}

bool AtexHelperScreen::installSubstances(atex::SubstanceList edited)
{
    // The manager keeps the list in order, so that the manual entry is first where it is at all;
    // a list without it gets it.
    if (edited->empty() || edited->front().id != atex::kManualId) {
        std::vector<SubstancePreset> list = *edited;
        atex::ensureManual(list);
        atex::sortPresets(list);
        edited = std::make_shared<const std::vector<SubstancePreset>>(std::move(list));
    }
    Q_ASSERT(std::is_sorted(edited->begin(), edited->end(), atex::presetBefore));
    // The list is in use for the session whether or not the write reaches the user's settings;
    // a write that does not says why instead of "Saved.".
    saveSubstances(edited);
    // The list replaced may be the last hold on 100,000s of entries.
    core::releaseLater(std::exchange(m_substances, std::move(edited)));
    m_substancesInOrder = true;
    if (substanceIndex(m_builderSubstId) < 0)
        m_builderSubstId = atex::kManualId;
    if (substanceIndex(m_parserSubstId) < 0)
        m_parserSubstId = atex::kManualId;
    refresh();
    saved_lists::whenSaved(this, platform::PrefKey::AtexSubstances, [this] { ui::SnackBar::show(this, u"Saved."_qs); });
    return true;
}

void AtexHelperScreen::openSubstanceManager()
{
    const AppLocalizations &l = AppLocalizations::of();
    const QPointer<AtexHelperScreen> self(this);
    const AppLocalizations *catalogue = &l;
    auto *body = new atex_page::SubstanceSheet(
        m_substances, m_substancesInOrder,
        [self](const atex::SubstanceList &list) { return self && self->installSubstances(list); },
        [catalogue](const SubstancePreset &p) { return shownSubstLabel(*catalogue, p); }, l);
    ui::BottomSheet *sheet = ui::BottomSheet::open(this, body, 0.78);
    sheet->setObjectName(u"substanceSheet"_qs);
    m_substanceSheet = sheet;
    connect(sheet, &QObject::destroyed, this, [this] {
        if (std::exchange(m_substancesChangedElsewhere, false))
            loadSubstances(true);
    });
    const QPointer<ui::BottomSheet> guard(sheet);
    body->setCloser([guard] {
        if (guard)
            guard->dismiss();
    });
}
