#pragma once

#include "ui/frame/tool_screen.h"

#include <vector>

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class ResultRow;
class WrapButton;
} // namespace ui

// Sixteen conductor and resistor materials with their resistivity and conductivity at the
// temperature last applied, and their temperature coefficient, on a dark page of its own.
class ResistivityConductivityScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ResistivityConductivityScreen(QWidget *parent = nullptr);

    void retranslate() override;

    double appliedTemperature() const { return m_temperature; }

private:
    void apply();
    void refresh();

    struct Entry
    {
        QLabel *name;
        ui::ResultRow *rho;
        ui::ResultRow *sigma;
        ui::ResultRow *alpha;
    };

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_tempLabel = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    ui::WrapButton *m_updateButton = nullptr;
    std::vector<Entry> m_entries;

    double m_temperature = 20;

    // The typed temperature lies below absolute zero: no value is shown.

    bool m_refused = false;
};
