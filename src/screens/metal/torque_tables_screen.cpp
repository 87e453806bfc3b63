/*
 * Shows each torque table on its own tab, with a header block above a scrolling grid. The screen
 * adds an empty tab and a lazy page per table; the page's builder makes the view, fills in its
 * texts and records it in m_views under the tab's index. From then on the screen's retranslate()
 * reaches that view as well. Tabs, pages, m_views and torque::tables() share one index, so their
 * order must stay the same.
 */
#include "screens/metal/torque_tables_screen.h"

#include "l10n/app_localizations.h"
#include "screens/metal/torque_tables.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/layout/lazy_pages.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

// One table with its header block: title, subtitle and the note on the pass torques.
class TorqueTableView : public QWidget
{
public:
    // Builds the widgets and fills the number rows, but leaves the translated texts empty: the
    // creator must call retranslate() afterwards. The table is held by reference and must outlive
    // the view.
    explicit TorqueTableView(const torque::TorqueTable &table, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_table(table)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        m_header = new ui::Card;
        m_header->setRadius(0);
        m_header->setElevation(2);
        m_title = ui::plainLabel();
        m_subtitle = ui::plainLabel();
        m_note = ui::plainLabel();
        ui::setTextColor(m_note, theme::toColor(0xFF757575));
        QFont noteFont = m_note->font();
        // Never under the smallest type.
        noteFont.setPixelSize(theme::metrics::smallestTextSize);
        m_note->setFont(noteFont);
        m_header->contentLayout()->setSpacing(0);
        m_header->contentLayout()->addWidget(m_title);
        m_header->contentLayout()->addSpacing(4);
        m_header->contentLayout()->addWidget(m_subtitle);
        m_header->contentLayout()->addSpacing(6);
        m_header->contentLayout()->addWidget(m_note);
        layout->addWidget(m_header);
        layout->addWidget(ui::divider());

        m_grid = new ui::DataTable;
        // Column 0 holds the stud size and keeps its default alignment; the five torque columns
        // line up at the trailing edge.
        for (int c = 1; c < 6; ++c)
            m_grid->setColumnAlignment(c, Qt::AlignTrailing);
        QColor tint = theme::colors().primary;
        tint.setAlphaF(0.08f);
        m_grid->setHeaderRowColor(tint);
        // The cells hold sizes and numbers with no translated words, so they are set once here and
        // retranslate() replaces just the header.
        std::vector<QStringList> rows;
        for (const torque::TorqueRow &row : m_table.rows)
            rows.push_back(torque::rowCells(row));
        m_grid->setRows(rows);

        auto *inner = new QWidget;
        m_innerLayout = new QVBoxLayout(inner);
        m_innerLayout->addWidget(m_grid);
        // The stretch takes up spare height, so a short table stays at the top of the page.
        m_innerLayout->addStretch(1);
        m_scroll = ui::scrollPage(this, inner);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Wider than the tab, the table scrolls sideways with the page, its bar in view.
        m_grid->scrollWithPage(m_scroll);
        layout->addWidget(m_scroll, 1);
        // Sets the wide sizes at once. resizeEvent() acts on a change of m_compact alone, so a
        // view that starts wide would otherwise get no sizes.
        applySizes(false);
    }

    ui::DataTable *table() const { return m_grid; }

    void retranslate()
    {
        // The table stores pointers to member functions; each is called on the current
        // localizations object to get the text in the active language.
        const AppLocalizations &l10n = AppLocalizations::of();
        m_title->setText((l10n.*m_table.title)());
        // Read back from the label, so the title must be set before the two accessible names.
        m_grid->setAccessibleName(m_title->text());
        // The page scrolls the table sideways: a Tab stop named by it.
        m_scroll->setAccessibleName(m_title->text());
        m_subtitle->setText((l10n.*m_table.subtitle)());
        m_note->setText(l10n.torque_msg_6());
        m_grid->setHeader({l10n.torque_msg_7(), l10n.torque_msg_8(), l10n.torque_msg_9(), l10n.torque_msg_10(),
                           l10n.torque_msg_11(), l10n.torque_msg_12()});
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // A width of 599 is compact, 600 is not.
        const bool compact = event->size().width() < 600;
        // Fonts and spacings are set again just when the width crosses the limit, not on every
        // step of a resize.
        if (compact != m_compact)
            applySizes(compact);
        QWidget::resizeEvent(event);
    }

private:
    void applySizes(bool compact)
    {
        m_compact = compact;
        // Both fonts start from the view's own font, so switching back and forth does not build on
        // earlier changes.
        QFont title = font();
        title.setPixelSize(compact ? 14 : 16);
        title.setBold(true);
        m_title->setFont(title);
        QFont subtitle = font();
        subtitle.setPixelSize(theme::metrics::smallestTextSize);
        m_subtitle->setFont(subtitle);
        const int inset = compact ? 8 : 12;
        m_header->setPadding(inset);
        const int around = compact ? 4 : 8;
        m_innerLayout->setContentsMargins(around, around, around, around);
        m_grid->setTextPixelSize(compact ? theme::metrics::smallestTextSize : 13);
        m_grid->setColumnSpacing(compact ? 10 : 20);
        m_grid->setRowSpacing(compact ? 18 : 24);
        m_grid->setHeaderRowHeight(compact ? 36 : 48);
    }

    // Refers to an element of the static list in torque::tables().
    const torque::TorqueTable &m_table;
    ui::Card *m_header = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_note = nullptr;
    ui::DataTable *m_grid = nullptr;
    QVBoxLayout *m_innerLayout = nullptr;
    QScrollArea *m_scroll = nullptr;
    bool m_compact = false;
};

TorqueTablesScreen::TorqueTablesScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tabs(new ui::TabBar(this))
    , m_pages(new ui::LazyPages(this))
{
    setUpAppBar(m_appBar);
    m_tabs->setScrollable(true);
    for (const torque::TorqueTable &table : torque::tables()) {
        m_tabs->addTab(QString());
        // Taken before the append, so it equals the slot that the next line adds.
        const int index = int(m_views.size());
        m_views.append(nullptr);
        // Runs later, when the page is first needed. The index is captured by value because the
        // loop variable is gone by then; the table reference stays valid because the list is
        // static.
        m_pages->addLazyPage([this, index, &table](QWidget *holder) {
            auto *view = new TorqueTableView(table, holder);
            // A view built after the screen's last retranslate() has no texts yet, so it gets them
            // here.
            view->retranslate();
            m_views[index] = view;
            return view;
        });
    }
    connect(m_tabs, &ui::TabBar::currentChanged, m_pages, &ui::LazyPages::showPage);
    ui::swipeBetweenTabs(m_pages, m_tabs);
    setPage({m_appBar, m_tabs}, m_pages);
    retranslate();
}

ui::DataTable *TorqueTablesScreen::table(int tab) const
{
    // An index outside the tabs gives null, which callers must expect.
    if (tab < 0 || tab >= m_views.size())
        return nullptr;
    // Asking for the page makes the builder run if it has not, which fills m_views[tab]. Without
    // this call the next line would dereference null for a tab not yet opened.
    m_pages->page(tab);
    return m_views[tab]->table();
}

void TorqueTablesScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.torque_msg_1());
    for (int i = 0; i < m_views.size(); ++i) {
        m_tabs->setTabText(i, (l10n.*torque::tables()[std::size_t(i)].tab)());
        // Tabs not opened yet have no view; the page builder sets their texts when it makes one.
        if (m_views[i])
            m_views[i]->retranslate();
    }
}
