/*
 * Declares a page whose only own state, apart from its widgets, is the chosen factor pair. Results
 * are not stored: calcText() derives them from the fields and m_factors on each call, and
 * refresh() displays them.
 */
#pragma once

#include "screens/green_energy/pv_array_short_circuit_current.h"
#include "ui/frame/tool_screen.h"

class QCheckBox;
class QLabel;

namespace ui {
class AppBar;
class NumberField;
class WrapButton;
} // namespace ui

// The array short-circuit current, recomputed on every edit, with Copy and Share.
class PvArrayShortCircuitCurrentScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvArrayShortCircuitCurrentScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const;
    // Returns a reference into the screen, so it shows later clicks and must not outlive the
    // screen.
    const pv_array_short_circuit_current::Factors &factors() const { return m_factors; }

private:
    QString calcText() const;
    void refresh();
    void copy();
    void share();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_factorTitle = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_parallelCtrl = nullptr;
    QCheckBox *m_box125 = nullptr;
    QLabel *m_title125 = nullptr;
    QLabel *m_sub125 = nullptr;
    QCheckBox *m_box156 = nullptr;
    QLabel *m_title156 = nullptr;
    QLabel *m_sub156 = nullptr;
    QLabel *m_noFactor = nullptr;
    QLabel *m_result = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::WrapButton *m_shareButton = nullptr;
    // Decides which boxes are checked, not the reverse: code that changes it must call refresh()
    // afterwards. It starts with 1.25 chosen.
    pv_array_short_circuit_current::Factors m_factors;
};
