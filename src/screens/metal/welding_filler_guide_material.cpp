// The welding guide's material tab: the searched and filtered list of base materials, its
// rows, the details beside it or in a sheet, a material's text to copy or share, and the
// process help.
#include "screens/metal/welding_filler_guide_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/print_service.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/controls/chevron.h"
#include "ui/controls/chip.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/search_icon.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "screens/metal/welding_filler_guide_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using welding::BaseMaterial;
using welding::FillerRec;
using welding::WeldProcess;
using namespace weld_page;

namespace {

// The rows of the list made in one step (a row takes a millisecond or more): a screenful at
// first, then a few more per turn of the event loop.
constexpr int kFirstRows = 8;
constexpr int kRowBatch = 4;

// The fixed order of the process groups in the details pane and the material text.
constexpr WeldProcess kGroupOrder[] = {WeldProcess::gtaw, WeldProcess::gmaw, WeldProcess::smaw, WeldProcess::fcaw,
                                       WeldProcess::saw};

// The group headings of the material text, the same in every language.
QString textGroupLabel(WeldProcess p)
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

} // namespace

namespace weld_page {

DetailsPane::DetailsPane(const BaseMaterial &m, bool favourite, std::function<void()> toggle,
                         std::function<void()> copy, std::function<void()> share)
    : m_material(m)
    , m_rtl(localizationController().locale().languageCode == u"ar")
    , m_favourite(favourite)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(0);
    m_column->addStretch(1);

    // The pane comes a piece per turn of the event loop, the name first: each wrapped text
    // takes a millisecond or more to lay out, and the whole pane at once would be one long step.
    m_pieces.push_back([this] {
        QLabel *name = ui::resultLabel(22, QFont::Black);
        name->setText(shownDesignation(m_material.name, m_rtl));
        add(name);
        space(6);
        QLabel *group = ui::resultLabel();
        group->setText(materialGroupName(m_material.group));
        add(group);
        space(10);
    });
    m_pieces.push_back([this, toggle = std::move(toggle), copy = std::move(copy), share = std::move(share)] {
        const AppLocalizations &l = AppLocalizations::of();
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, 8, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const QString &alias : m_material.aliases) {
            ui::Chip *chip = actionChip(alias);
            chip->setFocusPolicy(Qt::NoFocus);
            // A name the material is also known by: text, not a button.
            ui::markStaticText(chip);
            flow->addWidget(chip);
        }
        m_favChip = actionChip();
        connect(m_favChip, &QPushButton::clicked, this, toggle);
        flow->addWidget(m_favChip);
        ui::Chip *copyChip = actionChip(l.weld_copy());
        connect(copyChip, &QPushButton::clicked, this, copy);
        flow->addWidget(copyChip);
        ui::Chip *shareChip = actionChip(l.weld_share());
        connect(shareChip, &QPushButton::clicked, this, share);
        flow->addWidget(shareChip);
        setFavourite(m_favourite);
        add(chips);
    });
    if (!m.cautions.isEmpty())
        m_pieces.push_back([this] {
            const AppLocalizations &l = AppLocalizations::of();
            space(12);
            ui::Card *card = ui::card(outlinedLook());
            card->setColor(theme::colors().warningContainer);
            QLabel *title = ui::resultLabel(16, QFont::Bold);
            title->setText(l.weld_warnings_title());
            card->contentLayout()->addWidget(title);
            for (const QString &caution : m_material.cautions) {
                QLabel *line = ui::resultLabel();
                line->setText(u"• "_qs + caution);
                card->contentLayout()->addSpacing(4);
                card->contentLayout()->addWidget(line);
            }
            add(card);
        });
    m_pieces.push_back([this] { space(10); });
    for (WeldProcess p : kGroupOrder)
        if (std::any_of(m.recs.begin(), m.recs.end(), [p](const FillerRec &r) { return r.process == p; }))
            m_pieces.push_back([this, p] { addGroup(p); });
    m_more.setSingleShot(true);
    m_more.setInterval(0);
    connect(&m_more, &QTimer::timeout, this, &DetailsPane::addNextPiece);
    addNextPiece();
}

void DetailsPane::add(QWidget *widget)
{
    // Before the stretch at the end.
    m_column->insertWidget(m_column->count() - 1, widget);
    widget->show();
}

void DetailsPane::space(int size)
{
    m_column->insertSpacing(m_column->count() - 1, size);
}

void DetailsPane::addGroup(WeldProcess p)
{
    const AppLocalizations &l = AppLocalizations::of();
    space(10);
    QLabel *heading = ui::resultLabel(16, QFont::Bold);
    heading->setText(processLabel(p));
    add(heading);
    space(6);
    for (const FillerRec &r : m_material.recs) {
        if (r.process != p)
            continue;
        ui::Card *card = ui::card(outlinedLook());
        QVBoxLayout *c = card->contentLayout();
        QLabel *aws = ui::resultLabel(18, QFont::Bold);
        aws->setText(shownDesignation(r.aws, m_rtl));
        c->addWidget(aws);
        if (showsGas(r)) {
            c->addSpacing(6);
            QLabel *gas = ui::resultLabel();
            gas->setText(l.weld_gas() + u": "_qs + shownDesignation(r.gas, m_rtl));
            c->addWidget(gas);
        }
        c->addSpacing(8);
        QLabel *why = ui::resultLabel();
        why->setText(r.why);
        c->addWidget(why);
        if (!r.alternatives.isEmpty()) {
            c->addSpacing(10);
            QLabel *alt = ui::resultLabel();
            alt->setText(l.weld_alternatives() + u": "_qs + shownList(r.alternatives, m_rtl));
            c->addWidget(alt);
        }
        add(card);
        space(8);
    }
}

void DetailsPane::addNextPiece()
{
    if (isComplete())
        return;
    m_pieces[m_made++]();
    // The scrolled content takes the height of the new piece now, before any frame: left to the
    // scroll area's next pass, it would be drawn squeezed into the old height meanwhile.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area)
            continue;
        QWidget *content = area->widget();
        if (content && content->isVisible() && content->layout()) {
            const int need = content->layout()->totalHeightForWidth(content->width());
            if (need > content->height())
                content->resize(content->width(), need);
            content->layout()->activate();
        }
        break;
    }
    if (!isComplete())
        m_more.start();
}

void DetailsPane::setFavourite(bool favourite)
{
    m_favourite = favourite;
    if (!m_favChip)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    m_favChip->setLabel(favourite ? l.weld_remove_fav() : l.weld_add_fav());
}

MaterialRow::MaterialRow(int index, std::function<void(int)> open, std::function<void(int)> longPress)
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

void MaterialRow::paintEvent(QPaintEvent *event)
{
    if (m_selected) {
        QPainter p(this);
        QColor tint = theme::colors().primaryContainer;
        p.fillRect(rect(), tint);
    }
    ui::ListTile::paintEvent(event);
}

} // namespace weld_page

void WeldingFillerGuideScreen::buildMaterialTab(QWidget *tab)
{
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

void WeldingFillerGuideScreen::refreshMaterialTab(Details details)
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
    if (details == Details::Later)
        m_detailsLater->start();
    else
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
    // The list takes the height of its new rows now, before any frame: left to the scroll
    // area's next pass, every row would be drawn squeezed into the old height meanwhile.
    if (QWidget *content = m_listLayout->parentWidget(); content->isVisible()) {
        const int need = m_listLayout->totalHeightForWidth(content->width());
        if (need > content->height())
            content->resize(content->width(), need);
        m_listLayout->activate();
    }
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
    m_detailsLater->stop();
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
    if (!m_listColumn)
        return;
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
                line(u"- "_qs + textGroupLabel(p));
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
    platform::shareReportText(materialText(material));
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
