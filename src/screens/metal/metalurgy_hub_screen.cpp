#include "screens/metal/metalurgy_hub_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/metal/material_equivalent_finder_screen.h"
#include "screens/metal/material_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/controls/chevron.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/first_paint.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/page/list_tile.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/fields/search_icon.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using metal::MaterialItem;
using metal::MetalFamily;

namespace {

constexpr int kColumnWidth = 900;
constexpr int kResultLimit = 200;
// Rows filled with a new list of results (the page, a search, Clear): more than a tall window
// shows. The rest follow after the first frame, a batch per turn of the event loop.
constexpr int kFirstRows = 12;
constexpr int kRowBatch = 8;

// The list's rows, each laid out at its whole height for the list's width. Rows added in a turn
// are laid out before the scroll area has grown the list for them: in the list's old height a box
// layout would squeeze every row above them (the tallest first, cutting their last lines) until
// the area's resize comes, and for good should it not come. Here they run on past the list's
// bottom, out of sight, and the list asks once more to be measured for the height it needs.
class RowsLayout : public QVBoxLayout
{
public:
    using QVBoxLayout::QVBoxLayout;

    void setGeometry(const QRect &rect) override
    {
        QRect room = rect;
        if (const int need = heightForWidth(rect.width()); need > rect.height()) {
            room.setHeight(need);
            // Once per height needed, so that a list its area cannot grow asks no more.
            if (need != m_asked) {
                m_asked = need;
                if (QWidget *list = parentWidget())
                    QMetaObject::invokeMethod(list, [list] { list->updateGeometry(); }, Qt::QueuedConnection);
            }
        }
        QVBoxLayout::setGeometry(room);
    }

private:
    int m_asked = -1;
};

// Holds a part of the page at most kColumnWidth wide, in the middle of the page's width.
QWidget *centred(QWidget *part)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    part->setMaximumWidth(kColumnWidth);
    row->addWidget(part, 1);
    return holder;
}

} // namespace

MetalurgyHubScreen::MetalurgyHubScreen(QWidget *parent)
    : metal_page::MaterialPage(56, parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_rowLimit(kFirstRows)
{
    setUpAppBar(m_appBar);
    // A timer, not a queued call: each batch takes a turn of its own, with the input between.
    m_growTimer = new QTimer(this);
    m_growTimer->setSingleShot(true);
    m_growTimer->setInterval(0);
    connect(m_growTimer, &QTimer::timeout, this, &MetalurgyHubScreen::growRows);
    // Refresh reloads in the language of the last check.
    connect(errorView()->button(), &QAbstractButton::clicked, this, [this] { reload(m_langCode); });

    auto *page = new QWidget;
    auto *content = new QVBoxLayout(page);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);

    auto *controls = new QWidget;
    auto *controlRows = new QVBoxLayout(controls);
    controlRows->setContentsMargins(12, 12, 12, 8);
    controlRows->setSpacing(8);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_searchCtrl = new ui::TextField;
    ui::addSearchIcon(m_searchCtrl->edit());
    connect(m_searchCtrl, &ui::TextField::textChanged, this, &MetalurgyHubScreen::rebuild);
    m_finderButton = new ui::IconButton(ui::Icon::material(u"manage_search"));
    connect(m_finderButton, &QAbstractButton::clicked, this, [this] {
        const ui::PageStackScope inStack(parentWidget());
        push(new MaterialEquivalentFinderScreen);
    });
    searchRow->addWidget(m_searchCtrl, 1);
    searchRow->addWidget(m_finderButton, 0, Qt::AlignBottom);
    controlRows->addLayout(searchRow);

    auto *familyRow = new QHBoxLayout;
    familyRow->setSpacing(8);
    m_familyDrop = new ui::DropDown;
    m_familyDrop->addItem(QString(), -1);
    for (MetalFamily family : metal::allMetalFamilies())
        m_familyDrop->addItem(QString(), int(family));
    m_familyDrop->setCurrentIndex(0);
    connect(m_familyDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const int value = m_familyDrop->currentData().toInt();
        setFamilyFilter(value < 0 ? std::nullopt : std::optional<MetalFamily>(MetalFamily(value)));
    });
    m_clearButton = new ui::IconButton(ui::Icon::material(u"clear"));
    connect(m_clearButton, &QAbstractButton::clicked, this, [this] { m_searchCtrl->setText(QString()); });
    familyRow->addWidget(m_familyDrop, 1);
    familyRow->addWidget(m_clearButton, 0, Qt::AlignVCenter);
    controlRows->addLayout(familyRow);
    content->addWidget(centred(controls));

    auto *list = new QWidget;
    m_listLayout = new RowsLayout(list);
    m_listLayout->setContentsMargins(0, 0, 0, 16);
    m_listLayout->setSpacing(0);
    m_listLayout->addStretch(1);
    m_listScroll = ui::centredScrollPage(this, list, kColumnWidth);
    content->addWidget(m_listScroll, 1);
    m_emptyView = new metal_page::Panel(u"search_off"_qs, 56, theme::toColor(0xFF9E9E9E), false);
    m_emptyView->hide();
    content->addWidget(m_emptyView, 1);

    setPage({m_appBar}, views(page));
    retranslate();
    ui::afterFirstPaint(this, [this] {
        m_painted = true;
        growRows();
    });
}

void MetalurgyHubScreen::growRows()
{
    m_growing = false;
    if (m_rowLimit >= m_results.size())
        return;
    m_rowLimit += kRowBatch;
    showRows();
}

QString MetalurgyHubScreen::familyLabel(MetalFamily family, const AppLocalizations &l10n)
{
    static constexpr metal_page::FamilyTexts texts = {
        &AppLocalizations::metal_family_carbon_steel,  &AppLocalizations::metal_family_alloy_steel,
        &AppLocalizations::metal_family_tool_steel,    &AppLocalizations::metal_family_stainless_steel,
        &AppLocalizations::metal_family_cast_iron,     &AppLocalizations::metal_family_aluminum,
        &AppLocalizations::metal_family_copper_alloy,  &AppLocalizations::metal_family_nickel_alloy,
        &AppLocalizations::metal_family_titanium,      &AppLocalizations::metal_family_polymer,
        &AppLocalizations::metal_family_composite,     &AppLocalizations::metal_family_zinc,
        &AppLocalizations::metal_family_refractory,    &AppLocalizations::metal_family_precious,
        &AppLocalizations::metal_family_non_metal,     &AppLocalizations::metal_family_other,
    };
    return metal_page::familyText(family, l10n, texts);
}

QString MetalurgyHubScreen::standardsShort(const MaterialItem &material)
{
    QStringList parts;
    const auto add = [&](const QString &key) {
        const QStringList list = material.standard(key);
        if (!list.isEmpty())
            parts << key + u':' + list.first();
    };
    for (const QString &key : {u"EN"_qs, u"AISI"_qs, u"DIN"_qs, u"ASTM"_qs, u"JIS"_qs, u"UNS"_qs})
        add(key);
    return parts.join(u" • "_qs);
}

QStringList MetalurgyHubScreen::standardsLines(const MaterialItem &material)
{
    QList<metal::StandardEntry> entries = material.standards();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const metal::StandardEntry &a, const metal::StandardEntry &b) { return a.first < b.first; });
    QStringList lines;
    for (const metal::StandardEntry &entry : entries)
        if (!entry.second.isEmpty())
            lines << entry.first + u": "_qs + entry.second.join(u", "_qs);
    return lines;
}

void MetalurgyHubScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.metal_hub_title());
    m_searchCtrl->setLabel(l10n.metal_search_label());
    m_finderButton->setLabel(l10n.metal_equivalent_finder_tooltip());
    m_clearButton->setLabel(l10n.metal_clear_tooltip());
    QStringList families{l10n.metal_all_families()};
    for (MetalFamily family : metal::allMetalFamilies())
        families << familyLabel(family, l10n);
    m_familyDrop->setItemTexts(families);
    // The page shows no label over the filter; screen readers still need its name.
    m_familyDrop->setHiddenLabel(l10n.metal_family_filter());
    errorView()->setTitle(l10n.metal_error_title());
    errorView()->setButtonText(l10n.metal_refresh());
    m_emptyView->setTitle(l10n.metal_no_match_title());
    m_emptyView->setMessage(l10n.metal_no_match_hint());
    fillDetails();
    // A change of language loads that language's database; other rebuilds load nothing.
    followLanguage();
}

void MetalurgyHubScreen::reload(const QString &languageCode)
{
    load(languageCode);
}

void MetalurgyHubScreen::setFamilyFilter(std::optional<MetalFamily> family)
{
    m_familyFilter = family;
    const QSignalBlocker block(m_familyDrop);
    m_familyDrop->setCurrentData(family ? int(*family) : -1);
    rebuild();
}

void MetalurgyHubScreen::rebuild()
{
    m_results = m_repo.search(m_searchCtrl->text().trimmed(), m_familyFilter, kResultLimit);
    m_rowLimit = kFirstRows;
    m_newResults = true;
    showState();
    showRows();
}

void MetalurgyHubScreen::showRows()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // The rows are kept and refilled, up to the limit; a divider stands above every row but the
    // first.
    const qsizetype filled = std::min<qsizetype>(m_results.size(), m_rowLimit);
    // A widget that shows lays out its parents at once: with the list's layout off meanwhile,
    // the list is laid out once for all its rows rather than once per row.
    m_listLayout->setEnabled(false);
    while (m_rows.size() < filled) {
        const int index = int(m_rows.size());
        if (index > 0) {
            QFrame *line = ui::divider();
            line->setObjectName(u"materialDivider"_qs);
            m_listLayout->insertWidget(m_listLayout->count() - 1, line);
        }
        auto *tile = new ui::ListTile;
        tile->setMaximumLines(1, 2);
        tile->setTrailingWidget(new ui::Chevron(theme::colors().onSurfaceVariant));
        connect(tile, &QAbstractButton::clicked, this, [this, index] {
            if (index < m_results.size())
                openDetails(m_results.at(index));
        });
        m_listLayout->insertWidget(m_listLayout->count() - 1, tile);
        m_rows << tile;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        ui::ListTile *tile = m_rows.at(i);
        const bool shown = i < filled;
        if (shown) {
            const MaterialItem &m = m_results.at(i);
            const QString standards = standardsShort(m);
            tile->setTitle(m.name());
            tile->setSubtitle(familyLabel(m.family(), l10n) + (standards.isEmpty() ? QString() : u" • "_qs + standards));
        }
        tile->setVisible(shown);
        // The layout holds divider, tile, divider, tile, ...: the divider of row i sits before it.
        if (i > 0)
            if (QLayoutItem *item = m_listLayout->itemAt(2 * i - 1))
                if (QWidget *line = item->widget())
                    line->setVisible(shown);
    }
    m_listLayout->setEnabled(true);
    if (m_listLayout->parentWidget()->isVisible())
        m_listLayout->activate();
    if (m_painted && !m_growing && filled < m_results.size()) {
        m_growing = true;
        // New results are drawn first; the rest follow that frame.
        if (m_newResults)
            ui::afterFirstPaint(m_listScroll, [this] { growRows(); });
        else
            m_growTimer->start();
    }
    m_newResults = false;
    m_listScroll->setVisible(!m_results.isEmpty());
    m_emptyView->setVisible(m_results.isEmpty());
    // Lay the refilled rows out now: the list, its page and the scroll area each ask in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

ui::BottomSheet *MetalurgyHubScreen::openDetails(const MaterialItem &material)
{
    if (m_sheet)
        m_sheet->dismiss();
    ui::BottomSheet *sheet = ui::BottomSheet::open(this);
    sheet->setHeightFraction(0.72);
    sheet->setDragRange(0.35, 0.92);
    sheet->setCornerRadius(18);
    m_sheet = sheet;
    m_sheetMaterial = material;
    fillDetails();
    return sheet;
}

void MetalurgyHubScreen::fillDetails()
{
    if (!m_sheet || !m_sheetMaterial)
        return;
    const AppLocalizations &l10n = AppLocalizations::of();
    const MaterialItem &material = *m_sheetMaterial;
    // The sheet's texts follow the language; the material stays as it was tapped.
    delete m_sheetBody;
    m_sheetBody = new QWidget;
    auto *column = new QVBoxLayout(m_sheetBody);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_sheet->contentLayout()->addWidget(m_sheetBody);

    auto *header = new QHBoxLayout;
    QLabel *title = ui::boldLabel(22);
    title->setText(material.name());
    ui::alignToPageSide(title);
    header->addWidget(title, 1);
    auto *close = new ui::IconButton(ui::Icon::material(u"close"), l10n.weld_close());
    connect(close, &QAbstractButton::clicked, m_sheet, &ui::BottomSheet::dismiss);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    auto *chips = new ui::FlowLayout(nullptr, 8, 8);
    chips->addWidget(ui::infoChip(u"category"_qs, familyLabel(material.family(), l10n)));
    if (material.densityGcm3() > 0)
        chips->addWidget(
            ui::infoChip(u"water_drop"_qs, l10n.metal_density_chip(core::toFixed(material.densityGcm3(), 2))));
    chips->addWidget(ui::infoChip(u"electrical_services"_qs,
                                          material.magnetic() ? l10n.metal_magnetic() : l10n.metal_non_magnetic()));
    column->addLayout(chips);

    const auto section = [column](const QString &heading, const QStringList &lines) {
        QLabel *h = ui::boldLabel(16);
        h->setText(heading);
        column->addSpacing(4);
        column->addWidget(h);
        for (const QString &line : lines) {
            QLabel *l = ui::resultLabel();
            l->setText(line);
            ui::alignToPageSide(l);
            column->addWidget(l);
        }
    };
    const QStringList standards = standardsLines(material);
    if (!standards.isEmpty())
        section(l10n.metal_standards_section(), standards);
    if (material.yieldMpa() || material.tensileMpa()) {
        QStringList lines;
        if (material.yieldMpa())
            lines << l10n.metal_yield_mpa(core::toFixed(*material.yieldMpa(), 0));
        if (material.tensileMpa())
            lines << l10n.metal_tensile_mpa(core::toFixed(*material.tensileMpa(), 0));
        section(l10n.metal_mechanical_section(), lines);
    }
    if (!material.notes().isEmpty()) {
        QStringList lines;
        for (const QString &note : material.notes().mid(0, 10))
            lines << u"• "_qs + note;
        section(l10n.metal_notes_section(), lines);
    }

    auto *finder = new ui::WrapButton(ui::escapeMnemonic(l10n.metal_equivalent_finder_button()));
    finder->setIcon(ui::Icon::material(u"search").toIcon(18, theme::colors().onPrimary));
    connect(finder, &QAbstractButton::clicked, this, [this] {
        if (m_sheet)
            m_sheet->dismiss();
        const ui::PageStackScope inStack(parentWidget());
        push(new MaterialEquivalentFinderScreen);
    });
    column->addSpacing(6);
    column->addWidget(finder, 0, Qt::AlignLeading);
}
