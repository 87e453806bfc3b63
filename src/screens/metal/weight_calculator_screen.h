#pragma once

#include "screens/metal/weight_calculator.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <map>

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class ExpansionTile;
class WrapLabel;
class NumberField;
class ResultRow;
class SegmentedButton;
class TabBar;
} // namespace ui

// Volume, weight and weight per metre of a metal part from its shape, dimensions (mm or inch)
// and material density; results follow every change.
class WeightCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit WeightCalculatorScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const weight::ShapeDef &selectedShape() const { return *m_selectedShape; }
    void selectShape(weight::ShapeType type);
    // The dimension field of a key of the selected shape, or none.
    ui::NumberField *field(const QString &key) const;
    ui::TabBar *tabBar() const { return m_tabs; }
    // The shape tiles shown for the current tab, and which of them is marked.
    QList<ui::Card *> tiles() const { return m_tiles; }
    bool isTileMarked(int index) const;
    // The column of the selected shape's fields.
    QWidget *fieldsColumn() const { return m_fieldsColumn; }

private:
    void buildShapeGrid();
    void syncControllersToSelectedShape();
    void chooseMaterial(int index);
    void recalc();
    void refreshResults();
    void refreshTexts();

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tabs = nullptr;
    QLabel *m_shapeHeading = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<ui::Card *> m_tiles;
    QList<ui::WrapLabel *> m_tileLabels;
    QLabel *m_selectedIcon = nullptr;
    QLabel *m_selectedTitle = nullptr;
    QLabel *m_selectedSubtitle = nullptr;
    QLabel *m_unitLabel = nullptr;
    ui::SegmentedButton *m_unitButton = nullptr;
    QLabel *m_dimensionsHeading = nullptr;
    QWidget *m_fieldsColumn = nullptr;
    QVBoxLayout *m_fieldsLayout = nullptr;
    QLabel *m_materialHeading = nullptr;
    ui::DropDown *m_materialDrop = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    QLabel *m_resultsHeading = nullptr;
    QLabel *m_prompt = nullptr;
    ui::ResultRow *m_volumeRow = nullptr;
    ui::ResultRow *m_massRow = nullptr;
    ui::ResultRow *m_perMetreRow = nullptr;
    ui::ExpansionTile *m_formula = nullptr;
    QLabel *m_formulaText = nullptr;

    weight::UnitSystem m_unit = weight::UnitSystem::mm;
    int m_selectedMaterial = 0;
    const weight::ShapeDef *m_selectedShape = nullptr;
    std::map<QString, ui::NumberField *> m_controllers;
    // The messages under the fields, composed at the last recalculation.
    std::map<QString, QString> m_errors;
    weight::Result m_result;
};
