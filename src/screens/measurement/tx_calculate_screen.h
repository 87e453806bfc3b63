#pragma once

#include "screens/measurement/tx_calculate.h"
#include "ui/frame/tool_screen.h"

class QCheckBox;

namespace ui {
class AppBar;
class HubButton;
class NumberField;
} // namespace ui

// The 4-20 mA / DCS square-root calculator: PV, loop current and DCS value kept in step as the
// user types in any of them.
class TxCalculateScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TxCalculateScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    tx_calculate::Ranges ranges() const;
    void onPvChanged(const QString &text);
    void onMaChanged(const QString &text);
    void onDcsChanged(const QString &text);
    void onTxRangeChanged(const QString &text);
    void onDcsRangeChanged(const QString &text);
    void onSqrtChanged(bool on);
    void recompute();
    void clear();

    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_txMinController = nullptr;
    ui::NumberField *m_txMaxController = nullptr;
    ui::NumberField *m_dcsMinController = nullptr;
    ui::NumberField *m_dcsMaxController = nullptr;
    ui::NumberField *m_pvController = nullptr;
    ui::NumberField *m_maController = nullptr;
    ui::NumberField *m_dcsController = nullptr;
    QCheckBox *m_sqrtBox = nullptr;
    ui::HubButton *m_clearButton = nullptr;

    bool m_useSqrt = true;
    bool m_isUpdating = false;
};
