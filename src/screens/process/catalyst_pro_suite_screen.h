#pragma once

#include "screens/process/catalyst_pro_suite.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <array>

class QLabel;

namespace ui {
class AppBar;
class Card;
class Chip;
class IconButton;
class NumberField;
class ResultRow;
} // namespace ui

// Six quick calculations for catalytic reactors, one per chip-chosen panel, with a plain-text
// report of the panel on show.
class CatalystProSuiteScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit CatalystProSuiteScreen(QWidget *parent = nullptr);

    void retranslate() override;

    catalyst::CatalystTab currentTab() const { return m_tab; }
    // The report of the selected tab in the current language.
    QString buildReport() const;

private:
    struct Panel
    {
        QWidget *widget = nullptr;
        QLabel *inputTitle = nullptr;
        QList<ui::NumberField *> fields;
        QLabel *mutedNote = nullptr;
        ui::Card *errorCard = nullptr;
        QLabel *errorLabel = nullptr;
        QLabel *resultTitle = nullptr;
        QList<ui::ResultRow *> rows;
        QLabel *fieldNote = nullptr;
    };

    void buildPanel(catalyst::CatalystTab tab);
    QStringList texts(catalyst::CatalystTab tab) const;
    void selectTab(catalyst::CatalystTab tab);
    void recalcCurrent();
    void copyReport();
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::IconButton *m_calcAction = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_tabTitle = nullptr;
    QList<ui::Chip *> m_chips;

    catalyst::CatalystTab m_tab = catalyst::CatalystTab::spaceVelocity;
    std::array<Panel, catalyst::kTabCount> m_panels;
    std::array<QString, catalyst::kTabCount> m_errors;
    std::array<catalyst::Outcome, catalyst::kTabCount> m_outcomes;
};
