#pragma once

#include "screens/metal/material_page_parts.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class AppLocalizations;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace ui {
class AppBar;
class BottomSheet;
class DropDown;
class IconButton;
class ListTile;
class TextField;
} // namespace ui

// The material browser: a search field, a family filter and the ranked list of the material
// database in the current language; a row opens the material's details sheet.
class MetalurgyHubScreen : public metal_page::MaterialPage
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

    std::optional<metal::MetalFamily> familyFilter() const { return m_familyFilter; }
    void setFamilyFilter(std::optional<metal::MetalFamily> family);
    // The materials the list shows now, in order.
    const QList<metal::MaterialItem> &shownMaterials() const { return m_results; }
    // Opens the details sheet of a material.
    ui::BottomSheet *openDetails(const metal::MaterialItem &material);

protected:
    void reload(const QString &languageCode) override;
    void rebuild() override;

private:
    void showRows();
    // Makes the next batch of rows the list is short of.
    void growRows();
    void fillDetails();

    std::optional<metal::MetalFamily> m_familyFilter;
    QList<metal::MaterialItem> m_results;

    ui::AppBar *m_appBar = nullptr;
    ui::TextField *m_searchCtrl = nullptr;
    ui::IconButton *m_finderButton = nullptr;
    ui::DropDown *m_familyDrop = nullptr;
    ui::IconButton *m_clearButton = nullptr;
    QScrollArea *m_listScroll = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QList<ui::ListTile *> m_rows;
    // How many rows may be made now: the first screenful until the page is painted, then a batch
    // more each turn until the list has them all.
    int m_rowLimit = 0;
    // The rows are filled for a new list of results: the rest wait for its frame.
    bool m_newResults = false;
    bool m_painted = false;
    bool m_growing = false;
    QTimer *m_growTimer = nullptr;
    metal_page::Panel *m_emptyView = nullptr;
    QPointer<ui::BottomSheet> m_sheet;
    QPointer<QWidget> m_sheetBody;
    std::optional<metal::MaterialItem> m_sheetMaterial;
};
