#pragma once

#include "screens/electric/grounding_multi.h"
#include "ui/frame/tool_screen.h"

#include <optional>

class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class IconButton;
class NumberField;
class ResultRow;
class Switch;
} // namespace ui

// The earthing calculator: one rod, plate or ring/strip electrode, n of them in parallel, and
// the touch current at the safety voltage; a validated form that computes on Calculate.
class GroundingMultiScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit GroundingMultiScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<grounding::Results> &results() const { return m_results; }
    int count() const { return m_count; }

private:
    void calculate();
    void syncRhoWithSoil();
    void arrange();
    void refreshCard();
    // Runs the check of one shown field and shows its message under it; true when it passes.
    bool validate(ui::NumberField *field);
    // The message under a length refused as too short, in the page's language.
    void showTooShort();

    // A heading above the input, naming it (or the widget given), in a box of their own.
    QLabel *section(QVBoxLayout *body, QWidget *input, QWidget *named);

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_typeHeading = nullptr;
    ui::DropDown *m_typeDrop = nullptr;
    QLabel *m_countHeading = nullptr;
    ui::IconButton *m_minus = nullptr;
    QLabel *m_countLabel = nullptr;
    ui::IconButton *m_plus = nullptr;
    QLabel *m_soilHeading = nullptr;
    ui::DropDown *m_soilDrop = nullptr;
    QLabel *m_rhoHeading = nullptr;
    ui::NumberField *m_rhoCtrl = nullptr;
    QLabel *m_ueHeading = nullptr;
    ui::NumberField *m_ueCtrl = nullptr;
    ui::Switch *m_advanced = nullptr;
    QLabel *m_advancedText = nullptr;
    QLabel *m_lengthHeading[3] = {};
    ui::NumberField *m_lengthCtrl[3] = {}; // rod length, plate edge, ring perimeter
    QLabel *m_secondHeading[3] = {};
    ui::NumberField *m_secondCtrl[3] = {}; // rod diameter, plate thickness, strip width
    QLabel *m_etaHeading = nullptr;
    ui::NumberField *m_etaCtrl = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::Card *m_resultsCard = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::ResultRow *m_r1Row = nullptr;
    ui::ResultRow *m_rnRow = nullptr;
    ui::ResultRow *m_iRow = nullptr;
    QLabel *m_resultsNote = nullptr;
    QLabel *m_hint = nullptr;

    ElectrodeType m_type = ElectrodeType::rod;
    int m_count = 1;
    int m_soil = 0;
    std::optional<grounding::Results> m_results;
    // The electrode whose length was refused at the last Calculate, and the least length taken.
    struct TooShort
    {
        ElectrodeType type;
        double least;
    };
    std::optional<TooShort> m_tooShort;
};
