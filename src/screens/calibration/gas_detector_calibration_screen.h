#pragma once

#include "screens/calibration/gas_detector_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class Chip;
class DropDown;
class ExpansionTile;
class FlowLayout;
class NumberField;
} // namespace ui

// The gas detector calibration sheet: gas and signal type, zero and span points and an optional
// third, the line from signal to reading with its quick table, and the bump test.
class GasDetectorCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit GasDetectorCalibrationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const gas_detector::Calibration &calibration() const { return m_calibration; }
    QString verdictText() const;
    // The quick table's rows as shown: signal, reading.
    QList<std::pair<QString, QString>> quickTable() const;

    void calculate();

private:
    bool validate();
    void refresh();
    gas_detector::Verdict verdict() const;
    void showVerdict();
    QString unit() const { return gas_detector::gasUnit(m_gas); }

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_gasDrop = nullptr;
    ui::DropDown *m_signalDrop = nullptr;
    QLabel *m_presetsCaption = nullptr;
    ui::FlowLayout *m_chipsLayout = nullptr;
    QList<ui::Chip *> m_chips;
    QLabel *m_pointsNote = nullptr;
    ui::NumberField *m_zeroGas = nullptr;
    ui::NumberField *m_zeroSignal = nullptr;
    ui::NumberField *m_spanGas = nullptr;
    ui::NumberField *m_spanSignal = nullptr;
    ui::ExpansionTile *m_thirdTile = nullptr;
    ui::NumberField *m_thirdGas = nullptr;
    ui::NumberField *m_thirdSignal = nullptr;
    QPushButton *m_calculateButton = nullptr;
    ui::Card *m_resultsCard = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QList<std::pair<QLabel *, QLabel *>> m_kv; // model, slope, offset, R²
    QLabel *m_noteLine = nullptr;
    QLabel *m_quickTitle = nullptr;
    QList<std::pair<QLabel *, QLabel *>> m_quickRows;
    QLabel *m_failureNote = nullptr;
    QLabel *m_bumpTitle = nullptr;
    QLabel *m_bumpHint = nullptr;
    ui::NumberField *m_measured = nullptr;
    ui::NumberField *m_alarm1 = nullptr;
    ui::NumberField *m_alarm2 = nullptr;
    ui::NumberField *m_placeholder = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_notes = nullptr;

    QString m_gas = u"CO (ppm)"_qs;
    gas_detector::SignalType m_signal = gas_detector::SignalType::mA;
    gas_detector::Calibration m_calibration;
    // The note as composed at the last calculation.
    QString m_note;
};
