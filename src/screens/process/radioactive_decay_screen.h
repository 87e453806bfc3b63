#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class NumberField;
class ResultRow;
} // namespace ui

// Radioactive decay of a chosen isotope, computed while the user types: half-life, decay
// constant, what is left after a time, the time to a percentage and to a k-fold reduction.
class RadioactiveDecayScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit RadioactiveDecayScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QString m_isotope = u"Cs-137"_qs;

    QLabel *m_isotopeTitle = nullptr;
    ui::DropDown *m_isotopeDrop = nullptr;
    QLabel *m_n0Title = nullptr;
    ui::NumberField *m_n0Ctrl = nullptr;
    QLabel *m_tTitle = nullptr;
    ui::NumberField *m_tCtrl = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::ResultRow *m_halfLifeRow = nullptr;
    ui::ResultRow *m_lambdaRow = nullptr;
    ui::ResultRow *m_remainingRow = nullptr;
    ui::ResultRow *m_ratioRow = nullptr;
    QLabel *m_percentTitle = nullptr;
    ui::NumberField *m_xCtrl = nullptr;
    QLabel *m_percentResult = nullptr;
    QLabel *m_percentTip = nullptr;
    QLabel *m_factorTitle = nullptr;
    ui::NumberField *m_kCtrl = nullptr;
    QLabel *m_factorResult = nullptr;
    QLabel *m_factorTip = nullptr;
    QLabel *m_legendTitle = nullptr;
    QList<QLabel *> m_legendTexts;
    QLabel *m_kFoldSymbol = nullptr;
    QLabel *m_legendNote = nullptr;
};
