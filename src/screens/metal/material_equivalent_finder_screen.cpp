#include "screens/metal/material_equivalent_finder_screen.h"

#include "app/localization_controller.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/metal/material_page_parts.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/chip.h"
#include "ui/flow_layout.h"
#include "ui/icon.h"
#include "ui/page_parts.h"
#include "ui/style.h"
#include "ui/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using metal::MaterialItem;
using metal::MetalFamily;

namespace {

constexpr int kMaxChips = 30;
constexpr int kMaxNotes = 6;

} // namespace

MaterialEquivalentFinderScreen::MaterialEquivalentFinderScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    // This page's bar has a Back button and no language menu.
    m_appBar->setBackButtonVisible(true);
    connect(m_appBar, &ui::AppBar::backRequested, this, &MaterialEquivalentFinderScreen::pop);

    m_stack = new QStackedWidget;
    m_progress = metal_page::progressPanel();
    m_stack->addWidget(m_progress);

    m_errorView = new metal_page::Panel(u"error"_qs, 52, theme::colors().error, true);
    connect(m_errorView->button(), &QAbstractButton::clicked, this, [this] {
        m_loading = true;
        m_errorText.clear();
        rebuild();
        reload(localizationController().locale().languageCode.toLower());
    });
    m_stack->addWidget(m_errorView);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 0);
    m_searchCtrl = new ui::TextField;
    m_searchCtrl->edit()->addAction(ui::Icon::material(u"search").toIcon(20, theme::colors().onSurfaceVariant),
                                    QLineEdit::LeadingPosition);
    connect(m_searchCtrl, &ui::TextField::textChanged, this, &MaterialEquivalentFinderScreen::onQueryChanged);
    body->addWidget(m_searchCtrl);
    body->addSpacing(12);
    m_emptyState = new metal_page::Panel(u"manage_search"_qs, 56, theme::toColor(0xFF9E9E9E), false);
    body->addWidget(m_emptyState);
    m_card = new ui::Card;
    m_card->setElevation(2);
    body->addWidget(m_card);
    body->addStretch(1);
    m_content = ui::centredScrollPage(this, column, 760);
    m_stack->addWidget(m_content);

    setPage({m_appBar}, m_stack);
    retranslate();
}

QString MaterialEquivalentFinderScreen::familyName(const AppLocalizations &l10n, MetalFamily family)
{
    switch (family) {
    case MetalFamily::carbonSteel: return l10n.eq_family_carbon();
    case MetalFamily::alloySteel: return l10n.eq_family_alloy();
    case MetalFamily::toolSteel: return l10n.eq_family_tool();
    case MetalFamily::stainless: return l10n.eq_family_stainless();
    case MetalFamily::castIron: return l10n.eq_family_castiron();
    case MetalFamily::aluminum: return l10n.eq_family_aluminum();
    case MetalFamily::copperAlloy: return l10n.eq_family_copper();
    case MetalFamily::nickelAlloy: return l10n.eq_family_nickel();
    case MetalFamily::titanium: return l10n.eq_family_titanium();
    case MetalFamily::polymer: return l10n.eq_family_polymer();
    case MetalFamily::composite: return l10n.eq_family_composite();
    case MetalFamily::zinc: return l10n.eq_family_zinc();
    case MetalFamily::refractory: return l10n.eq_family_refractory();
    case MetalFamily::precious: return l10n.eq_family_precious();
    case MetalFamily::nonMetal: return l10n.eq_family_nonmetal();
    case MetalFamily::unknown: break;
    }
    return l10n.eq_family_other();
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
    return u"ρ "_qs + core::toFixed(densityGcm3, 2).replace(u'.', u',') + u" g/cm³"_qs;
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
    m_errorView->setTitle(l10n.eq_error_title());
    m_errorView->setButtonText(l10n.eq_try_again());

    // A change of language loads that language's database and searches it again.
    const QString code = localizationController().locale().languageCode.toLower();
    if (code != m_langCode || !m_repo.db()) {
        m_langCode = code;
        reload(code);
        return;
    }
    rebuild();
}

void MaterialEquivalentFinderScreen::onQueryChanged(const QString &text)
{
    const QString query = text.trimmed();
    if (query.isEmpty()) {
        m_selected.reset();
    } else {
        const QList<MaterialItem> hits = m_repo.search(query);
        m_selected = hits.isEmpty() ? std::nullopt : std::optional<MaterialItem>(hits.first());
    }
    rebuild();
}

void MaterialEquivalentFinderScreen::reload(const QString &languageCode)
{
    m_loading = true;
    m_errorText.clear();
    m_selected.reset();
    rebuild();
    // Only the newest load counts: one that a later load overtook changes nothing, the
    // selection and the loading flag included.
    m_repo.load(languageCode, this, [this](const metal::MaterialRepo::LoadEnd &end) {
        if (!end.newest)
            return;
        if (end.error.isEmpty()) {
            const QString query = m_searchCtrl->text().trimmed();
            if (!query.isEmpty()) {
                const QList<MaterialItem> hits = m_repo.search(query);
                m_selected = hits.isEmpty() ? std::nullopt : std::optional<MaterialItem>(hits.first());
            }
        }
        m_errorText = end.error;
        m_loading = false;
        rebuild();
    });
}

void MaterialEquivalentFinderScreen::rebuild()
{
    if (m_loading)
        m_stack->setCurrentWidget(m_progress);
    else if (!m_errorText.isEmpty()) {
        m_errorView->setMessage(m_errorText);
        m_stack->setCurrentWidget(m_errorView);
    } else
        m_stack->setCurrentWidget(m_content);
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

    QLabel *name = metal_page::heading(20);
    name->setText(material.name());
    column->addWidget(name);

    auto *facts = new ui::FlowLayout(nullptr, 8, 8);
    ui::Chip *family = metal_page::infoChip(u"category"_qs);
    family->setLabel(familyName(l10n, material.family()));
    facts->addWidget(family);
    if (material.densityGcm3() > 0) {
        ui::Chip *density = metal_page::infoChip(u"water_drop"_qs);
        density->setLabel(densityText(material.densityGcm3()));
        facts->addWidget(density);
    }
    ui::Chip *magnetic = metal_page::infoChip(u"electrical_services"_qs);
    magnetic->setLabel(material.magnetic() ? l10n.eq_magnetic_yes() : l10n.eq_magnetic_no());
    facts->addWidget(magnetic);
    column->addLayout(facts);

    QLabel *equivalentsHeading = metal_page::heading(16);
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
        QLabel *notesHeading = metal_page::heading(16);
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
