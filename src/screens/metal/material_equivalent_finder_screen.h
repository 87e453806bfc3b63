#pragma once

#include "metal/data/material_repo.h"
#include "ui/tool_screen.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class Chip;
class FlowLayout;
class TextField;
} // namespace ui

namespace metal_page {
class Panel;
}

// Finds the material that best matches a typed code and shows its designations across the
// standards as chips; a chip searches for that designation.
class MaterialEquivalentFinderScreen : public ui::ToolScreen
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

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    QString loadedLanguage() const { return m_langCode; }
    const metal::MaterialRepo &repo() const { return m_repo; }
    const std::optional<metal::MaterialItem> &selected() const { return m_selected; }
    ui::TextField *searchField() const { return m_searchCtrl; }
    // The equivalent chips shown now.
    QList<ui::Chip *> equivalentChips() const;

private:
    void onQueryChanged(const QString &text);
    void reload(const QString &languageCode);
    void rebuild();
    void fillCard();

    metal::MaterialRepo m_repo;
    bool m_loading = true;
    QString m_errorText;
    QString m_langCode;
    std::optional<metal::MaterialItem> m_selected;

    ui::AppBar *m_appBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_progress = nullptr;
    metal_page::Panel *m_errorView = nullptr;
    QWidget *m_content = nullptr;
    ui::TextField *m_searchCtrl = nullptr;
    metal_page::Panel *m_emptyState = nullptr;
    ui::Card *m_card = nullptr;
    QPointer<QWidget> m_cardBody;
    QList<ui::Chip *> m_equivalentChips;
};
