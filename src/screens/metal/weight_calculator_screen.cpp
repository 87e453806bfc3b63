/*
 * Lets the user pick a shape, unit and material, type the dimensions and read the volume and mass
 * as they type. Each edit runs recalc(), which passes the texts to weight::recalc(), puts the
 * messages under the fields and ends in refreshResults(). Picking a shape first matches the number
 * fields to it, then rebuilds the tiles and recalculates. refreshTexts() sets what depends on the
 * chosen shape, unit or material, and retranslate() sets the other texts and then calls it. The
 * fields in m_controllers must match m_selectedShape before texts are refreshed.
 */
#include "screens/metal/weight_calculator_screen.h"

#include "core/decimal_text.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/page/expansion_tile.h"
#include "ui/text/fit_label.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/controls/segmented_button.h"
#include "ui/kernel/style.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace weight;

namespace {

constexpr int kPadding = 12;
constexpr int kTileIcon = 28;
constexpr int kFieldsFadeMs = 220;

const ui::CardStyle kSection{.padding = 14, .spacing = 10};

QString unitText(UnitSystem unit)
{
    return unit == UnitSystem::mm ? u"mm"_qs : u"inch"_qs;
}

} // namespace

// Creates the page from top to bottom with empty texts; the four calls at the end fill it.
WeightCalculatorScreen::WeightCalculatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Hub, this))
    , m_tabs(new ui::TabBar(this))
    , m_selectedShape(&shape(ShapeType::plate))
{
    setUpAppBar(m_appBar);
    ui::fitOnOneLine(m_appBar->titleLabel());
    m_appBar->setElevation(0);
    const QColor bar = m_appBar->backgroundColor();
    m_tabs->setBackgroundColor(bar);
    QColor faded = Qt::white;
    faded.setAlphaF(0.7f);
    m_tabs->setColors(Qt::white, faded, Qt::white);
    // Three tabs, in the order categoryOfTab() expects.
    for (int i = 0; i < 3; ++i)
        m_tabs->addTab(QString());
    // Connected after the tabs are added, so adding them cannot start buildShapeGrid() while
    // m_grid is still null. A tab change swaps the tiles alone; the selected shape, its fields and
    // the result stay.
    connect(m_tabs, &ui::TabBar::currentChanged, this, [this] { buildShapeGrid(); });

    auto *column = new QWidget;
    auto *body = ui::columnLayout(column, kPadding, 12);

    // Shape grid.
    auto *shapes = ui::titledCard(m_shapeHeading = ui::textLabel(ui::TextRole::TitleMedium), kSection);
    m_grid = new QGridLayout;
    m_grid->setSpacing(10);
    // Three equal columns, matching the division by 3 that places the tiles.
    for (int c = 0; c < 3; ++c)
        m_grid->setColumnStretch(c, 1);
    shapes->contentLayout()->addLayout(m_grid);
    body->addWidget(shapes);

    // Selected shape.
    auto *selected = ui::card(kSection);
    auto *selectedRow = new QHBoxLayout;
    selectedRow->setSpacing(16);
    m_selectedIcon = new QLabel;
    auto *selectedText = new QVBoxLayout;
    selectedText->setSpacing(2);
    m_selectedTitle = ui::textLabel(ui::TextRole::TitleMedium);
    m_selectedSubtitle = ui::textLabel(ui::TextRole::BodySmall);
    selectedText->addWidget(m_selectedTitle);
    selectedText->addWidget(m_selectedSubtitle);
    selectedRow->addWidget(m_selectedIcon);
    selectedRow->addLayout(selectedText, 1);
    selected->contentLayout()->addLayout(selectedRow);
    body->addWidget(selected);

    // Unit.
    auto *unit = ui::card(kSection);
    auto *unitRow = new QHBoxLayout;
    m_unitLabel = ui::plainLabel();
    m_unitButton = new ui::SegmentedButton;
    m_unitButton->addSegment(u"mm"_qs, int(UnitSystem::mm));
    m_unitButton->addSegment(u"inch"_qs, int(UnitSystem::inch));
    m_unitButton->setCurrentIndex(0);
    m_unitButton->setMinimumWidth(150);
    unitRow->addWidget(m_unitLabel, 1);
    unitRow->addWidget(m_unitButton);
    unit->contentLayout()->addLayout(unitRow);
    body->addWidget(unit);
    // Typed numbers are not converted: 100 mm becomes 100 inches on switching. That changes the
    // result, hence recalc(), and the suffix of each field, hence refreshTexts().
    connect(m_unitButton, &ui::SegmentedButton::currentIndexChanged, this, [this](int index) {
        m_unit = index == 1 ? UnitSystem::inch : UnitSystem::mm;
        recalc();
        refreshTexts();
    });

    // Dimensions.
    auto *dimensions = ui::titledCard(m_dimensionsHeading = ui::textLabel(ui::TextRole::TitleMedium), kSection);
    m_fieldsColumn = new QWidget;
    m_fieldsLayout = new QVBoxLayout(m_fieldsColumn);
    m_fieldsLayout->setContentsMargins(0, 0, 0, 0);
    m_fieldsLayout->setSpacing(10);
    dimensions->contentLayout()->addWidget(m_fieldsColumn);
    body->addWidget(dimensions);

    // Material.
    auto *material = ui::titledCard(m_materialHeading = ui::textLabel(ui::TextRole::TitleMedium), kSection);
    m_materialDrop = new ui::DropDown;
    // The items start without text; retranslate() supplies the names in the order of materials(),
    // and the position is what chooseMaterial() receives.
    for (int i = 0; i < int(materials().size()); ++i)
        m_materialDrop->addItem(QString(), i);
    m_materialDrop->setCurrentIndex(0);
    m_densityCtrl = new ui::NumberField;
    m_densityCtrl->setText(u"7850"_qs);
    material->contentLayout()->addWidget(m_materialDrop);
    material->contentLayout()->addWidget(m_densityCtrl);
    body->addWidget(material);
    // Connected after the first index and density are set. recalc() ends in refreshResults(),
    // which uses the prompt and result rows created further down.
    connect(m_materialDrop, &ui::DropDown::currentIndexChanged, this, &WeightCalculatorScreen::chooseMaterial);
    connect(m_densityCtrl, &ui::TextField::textChanged, this, &WeightCalculatorScreen::recalc);

    // Results.
    auto *results = ui::titledCard(m_resultsHeading = ui::textLabel(ui::TextRole::TitleMedium), kSection);
    m_prompt = ui::plainLabel();
    m_volumeRow = new ui::ResultRow;
    m_massRow = new ui::ResultRow;
    m_perMetreRow = new ui::ResultRow;
    results->contentLayout()->addWidget(m_prompt);
    // The prompt and the rows share one card, and refreshResults() shows either the prompt or the
    // rows.
    for (ui::ResultRow *row : {m_volumeRow, m_massRow, m_perMetreRow}) {
        row->setEmphasis(true);
        results->contentLayout()->addWidget(row);
    }
    body->addWidget(results);

    // Formula note.
    m_formula = new ui::ExpansionTile;
    m_formulaText = ui::textLabel(ui::TextRole::BodyMedium);
    m_formula->contentLayout()->addWidget(m_formulaText);
    body->addWidget(m_formula);
    body->addStretch(1);

    setPage({m_appBar, m_tabs}, ui::centredScrollPage(this, column, 760));
    // The fields must exist first, because recalc() reads them and retranslate(), through
    // refreshTexts(), uses each one without a null check. The tiles also come before
    // retranslate(), which renames them.
    syncControllersToSelectedShape();
    buildShapeGrid();
    recalc();
    retranslate();
}

// Throws away the tiles and makes new ones for the current tab, which also moves the mark to the
// selected shape.
void WeightCalculatorScreen::buildShapeGrid()
{
    // Deleting a card takes it out of the grid and deletes its icon and label with it, so the
    // label list just needs clearing.
    for (ui::Card *tile : std::as_const(m_tiles))
        delete tile;
    m_tiles.clear();
    m_tileLabels.clear();
    const AppLocalizations &l10n = AppLocalizations::of();
    const std::vector<const ShapeDef *> list = shapesByCategory(categoryOfTab(m_tabs->currentIndex()));
    const QColor primary = theme::colors().primary;
    for (int i = 0; i < int(list.size()); ++i) {
        const ShapeDef *def = list[std::size_t(i)];
        auto *tile = new ui::Card;
        tile->setClickable(true);
        tile->setElevation(0);
        tile->setRadius(12);
        tile->setPadding(6, 10, 6, 8);
        tile->setMinimumHeight(88);
        // When the selected shape belongs to another tab, no tile is marked.
        const bool marked = def->type == m_selectedShape->type;
        // Kept on the tile so that isTileMarked() can read it back without comparing colours.
        tile->setProperty("marked", marked);
        QColor tint = primary;
        tint.setAlphaF(0.06f);
        if (marked)
            tile->setColor(tint);
        tile->setBorderColor(marked ? primary : theme::toColor(0xFFDDDDDD));
        tile->setBorderWidth(marked ? 2 : 1);
        auto *icon = new QLabel;
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(ui::Icon::pixmap(def->icon, kTileIcon, marked ? primary : theme::colors().text));
        // A long name wraps onto as many lines as it needs, each as tall as its script draws.
        auto *label = new ui::WrapLabel;
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setText((l10n.*def->titleKey)());
        tile->setAccessibleName(label->text());
        tile->contentLayout()->setSpacing(4);
        tile->contentLayout()->addWidget(icon);
        tile->contentLayout()->addWidget(label);
        tile->contentLayout()->addStretch(1);
        // Fills row by row: tile 4 goes to row 1, column 1.
        m_grid->addWidget(tile, i / 3, i % 3);
        const ShapeType type = def->type;
        connect(tile, &ui::Card::clicked, this, [this, type] { selectShape(type); });
        // Both lists grow together, so one index finds a tile and its label; retranslate() relies
        // on this.
        m_tiles.append(tile);
        m_tileLabels.append(label);
    }
    // The tiles and the shape's fields are made after the rest of the page.
    ui::tabInLayoutOrder(this);
}

bool WeightCalculatorScreen::isTileMarked(int index) const
{
    // An index outside the current tab's tiles counts as not marked.
    return index >= 0 && index < m_tiles.size() && m_tiles[index]->property("marked").toBool();
}

void WeightCalculatorScreen::selectShape(ShapeType type)
{
    // Must be worked out before the pointer is replaced. Picking the same shape again does not
    // replay the fade.
    const bool changed = m_selectedShape->type != type;
    m_selectedShape = &shape(type);
    // Comes before the calls below: recalc() reads whatever fields exist, and refreshTexts()
    // expects one for each input of the new shape.
    syncControllersToSelectedShape();
    // The new shape's fields fade in.
    if (changed)
        ui::fadeIn(m_fieldsColumn, kFieldsFadeMs);
    buildShapeGrid();
    recalc();
    refreshTexts();
}

// Gives null for a key the current shape does not use.
ui::NumberField *WeightCalculatorScreen::field(const QString &key) const
{
    const auto it = m_controllers.find(key);
    return it == m_controllers.end() ? nullptr : it->second;
}

// Keeps fields whose key the new shape shares, along with their typed text. From plate to ring, L
// and W go, t stays with its value, and D and d are added empty.
void WeightCalculatorScreen::syncControllersToSelectedShape()
{
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        if (!m_selectedShape->hasInput(it->first)) {
            delete it->second;
            // erase() returns the next element; the erased iterator itself may not be advanced.
            it = m_controllers.erase(it);
        } else {
            ++it;
        }
    }
    for (const InputFieldDef &in : m_selectedShape->inputs) {
        ui::NumberField *f = field(in.key);
        if (!f) {
            f = new ui::NumberField;
            // Connected just on creation, so a field that is kept does not run recalc() twice per
            // edit.
            connect(f, &ui::TextField::textChanged, this, &WeightCalculatorScreen::recalc);
            m_controllers[in.key] = f;
        }
        // Taking each field out and appending it again gives the order of the shape's inputs.
        // Otherwise a kept t would stay above the new D and d of a ring.
        m_fieldsLayout->removeWidget(f);
        m_fieldsLayout->addWidget(f);
    }
    m_errors.clear();
}

void WeightCalculatorScreen::chooseMaterial(int index)
{
    // Ignores an index that matches no material, such as -1 for no selection.
    if (index < 0 || index >= int(materials().size()))
        return;
    m_selectedMaterial = index;
    const MaterialDef &m = materials()[std::size_t(index)];
    // The custom entry leaves the density text as it is, so the previous material's figure is the
    // starting point for editing.
    if (!m.isCustom) {
        // Without the blocker, setting the text would run recalc() through textChanged, and then
        // it would run again below.
        const QSignalBlocker block(m_densityCtrl);
        m_densityCtrl->setText(core::toFixed(m.density, 0));
    }
    recalc();
    refreshTexts();
}

// Reads everything afresh from the fields, so it can be called after any change and in any state
// of the input.
void WeightCalculatorScreen::recalc()
{
    std::map<QString, QString> texts;
    for (const auto &[key, f] : m_controllers)
        texts[key] = f->text();
    const double d = density(materials()[std::size_t(m_selectedMaterial)], m_densityCtrl->text());
    // The qualified name is needed because the member function recalc() hides the one in the
    // namespace.
    m_result = weight::recalc(*m_selectedShape, texts, m_unit, d);
    const AppLocalizations &l10n = AppLocalizations::of();
    m_errors.clear();
    for (const auto &[key, message] : m_result.errors)
        m_errors[key] = (l10n.*message)();
    // Goes through every field, not just the failing ones, so that a message disappears once its
    // value is corrected.
    for (const auto &[key, f] : m_controllers) {
        const auto it = m_errors.find(key);
        f->setErrorText(it == m_errors.end() ? QString() : it->second);
    }
    refreshResults();
}

// Draws from the stored m_result, so retranslate() can renew the row texts without calculating
// again.
void WeightCalculatorScreen::refreshResults()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const bool shown = m_result.volumeM3 && m_result.massKg;
    m_prompt->setVisible(!shown);
    m_volumeRow->setVisible(shown);
    m_massRow->setVisible(shown);
    // Shapes without a length have no mass per metre, so this row can stay hidden while the other
    // two show.
    m_perMetreRow->setVisible(shown && m_result.kgPerM);
    if (shown) {
        m_volumeRow->set(l10n.weight_msg_16(), formatValue(*m_result.volumeM3) + u" m³"_qs);
        m_massRow->set(l10n.weight_msg_17(), formatValue(*m_result.massKg) + u" kg"_qs);
    }
    if (shown && m_result.kgPerM)
        m_perMetreRow->set(l10n.weight_msg_18(), formatValue(*m_result.kgPerM) + u" kg/m"_qs);
}

void WeightCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.weight_msg_1());
    m_tabs->setTabText(0, l10n.weight_msg_2());
    m_tabs->setTabText(1, l10n.weight_msg_3());
    m_tabs->setTabText(2, l10n.weight_msg_4());
    m_shapeHeading->setText(l10n.weight_msg_5());
    // The same query that built the tiles, so position i names the same shape in the list, m_tiles
    // and m_tileLabels.
    const std::vector<const ShapeDef *> list = shapesByCategory(categoryOfTab(m_tabs->currentIndex()));
    for (int i = 0; i < m_tiles.size() && i < int(list.size()); ++i) {
        m_tileLabels[i]->setText((l10n.*list[std::size_t(i)]->titleKey)());
        m_tiles[i]->setAccessibleName(m_tileLabels[i]->text());
    }
    m_selectedSubtitle->setText(l10n.weight_msg_6());
    m_unitLabel->setText(l10n.weight_msg_7());
    m_unitButton->setAccessibleName(l10n.weight_msg_7());
    m_dimensionsHeading->setText(l10n.weight_msg_8());
    m_materialHeading->setText(l10n.weight_msg_9());
    m_materialDrop->setLabel(l10n.weight_msg_10());
    QStringList names;
    // Each name carries its density, for example "(7850 kg/m³)" for the first material; the custom
    // entry shows its listed 7850 too, not the typed one.
    for (const MaterialDef &m : materials())
        names << (l10n.*m.nameKey)() + u" ("_qs + core::toFixed(m.density, 0) + u" kg/m³)"_qs;
    m_materialDrop->setItemTexts(names);
    m_densityCtrl->setLabel(l10n.weight_msg_11());
    m_resultsHeading->setText(l10n.weight_msg_14());
    m_prompt->setText(l10n.weight_msg_15());
    m_formula->setTitle(l10n.weight_msg_19());
    // The icon, field labels, density hint and formula depend on the current choices and are set
    // there, which selectShape() and the unit and material handlers share.
    refreshTexts();
    refreshResults();
}

void WeightCalculatorScreen::refreshTexts()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_selectedIcon->setPixmap(ui::Icon::pixmap(m_selectedShape->icon, 32, theme::colors().primary));
    m_selectedTitle->setText((l10n.*m_selectedShape->titleKey)());
    for (const InputFieldDef &in : m_selectedShape->inputs) {
        // Not checked for null: syncControllersToSelectedShape() must have run since
        // m_selectedShape last changed.
        ui::NumberField *f = field(in.key);
        // Shows the symbol rather than the key, so the field TriB of the triangular bar is
        // labelled with (b).
        f->setLabel((l10n.*in.labelKey)() + u" ("_qs + in.symbol + u')');
        f->setHint((l10n.*in.hintKey)());
        f->setSuffix(unitText(m_unit));
    }
    const bool custom = materials()[std::size_t(m_selectedMaterial)].isCustom;
    // The density can be edited for the custom material alone; for the others the field just
    // displays the listed value.
    m_densityCtrl->setEnabled(custom);
    m_densityCtrl->setHelperText(custom ? l10n.weight_msg_12() : l10n.weight_msg_13());
    m_formulaText->setText(m_selectedShape->formula);
}
