/*
 * Shows the formula cards as a searchable list, opens a card as a page of its own, and lists the
 * favourites on a third page. The list page owns the favourite ids. The other two pages get a
 * callback into its toggleFav, and the favourites page also reads the list through a pointer, so
 * the list page must outlive both. Rows, dividers and items are matched by index, which holds
 * because the catalogue order is the same in every language. Each constructor builds its widgets
 * first and calls retranslate last, since that fills in texts on widgets that must already exist.
 */
#include "screens/electric/electric_formulas_screen.h"

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/formula_renderer.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/layout/card.h"
#include "ui/page/expansion_tile.h"
#include "ui/kernel/first_paint.h"
#include "ui/controls/icon_button.h"
#include "ui/text/line_height.h"
#include "ui/page/list_tile.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/fields/search_icon.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Cards made with the page: more than a tall window shows.
constexpr int kFirstRows = 20;

// A typeset formula line.
class FormulaView : public QWidget
{
public:
    explicit FormulaView(std::unique_ptr<platform::Formula> formula) : m_formula(std::move(formula))
    {
        // The formula is painted, not held as label text, so the plain-text form is what a screen
        // reader gets.
        setAccessibleName(m_formula->plainText());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // The extra 2 by 8 pixels are the margins paintEvent leaves: 1 at each side, 4 above and 4
    // below. Change both together.
    QSize sizeHint() const override { return (m_formula->size() + QSizeF(2, 8)).toSize(); }
    // A minimum width of 0 keeps a long formula from forcing the page wider; the height is never
    // given up.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Right-to-left pages set the formula against the right edge: in a widget 300 wide, a
        // formula 120 wide starts at 179 and ends 1 pixel short of the edge.
        const qreal x = layoutDirection() == Qt::RightToLeft ? width() - m_formula->size().width() - 1 : 1;
        m_formula->paint(p, QPointF(x, 4), palette().color(QPalette::WindowText));
    }

private:
    std::unique_ptr<platform::Formula> m_formula;
};

// One line of a section: typeset when it is a formula line the renderer takes, otherwise the
// stored text as it is, selectable, in a monospace face.
QWidget *lineWidget(const QString &line)
{
    if (formulas::isLatexLine(line)) {
        QFont font = theme::bodyFont();
        font.setPixelSize(16);
        // A null result means the renderer did not take the formula. The line then falls through
        // to the label below and shows with its "$" signs still on.
        if (auto formula = platform::formulaRenderer().layout(formulas::stripLatexDelimiters(line), font))
            return new FormulaView(std::move(formula));
    }
    QLabel *label = ui::resultLabel();
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(14);
    label->setFont(mono);
    ui::setLineHeight(label, 1.35);
    label->setText(line);
    // Column alignment of the tables reads left to right in every language.
    label->setLayoutDirection(Qt::LeftToRight);
    // AlignAbsolute keeps Left meaning the left side, where Qt would otherwise mirror it for a
    // right-to-left layout.
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    return label;
}

ui::IconButton *heartButton()
{
    return new ui::IconButton(ui::Icon::material(u"favorite_border"));
}

void setHeart(ui::IconButton *heart, bool filled)
{
    heart->setGlyph(ui::Icon::material(filled ? u"favorite" : u"favorite_border"));
}

} // namespace

// The catalogue page.

CalcHomeScreen::CalcHomeScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_favoritesAction = new ui::IconButton(ui::Icon::material(u"favorite"));
    m_favoritesAction->setIconColor(theme::colors().onAppBar);
    connect(m_favoritesAction, &QAbstractButton::clicked, this, &CalcHomeScreen::openFavorites);
    m_appBar->addActionWidget(m_favoritesAction);
    setUpAppBar(m_appBar);

    auto *strip = new QWidget;
    strip->setObjectName(u"searchStrip"_qs);
    // A plain child widget does not paint its own background, so without this the palette colour
    // set below would not show.
    strip->setAutoFillBackground(true);
    QPalette stripPalette = strip->palette();
    // The strip continues the app bar under its title.
    stripPalette.setColor(QPalette::Window, m_appBar->backgroundColor());
    strip->setPalette(stripPalette);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(12, 6, 12, 6);
    m_searchCtrl = new ui::TextField;
    ui::addSearchIcon(m_searchCtrl->edit());
    // It shows no caption of its own: the page's title captions it ("Search", of that page).
    ui::captionBy(m_searchCtrl->edit(), {m_appBar->titleLabel()});
    // The text is kept in m_query because refresh also runs after a favourite is toggled or the
    // language changes, and must apply the same search then.
    connect(m_searchCtrl, &ui::TextField::textChanged, this, [this](const QString &text) {
        m_query = text;
        refresh();
    });
    // The field keeps to the width of the list below it.
    m_searchCtrl->setMaximumWidth(760);
    stripLayout->addStretch(1);
    // The factor 1000 against 1 and 1 gives the field nearly the whole strip until it reaches its
    // maximum. Beyond that the two stretches share the rest and centre it: a strip 1024 wide has
    // 1000 inside its margins, so 240 is left over, 120 on each side.
    stripLayout->addWidget(m_searchCtrl, 1000);
    stripLayout->addStretch(1);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 8, 0);
    m_list = new QWidget;
    auto *listLayout = new QVBoxLayout(m_list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    body->addWidget(m_list);
    m_noResults = ui::plainLabel();
    m_noResults->setAlignment(Qt::AlignCenter);
    body->addWidget(m_noResults, 1);
    body->addStretch(1);

    setPage({m_appBar, strip}, ui::centredScrollPage(this, column));
    // The items must be read before makeRows, which takes its upper bound and the row texts from
    // them.
    m_items = getCalcItems(AppLocalizations::of());
    // The first screenful of cards comes with the page, the others after its first frame.
    makeRows(kFirstRows);
    retranslate();
    // The second call adds only the rows still missing. New rows start out visible with an
    // outlined, unlabelled heart, so refresh must follow to apply the search and the favourites.
    ui::afterFirstPaint(this, [this] {
        makeRows(int(m_items.size()));
        refresh();
    });
}

void CalcHomeScreen::makeRows(int count)
{
    auto *listLayout = static_cast<QVBoxLayout *>(m_list->layout());
    // Starts after the rows already made, so repeated calls never duplicate one: with 65 items, a
    // call for 20 makes rows 0 to 19 and a later call for 65 makes 20 to 64. A count above the
    // number of items is cut to it.
    for (int i = int(m_rows.size()); i < std::min(count, int(m_items.size())); ++i) {
        Row row{new ui::ListTile, heartButton()};
        row.heart->setIconColor(theme::colors().primary);
        row.tile->setLeadingIcon(ui::Icon::material(u"bolt"), theme::colors().primary);
        row.tile->setTrailingWidget(row.heart);
        row.tile->setTitle(m_items[i].title);
        row.tile->setSubtitle(m_items[i].subtitle);
        // The handlers hold the index, not the item, so after a language change they use the newly
        // read texts.
        connect(row.tile, &QAbstractButton::clicked, this, [this, i] { openCard(i); });
        connect(row.heart, &QAbstractButton::clicked, this, [this, i] { toggleFav(m_items[i].id); });
        // Every row but the first brings a divider above it, so divider i - 1 belongs to row i.
        // refresh relies on this numbering.
        if (i > 0)
            listLayout->addWidget(ui::divider());
        listLayout->addWidget(row.tile);
        m_rows.push_back(row);
    }
}

void CalcHomeScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.elec_calc_app_title());
    m_favoritesAction->setLabel(l10n.elec_calc_favorites());
    m_searchCtrl->setHint(l10n.elec_calc_search_hint());
    // Screen readers know the field as the search of the page its title names; the hint only
    // gives examples.
    m_searchCtrl->edit()->setAccessibleName(l10n.metal_search_label());
    m_noResults->setText(l10n.elec_calc_no_results());
    m_items = getCalcItems(l10n);
    // Only rows already made are retitled; those made later take their texts from the new m_items.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        m_rows[i].tile->setTitle(m_items[i].title);
        m_rows[i].tile->setSubtitle(m_items[i].subtitle);
    }
    refresh();
}

void CalcHomeScreen::refresh()
{
    int shown = 0;
    // Finds the dividers as the direct QFrame children of the list, in the order they were added.
    // Another QFrame placed directly in m_list would shift the numbering.
    const auto dividers = m_list->findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const bool show = formulas::matches(m_items[i], m_query);
        m_rows[i].tile->setVisible(show);
        // The divider above a row shows when a row above it shows too.
        if (i > 0)
            dividers.value(i - 1)->setVisible(show && shown > 0);
        shown += show;
        const bool fav = m_favorites.contains(m_items[i].id);
        setHeart(m_rows[i].heart, fav);
        const QString label = fav ? AppLocalizations::of().elec_calc_unfavorite() : AppLocalizations::of().elec_calc_favorite();
        m_rows[i].heart->setLabel(label);
        // The label alone is the same on many rows, so the spoken name is built with the card's
        // title to tell the hearts apart.
        m_rows[i].heart->setAccessibleName(ui::itemName(label, m_items[i].title));
    }
    m_list->setVisible(shown > 0);
    m_noResults->setVisible(shown == 0);
}

QStringList CalcHomeScreen::shownIds() const
{
    QStringList ids;
    // Goes through the items, not the rows, so cards whose rows are not made yet are counted too.
    for (const CalcItem &item : m_items)
        if (formulas::matches(item, m_query))
            ids << item.id;
    return ids;
}

void CalcHomeScreen::toggleFav(const QString &id)
{
    // removeOne returns false when the id is not in the list, and only then is it added, so an id
    // is never held twice.
    if (!m_favorites.removeOne(id))
        m_favorites << id;
    refresh();
}

void CalcHomeScreen::openCard(int index)
{
    const CalcItem &item = m_items[index];
    // Declared before the page is created and alive until the function ends, so both the
    // construction and the push happen within this scope.
    const ui::PageStackScope inStack(parentWidget());
    push(new DetailScreen(item, m_favorites.contains(item.id), [this](const QString &id) { toggleFav(id); }));
}

void CalcHomeScreen::openFavorites()
{
    const ui::PageStackScope inStack(parentWidget());
    // The favourites are passed by address so that the page sees later changes; the items are
    // passed by value and keep the texts they have now.
    push(new FavoritesScreen(&m_favorites, m_items, [this](const QString &id) { toggleFav(id); }));
}

// The card page.

DetailScreen::DetailScreen(CalcItem item, bool isFavorite, ToggleFavorite onToggleFavorite, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_item(std::move(item))
    , m_isFavorite(isFavorite)
    , m_onToggleFavorite(std::move(onToggleFavorite))
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_heart = heartButton();
    m_heart->setIconColor(theme::colors().onAppBar);
    connect(m_heart, &QAbstractButton::clicked, this, [this] {
        // The owner's list and this page's own flag are flipped separately and never compared
        // afterwards. They agree only because the page was opened with the right starting value.
        m_onToggleFavorite(m_item.id);
        m_isFavorite = !m_isFavorite;
        refreshHeart();
    });
    m_share = new ui::IconButton(ui::Icon::material(u"share"));
    m_share->setIconColor(theme::colors().onAppBar);
    connect(m_share, &QAbstractButton::clicked, this,
            [this] { copyToClipboard(formulas::cardText(m_item), AppLocalizations::of().elec_calc_copied()); });
    m_appBar->addActionWidget(m_heart);
    m_appBar->addActionWidget(m_share);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 10);

    auto *summary = new ui::Card;
    summary->setRadius(14);
    auto *summaryRow = new QHBoxLayout;
    auto *summaryTexts = new QVBoxLayout;
    QLabel *main = ui::resultLabel(16, QFont::DemiBold);
    main->setText(m_item.subtitle); // always plain text
    m_summaryCaption = ui::textLabel(ui::TextRole::BodySmall);
    summaryTexts->addWidget(main);
    summaryTexts->addWidget(m_summaryCaption);
    m_copySummary = new ui::IconButton(ui::Icon::material(u"content_copy"));
    connect(m_copySummary, &QAbstractButton::clicked, this,
            [this] { copyToClipboard(m_item.subtitle, AppLocalizations::of().elec_calc_copied()); });
    summaryRow->addLayout(summaryTexts, 1);
    summaryRow->addWidget(m_copySummary, 0, Qt::AlignTop);
    summary->contentLayout()->addLayout(summaryRow);
    body->addWidget(summary);

    for (const FormulaSection &section : m_item.sections) {
        auto *card = new ui::Card;
        card->setRadius(14);
        card->setPadding(0, 4, 0, 4);
        auto *tile = new ui::ExpansionTile(section.title);
        QFont bold = tile->font();
        bold.setBold(true);
        // The title labels are found by object name; if that name changes in the tile, the loop
        // finds nothing and the titles silently lose their bold face.
        for (QLabel *l : tile->header()->findChildren<QLabel *>(u"tileTitle"_qs))
            l->setFont(bold);
        QVBoxLayout *content = tile->contentLayout();
        content->setContentsMargins(16, 0, 16, 8);
        content->setSpacing(4);
        for (const QString &line : section.lines)
            content->addWidget(lineWidget(line));
        auto *copy = new ui::WrapButton;
        copy->setIcon(ui::Icon::material(u"content_copy").toIcon(18, theme::colors().primary));
        ui::setButtonVariant(copy, ui::ButtonVariant::Text);
        // The section is captured by value, so the handler does not depend on the loop's
        // reference.
        connect(copy, &QAbstractButton::clicked, this, [this, section] {
            copyToClipboard(formulas::sectionText(section), AppLocalizations::of().elec_calc_section_copied());
        });
        content->addWidget(copy, 0, Qt::AlignTrailing);
        // Kept so that retranslate can relabel the buttons.
        m_sectionCopies << copy;
        card->contentLayout()->addWidget(tile);
        body->addWidget(card);
    }
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void DetailScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(m_item.title);
    m_share->setLabel(l10n.elec_calc_share_copy());
    m_summaryCaption->setText(l10n.elec_calc_summary_formula());
    m_copySummary->setLabel(l10n.elec_calc_copy_summary());
    for (QAbstractButton *copy : m_sectionCopies)
        copy->setText(ui::escapeMnemonic(l10n.elec_calc_section_copy()));
    refreshHeart();
}

void DetailScreen::refreshHeart()
{
    setHeart(m_heart, m_isFavorite);
    m_heart->setLabel(m_isFavorite ? AppLocalizations::of().elec_calc_unfavorite() : AppLocalizations::of().elec_calc_favorite());
}

void DetailScreen::copyToClipboard(const QString &text, const QString &confirmation)
{
    platform::clipboard().setText(text);
    ui::SnackBar::show(this, confirmation);
}

// The favourites page.

FavoritesScreen::FavoritesScreen(const QStringList *favorites, QList<CalcItem> items, ToggleFavorite onToggleFavorite,
                                 QWidget *parent)
    : ui::ToolScreen(parent)
    , m_favorites(favorites)
    , m_items(std::move(items))
    , m_onToggleFavorite(std::move(onToggleFavorite))
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 8, 0);
    auto *list = new QWidget;
    m_listLayout = new QVBoxLayout(list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    body->addWidget(list);
    m_empty = ui::plainLabel();
    m_empty->setAlignment(Qt::AlignCenter);
    body->addSpacing(24);
    body->addWidget(m_empty);
    body->addStretch(1);
    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void FavoritesScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.elec_calc_favorites());
    m_empty->setText(l10n.elec_calc_no_favorites());
    // Forces a rebuild, because the ids may be unchanged while the labels need the new language.
    refresh(true);
}

void FavoritesScreen::showEvent(QShowEvent *event)
{
    ui::ToolScreen::showEvent(event);
    // A change made on a card page opened from here shows on coming back.
    refresh();
}

QStringList FavoritesScreen::shownIds() const
{
    return m_shown;
}

void FavoritesScreen::refresh(bool relabel)
{
    QStringList shown;
    // Walking the items rather than the favourites lists them in catalogue order, not in the order
    // they were added.
    for (const CalcItem &item : m_items)
        if (m_favorites->contains(item.id))
            shown << item.id;
    m_empty->setVisible(shown.isEmpty());
    // Skips the rebuild when the same ids are already on the page, as on the first show right
    // after construction. An empty list counts as up to date without any widgets.
    if (!relabel && shown == m_shown && (m_listLayout->count() > 0 || shown.isEmpty()))
        return;
    m_shown = shown;
    while (QLayoutItem *it = m_listLayout->takeAt(0)) {
        // The rebuild can be started by a click on a remove button inside one of these tiles, so
        // the widgets are deleted only once control is back in the event loop. Deleting the layout
        // item does not delete its widget.
        if (QWidget *w = it->widget())
            w->deleteLater();
        delete it;
    }
    for (const CalcItem &item : m_items) {
        if (!shown.contains(item.id))
            continue;
        if (m_listLayout->count() > 0)
            m_listLayout->addWidget(ui::divider());
        auto *tile = new ui::ListTile;
        tile->setLeadingIcon(ui::Icon::material(u"bookmark"), theme::colors().primary);
        tile->setTitle(item.title);
        tile->setSubtitle(item.subtitle);
        auto *remove = new ui::IconButton(ui::Icon::material(u"remove_circle_outlined"));
        remove->setIconColor(theme::colors().onSurfaceVariant);
        remove->setLabel(AppLocalizations::of().elec_calc_unfavorite());
        remove->setAccessibleName(ui::itemName(remove->label(), item.title));
        tile->setTrailingWidget(remove);
        const QString id = item.id;
        connect(remove, &QAbstractButton::clicked, this, [this, id] {
            // The callback must come first: it changes the list that refresh then reads to drop
            // this tile.
            m_onToggleFavorite(id);
            refresh();
        });
        connect(tile, &QAbstractButton::clicked, this, [this, item] {
            const ui::PageStackScope inStack(parentWidget());
            // Only favourites have a tile here, so the card opens with its heart filled. Toggling
            // it there goes through the same callback, and showEvent picks up the change on
            // return.
            push(new DetailScreen(item, true, m_onToggleFavorite));
        });
        m_listLayout->addWidget(tile);
    }
}
