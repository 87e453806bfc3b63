#pragma once

#include "screens/green_energy/pv_string_sizing.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
}

// Simple string sizing: Voc at the coldest ambient temperature and the MPPT series range.
class PvStringSizingScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvStringSizingScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_string::Result> &result() const { return m_result; }
    // Whether the last calculation refused an input.
    bool refused() const { return m_refused; }

private:
    enum class FieldError { none, required, coldVoltage, notANumber };

    QList<ui::NumberField *> fields() const;
    void calc();
    void showErrors();
    void refreshResults();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_moduleTitle = nullptr;
    QLabel *m_inverterTitle = nullptr;
    QLabel *m_envTitle = nullptr;
    ui::NumberField *m_vocCtrl = nullptr;
    ui::NumberField *m_vmpCtrl = nullptr;
    ui::NumberField *m_coeffCtrl = nullptr;
    ui::NumberField *m_mpptMinCtrl = nullptr;
    ui::NumberField *m_mpptMaxCtrl = nullptr;
    ui::NumberField *m_tempMinCtrl = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    QWidget *m_results = nullptr;
    pv::ResRow *m_vocColdRow = nullptr;
    pv::ResRow *m_nsMinRow = nullptr;
    pv::ResRow *m_nsMaxRow = nullptr;
    QLabel *m_verdict = nullptr;
    std::optional<pv_string::Result> m_result;
    bool m_refused = false;
    QList<FieldError> m_errors = QList<FieldError>(6, FieldError::none);
};
