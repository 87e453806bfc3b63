#pragma once

#include "screens/process/dead_time.h"
#include "screens/process/process_page_parts.h"
#include "ui/controls/switch.h"
#include "ui/frame/tool_screen.h"

#include <QString>
#include <QTime>

#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace ui {
class AppBar;
class CapsuleLabel;
class IconButton;
class NumberField;
class StatusBox;
} // namespace ui

// Dead time of a process loop: a stopwatch from the step to the start of the response, or typed
// times; the optional time constant and damping correction; a report for the clipboard.
class DeadTimeScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // The clocks behind the stopwatch and the marks' times of day (test doubles in tests).
    struct Clocks
    {
        dead_time::MonotonicClock monotonic = dead_time::steadyClock();
        dead_time::WallClock wall = dead_time::localTimeOfDay();
    };

    explicit DeadTimeScreen(QWidget *parent = nullptr);
    explicit DeadTimeScreen(Clocks clocks, QWidget *parent = nullptr);
    ~DeadTimeScreen() override;

    void retranslate() override;

    static constexpr int TickMs = 100;
    // The periodic refresh of the reading, owned by the screen.
    QTimer *ticker() const { return m_ticker; }
    bool isManualMode() const { return m_manualMode; }
    bool isRunning() const { return m_stopwatch.isRunning(); }
    // The reading shown in the large display.
    dead_time::Micros displayedElapsed() const { return m_elapsed; }
    // The current dead time L of the mode in use.
    std::optional<dead_time::Micros> deadTime() const;
    QString buildReport() const;

private:
    void startStepNow();
    void toggleRunPause();
    void markResponseNow();
    void resetAll();
    void toggleMode();
    void tick();
    void copyReport();
    void refresh();

    Clocks m_clocks;
    dead_time::Stopwatch m_stopwatch;
    QTimer *m_ticker = nullptr;

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::IconButton *m_modeAction = nullptr;
    ui::IconButton *m_resetAction = nullptr;

    QLabel *m_riskIcon = nullptr;
    QLabel *m_riskLabel = nullptr;
    ui::CapsuleLabel *m_badge = nullptr;
    QLabel *m_lKey = nullptr;
    QLabel *m_lValue = nullptr;
    QLabel *m_lcKey = nullptr;
    QLabel *m_lcValue = nullptr;
    QLabel *m_ratioKey = nullptr;
    QLabel *m_ratioValue = nullptr;

    QWidget *m_stopwatchPanel = nullptr;
    QWidget *m_manualPanel = nullptr;
    QLabel *m_swTitle = nullptr;
    QLabel *m_reading = nullptr;
    QPushButton *m_stepButton = nullptr;
    QPushButton *m_pauseButton = nullptr;
    QPushButton *m_markButton = nullptr;
    QPushButton *m_swCopyButton = nullptr;
    QLabel *m_t0Key = nullptr;
    QLabel *m_t0Value = nullptr;
    QLabel *m_t1Key = nullptr;
    QLabel *m_t1Value = nullptr;
    ui::StatusBox *m_swNote = nullptr;

    QLabel *m_manualTitle = nullptr;
    ui::NumberField *m_t0Ctrl = nullptr;
    ui::NumberField *m_t1Ctrl = nullptr;
    QPushButton *m_zeroButton = nullptr;
    QPushButton *m_manualCopyButton = nullptr;
    ui::StatusBox *m_manualAdvice = nullptr;

    ui::SwitchRow m_tau;
    ui::NumberField *m_tauCtrl = nullptr;
    QLabel *m_tauCaption = nullptr;
    ui::SwitchRow m_damping;
    ui::NumberField *m_dampingCtrl = nullptr;
    QLabel *m_dampingCaption = nullptr;

    QLabel *m_tipsTitle = nullptr;
    QLabel *m_tipsBody = nullptr;

    dead_time::Micros m_elapsed = 0;
    std::optional<dead_time::Micros> m_t0Elapsed;
    std::optional<QTime> m_t0Wall;
    std::optional<dead_time::Micros> m_t1Elapsed;
    std::optional<QTime> m_t1Wall;
    bool m_useTau = false;
    bool m_useDamping = false;
    bool m_manualMode = false;
};
