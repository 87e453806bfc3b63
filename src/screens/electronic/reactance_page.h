#pragma once

#include "screens/electronic/electronic_page.h"
#include "screens/electronic/reactance.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
} // namespace ui

namespace electronic {

// The page of the two reactance calculators: frequency, the component (capacitance or
// inductance) and voltage, each with its unit; the reactance and the approximate current.
class ReactancePage : public CalculatorScreen
{
    Q_OBJECT

public:
    struct Component
    {
        CatalogueText title;
        CatalogueText hint;
        CatalogueText label;
        UnitList units;
        int unit;               // initial position
        QString text;           // initial text
        bool hints;             // the fields show their initial texts as hints
        const char16_t *symbol; // "Xc", "Xl"
        reactance::Result (*calc)(Num f, Num x, Num v);
    };

protected:
    ReactancePage(const Component &component, QWidget *parent);

private:
    void refresh() override;

    Component m_component;
    ui::NumberField *m_fCtrl = nullptr;
    ui::NumberField *m_xCtrl = nullptr;
    ui::NumberField *m_vCtrl = nullptr;
    ui::DropDown *m_fUnit = nullptr;
    ui::DropDown *m_xUnit = nullptr;
    ui::DropDown *m_vUnit = nullptr;
    QLabel *m_x = nullptr;
    QLabel *m_currentLabel = nullptr;
    QLabel *m_current = nullptr;
};

} // namespace electronic
