#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen_parts.h"

#include "core/release_later.h"
#include "l10n/app_localizations.h"
#include "platform/store/preferences.h"
#include "screens/device_page.h"
#include "ui/frame/app_bar.h"
#include "ui/kernel/first_paint.h"
#include "ui/layout/lazy_pages.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/theme/theme.h"

#include <QTimer>

#include <utility>

namespace {

constexpr std::array<Text, 6> kTabTexts = {&AppLocalizations::flange_bji_tab_guide,     &AppLocalizations::flange_bji_tab_faults,
                               &AppLocalizations::flange_bji_tab_calc,      &AppLocalizations::flange_bji_tab_checklist,
                               &AppLocalizations::flange_bji_tab_records,   &AppLocalizations::flange_bji_tab_standards};

} // namespace

FlangeBoltedJointIntegrityScreen::FlangeBoltedJointIntegrityScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tabs(new ui::TabBar(this))
    , m_pages(new ui::LazyPages(this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);
    m_tabs->setScrollable(true);
    m_tabs->setLabelWeights(QFont::Bold, QFont::DemiBold);
    for (int i = 0; i < 6; ++i)
        m_tabs->addTab(QString());
    QColor unselected = theme::colors().onSurface;
    unselected.setAlphaF(0.7f);
    m_tabs->setColors(theme::colors().primary, unselected, theme::colors().primary);

    using Build = QWidget *(Screen::*)();
    const Build builds[] = {&Screen::buildGuide, &Screen::buildFaults, &Screen::buildCalc,
                            &Screen::buildChecklistAndForm, &Screen::buildRecords, &Screen::buildStandards};
    for (int i = 0; i < int(std::size(builds)); ++i)
        m_pages->addLazyPage([this, i, build = builds[i]](QWidget *holder) {
            QWidget *page = ui::centredScrollPage(holder, (this->*build)(), 760);
            retranslateTab(i, AppLocalizations::of());
            return page;
        });
    connect(m_tabs, &ui::TabBar::currentChanged, m_pages, &ui::LazyPages::showPage);
    connect(m_tabs, &ui::TabBar::currentChanged, this, [this] { tellUnreadable(); });
    ui::swipeBetweenTabs(m_pages, m_tabs);
    setPage({m_appBar, m_tabs}, m_pages);

    // The first tab took its texts when it was built.
    retranslateFrame(AppLocalizations::of());
    // The stored records are read once the page is on screen (a page never shown reads them at
    // once); the records tab waits for them.
    // The user's settings are read on a thread of their own: the records wait for them.
    QTimer::singleShot(0, this, [this] {
        platform::preferences().whenReady(this, [this] {
            afterHandedOnRecords([this] {
                if (!m_loading || m_reader)
                    return;
                if (isVisible())
                    ui::afterFirstPaint(this, [this] {
                        if (m_loading && !m_reader)
                            readRecordsInTurns();
                    });
                else
                    loadRecords();
            });
        });
    });
    // Records another window saves show here once they are stored: read again in turns (a read
    // under way starts again), the cards shown staying until then.
    platform::preferences().whenChangedElsewhere(this, platform::PrefKey::FlangeRecords, [this] {
        if (m_loading && !m_reader)
            return;
        m_loading = true;
        m_reader.reset();
        readRecordsInTurns();
    });
}

FlangeBoltedJointIntegrityScreen::~FlangeBoltedJointIntegrityScreen()
{
    // Records saved while the stored ones were still read are kept: they are written once the
    // rest is read, after the page.
    if (!m_savedDuringRead.empty())
        handOnSavedRecords(std::move(m_reader), std::exchange(m_savedDuringRead, {}));
    // Freeing 100,000s of records would be a long last step of the page.
    flange::releaseRecords(std::move(m_records));
    flange::releaseReader(std::move(m_reader));
}

ui::Card *FlangeBoltedJointIntegrityScreen::disclaimerCard(bool tracked)
{
    ui::Card *card = ui::card(kPageCard);
    QLabel *text = ui::styledLabel({0, QFont::DemiBold});
    text->setText(AppLocalizations::of().flange_bji_disclaimer());
    card->contentLayout()->addWidget(text);
    if (tracked)
        m_disclaimers.append(text);
    return card;
}

// ---- Frame -------------------------------------------------------------------------------------

void FlangeBoltedJointIntegrityScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame(l);
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->isBuilt(i))
            retranslateTab(i, l);
}

void FlangeBoltedJointIntegrityScreen::retranslateFrame(const AppLocalizations &l)
{
    m_appBar->setTitle(l.flange_bji_title());
    for (int i = 0; i < 6; ++i)
        m_tabs->setTabText(i, (l.*kTabTexts[std::size_t(i)])());
    for (QLabel *d : std::as_const(m_disclaimers))
        d->setText(l.flange_bji_disclaimer());
}

void FlangeBoltedJointIntegrityScreen::retranslateTab(int index, const AppLocalizations &l)
{
    switch (Tab(index)) {
    case GuideTab:
        retranslateGuide(l);
        break;
    case FaultsTab:
        retranslateFaults(l);
        break;
    case CalcTab:
        retranslateCalc(l);
        break;
    case ChecklistTab:
        retranslateForm(l);
        applyLocalizedDefaultsIfNeeded();
        break;
    case RecordsTab:
        rebuildRecords();
        break;
    case StandardsTab:
        retranslateStandards(l);
        break;
    }
}

void FlangeBoltedJointIntegrityScreen::needTab(Tab index) const
{
    m_pages->page(index);
}

ui::TextField *FlangeBoltedJointIntegrityScreen::field(Field f) const
{
    needTab(f <= KFactor ? CalcTab : ChecklistTab);
    return m_fields[std::size_t(f)];
}

QPlainTextEdit *FlangeBoltedJointIntegrityScreen::notesField() const
{
    needTab(ChecklistTab);
    return m_notes;
}

ui::Switch *FlangeBoltedJointIntegrityScreen::criticalSwitch() const
{
    needTab(ChecklistTab);
    return m_critical;
}

QCheckBox *FlangeBoltedJointIntegrityScreen::checkBox(const QString &itemId) const
{
    needTab(ChecklistTab);
    return m_checkBoxes.value(itemId);
}

const QList<ui::ExpansionTile *> &FlangeBoltedJointIntegrityScreen::groupTiles() const
{
    needTab(ChecklistTab);
    return m_groupTiles;
}

const QList<ui::ExpansionTile *> &FlangeBoltedJointIntegrityScreen::recordTiles() const
{
    needTab(RecordsTab);
    return m_recordTiles;
}
