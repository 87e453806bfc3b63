#pragma once

#include "screens/hub_screen.h"

// The Mechanic hub: the metalwork and mechanical tools, as row buttons.
class MetalMekanikScreen : public HubScreen
{
    Q_OBJECT

public:
    explicit MetalMekanikScreen(QWidget *parent = nullptr);
};
