#include "screens/metal/material_equivalent_finder_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/metal/material_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/search_icon.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using metal::MaterialItem;
using metal::MetalFamily;

namespace {

constexpr int kMaxChips = 30;
constexpr int kMaxNotes = 6;

} // namespace

MaterialEquivalentFinderScreen::MaterialEquivalentFinderScreen(QWidget *parent)
    : metal_page::MaterialPage(52, parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    // This page's bar has a Back button and no language menu.
    m_appBar->setBackButtonVisible(true);
    connect(m_appBar, &ui::AppBar::backRequested, this, &MaterialEquivalentFinderScreen::pop);
    // Try again reloads in the current language; the recorded one stays.
    connect(errorView()->button(), &QAbstractButton::clicked, this, [this] {
        m_loading = true;
        m_errorText.clear();
        rebuild();
        reload(currentLanguage());
    });

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 0);
    m_searchCtrl = new ui::TextField;
    ui::addSearchIcon(m_searchCtrl->edit());
    connect(m_searchCtrl, &ui::TextField::textChanged, this, &MaterialEquivalentFinderScreen::onQueryChanged);
    body->addWidget(m_searchCtrl);
    body->addSpacing(12);
    m_emptyState = new metal_page::Panel(u"manage_search"_qs, 56, theme::toColor(0xFF9E9E9E), false);
    body->addWidget(m_emptyState);
    m_card = new ui::Card;
    m_card->setElevation(2);
    body->addWidget(m_card);
    body->addStretch(1);

    setPage({m_appBar}, views(ui::centredScrollPage(this, column, 760)));
    retranslate();
}

QString MaterialEquivalentFinderScreen::familyName(const AppLocalizations &l10n, MetalFamily family)
{
    static constexpr metal_page::FamilyTexts texts = {
        &AppLocalizations::eq_family_carbon,     &AppLocalizations::eq_family_alloy,
        &AppLocalizations::eq_family_tool,       &AppLocalizations::eq_family_stainless,
        &AppLocalizations::eq_family_castiron,   &AppLocalizations::eq_family_aluminum,
        &AppLocalizations::eq_family_copper,     &AppLocalizations::eq_family_nickel,
        &AppLocalizations::eq_family_titanium,   &AppLocalizations::eq_family_polymer,
        &AppLocalizations::eq_family_composite,  &AppLocalizations::eq_family_zinc,
        &AppLocalizations::eq_family_refractory, &AppLocalizations::eq_family_precious,
        &AppLocalizations::eq_family_nonmetal,   &AppLocalizations::eq_family_other,
    };
    return metal_page::familyText(family, l10n, texts);
}

QStringList MaterialEquivalentFinderScreen::standardsFlat(const MaterialItem &material)
{
    QStringList out;
    for (const metal::StandardEntry &entry : material.standards())
        for (const QString &designation : entry.second) {
            const QString t = designation.trimmed();
            if (!t.isEmpty())
                out << t;
        }
    return out;
}

QStringList MaterialEquivalentFinderScreen::equivalents(const MaterialItem &material)
{
    QStringList out;
    QSet<QString> seen;
    const auto add = [&](const QString &text) {
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            out << text;
        }
    };
    for (const QString &d : standardsFlat(material))
        add(d);
    for (const QString &alias : material.aliases())
        add(alias.trimmed());
    add(material.name().trimmed());
    std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    return out;
}

QString MaterialEquivalentFinderScreen::densityText(double densityGcm3)
{
    return u"ρ "_qs + core::toFixedComma(densityGcm3, 2) + u" g/cm³"_qs;
}

QList<ui::Chip *> MaterialEquivalentFinderScreen::equivalentChips() const
{
    return m_equivalentChips;
}

void MaterialEquivalentFinderScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.eq_title());
    m_searchCtrl->setLabel(l10n.eq_search());
    m_emptyState->setTitle(l10n.eq_empty_title());
    m_emptyState->setMessage(l10n.eq_empty_hint());
    errorView()->setTitle(l10n.eq_error_title());
    errorView()->setButtonText(l10n.eq_try_again());
    // A change of language loads that language's database and searches it again.
    followLanguage();
}

std::optional<MaterialItem> MaterialEquivalentFinderScreen::bestMatch(const QString &text) const
{
    const QString query = text.trimmed();
    if (query.isEmpty())
        return std::nullopt;
    const QList<MaterialItem> hits = m_repo.search(query);
    return hits.isEmpty() ? std::nullopt : std::optional<MaterialItem>(hits.first());
}

void MaterialEquivalentFinderScreen::onQueryChanged(const QString &text)
{
    m_selected = bestMatch(text);
    rebuild();
}

void MaterialEquivalentFinderScreen::reload(const QString &languageCode)
{
    m_selected.reset();
    load(languageCode, [this] { m_selected = bestMatch(m_searchCtrl->text()); });
}

void MaterialEquivalentFinderScreen::rebuild()
{
    showState();
    m_emptyState->setVisible(!m_selected);
    m_card->setVisible(m_selected.has_value());
    fillCard();
}

void MaterialEquivalentFinderScreen::fillCard()
{
    // A chip of the old card may be the one being clicked: it goes once its click is over.
    if (m_cardBody) {
        m_cardBody->hide();
        m_cardBody->setParent(nullptr);
        m_cardBody->deleteLater();
    }
    m_equivalentChips.clear();
    if (!m_selected)
        return;
    const AppLocalizations &l10n = AppLocalizations::of();
    const MaterialItem &material = *m_selected;
    m_cardBody = new QWidget;
    auto *column = new QVBoxLayout(m_cardBody);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_card->contentLayout()->addWidget(m_cardBody);

    QLabel *name = ui::boldLabel(20);
    name->setText(material.name());
    ui::alignToPageSide(name);
    column->addWidget(name);

    auto *facts = new ui::FlowLayout(nullptr, 8, 8);
    facts->addWidget(ui::infoChip(u"category"_qs, familyName(l10n, material.family())));
    if (material.densityGcm3() > 0)
        facts->addWidget(ui::infoChip(u"water_drop"_qs, densityText(material.densityGcm3())));
    facts->addWidget(ui::infoChip(u"electrical_services"_qs,
                                          material.magnetic() ? l10n.eq_magnetic_yes() : l10n.eq_magnetic_no()));
    column->addLayout(facts);

    QLabel *equivalentsHeading = ui::boldLabel(16);
    equivalentsHeading->setText(l10n.eq_equivalents());
    column->addWidget(equivalentsHeading);
    auto *chips = new ui::FlowLayout(nullptr, 8, 8);
    for (const QString &text : equivalents(material).mid(0, kMaxChips)) {
        auto *chip = new ui::Chip(text);
        chip->setCheckable(false);
        connect(chip, &QAbstractButton::clicked, this, [this, text] {
            // Setting the text searches for it.
            m_searchCtrl->setText(text);
            m_searchCtrl->edit()->setCursorPosition(int(text.size()));
        });
        chips->addWidget(chip);
        m_equivalentChips << chip;
    }
    column->addLayout(chips);

    if (!material.notes().isEmpty()) {
        QLabel *notesHeading = ui::boldLabel(16);
        notesHeading->setText(l10n.eq_notes());
        column->addWidget(notesHeading);
        for (const QString &note : material.notes().mid(0, kMaxNotes)) {
            QLabel *line = ui::resultLabel();
            line->setText(u"• "_qs + note);
            ui::alignToPageSide(line);
            column->addWidget(line);
        }
    }

    QLabel *disclaimer = ui::plainLabel();
    QFont small = disclaimer->font();
    small.setPixelSize(12);
    disclaimer->setFont(small);
    ui::setTextColor(disclaimer, theme::toColor(0xFF616161));
    disclaimer->setText(l10n.eq_disclaimer());
    column->addWidget(disclaimer);
}
