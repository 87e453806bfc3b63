#pragma once

#include "screens/electric/electric_formulas.h"
#include "ui/frame/tool_screen.h"

#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class IconButton;
class ListTile;
class TextField;
} // namespace ui

using ToggleFavorite = std::function<void(const QString &id)>;

// The electrical formula catalogue: 65 cards with a search field and favourites kept in memory
// while the page is open.
class CalcHomeScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit CalcHomeScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The ids of the favourite cards in the order they were marked.
    const QStringList &favorites() const { return m_favorites; }
    // The cards shown for the current search text, in catalogue order.
    QStringList shownIds() const;
    void toggleFav(const QString &id);

private:
    void refresh();
    // Makes the cards up to `count` that are not made yet.
    void makeRows(int count);
    void openCard(int index);
    void openFavorites();

    struct Row
    {
        ui::ListTile *tile;
        ui::IconButton *heart;
    };

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_favoritesAction = nullptr;
    ui::TextField *m_searchCtrl = nullptr;
    QWidget *m_list = nullptr;
    QLabel *m_noResults = nullptr;
    std::vector<Row> m_rows;

    QList<CalcItem> m_items;
    QString m_query;
    QStringList m_favorites;
};

// One card: the summary and its collapsible sections, with copy actions and the favourite heart.
class DetailScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    DetailScreen(CalcItem item, bool isFavorite, ToggleFavorite onToggleFavorite, QWidget *parent = nullptr);

    void retranslate() override;

    bool isFavorite() const { return m_isFavorite; }

private:
    void copyToClipboard(const QString &text, const QString &confirmation);
    void refreshHeart();

    CalcItem m_item;
    bool m_isFavorite;
    ToggleFavorite m_onToggleFavorite;
    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_heart = nullptr;
    ui::IconButton *m_share = nullptr;
    QLabel *m_summaryCaption = nullptr;
    ui::IconButton *m_copySummary = nullptr;
    QList<QAbstractButton *> m_sectionCopies;
};

// The favourite cards in catalogue order, each with a remove button.
class FavoritesScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    FavoritesScreen(const QStringList *favorites, QList<CalcItem> items, ToggleFavorite onToggleFavorite,
                    QWidget *parent = nullptr);

    void retranslate() override;

    QStringList shownIds() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Rebuilds the rows when the set changed, or always to relabel them in a new language.
    void refresh(bool relabel = false);

    const QStringList *m_favorites;
    QList<CalcItem> m_items;
    ToggleFavorite m_onToggleFavorite;
    ui::AppBar *m_appBar = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QLabel *m_empty = nullptr;
    QStringList m_shown;
};
