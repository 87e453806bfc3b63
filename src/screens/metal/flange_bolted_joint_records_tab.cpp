#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen_parts.h"

#include "core/release_later.h"
#include "l10n/localization_controller.h"
#include "platform/store/preferences.h"
#include "platform/share_service.h"
#include "screens/report_words.h"
#include "screens/saved_lists.h"
#include "ui/page/action_row.h"
#include "ui/layout/growing_rows.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/progress_indicator.h"
#include "ui/kernel/style.h"
#include "ui/frame/tab_bar.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

bool isEnglish()
{
    return localizationController().locale().languageCode == u"en";
}

constexpr int kRecordsPerTurn = 400;

// Before a stored value that could not be read is replaced, it is kept as it was under a copy's
// key (earlier copies stay beside it), written with the records or before them. Returns whether
// a value was kept aside so.
bool storeRecords(flange::RecordList &list)
{
    platform::Preferences &store = platform::preferences();
    const bool keptAside = std::exchange(list.unreadable, false);
    if (keptAside)
        platform::keepUnreadableCopy(store, platform::PrefKey::FlangeRecords);
    store.setStringFrom(platform::PrefKey::FlangeRecords, flange::recordsWriter(list));
    return keptAside;
}

} // namespace

// Records a closed page saved while its stored records were read: the rest is read a batch a
// turn of the event loop after the page, the records put first and the list written.
void FlangeBoltedJointIntegrityScreen::handOnSavedRecords(std::unique_ptr<flange::RecordReader> reader,
                                                          std::vector<BjiRecord> saved)
{
    // Shared, as the calls are copied.
    const auto rest = std::make_shared<std::unique_ptr<flange::RecordReader>>(std::move(reader));
    const auto records = std::make_shared<std::vector<BjiRecord>>(std::move(saved)); // oldest first
    saved_lists::handOn(
        platform::PrefKey::FlangeRecords,
        [rest] {
            if (!*rest) {
                const platform::Preferences &store = platform::preferences();
                const platform::PrefKey key = platform::PrefKey::FlangeRecords;
                *rest = std::make_unique<flange::RecordReader>(store.getString(key), store.contains(key));
            }
            return (*rest)->read(kRecordsPerTurn);
        },
        [rest, records] {
            // Where the list turns out damaged, the records read before the damage are written
            // with the new ones (the list itself kept aside): the page that would have shown it
            // has gone.
            flange::RecordList list = (*rest)->take(true);
            flange::releaseReader(std::move(*rest));
            for (const BjiRecord &record : *records)
                list.prepend(record);
            const bool keptAside = storeRecords(list);
            // Freeing 100,000s of records would be a long step.
            flange::releaseRecords(std::move(list));
            return keptAside;
        },
        [] { return AppLocalizations::of().flange_bji_snack_record_added(); });
}

void FlangeBoltedJointIntegrityScreen::afterHandedOnRecords(std::function<void()> then)
{
    saved_lists::afterHandedOn(this, platform::PrefKey::FlangeRecords, std::move(then));
}

// ---- Records -----------------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildRecords()
{
    auto *column = new QWidget;
    m_recordsColumn = pageColumn(column);
    m_recordRows = new ui::GrowingRows(m_recordsColumn, this);
    return column;
}

void FlangeBoltedJointIntegrityScreen::loadRecords()
{
    m_loading = true;
    if (!m_reader)
        startReadingRecords();
    m_reader->read(std::numeric_limits<int>::max());
    recordsRead();
}

void FlangeBoltedJointIntegrityScreen::startReadingRecords()
{
    const platform::Preferences &store = platform::preferences();
    const platform::PrefKey key = platform::PrefKey::FlangeRecords;
    m_reader = std::make_unique<flange::RecordReader>(store.getString(key), store.contains(key));
}

// A batch of records per turn of the event loop, so that a long list keeps the window answering;
// an action that needs the records meanwhile reads the rest at once (loadRecords).
void FlangeBoltedJointIntegrityScreen::readRecordsInTurns()
{
    if (!m_reader)
        startReadingRecords();
    if (m_reader->read(kRecordsPerTurn)) {
        recordsRead();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (m_reader)
            readRecordsInTurns();
    });
}

void FlangeBoltedJointIntegrityScreen::recordsRead()
{
    const bool saved = takeReadRecords();
    m_unreadableToTell = m_records.unreadable && !m_unreadableTold;
    rebuildRecords();
    tellUnreadable();
    if (saved) {
        saveRecords();
        saved_lists::whenSaved(this, platform::PrefKey::FlangeRecords,
                               [this] { snack(AppLocalizations::of().flange_bji_snack_record_added()); });
    }
}

void FlangeBoltedJointIntegrityScreen::tellUnreadable()
{
    if (!m_unreadableToTell || m_tabs->currentIndex() != RecordsTab)
        return;
    m_unreadableToTell = false;
    m_unreadableTold = true;
    saved_lists::tellUnreadable(this);
}

bool FlangeBoltedJointIntegrityScreen::takeReadRecords()
{
    // A damaged list shows the records read before the damage, as a write handed on keeps them.
    flange::releaseRecords(std::exchange(m_records, m_reader->take(true)));
    m_reader.reset();
    m_loading = false;
    const std::vector<BjiRecord> saved = std::exchange(m_savedDuringRead, {});
    for (const BjiRecord &record : saved)
        m_records.prepend(record);
    return !saved.empty();
}

void FlangeBoltedJointIntegrityScreen::saveRecords()
{
    storeRecords(m_records);
}

void FlangeBoltedJointIntegrityScreen::deleteRecord(const QString &id)
{
    if (m_loading)
        loadRecords();
    m_records.removeId(id);
    rebuildRecords();
    saveRecords();
    saved_lists::whenSaved(this, platform::PrefKey::FlangeRecords, [this] { snack(AppLocalizations::of().flange_bji_snack_record_deleted()); });
}

void FlangeBoltedJointIntegrityScreen::shareJson(const BjiRecord &record)
{
    const platform::ShareResult result = platform::shareService().shareText(flange::shareJsonText(record));
    if (result.status == platform::ShareResult::Status::Failed)
        snack(AppLocalizations::of().flange_bji_snack_share_error_prefix() + u' ' + report_words::reason(result.failure));
    else if (result.shared() && !result.path.isEmpty())
        snack(report_words::outcome({platform::ReportOutcome::Kind::Saved, {}, result.path}));
}

void FlangeBoltedJointIntegrityScreen::rebuildRecords()
{
    // The records tab shows them once it is built.
    if (!m_recordsColumn)
        return;
    // Cards that were open stay open.
    QSet<QString> open;
    for (int i = 0; i < m_recordTiles.size(); ++i)
        if (m_recordTiles[i]->isExpanded())
            open.insert(m_recordTiles[i]->property("recordId").toString());
    m_recordTiles.clear();
    const AppLocalizations &l = AppLocalizations::of();
    if (m_loading || m_records.entries.empty()) {
        // A stretch either side of the one widget.
        m_recordRows->reset(0, {});
        QWidget *shown = nullptr;
        if (m_loading) {
            shown = new ui::ProgressIndicator;
        } else {
            QLabel *empty = ui::plainLabel();
            empty->setAlignment(Qt::AlignCenter);
            empty->setText(l.flange_bji_records_empty());
            shown = empty;
        }
        m_recordsColumn->insertStretch(0, 1);
        m_recordsColumn->insertWidget(1, shown, 0, m_loading ? Qt::AlignCenter : Qt::Alignment());
        return;
    }
    // The disclaimer, a card per record and the note, made as they scroll into view.
    m_recordRows->reset(int(m_records.entries.size()) + 2, [this, open](int index) -> QWidgetList {
        const AppLocalizations &l = AppLocalizations::of();
        if (index == 0)
            return {disclaimerCard(false)};
        if (index > int(m_records.entries.size())) {
            QLabel *note = ui::mutedLabel();
            note->setText(l.flange_bji_records_note());
            return {note};
        }
        const BjiRecord &record = m_records.entries[std::size_t(index - 1)].record;
        QWidget *card = recordCard(record, l);
        m_recordTiles.last()->setProperty("recordId", record.id);
        m_recordTiles.last()->setExpanded(open.contains(record.id));
        return {card};
    });
}

// A record put first: its card alone comes in under the disclaimer, the others staying.
void FlangeBoltedJointIntegrityScreen::showNewFirstRecord()
{
    if (!m_recordsColumn || m_loading || m_records.entries.size() < 2
        || m_recordRows->count() != int(m_records.entries.size()) + 1) {
        rebuildRecords();
        return;
    }
    const qsizetype tiles = m_recordTiles.size();
    m_recordRows->insert(1);
    // Its tile is listed first, as its card is.
    if (m_recordTiles.size() > tiles)
        m_recordTiles.move(m_recordTiles.size() - 1, 0);
}

QWidget *FlangeBoltedJointIntegrityScreen::recordCard(const BjiRecord &r, const AppLocalizations &l)
{
    auto *card = new ui::Card;
    card->setRadius(14);
    card->setPadding(0, 4, 0, 4);
    auto *tile = new ui::ExpansionTile;
    setTileTitleWeight(tile, QFont::Black);
    const auto orDash = [](const QString &s) { return s.isEmpty() ? u"-"_qs : s; };
    tile->setTitle(r.tag.isEmpty() ? orDash(r.location) + u" / "_qs + orDash(r.line) : r.tag);
    tile->setSubtitle(flange::formatDateTime(r.createdAtIso, isEnglish()) + u"  \u2022  "_qs
                      + l.flange_bji_record_checklist(QString::number(r.checkedCount()),
                                                      QString::number(r.checklistCount()))
                      + u"  \u2022  "_qs + l.flange_bji_field_result() + u": "_qs + orDash(r.result));
    card->contentLayout()->addWidget(tile);
    m_recordTiles.append(tile);
    // The details are made when the card first opens: a long list has thousands of closed ones.
    const auto fill = [this, tile, r] {
        if (tile->property("filled").toBool())
            return;
        tile->setProperty("filled", true);
        fillRecordCard(tile, r, AppLocalizations::of());
        // Shown with the open card, not at the next turn.
        const std::function<void(QLayout *)> show = [&show](QLayout *layout) {
            for (int i = 0; i < layout->count(); ++i) {
                if (QWidget *w = layout->itemAt(i)->widget())
                    w->show();
                else if (QLayout *inner = layout->itemAt(i)->layout())
                    show(inner);
            }
        };
        show(tile->contentLayout());
    };
    connect(tile, &ui::ExpansionTile::expandedChanged, this, [fill](bool open) {
        if (open)
            fill();
    });
    return card;
}

void FlangeBoltedJointIntegrityScreen::fillRecordCard(ui::ExpansionTile *tile, const BjiRecord &r,
                                                      const AppLocalizations &l)
{
    const auto orDash = [](const QString &s) { return s.isEmpty() ? u"-"_qs : s; };
    QVBoxLayout *content = tile->contentLayout();
    content->setContentsMargins(4, 4, 4, 12);
    content->setSpacing(6);
    const auto kv = [content](const QString &label, const QString &value) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        QLabel *k = ui::styledLabel({0, QFont::Bold, theme::colors().primary});
        k->setText(ui::breakableWords(label));
        k->setFixedWidth(120);
        auto *v = new ValueLabel(value.isEmpty() ? u"-"_qs : value);
        layout->addWidget(k, 0, Qt::AlignTop);
        layout->addWidget(v, 1);
        content->addWidget(row);
    };
    kv(l.flange_bji_field_service(), r.service);
    kv(l.flange_bji_field_flange_std(), r.flangeStd + u"  "_qs + r.size + u"  "_qs + r.rating);
    kv(l.flange_bji_field_gasket(), r.gasket);
    kv(l.flange_bji_field_bolt_grade(), r.boltGrade + u"  "_qs + l.flange_bji_field_bolt_qty() + u": "_qs + r.boltQty);
    kv(l.flange_bji_field_lube(), r.lubricant);
    kv(l.flange_bji_field_pattern() + u'/' + l.flange_bji_field_passes(),
       r.tighteningPattern + u" | "_qs + r.tighteningPasses);
    kv(l.flange_bji_field_final_torque(),
       r.finalTorqueNm ? core::toFixed(*r.finalTorqueNm, 1) + u" Nm"_qs : u"-"_qs);
    if (r.gapTopMm || r.gapRightMm || r.gapBottomMm || r.gapLeftMm)
        kv(l.flange_bji_gap_title(), gapLine(r, u"-"_qs));
    kv(l.flange_bji_field_tool_id(), orDash(r.toolId) + u" | "_qs + l.flange_bji_field_tool_cal() + u": "_qs
                                        + orDash(r.toolCalDate));
    kv(l.flange_bji_field_test_method(), r.testMethod);
    kv(l.flange_bji_field_notes(), r.notes);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    auto *pdfButton = new ui::WrapButton(ui::escapeMnemonic(l.flange_bji_btn_pdf()));
    ui::setButtonVariant(pdfButton, ui::ButtonVariant::Outlined);
    pdfButton->setIcon(ui::Icon::material(u"picture_as_pdf").toIcon(18, theme::colors().primary));
    auto *shareButton = new ui::WrapButton(ui::escapeMnemonic(l.flange_bji_btn_json_share()));
    ui::setButtonVariant(shareButton, ui::ButtonVariant::Outlined);
    shareButton->setIcon(ui::Icon::material(u"share").toIcon(18, theme::colors().primary));
    auto *deleteButton = new ui::IconButton(ui::Icon::material(u"delete_forever"), l.flange_bji_tooltip_delete());
    // The two share the row, one under the other where a word of either would not fit its half.
    auto *pair = new ui::ActionRow(ui::ActionRow::Widths::EqualWrapped, ui::ActionRow::Stacked::FullWidth);
    pair->setSpacing(4);
    pair->addButton(pdfButton);
    pair->addButton(shareButton);
    buttons->addWidget(pair, 1);
    buttons->addWidget(deleteButton, 0, Qt::AlignVCenter);
    content->addLayout(buttons);
    connect(pdfButton, &QAbstractButton::clicked, this, [this, r] { exportPdf(r); });
    connect(shareButton, &QAbstractButton::clicked, this, [this, r] { shareJson(r); });
    const QString id = r.id;
    connect(deleteButton, &QAbstractButton::clicked, this, [this, id] { deleteRecord(id); });
}
