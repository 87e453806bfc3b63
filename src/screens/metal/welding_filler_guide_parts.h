#pragma once

// What the parts of the welding filler guide share: the width fields stand side by side from,
// the names of material groups, the looks of its cards and chips, the reading order of
// designations, and the material tab's details pane and list row.

#include "screens/metal/welding_models.h"
#include "ui/page/list_tile.h"
#include "ui/controls/switch.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLayout;
class QVBoxLayout;

namespace ui {
class Chip;
struct CardStyle;
} // namespace ui

namespace weld_page {

inline constexpr int kSideBySideFrom = 720;

// A material group's name in the current language ("weld_group_" and its code); a code the
// catalogue does not name shows as it is. Rules keep matching the code.
QString materialGroupName(const QString &code);
// A welding process's name in the current language.
QString processLabel(welding::WeldProcess p);

QLabel *dimLabel(QLabel *label);

// The look of the guide's flat, outlined cards, their items this far apart.
ui::CardStyle outlinedLook(int spacing = 0);

// An action chip: a chip that runs its action and keeps no selection.
ui::Chip *actionChip(const QString &label = {});

void clearLayout(QLayout *layout);

// A switch row for a form grid: its minimum height is the one of its text at its preferred
// width, not at the narrow width of its minimum size, which would leave a tall empty cell.
class RowSwitch : public ui::Switch
{
public:
    QSize minimumSizeHint() const override
    {
        const QSize least = ui::Switch::minimumSizeHint();
        return {least.width(), heightForWidth(sizeHint().width())};
    }
};

// "⭐ Favorites (3)", "🕘 Recents (2)".
QString listTitle(bool favourites, const QString &word, int count);

// A switch row with its subtitle in small dimmed text below it.
QWidget *switchTile(ui::Switch *toggle, QLabel **subtitle);

// Designations keep their own reading order on a right-to-left page ("254 SMO / 6Mo" keeps its
// number in front, "Ar + 18% CO₂ (M21)" its brackets): isolated while the page is Arabic.
QString shownDesignation(const QString &text, bool rightToLeft);
QString shownList(const QStringList &texts, bool rightToLeft);

// The details of one material: name, group, alias and action chips, warnings and the
// recommendations grouped by process, a piece per turn of the event loop.
class DetailsPane : public QWidget
{
public:
    DetailsPane(const welding::BaseMaterial &m, bool favourite, std::function<void()> toggle,
                std::function<void()> copy, std::function<void()> share);

    void setFavourite(bool favourite);
    const QString &materialId() const { return m_material.id; }
    // Whether every piece of the pane is shown.
    bool isComplete() const { return m_made >= m_pieces.size(); }

private:
    void add(QWidget *widget);
    void space(int size);
    void addGroup(welding::WeldProcess process);
    void addNextPiece();

    welding::BaseMaterial m_material;
    bool m_rtl;
    bool m_favourite;
    QVBoxLayout *m_column = nullptr;
    ui::Chip *m_favChip = nullptr;
    std::vector<std::function<void()>> m_pieces;
    std::size_t m_made = 0;
    QTimer m_more;
};

// A row of the material list: a tap opens the details, a long press toggles the favourite.
class MaterialRow : public ui::ListTile
{
public:
    MaterialRow(int index, std::function<void(int)> open, std::function<void(int)> longPress);

    int index() const { return m_index; }
    void setSelectedRow(bool selected)
    {
        if (m_selected != selected) {
            m_selected = selected;
            update();
        }
    }
    bool isSelectedRow() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QTimer m_hold;
    bool m_held = false;
    bool m_selected = false;
};

void markFavourite(MaterialRow *row, bool favourite);

} // namespace weld_page
