#pragma once

#include "screens/hub_screen.h"

// The Process hub: the process measurement, control and safety tools, as row buttons.
class ProcessScreen : public HubScreen
{
    Q_OBJECT

public:
    explicit ProcessScreen(QWidget *parent = nullptr);
};
