#pragma once

#include "metal/data/material_repo.h"
#include "ui/tool_screen.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class AppLocalizations;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class AppBar;
class BottomSheet;
class DropDown;
class IconButton;
class ListTile;
class TextField;
} // namespace ui

namespace metal_page {
class Panel;
}

// The material browser: a search field, a family filter and the ranked list of the material
// database in the current language; a row opens the material's details sheet.
class MetalurgyHubScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit MetalurgyHubScreen(QWidget *parent = nullptr);

    // The texts in the current language; a change of language reloads the database.
    void retranslate() override;

    // The label of a family ("Other" for unknown).
    static QString familyLabel(metal::MetalFamily family, const AppLocalizations &l10n);
    // The row's short designations: "EN:…", "AISI:…", "DIN:…", "ASTM:…", "JIS:…", "UNS:…"
    // (first designation each, where present), joined by " • ".
    static QString standardsShort(const metal::MaterialItem &material);
    // The details sheet's standards lines: every standard by key, "KEY: a, b".
    static QStringList standardsLines(const metal::MaterialItem &material);

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    QString loadedLanguage() const { return m_langCode; }
    const metal::MaterialRepo &repo() const { return m_repo; }
    std::optional<metal::MetalFamily> familyFilter() const { return m_familyFilter; }
    void setFamilyFilter(std::optional<metal::MetalFamily> family);
    // The materials the list shows now, in order.
    const QList<metal::MaterialItem> &shownMaterials() const { return m_results; }
    // Opens the details sheet of a material.
    ui::BottomSheet *openDetails(const metal::MaterialItem &material);

private:
    void reload(const QString &languageCode);
    void rebuild();
    void showRows();
    void fillDetails();

    metal::MaterialRepo m_repo;
    bool m_loading = true;
    QString m_errorText;
    QString m_langCode;
    std::optional<metal::MetalFamily> m_familyFilter;
    QList<metal::MaterialItem> m_results;

    ui::AppBar *m_appBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_progress = nullptr;
    metal_page::Panel *m_errorView = nullptr;
    QWidget *m_content = nullptr;
    ui::TextField *m_searchCtrl = nullptr;
    ui::IconButton *m_finderButton = nullptr;
    ui::DropDown *m_familyDrop = nullptr;
    ui::IconButton *m_clearButton = nullptr;
    QStackedWidget *m_resultStack = nullptr;
    QScrollArea *m_listScroll = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QList<ui::ListTile *> m_rows;
    metal_page::Panel *m_emptyView = nullptr;
    QPointer<ui::BottomSheet> m_sheet;
    QPointer<QWidget> m_sheetBody;
    std::optional<metal::MaterialItem> m_sheetMaterial;
};
