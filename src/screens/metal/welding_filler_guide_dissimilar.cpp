// The welding guide's dissimilar tab: two materials picked and the advice for the pair.
#include "screens/metal/welding_filler_guide_screen.h"

#include "l10n/app_localizations.h"
#include "ui/kernel/accessibility.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "screens/metal/welding_filler_guide_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

using welding::BaseMaterial;
using welding::FillerRec;
using welding::WeldProcess;
using namespace weld_page;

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

void WeldingFillerGuideScreen::retranslateDissimilar()
{
    if (!m_pickA)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    m_pickA->setLabel(l.weld_material_a());
    m_pickB->setLabel(l.weld_material_b());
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
        title->setText(processLabel(r.process) + u" — "_qs + shownDesignation(r.aws, rtl));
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
