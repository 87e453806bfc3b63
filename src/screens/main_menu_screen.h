#pragma once

#include "ui/tool_screen.h"

class QLabel;

// The home page.
class MainMenuScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit MainMenuScreen(QWidget *parent = nullptr);
    void retranslate() override;

private:
    QLabel *m_title = nullptr;
};
