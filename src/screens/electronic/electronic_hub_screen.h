#pragma once

#include "screens/hub_screen.h"

// The Electronics hub: fourteen tinted tiles, thirteen calculators and the battery menu, and a
// footer note.
class ElectronicHubScreen : public HubScreen
{
    Q_OBJECT

public:
    explicit ElectronicHubScreen(QWidget *parent = nullptr);
};
