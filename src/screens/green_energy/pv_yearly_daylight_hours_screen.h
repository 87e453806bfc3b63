#pragma once

#include "ui/tool_screen.h"

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class WrapButton;
} // namespace ui

class AppLocalizations;

// Day length and declination of one day at a latitude, with the daylight hours of a year.
class PvYearlyDaylightHoursScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvYearlyDaylightHoursScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_resultText; }
    QString warningText() const { return m_warningText; }
    QString reportText() const;

private:
    using Message = QString (AppLocalizations::*)() const;

    void calc();
    void reset();
    void refreshResults();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::NumberField *m_latCtrl = nullptr;
    ui::NumberField *m_doyCtrl = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    QWidget *m_resultsBlock = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_warning = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::WrapButton *m_shareButton = nullptr;
    Message m_latError = nullptr;
    Message m_doyError = nullptr;
    QString m_resultText;
    QString m_warningText;
};
