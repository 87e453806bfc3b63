#pragma once

#include "screens/calibration/analyzer_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class IconButton;
class NumberField;
} // namespace ui

// The analyzer calibration sheet: a category and a module, the module's fields in a form that
// is checked on Calculate, and the result text with its copy action.
class AnalyzerCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit AnalyzerCalibrationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const QString &group() const { return m_group; }
    const QString &module() const { return m_module; }
    const QString &resultText() const { return m_result; }
    // The field of a key, once a module has needed it.
    ui::NumberField *field(const QString &key) const;

    void chooseGroup(const QString &group);
    void chooseModule(const QString &module);
    void calculate();
    void clearForm();
    void copyResult();

protected:
    // A click outside the inputs takes the keyboard focus away.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refreshFields();
    void refreshChoosers();
    void showResult();

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_groupDrop = nullptr;
    ui::DropDown *m_moduleDrop = nullptr;
    QLabel *m_paramsTitle = nullptr;
    QPushButton *m_resetButton = nullptr;
    QVBoxLayout *m_fieldsLayout = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultTitle = nullptr;
    ui::IconButton *m_copyButton = nullptr;
    QLabel *m_resultLabel = nullptr;

    QString m_group = u"liquid"_qs;
    QString m_module = u"ph"_qs;
    std::vector<analyzer::FieldDef> m_fieldDefs;
    // Every field made so far, for any module, under its key.
    std::vector<std::pair<QString, ui::NumberField *>> m_controllers;
    QString m_result;
    bool m_updatingChoosers = false;
};
