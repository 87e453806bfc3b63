#pragma once

#include "screens/measurement/ip_transducer_ma_psi.h"
#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace ui {
class AppBar;
class NumberField;
class TabBar;
} // namespace ui

// The I/P transducer: 4-20 mA to psi and back over a set output pressure range, on two tabs
// under a shared range card; the pressure also in bar and kPa; each result can be copied.
class IpTransducerMaPsiScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit IpTransducerMaPsiScreen(QWidget *parent = nullptr);
    ~IpTransducerMaPsiScreen() override;

    void retranslate() override;

    // "-" or the number with three decimals.
    QString pressureResult() const { return m_pressureResult; }
    QString currentResult() const { return m_currentResult; }
    QString pressureWarning() const { return m_pressureWarning; }
    QString currentWarning() const { return m_currentWarning; }
    QString rangeError() const { return m_rangeError; }
    int currentTab() const;

    void setCurrentTab(int index);

private:
    class OutBox;

    bool validatePressureRange();
    void calcMaToPsi();
    void calcPsiToMa();
    void calculate();
    void reset();
    void copy(const QString &text);
    void showState();
    QString warningText(ip_transducer::Warning warning) const;

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_rangeTitle = nullptr;
    QLabel *m_fixedHint = nullptr;
    ui::NumberField *m_lrvCtrl = nullptr;
    ui::NumberField *m_urvCtrl = nullptr;
    QLabel *m_rangeErrorLabel = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    ui::NumberField *m_currentCtrl = nullptr;
    ui::NumberField *m_pressureCtrl = nullptr;
    OutBox *m_pressureBox = nullptr;
    OutBox *m_currentBox = nullptr;
    QLabel *m_formulaMaToPsi = nullptr;
    QLabel *m_formulaPsiToMa = nullptr;

    QString m_pressureResult = u"-"_qs;
    // The result is past the largest number: its text is the dash with its word, no unit.
    bool m_pressureTooLarge = false;
    bool m_currentTooLarge = false;
    QString m_pressureWarning;
    QString m_currentResult = u"-"_qs;
    QString m_currentWarning;
    QString m_rangeError;
};
