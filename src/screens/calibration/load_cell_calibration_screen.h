#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace ui {
class ActionRow;
class AppBar;
class NumberField;
class ResultTextCard;
} // namespace ui

// The load cell (mV/V) calibration sheet: up to five points, full scale and excitation, the
// corner and creep tests; Calculate composes one result text.
class LoadCellCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit LoadCellCalibrationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const QString &resultText() const { return m_result; }
    ui::NumberField *field(const QString &key) const;

    void calc();
    void clear();

private:
    bool validate();

    ui::AppBar *m_appBar = nullptr;
    // The 23 fields under their keys, in the sheet's order.
    std::vector<std::pair<QString, ui::NumberField *>> m_controllers;
    QList<QLabel *> m_headings;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    ui::ActionRow *m_buttons = nullptr;
    ui::ResultTextCard *m_resultCard = nullptr;

    QString m_result;
};
