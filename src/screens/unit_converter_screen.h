#pragma once

#include "core/units.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class ResultRow;
} // namespace ui

// Converts one value from a source to a target unit of a category and into every unit of that
// category; the gas-flow category converts at a chosen standard temperature and pressure.
class UnitConverterScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit UnitConverterScreen(QWidget *parent = nullptr);

    void retranslate() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    class Hint;
    class SwapButton;
    class UnitRow;

    // A unit with its value as last computed; its label is shown in the page's language.
    struct UnitResult
    {
        core::UnitDef unit;
        double value;
    };

    std::vector<core::UnitDef> getUnitsForCategory() const;
    static QString getCategoryName(const QString &category);

    QWidget *stdGasPanel();
    // Runs handler with the chosen item's value on every choice, also of the item already shown.
    void onChoice(ui::DropDown *menu, void (UnitConverterScreen::*handler)(const QString &));
    void chooseCategory(const QString &category);
    void chooseFromUnit(const QString &key);
    void chooseToUnit(const QString &key);
    void swapUnits();
    void choosePreset(const QString &preset);
    void editStdCondition(ui::NumberField *field, double *target, const QString &text);
    void showStdConditions();
    void applyDirection();

    // Brings every control in line with the state.
    void rebuild();
    void showResults();
    void recalc();

    QString m_category = u"pressure"_qs;
    QString m_fromKey = u"Pa"_qs;
    QString m_toKey = u"bar"_qs;
    QString m_input = u"1"_qs;
    std::optional<double> m_result;
    std::optional<std::vector<UnitResult>> m_allResults;
    QString m_stdPreset;
    double m_stdTempC = 0;
    double m_stdPressureKPa = 101.325;

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_categoryMenu = nullptr;
    QWidget *m_gasPanel = nullptr;
    ui::DropDown *m_presetMenu = nullptr;
    ui::NumberField *m_tempField = nullptr;
    ui::NumberField *m_pressureField = nullptr;
    Hint *m_gasNote = nullptr;
    Hint *m_concNote = nullptr;
    QLabel *m_unitsTitle = nullptr;
    ui::DropDown *m_fromMenu = nullptr;
    ui::DropDown *m_toMenu = nullptr;
    SwapButton *m_swap = nullptr;
    ui::NumberField *m_valueField = nullptr;
    QLabel *m_resultTitle = nullptr;
    QLabel *m_resultText = nullptr;
    QLabel *m_allTitle = nullptr;
    ui::Card *m_allCard = nullptr;
    QList<ui::ResultRow *> m_rows;
};
