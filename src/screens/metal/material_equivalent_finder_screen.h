#pragma once

#include "screens/metal/material_page_parts.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class Chip;
class FlowLayout;
class TextField;
} // namespace ui

// Finds the material that best matches a typed code and shows its designations across the
// standards as chips; a chip searches for that designation.
class MaterialEquivalentFinderScreen : public metal_page::MaterialPage
{
    Q_OBJECT

public:
    explicit MaterialEquivalentFinderScreen(QWidget *parent = nullptr);

    // The texts in the current language; a change of language reloads the database.
    void retranslate() override;

    static QString familyName(const AppLocalizations &l10n, metal::MetalFamily family);
    // Every designation of every standard, in order, trimmed, the empty ones left out.
    static QStringList standardsFlat(const metal::MaterialItem &material);
    // Designations, aliases and the name, each once, sorted without regard to case.
    static QStringList equivalents(const metal::MaterialItem &material);
    // "ρ 7,85 g/cm³".
    static QString densityText(double densityGcm3);

    const std::optional<metal::MaterialItem> &selected() const { return m_selected; }
    ui::TextField *searchField() const { return m_searchCtrl; }
    // The equivalent chips shown now.
    QList<ui::Chip *> equivalentChips() const;

protected:
    void reload(const QString &languageCode) override;
    void rebuild() override;

private:
    void onQueryChanged(const QString &text);
    void fillCard();
    // The first material that a search for the field's trimmed text finds; none for an empty text.
    std::optional<metal::MaterialItem> bestMatch(const QString &text) const;

    std::optional<metal::MaterialItem> m_selected;

    ui::AppBar *m_appBar = nullptr;
    ui::TextField *m_searchCtrl = nullptr;
    metal_page::Panel *m_emptyState = nullptr;
    ui::Card *m_card = nullptr;
    QPointer<QWidget> m_cardBody;
    QList<ui::Chip *> m_equivalentChips;
};
